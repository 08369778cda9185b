// SPDX-License-Identifier: GPL-3.0-or-later
// GIO first: its headers use names that Qt's keywords would turn into macros.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "platform/linux/LinuxShell.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <sys/wait.h>

#include <thread>

namespace corvane::platform {

namespace {

QString DisplayName(GAppInfo* application)
{
    const char* name = g_app_info_get_display_name(application);
    return name ? QString::fromUtf8(name) : QString();
}

// How long an application has to fail before it counts as started. One that cannot run (a missing program or
// library, no display it can use, a profile it refuses) ends within a fraction of a second, as does a browser's
// launcher handing the page to the browser already running, with success; a browser that starts runs on.
constexpr qint64 kFailureWindowMs = 500;

void CollectPid(GDesktopAppInfo* /*application*/, GPid pid, gpointer pids)
{
    static_cast<QList<pid_t>*>(pids)->append(pid);
}

// Whether none of the processes ended in failure within the window. Those still running are reaped when they end,
// each by a thread of its own that waits for nothing else.
bool NoneFailedSoon(QList<pid_t> pids)
{
    QElapsedTimer waited;
    waited.start();
    bool failed = false;
    for (;;) {
        for (auto it = pids.begin(); it != pids.end();) {
            int status = 0;
            const pid_t ended = ::waitpid(*it, &status, WNOHANG);
            if (ended == 0) {
                ++it;
                continue;
            }
            if (ended == *it && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                failed = true;
            }
            it = pids.erase(it);
        }
        if (pids.isEmpty() || failed || waited.elapsed() >= kFailureWindowMs) {
            break;
        }
        QThread::msleep(10);
    }
    for (const pid_t pid : pids) {
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    }
    return !failed;
}

// GIO learns of a start that fails before the application's own program runs (a missing terminal or working
// folder); a program that ends in failure at once is caught by watching it for a moment. An application started
// over D-Bus has no process of ours to watch, and counts as started once the bus took the request.
ShellResult LaunchWatched(GAppInfo* handler, const QByteArray& uri)
{
    GList uris{const_cast<char*>(uri.constData()), nullptr, nullptr};
    QList<pid_t> pids;
    GError* error = nullptr;
    const bool launched =
        G_IS_DESKTOP_APP_INFO(handler)
            ? g_desktop_app_info_launch_uris_as_manager(G_DESKTOP_APP_INFO(handler), &uris, nullptr,
                                                        GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
                                                        nullptr, nullptr, CollectPid, &pids, &error)
            : g_app_info_launch_uris(handler, &uris, nullptr, &error);
    if (error) {
        g_error_free(error);
    }
    const bool ranOn = NoneFailedSoon(pids);
    return launched && ranOn ? ShellResult{ShellOutcome::Started, {}}
                             : ShellResult{ShellOutcome::ApplicationFailed, DisplayName(handler)};
}

ShellResult OpenUrl(const QUrl& url)
{
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(url.scheme().toUtf8().constData());
    if (!handler) {
        return {ShellOutcome::NoApplication, {}};
    }
    const ShellResult result = LaunchWatched(handler, url.toString(QUrl::FullyEncoded).toUtf8());
    g_object_unref(handler);
    return result;
}

// Documents and folders open in their default application.
ShellResult OpenDocument(const QFileInfo& info)
{
    GFile* file = g_file_new_for_path(QFile::encodeName(info.absoluteFilePath()).constData());
    GFileInfo* details =
        g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    GAppInfo* handler = nullptr;
    if (details) {
        if (const char* type = g_file_info_get_content_type(details)) {
            handler = g_app_info_get_default_for_type(type, FALSE);
        }
        g_object_unref(details);
    }
    ShellResult result{info.isDir() ? ShellOutcome::FolderWithoutApplication : ShellOutcome::NoApplication, {}};
    if (handler) {
        char* uri = g_file_get_uri(file);
        result = LaunchWatched(handler, QByteArray(uri));
        g_free(uri);
        g_object_unref(handler);
    }
    g_object_unref(file);
    return result;
}

// Started directly, never through a shell: nothing in a name or an argument is expanded or run.
ShellResult StartProgram(const QString& program, const QStringList& arguments)
{
    return {QProcess::startDetached(program, arguments) ? ShellOutcome::Started : ShellOutcome::ProgramFailed, {}};
}

// What the kernel runs: a compiled program or a script that names its interpreter. Anything else with the
// executable bit (every file on a FAT mount has it) is a document to its application.
bool IsProgram(const QFileInfo& info)
{
    if (!info.isFile()) {
        return false;
    }
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray start = file.read(4);
    return start == QByteArrayLiteral("\x7f"
                                      "ELF") ||
           start.startsWith("#!");
}

// "~" and "~/..." are the user's home, as at a prompt: the file field is where a user types such a path, and no
// shell stands between it and us to expand it. "~name" is a file's name like any other.
QString ExpandHome(const QString& path)
{
    if (path == QLatin1String("~")) {
        return QDir::homePath();
    }
    if (path.startsWith(QLatin1String("~/"))) {
        return QDir::homePath() + path.mid(1);
    }
    return path;
}

struct Located
{
    QString path; // "" when the name stands for nothing
    bool onPath = false;
};

// The file a name stands for: a bare name is a program on the PATH, as a command typed at a prompt would be, before
// it is a file in the working folder.
Located Locate(const QString& name)
{
    const QString path = ExpandHome(name);
    if (!path.contains(QLatin1Char('/'))) {
        if (QString program = QStandardPaths::findExecutable(path); !program.isEmpty()) {
            return {std::move(program), true};
        }
    }
    return {QFileInfo::exists(path) ? path : QString(), false};
}

// Characters the Desktop Entry specification reserves in an Exec key: each means something to a shell, so a
// command that holds one outside double quotes was written for a shell, and passed on as it stands would do
// something other than what the user meant ("~/src" naming no folder, "|" an argument, "'a b'" two words).
bool IsShellOnly(QChar c)
{
    return QStringView(u"'\\><~|&;$*?#()`").contains(c);
}

struct CommandWords
{
    QStringList words;
    QChar shellOnly; // the first character that only a shell could take, an unclosed quote included; null if none
};

// A command line split into words as a desktop entry's Exec key is: blanks part the words, double quotes hold a word
// together, and within them a backslash takes the ", `, $ or \ after it as it stands. A "~" that begins the first
// word is the home folder, as in the file field alone. Field codes (%f...) have no file to stand for here and
// are kept as typed.
CommandWords SplitCommand(const QString& line)
{
    CommandWords result;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < line.size() &&
                       QStringView(u"\"`$\\").contains(line.at(i + 1))) {
                word += line.at(++i);
            } else {
                word += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inWord) {
                result.words << word;
                word.clear();
                inWord = false;
            }
        } else {
            const bool homeOfFirstWord = c == QLatin1Char('~') && result.words.isEmpty() && !inWord;
            inWord = true;
            if (c == QLatin1Char('"')) {
                quoted = true;
            } else {
                if (IsShellOnly(c) && !homeOfFirstWord && result.shellOnly.isNull()) {
                    result.shellOnly = c;
                }
                word += c;
            }
        }
    }
    if (quoted && result.shellOnly.isNull()) {
        result.shellOnly = QLatin1Char('"');
    }
    if (inWord) {
        result.words << word;
    }
    return result;
}

