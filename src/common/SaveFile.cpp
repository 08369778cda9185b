// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SaveFile.h"

#include <QSaveFile>

namespace corvane {

bool CommitWhole(QSaveFile& file, QString* error)
{
    // Noted before the new file is dropped, which puts a reason of its own in place of the system's.
    const auto fail = [&file, error] {
        if (error) {
            *error = file.errorString();
        }
        file.cancelWriting();
        return false;
    };
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        return fail();
    }
    // The new file takes the old one's permissions, all but others' right to write: the files name programs that
    // are started as this user (before shutting down, Execute File tasks), so no other user may ever change them.
    // A permissive umask gets no further.
    const QFileDevice::Permissions permissions = file.permissions();
    if (permissions.testFlag(QFileDevice::WriteOther) && !file.setPermissions(permissions & ~QFileDevice::WriteOther)) {
        return fail();
    }
    if (!file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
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
