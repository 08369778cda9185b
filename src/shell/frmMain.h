// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace corvane {

// The main window. One exists per process; it is created by InitMainWindow and lives until the program ends.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    static frmMain* Create();
    static frmMain* Instance();

    ~frmMain() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmMain();
};

} // namespace corvane
