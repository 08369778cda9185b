// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where the About section's links lead.
namespace corvane {

// The addresses a build is given; each may be empty, as it is unless the build names one.
struct WebAddresses
{
    QString homepage;
    QString support;
    QString contactEmail; // name@host, without "mailto:"
    QString otherSoftware;

    static WebAddresses OfThisBuild();
};

struct AboutLink
{
    QString target; // what the shell opens
    QString toolTip;
};

// The link of the label lblInfo_<index>; none for a label that is no link. A link whose address the build was not
// given opens the local help page about.html, and its tooltip says so: no address is ever guessed.
std::optional<AboutLink> AboutLinkOf(int index, const WebAddresses& addresses);

// The caption of lblInfo_31: the homepage's host, or "Local help" when there is no homepage.
QString HomepageCaption(const WebAddresses& addresses);

} // namespace corvane
