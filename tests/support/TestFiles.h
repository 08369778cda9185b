// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace corvane::test {

// The file's bytes, or "<missing>".
QByteArray ReadBytes(const QString& path);
bool WriteBytes(const QString& path, const QByteArray& bytes);

// False when this user writes into the folder whatever its permissions say (root with CAP_DAC_OVERRIDE):
// tests of refused writes cannot run then.
bool PermissionsBind(const QString& folder);

} // namespace corvane::test
