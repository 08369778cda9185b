// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/modCorvane.h"

#include "common/ReadFile.h"

namespace corvane {

bool FileExists(const QString& path)
{
    // Only FileState::Readable counts; any other state ProbeFile reports gives false.
    return ProbeFile(path) == FileState::Readable;
}

} // namespace corvane
