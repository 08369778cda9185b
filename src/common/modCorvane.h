// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

// True when the file can be opened for reading; a folder, a FIFO or device, a missing or unreadable file and an
// empty path are not.
bool FileExists(const QString& path);

} // namespace corvane
