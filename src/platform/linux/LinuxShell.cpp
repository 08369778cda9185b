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

constexpr int kSuccess = 42;

QString DisplayName(GAppInfo* application)
{
    const char* name = g_app_info_get_display_name(application);
    return name ? QString::fromUtf8(name) : QString();
}

ShellResult OpenUrl(const QUrl& url)
{
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(url.scheme().toUtf8().constData());
    if (!handler) {
        return {SE_ERR_NOASSOC, {}};
    }
    GError* error = nullptr;
    const ShellResult result =
        g_app_info_launch_default_for_uri(url.toString(QUrl::FullyEncoded).toUtf8().constData(), nullptr, &error)
            ? ShellResult{kSuccess, {}}
            : ShellResult{ERR_HANDLER_FAILED, DisplayName(handler)};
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
    ShellResult result{info.isDir() ? ERR_FOLDER_NOASSOC : SE_ERR_NOASSOC, {}};
    if (handler) {
        GList files{file, nullptr, nullptr};
        GError* error = nullptr;
        result = g_app_info_launch(handler, &files, nullptr, &error)
                     ? ShellResult{kSuccess, {}}
                     : ShellResult{ERR_HANDLER_FAILED, DisplayName(handler)};
        if (error) {
            g_error_free(error);
        }
        g_object_unref(handler);
    }
    g_object_unref(file);
    return result;
}

// Started directly, never through a shell: nothing in a name or an argument is expanded or run.
ShellResult StartProgram(const QString& program, const QStringList& arguments, const QString& directory)
{
    return {QProcess::startDetached(program, arguments, directory) ? kSuccess : ERROR_BAD_FORMAT, {}};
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

} // namespace

ShellResult LinuxShell::ShellExecute(const QString&, const QString& file, const QString& parameters,
                                     const QString& directory, int)
{
    const QString text = file.trimmed();
    if (text.isEmpty()) {
        return {SE_ERR_FNF, {}};
    }
    QString target = ExpandHome(text);
    const QUrl url(target);
    if (!target.startsWith(QLatin1Char('/')) && url.isValid() && url.scheme().size() > 1) {
        if (!url.isLocalFile()) {
            return OpenUrl(url);
        }
        target = url.toLocalFile();
    }
    // The parameters are split as a shell would split them.
    const QStringList arguments = QProcess::splitCommand(parameters);
    const Located located = Locate(target);
    if (located.path.isEmpty()) {
        return {SE_ERR_FNF, {}};
    }
    if (located.onPath) {
        return StartProgram(located.path, arguments, directory);
    }
    const QFileInfo info(located.path);
    if (IsProgram(info)) {
        if (!info.isExecutable()) {
            return {ERR_NOT_EXECUTABLE, {}};
        }
        return StartProgram(info.absoluteFilePath(), arguments, directory);
    }
    return OpenDocument(info);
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
