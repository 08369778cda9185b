// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace corvane::test {

// The file's bytes, or "<missing>".
QByteArray ReadBytes(const QString& path);
bool WriteBytes(const QString& path, const QByteArray& bytes);

// False when this user writes into the folder whatever its permissions say (root with CAP_DAC_OVERRIDE):
// tests of refused writes cannot run then.
bool PermissionsBind(const QString& folder);

// Why a case about permissions fails, never skips, where they do not bind.
inline constexpr const char* kPermissionsIgnored =
    "this user reads and writes files whatever their permissions: run the test as an ordinary user, as "
    "tests/support/as-user.sh does for root";

// Runs work with the kernel's file size limit at bytes, so that writing stops there with an error, as on a full
// disk; the limit is lifted again afterwards.
void WithFileSizeLimit(qint64 bytes, const std::function<void()>& work);

// What work wrote on standard output.
QString StandardOutputOf(const std::function<void()>& work);

} // namespace corvane::test
