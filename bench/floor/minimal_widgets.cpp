// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for showing a window: the least a Qt Widgets program does to map one.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(468, 402);
    window.show();
    return app.exec();
}
