// SPDX-License-Identifier: GPL-3.0-or-later
// The About section of the main window.
#include "shell/AboutSection.h"

#include "kit/Icons.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "platform/Platform.h"
#include "shell/Help.h"

#include <QFileInfo>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace corvane {

// The copied addresses decide both the captions and tooltips set here and what each later click
// opens, so the two always agree.
AboutSection::AboutSection(QWidget* parent, const WebAddresses& addresses)
    : QGroupBox(tr("About Corvane"), parent), m_addresses(addresses)
{
    setObjectName(QStringLiteral("fraAbout"));
    // The minimum size is given in twips and converted to pixels by SetMinimumTwips.
    SetMinimumTwips(this, 5685, 4995);
    // The style sheet is scoped to the box's object name, so its background and border fall on the
    // box alone and not on the labels inside it.
    const auto whiteBox = [](QWidget* parent, const QString& name, const QString& background) {
        auto* box = Named(new QFrame(parent), name);
        box->setAutoFillBackground(true);
        box->setStyleSheet(
            QStringLiteral("#%1 { background: %2; border: 1px solid rgb(200, 200, 200); }").arg(name, background));
        return box;
    };

    QFrame* header = whiteBox(this, QStringLiteral("picAboutHeader"), QStringLiteral("white"));
    const Shadowed name = NewTitle(header, QStringLiteral("lblAboutName"), QStringLiteral("Corvane"), 20);
    const Shadowed version = NewTitle(header, QStringLiteral("lblAboutVersion"), QStringLiteral("v3.62"), 12);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(NewPicture(header, QStringLiteral("imgAboutIcon"), CorvaneIcon(), 720));
    headerLayout->addSpacing(Twips(120));
    headerLayout->addWidget(name.box);
    headerLayout->addStretch();
    headerLayout->addWidget(version.box, 0, Qt::AlignBottom);

    QGroupBox* web = NewFrame(this, QStringLiteral("fraOnTheWeb"), tr("Tervolin on the web"));
    QFrame* online = whiteBox(web, QStringLiteral("picOnline"), QStringLiteral("white"));
    auto* onlineLayout = new QVBoxLayout(online);
    onlineLayout->addWidget(NewPicture(online, QStringLiteral("imgOnline"), CorvaneIcon(), 720), 0, Qt::AlignHCenter);
    onlineLayout->addWidget(NewLabel(online, QStringLiteral("lblOnline"), tr(" Online  >>")));
    onlineLayout->addStretch();

    auto* links = new QVBoxLayout();
    // The link labels are made without a target: where they lead is set in SetUpLinks and a click
    // is handled by eventFilter, not by the label itself.
    for (const auto& [linkName, caption] : {std::pair{QStringLiteral("lblInfo_8"), tr("Corvane product page")},
                                            std::pair{QStringLiteral("lblInfo_10"), tr("Free Technical support")},
                                            std::pair{QStringLiteral("lblInfo_9"), tr("Email contact")},
                                            std::pair{QStringLiteral("lblInfo_1"), tr("Other Tervolin software")}}) {
        links->addWidget(NewLink(web, linkName, caption, QString()));
    }
    links->addStretch();

    QFrame* homepage = whiteBox(web, QStringLiteral("picHomepage"), QStringLiteral("rgb(224, 224, 224)"));
    QFont big = DesignFont(QStringLiteral("Trebuchet MS"), 9, true);
    big.setUnderline(true);
    // The homepage link drawn twice, as the titles are: its text over a grey shadow a little lower down.
    auto* homeLink = new QWidget(homepage);
    auto* stack = new QGridLayout(homeLink);
    stack->setContentsMargins(0, 0, 0, 0);
    // The shadow and the link share one grid cell with mirrored 2-pixel margins, so both take the
    // same size while the shadow's text sits 2 pixels lower and further right; the link, added
    // later, is drawn on top.
    QLabel* shadow = NewLabel(homeLink, QStringLiteral("lblInfo_31Shaddow"), QString());
    shadow->setFont(big);
    shadow->setStyleSheet(QStringLiteral("color: rgb(180, 180, 180);"));
    shadow->setContentsMargins(2, 2, 0, 0);
    QLabel* lblInfo_31 = NewLink(homeLink, QStringLiteral("lblInfo_31"), QString(), QString());
    lblInfo_31->setFont(big);
    lblInfo_31->setContentsMargins(0, 0, 2, 2);
    stack->addWidget(shadow, 0, 0);
    stack->addWidget(lblInfo_31, 0, 0);
    auto* homepageLayout = new QVBoxLayout(homepage);
    homepageLayout->addStretch();
    homepageLayout->addWidget(NewLabel(homepage, QStringLiteral("lblHomepageCaption"), tr("Tervolin Homepage:")));
    homepageLayout->addWidget(homeLink);
    homepageLayout->addStretch();

    auto* webLayout = new QHBoxLayout(web);
    webLayout->addWidget(online);
    // Only the link column stretches, so the picture boxes on either side keep the width they
    // need.
    webLayout->addLayout(links, 1);
    webLayout->addWidget(homepage);

    auto* column = new QVBoxLayout(this);
    column->addWidget(header);
    column->addSpacing(Twips(60));
    column->addWidget(NewLabel(this, QStringLiteral("lblRights1"), tr("Copyright © 2026 the Corvane developers.")));
    column->addWidget(
        NewLabel(this, QStringLiteral("lblRights2"), tr("Licensed under the GNU GPL, version 3 or later.")));
    column->addSpacing(Twips(60));
    column->addWidget(
        NewLabel(this, QStringLiteral("lblContact"), tr("Please contact us if you will have any questions.")));
    // The web frame takes all extra height; the header and the lines of text keep theirs.
    column->addWidget(web, 1);
    // SetUpLinks finds the labels by object name, so it has to run after every one of them has
    // been created.
    SetUpLinks();
}

void AboutSection::SetUpLinks()
{
    const QString homepage = HomepageCaption(m_addresses);
    // Both halves get the same text so that the shadow lines up under the link.
    for (const char* name : {"lblInfo_31", "lblInfo_31Shaddow"}) {
        findChild<QLabel*>(QLatin1String(name))->setText(homepage);
    }
    for (const int index : {1, 8, 9, 10, 31}) {
        QLabel* label = findChild<QLabel*>(QStringLiteral("lblInfo_%1").arg(index));
        // Each of these five indexes is a case in AboutLinkOf, so the optional holds a link here.
        label->setToolTip(AboutLinkOf(index, m_addresses)->toolTip);
        // The stored index lets one event filter serve all five labels and tell them apart.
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
        // A release anywhere outside the label, after dragging off it, or one from another button,
        // opens nothing.
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            lblInfo_Click(label->property("linkIndex").toInt());
        }
    }
    // The event is passed on and never consumed, so the label still handles the release itself.
    return QGroupBox::eventFilter(watched, event);
}

void AboutSection::lblInfo_Click(int index)
{
    // An index with no link makes the click do nothing.
    if (const std::optional<AboutLink> link = AboutLinkOf(index, m_addresses)) {
        // A page of the local help is shown even where no browser opens it.
        if (link->target.startsWith(HelpPage(QString()))) {
            OpenHelp(QFileInfo(link->target).fileName());
        } else {
            // Any other target, a web address or a mailto: address, goes to the desktop shell to
            // open.
            platform::shell().Open(link->target);
        }
    }
}

} // namespace corvane
