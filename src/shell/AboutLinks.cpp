// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutLinks.h"

#include "corvane/BuildSettings.h"
#include "shell/Help.h"

#include <QCoreApplication>
#include <QUrl>

namespace corvane {

WebAddresses WebAddresses::OfThisBuild()
{
    return {QString::fromUtf8(build::kHomepageUrl), QString::fromUtf8(build::kSupportUrl),
            QString::fromUtf8(build::kContactEmail), QString::fromUtf8(build::kOtherSoftwareUrl)};
}

// Indexes 8 and 31 share the homepage. Index 9 gets "mailto:" only before a non-empty address, so
// a missing email stays empty. Any index other than 1, 8, 9, 10 and 31 gives no link at all.
std::optional<AboutLink> AboutLinkOf(int index, const WebAddresses& addresses)
{
    QString address;
    switch (index) {
    case 8:  // "Corvane product page"
    case 31: // the homepage's host
        address = addresses.homepage;
        break;
    case 10: // "Free Technical support"
        address = addresses.support;
        break;
    case 9: // "Email contact"
        if (!addresses.contactEmail.isEmpty()) {
            address = QStringLiteral("mailto:") + addresses.contactEmail;
        }
        break;
    case 1: // the makers' other programs
        address = addresses.otherSoftware;
        break;
    default:
        return std::nullopt;
    }
    // An empty address leads to about.html in the local help instead, whether the address was not
    // given or the email was empty.
    if (address.isEmpty()) {
        return AboutLink{
            HelpPage(QStringLiteral("about.html")),
            QCoreApplication::translate("AboutLinks",
                                        "Opens the local help: this copy of Corvane was built without this address")};
    }
    // With an address, the tooltip shows the very address the click opens.
    return AboutLink{address, address};
}

QString HomepageCaption(const WebAddresses& addresses)
{
    if (addresses.homepage.isEmpty()) {
        return QCoreApplication::translate("AboutLinks", "Local help");
    }
    // Text without a scheme, such as "example.org", parses as a relative URL with an empty host,
    // so the whole text becomes the caption.
    const QString host = QUrl(addresses.homepage).host();
    return host.isEmpty() ? addresses.homepage : host;
}

} // namespace corvane
