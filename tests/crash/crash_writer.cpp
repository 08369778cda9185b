// SPDX-License-Identifier: GPL-3.0-or-later
// Writes settings.ini and schedule.ini in a folder through the program's own routines, one write after another,
// until it is killed. After each completed write it prints the write's number on a line of its own, in one
// write(2) to a pipe, so a line is either read whole or not at all.
//
//     corvane_crash_writer <folder> <seed>
#include "WriteSeries.h"

#include "common/ProgramFolder.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <unistd.h>

namespace {

// A message box nobody answers: the text goes to standard error, where the harness looks for it.
class PrintedMessages final : public corvane::platform::MessageBoxes
{
public:
    corvane::platform::MessageAnswer Show(const QString& text, const QString& title, corvane::platform::MessageIcon,
                                          corvane::platform::MessageButtons) override
    {
        const QByteArray line = (title + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        return corvane::platform::MessageAnswer::Ok;
    }
};

void SayDone(int number)
{
    const QByteArray line = QByteArray::number(number) + '\n';
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size()) {
        ::_exit(3); // the harness has gone
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: corvane_crash_writer <folder> <seed>\n", stderr);
        return 2;
    }
    PrintedMessages messages;
    corvane::platform::Backend backend;
    backend.messageBoxes = &messages;
    corvane::platform::Install(backend);

    corvane::UseProgramFolder(QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/'));
    corvane::test::WriteSeries series(quint32(QByteArray(argv[2]).toUInt()));
    for (;;) {
        if (!series.Next()) {
            std::fprintf(stderr, "write %d failed\n", series.Done());
            return 1;
        }
        SayDone(series.Done());
    }
}
