// SPDX-License-Identifier: GPL-3.0-or-later
// The About section of the main window.
#include "shell/AboutSection.h"

#include "platform/Platform.h"
#include "shell/Icons.h"
#include "shell/Look.h"
#include "shell/Twips.h"

#include <QLabel>
#include <QMouseEvent>

namespace corvane {

AboutSection::AboutSection(QWidget* parent, const WebAddresses& addresses)
    : QGroupBox(QStringLiteral("About Corvane"), parent), m_addresses(addresses)
{
    setObjectName(QStringLiteral("fraAbout"));
    setAutoFillBackground(true);
    Place(this, 1260, 960, 5685, 4995);
    auto* header = Named(new QFrame(this), QStringLiteral("picAboutHeader"));
    header->setAutoFillBackground(true);
    header->setStyleSheet(
        QStringLiteral("#picAboutHeader { background: white; border: 1px solid rgb(200, 200, 200); }"));
    Place(header, 120, 270, 5445, 960);
    auto* icon = MakeLabel(header, QStringLiteral("imgAboutIcon"), QString(), 120, 120, 720, 720);
    icon->setPixmap(CorvanePixmap(Twips(720)));
    MakeTitle(header, QStringLiteral("lblAboutName"), QStringLiteral("Corvane"), 1020, 150, 2800, 20);
    MakeTitle(header, QStringLiteral("lblAboutVersion"), QStringLiteral("v3.62"), 4200, 330, 1100, 12);

    MakeLabel(this, QStringLiteral("lblRights1"), QStringLiteral("Copyright \u00A9 2026 the Corvane developers."), 150,
              1350, 5400);
    MakeLabel(this, QStringLiteral("lblRights2"), QStringLiteral("Licensed under the GNU GPL, version 3 or later."),
              150, 1620, 5400);
    MakeLabel(this, QStringLiteral("lblContact"), QStringLiteral("Please contact us if you will have any questions."),
              150, 1980, 5400);

    auto* web =
        MakeFrame(this, QStringLiteral("fraOnTheWeb"), QStringLiteral("Tervolin on the web"), 120, 2400, 5445, 2475);
    auto* online = Named(new QFrame(web), QStringLiteral("picOnline"));
    online->setStyleSheet(QStringLiteral("#picOnline { background: white; border: 1px solid rgb(200, 200, 200); }"));
    Place(online, 120, 300, 1200, 2040);
    auto* onlineIcon = MakeLabel(online, QStringLiteral("imgOnline"), QString(), 240, 240, 720, 720);
    onlineIcon->setPixmap(CorvanePixmap(Twips(720)));
    MakeLabel(online, QStringLiteral("lblOnline"), QStringLiteral(" Online  >>"), 90, 1200, 1050);

    MakeLink(web, QStringLiteral("lblInfo_8"), QStringLiteral("Corvane product page"), QString(), 1440, 420, 1980);
    MakeLink(web, QStringLiteral("lblInfo_10"), QStringLiteral("Free Technical support"), QString(), 1440, 840, 1980);
    MakeLink(web, QStringLiteral("lblInfo_9"), QStringLiteral("Email contact"), QString(), 1440, 1260, 1980);
    MakeLink(web, QStringLiteral("lblInfo_1"), QStringLiteral("Other Tervolin software"), QString(), 1440, 1680, 1980);

    auto* homepage = Named(new QFrame(web), QStringLiteral("picHomepage"));
    homepage->setStyleSheet(QStringLiteral("#picHomepage { background: rgb(224, 224, 224); }"));
    Place(homepage, 3480, 300, 1845, 2040);
    MakeLabel(homepage, QStringLiteral("lblHomepageCaption"), QStringLiteral("Tervolin Homepage:"), 90, 480, 1740);
    QFont big(QStringLiteral("Trebuchet MS"));
    big.setPointSize(9);
    big.setBold(true);
    big.setUnderline(true);
    auto* shadow = MakeLabel(homepage, QStringLiteral("lblInfo_31Shaddow"), QString(), 120, 930, 1600, 330);
    shadow->setFont(big);
    shadow->setStyleSheet(QStringLiteral("color: rgb(180, 180, 180);"));
    auto* lblInfo_31 = MakeLink(homepage, QStringLiteral("lblInfo_31"), QString(), QString(), 90, 900, 1600);
    lblInfo_31->setFont(big);
    Place(lblInfo_31, 90, 900, 1600, 330);
    SetUpLinks();
}

void AboutSection::SetUpLinks()
{
    const QString homepage = HomepageCaption(m_addresses);
    for (const char* name : {"lblInfo_31", "lblInfo_31Shaddow"}) {
        findChild<QLabel*>(QLatin1String(name))->setText(homepage);
    }
    for (const int index : {1, 8, 9, 10, 31}) {
        QLabel* label = findChild<QLabel*>(QStringLiteral("lblInfo_%1").arg(index));
        label->setToolTip(AboutLinkOf(index, m_addresses)->toolTip);
        label->setProperty("linkIndex", index);
        label->installEventFilter(this);
    }
}

bool AboutSection::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a release over the label that the press began on.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = qobject_cast<QLabel*>(watched);
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            lblInfo_Click(label->property("linkIndex").toInt());
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void AboutSection::lblInfo_Click(int index)
{
    if (const std::optional<AboutLink> link = AboutLinkOf(index, m_addresses)) {
        platform::shell().ShellExecute(QStringLiteral("Open"), link->target, QString(), QString(),
                                       platform::SW_SHOWNORMAL);
    }
}

} // namespace corvane
