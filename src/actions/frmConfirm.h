// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Power.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace corvane {

// Asks before Shutdown, Reboot or Log Off: do it now, cancel, or let the timeout go ahead.
class frmConfirm : public QDialog
{
    Q_OBJECT

public:
    explicit frmConfirm(QWidget* owner);
    ~frmConfirm() override;
    static frmConfirm* Instance();

    QLabel* lblMsg;
    QLabel* lblMsgShaddow;
    QLabel* lblBlockers; // hidden while nothing holds the action back
    QPushButton* cmdShutDown;
    QPushButton* cmdCancel;
    QTimer* tmrConfirm;

    void cmdShutDown_Click();
    void cmdCancel_Click();

    // Escape, the close box and the system's close key all cancel: the safe reading of a window shut unanswered.
    void reject() override;

    bool Cancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

// True when the user cancelled, false when the action goes ahead. The programs that hold it back are named, and a
// forced action says that it overrides them.
bool ConfirmAction(int kind, const QList<platform::Inhibitor>& blockers = {}, bool forced = false);

// The timeout in whole seconds, 0..60, from a stored text.
int ConfirmationTimeout(const QString& stored);

} // namespace corvane
