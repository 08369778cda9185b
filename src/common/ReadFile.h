// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// What became of an attempt to read a file the program keeps.
enum class FileState
{
    Readable,
    Missing,
    NotRegular, // a folder, a FIFO, a device or a socket where a file belongs
    Unreadable, // there, but no permission or a failing read
};

// Looks without waiting: a FIFO put where a file belongs would otherwise hold the program until something wrote
// into it, so it is opened without blocking and refused, like anything else that is no regular file.
FileState ProbeFile(const QString& path);

// The whole file into bytes when it is a regular file that can be read; bytes is left empty otherwise.
FileState ReadWholeFile(const QString& path, QByteArray& bytes);

// The file's bytes as text: UTF-8, or where they are not valid UTF-8, Windows-1252, as files carried over from
// older systems are written; no byte is ever lost to a replacement character.
QString DecodeFileText(QByteArrayView bytes);

} // namespace corvane
