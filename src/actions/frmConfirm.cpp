// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmConfirm.h"

#include "actions/ActionCatalogue.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/modCorvane.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"
#include "settings/modSettings.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace corvane {

namespace {
// Holds the most recently constructed window. The destructor clears it only while it still points
// at that window.
frmConfirm* g_confirm = nullptr;
}

frmConfirm::frmConfirm(QWidget* owner) : QDialog(owner)
{
    // Each new window replaces any earlier one as the Instance.
    g_confirm = this;
    setObjectName(QStringLiteral("frmConfirm"));
    SetUpDialog(this, tr("Shutting down..."), 5400, 2700);
    // On the screen rather than on the main window, which may be waiting hidden in the tray.
    CentreOnScreenWhenShown(this);
    auto* icon =
        NewPicture(this, QStringLiteral("imgMsgIcon"), style()->standardIcon(QStyle::SP_MessageBoxWarning), 600);
    const Shadowed title = NewTitle(this, QStringLiteral("lblInfo"), tr("Warning!"), 14);
    const Shadowed message = NewShadowedText(this, QStringLiteral("lblMsg"), QStringLiteral("lblMsgShaddow"));
    SetMinimumTwips(message.box, 4920, 900);
    lblMsg = message.text;
    lblMsgShaddow = message.shadow;
    cmdShutDown = NewButton(this, QStringLiteral("cmdShutDown"), tr("&DO IT NOW"), tr("Perform the action"), 1500);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), tr("C&ANCEL"), tr("Cancel the action"), 1500);
    auto* column = new QVBoxLayout(this);
    column->addLayout(Heading(icon, title.box));
    column->addWidget(message.box, 1);
    lblBlockers = NewLabel(this, QStringLiteral("lblBlockers"), QString());
    lblBlockers->setWordWrap(true);
    lblBlockers->hide();
    column->addWidget(lblBlockers);
    column->addLayout(ButtonRow({cmdShutDown, cmdCancel}, true));
    // A 10 s single-shot default. ConfirmAction resets the interval to the stored timeout and
    // starts the timer only when that is above 0. Its timeout runs cmdShutDown_Click, so letting
    // it expire is the same as DO IT NOW.
    tmrConfirm = Named(new QTimer(this), QStringLiteral("tmrConfirm"));
    tmrConfirm->setSingleShot(true);
    tmrConfirm->setInterval(10000);
    connect(cmdShutDown, &QPushButton::clicked, this, &frmConfirm::cmdShutDown_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmConfirm::cmdCancel_Click);
    connect(tmrConfirm, &QTimer::timeout, this, &frmConfirm::cmdShutDown_Click);
    ApplyFormCharset(this);
}

frmConfirm::~frmConfirm()
{
    if (g_confirm == this) {
        g_confirm = nullptr;
    }
}

frmConfirm* frmConfirm::Instance()
{
    return g_confirm;
}

void frmConfirm::cmdShutDown_Click()
{
    // Set explicitly, so that ConfirmAction reads false whether the answer came from the button or
    // the timer.
    m_cancelled = false;
    done(QDialog::Accepted);
}

void frmConfirm::cmdCancel_Click()
{
    m_cancelled = true;
    done(QDialog::Rejected);
}

// Routed through cmdCancel_Click so that m_cancelled becomes true. The base reject alone would
// leave it false, and ConfirmAction would go ahead.
void frmConfirm::reject()
{
    cmdCancel_Click();
}

int ConfirmationTimeout(const QString& stored)
{
    // The stored text's leading number is rounded and clamped to 0..60, so 90 gives 60 and a
    // negative value gives 0.
    return int(qBound(0.0, RoundHalfEven(LeadingNumber(stored)), 60.0));
}

bool ConfirmAction(int kind, const QList<platform::Inhibitor>& blockers, bool forced)
{
    const int timeout = ConfirmationTimeout(ReadSetting(Setting::ShutdownConfirmationTimeout));
    // A QPointer, so that if the window is destroyed while ExecCounted runs, the later checks see
    // null instead of a dangling pointer.
    QPointer<frmConfirm> window = new frmConfirm(MainWindow());
    const QString notice = ActionNotice(kind);
    // Both the text and its shadow label get the same string. A count of 0 shows the bare notice,
    // without any seconds.
    const auto say = [&window, &notice](int seconds) {
        const QString text = seconds >= 1
                                 ? frmConfirm::tr("%1 in %n seconds.", "%1: the action's notice", seconds).arg(notice)
                                 : frmConfirm::tr("%1.", "%1: the action's notice").arg(notice);
        window->lblMsg->setText(text);
        window->lblMsgShaddow->setText(text);
    };
    say(timeout);
    if (!blockers.isEmpty()) {
        QStringList lines{frmConfirm::tr("Held back by:")};
        lines << BlockerLines(blockers, true);
        if (forced) {
            lines << frmConfirm::tr("Forced: Corvane overrides them.");
        }
        window->lblBlockers->setText(lines.join(QLatin1Char('\n')));
        window->lblBlockers->show();
    }
    // With a timeout of 0 no timer starts, and the dialog waits for an answer.
    if (timeout > 0) {
        window->tmrConfirm->setInterval(timeout * 1000);
        window->tmrConfirm->start();
        // The seconds count down as they pass, so whoever comes back to the screen sees how long is left.
        auto* tick = new QTimer(window);
        QObject::connect(tick, &QTimer::timeout, window, [window, say] {
            if (window && window->tmrConfirm->isActive()) {
                // Adding 500 rounds the milliseconds left to the nearest second: 9600 ms shows 10
                // and 9400 ms shows 9.
                say(int((window->tmrConfirm->remainingTime() + 500) / 1000));
            }
        });
        tick->start(1000);
    }
    SetTopmost(window, true);
    ExecCounted(window);
    // Gone without an answer (the program ending meanwhile): not cancelled, as a window never answered is not.
    const bool cancelled = window && window->Cancelled();
    // If the window is already gone, data() is null and deleting it does nothing.
    delete window.data();
    return cancelled;
}

} // namespace corvane
