// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

class QSaveFile;

namespace corvane {

// Replaces the file only when every byte of the new one was written. QSaveFile holds small writes in a buffer
// and, when flushing that buffer at commit fails (a full disk), still renames the short file over the old one:
// the buffer is flushed and checked here first, and the new file dropped on any failure. Others never keep the
// right to write the new file. On failure, error (when given) says why, as the system said it.
bool CommitWhole(QSaveFile& file, QString* error = nullptr);

// The whole file at once, through a new file renamed into place.
bool WriteWholeFile(const QString& path, QByteArrayView bytes);

} // namespace corvane
