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

bool LaunchDefault(const QString& uri)
{
    GError* error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(uri.toUtf8().constData(), nullptr, &error);
    if (error) {
        g_error_free(error);
    }
    return launched;
}

int OpenUrl(const QUrl& url)
{
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(url.scheme().toUtf8().constData());
    if (!handler) {
        return SE_ERR_NOASSOC;
    }
    g_object_unref(handler);
    return LaunchDefault(url.toString(QUrl::FullyEncoded)) ? kSuccess : SE_ERR_NOASSOC;
}

int OpenDocument(const QFileInfo& info)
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
    int result = SE_ERR_NOASSOC;
    if (handler) {
        GList files{file, nullptr, nullptr};
        GError* error = nullptr;
        if (g_app_info_launch(handler, &files, nullptr, &error)) {
            result = kSuccess;
        }
        if (error) {
            g_error_free(error);
        }
        g_object_unref(handler);
    }
    g_object_unref(file);
    return result;
}

int StartProgram(const QString& program, const QString& parameters, const QString& directory)
{
    // Started directly, never through a shell: the parameters are split as a shell would, but nothing in them is
    // expanded or run.
    const QStringList arguments = QProcess::splitCommand(parameters);
    return QProcess::startDetached(program, arguments, directory) ? kSuccess : ERROR_BAD_FORMAT;
}

// A desktop runs an executable file only when it is a program; a document that merely carries the executable bit
// (as every file on a FAT mount does) opens in its application.
bool IsProgram(const QFileInfo& info)
{
    if (!info.isFile() || !info.isExecutable()) {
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

} // namespace

int LinuxShell::ShellExecute(const QString&, const QString& file, const QString& parameters, const QString& directory,
                             int)
{
    QString target = file.trimmed();
    if (target.isEmpty()) {
        return SE_ERR_FNF;
    }
    if (target.startsWith(QStringLiteral("~/"))) {
        target = QDir::homePath() + target.mid(1);
    }
    const QUrl url(target);
    if (!target.startsWith(QLatin1Char('/')) && url.isValid() && url.scheme().size() > 1) {
        if (url.isLocalFile()) {
            target = url.toLocalFile();
        } else {
            return OpenUrl(url);
        }
    }
    if (!target.contains(QLatin1Char('/'))) {
        // A bare name is a program on the PATH, as a command typed at a prompt would be.
        const QString program = QStandardPaths::findExecutable(target);
        if (!program.isEmpty()) {
            return StartProgram(program, parameters, directory);
        }
    }
    const QFileInfo info(target);
    if (!info.exists()) {
        return SE_ERR_FNF;
    }
    if (IsProgram(info)) {
        return StartProgram(info.absoluteFilePath(), parameters, directory);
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
