// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace corvane {

// The window of the Display Message action; several can stand open at once.
class frmMessagebox : public QDialog
{
    Q_OBJECT

public:
    frmMessagebox();

    void SetMessage(const QString& message);

    QLabel* lblMsg;
    QLabel* lblMsgShaddow;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace corvane
