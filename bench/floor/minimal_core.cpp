// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a power word: a Qt Core program that ends at once.
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
