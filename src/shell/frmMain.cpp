// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMain.h"

#include <QCloseEvent>

namespace corvane {

namespace {
frmMain* g_instance = nullptr;
}

frmMain* frmMain::Create()
{
    if (!g_instance) {
        g_instance = new frmMain();
    }
    return g_instance;
}

frmMain* frmMain::Instance()
{
    return g_instance;
}

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 480);
}

frmMain::~frmMain()
{
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
}

} // namespace corvane
