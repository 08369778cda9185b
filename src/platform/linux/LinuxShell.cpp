// SPDX-License-Identifier: GPL-3.0-or-later
// GIO first: its headers use names that Qt's keywords would turn into macros.
#include <gio/gio.h>

#include "platform/linux/LinuxShell.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace corvane::platform {

namespace {

QString DisplayName(GAppInfo* application)
{
    const char* name = g_app_info_get_display_name(application);
    return name ? QString::fromUtf8(name) : QString();
}

ShellResult OpenUrl(const QUrl& url)
{
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(url.scheme().toUtf8().constData());
    if (!handler) {
        return {ShellOutcome::NoApplication, {}};
    }
    GError* error = nullptr;
    const ShellResult result =
        g_app_info_launch_default_for_uri(url.toString(QUrl::FullyEncoded).toUtf8().constData(), nullptr, &error)
            ? ShellResult{ShellOutcome::Started, {}}
            : ShellResult{ShellOutcome::ApplicationFailed, DisplayName(handler)};
    if (error) {
        g_error_free(error);
    }
    g_object_unref(handler);
    return result;
}

// Documents and folders open in their default application. GIO learns of a start that fails only when it fails
// before the application's own program runs (a missing terminal, a missing working folder); later failures are the
// application's to tell.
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
        GList files{file, nullptr, nullptr};
        GError* error = nullptr;
        result = g_app_info_launch(handler, &files, nullptr, &error)
                     ? ShellResult{ShellOutcome::Started, {}}
                     : ShellResult{ShellOutcome::ApplicationFailed, DisplayName(handler)};
        if (error) {
            g_error_free(error);
        }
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
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Select File"));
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
