// SPDX-License-Identifier: GPL-3.0-or-later
// The About section of the main window.
#include "shell/AboutSection.h"

#include "shell/Icons.h"
#include "shell/Look.h"
#include "shell/Twips.h"

#include <QLabel>

namespace corvane {

AboutSection::AboutSection(QWidget* parent) : QGroupBox(QStringLiteral("About Corvane"), parent)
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

    const QString home = QStringLiteral("https://www.tervolin.com/");
    MakeLink(web, QStringLiteral("lblInfo_8"), QStringLiteral("Corvane product page"),
             home + QStringLiteral("corvane/"), 1440, 420, 1980);
    MakeLink(web, QStringLiteral("lblInfo_10"), QStringLiteral("Free Technical support"),
             home + QStringLiteral("support/"), 1440, 840, 1980);
    MakeLink(web, QStringLiteral("lblInfo_9"), QStringLiteral("Email contact"),
             QStringLiteral("mailto:corvane@tervolin.com"), 1440, 1260, 1980);
    MakeLink(web, QStringLiteral("lblInfo_1"), QStringLiteral("Other Tervolin software"),
             home + QStringLiteral("software/"), 1440, 1680, 1980);

    auto* homepage = Named(new QFrame(web), QStringLiteral("picHomepage"));
    homepage->setStyleSheet(QStringLiteral("#picHomepage { background: rgb(224, 224, 224); }"));
    Place(homepage, 3480, 300, 1845, 2040);
    MakeLabel(homepage, QStringLiteral("lblHomepageCaption"), QStringLiteral("Tervolin Homepage:"), 90, 480, 1740);
    QFont big(QStringLiteral("Trebuchet MS"));
    big.setPointSize(9);
    big.setBold(true);
    big.setUnderline(true);
    auto* shadow =
        MakeLabel(homepage, QStringLiteral("lblInfo_31Shaddow"), QStringLiteral("tervolin.com"), 120, 930, 1600, 330);
    shadow->setFont(big);
    shadow->setStyleSheet(QStringLiteral("color: rgb(180, 180, 180);"));
    auto* lblInfo_31 =
        MakeLink(homepage, QStringLiteral("lblInfo_31"), QStringLiteral("tervolin.com"), home, 90, 900, 1600);
    lblInfo_31->setFont(big);
    Place(lblInfo_31, 90, 900, 1600, 330);
}

} // namespace corvane
