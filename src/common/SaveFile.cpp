// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SaveFile.h"

#include <QSaveFile>

namespace corvane {

bool CommitWhole(QSaveFile& file)
{
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitWhole(file);
}

} // namespace corvane
