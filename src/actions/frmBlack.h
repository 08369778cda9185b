// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace corvane {

// The black screen: covers the screen it opens on and hides the pointer until a click or any key.
class frmBlack : public QWidget
{
    Q_OBJECT

public:
    static frmBlack* Load();
    static frmBlack* Instance();
    ~frmBlack() override;

    // Shows it over the whole screen, on top, with the pointer hidden.
    void Open();
    void xHideCursor();
    void xShowCursor();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmBlack();
};

} // namespace corvane
