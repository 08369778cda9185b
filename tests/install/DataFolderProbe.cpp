// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the data folder the program would use if it were this binary, wherever this copy is put.
#include "platform/linux/LinuxSession.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    corvane::platform::LinuxSession session({}, false);
    std::printf("%s\n", qPrintable(session.DataFolder()));
    return 0;
}
