// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace corvane {

// The notice bar: a thin strip in the middle of the screen that closes itself after four seconds or at a click.
class frmMsg : public QWidget
{
    Q_OBJECT

public:
    // The open bar, or a freshly loaded one whose four seconds start now.
    static frmMsg* Load();
    static frmMsg* Instance();
    ~frmMsg() override;

    QLabel* lblMsg;
    QTimer* tmrHide;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmMsg();
};

} // namespace corvane