// Opening and running take a name alike; only running may start a program, so that a help page or a link is
// never taken for one.
ShellResult Launch(const QString& file, const QString& parameters, bool mayStart)
{
    const QString text = file.trimmed();
    if (text.isEmpty()) {
        return {ShellOutcome::NotFound, {}};
    }
    QString target = ExpandHome(text);
    const QUrl url(target);
    if (!target.startsWith(QLatin1Char('/')) && url.isValid() && url.scheme().size() > 1) {
        if (!url.isLocalFile()) {
            return OpenUrl(url);
        }
        target = url.toLocalFile();
    }
    if (!mayStart) {
        const QFileInfo info(target);
        return info.exists() ? OpenDocument(info) : ShellResult{ShellOutcome::NotFound, {}};
    }
    // The parameters are split as a shell would split them.
    QStringList arguments = QProcess::splitCommand(parameters);
    Located located = Locate(target);
    if (located.path.isEmpty()) {
        // Not a file: a command line, whose first word is the program and the rest its first arguments. A name that
        // merely looks like one (a missing file with a space in its name) is still a missing file.
        const CommandWords command = SplitCommand(text);
        if (command.words.isEmpty()) {
            return {ShellOutcome::NotFound, {}};
        }
        located = Locate(command.words.constFirst());
        if (located.path.isEmpty()) {
            return {ShellOutcome::NotFound, {}};
        }
        if (!command.shellOnly.isNull()) {
            return {ShellOutcome::NeedsShell, QString(command.shellOnly)};
        }
        arguments = command.words.mid(1) + arguments;
    }
    if (located.onPath) {
        return StartProgram(located.path, arguments);
    }
    const QFileInfo info(located.path);
    if (IsProgram(info)) {
        if (!info.isExecutable()) {
            return {ShellOutcome::NotExecutable, {}};
        }
        return StartProgram(info.absoluteFilePath(), arguments);
    }
    return OpenDocument(info);
}

} // namespace

ShellResult LinuxShell::Open(const QString& target)
{
    return Launch(target, QString(), false);
}

ShellResult LinuxShell::Run(const QString& file, const QString& parameters)
{
    return Launch(file, parameters, true);
}

QString LinuxFileDialogs::GetOpenFileName(const QString& presetFile)
{
    QFileDialog dialog(QApplication::activeWindow(), QCoreApplication::translate("LinuxShell", "Select File"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!presetFile.isEmpty()) {
        dialog.selectFile(presetFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace corvane::platform
