// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace corvane {

// The tray icon's tip: "Corvane", and while a countdown runs its action and the time left, "Corvane: Shutdown in
// 0:12:34". Hours go on past a day, so a countdown to a date weeks ahead still reads at a glance. A countdown that
// waits for a program or for inactivity says so instead: "Corvane: Shutdown when firefox ends".
QString TrayTip(int actionKind, std::optional<qint64> secondsToGo, const QString& waitsFor = {});

} // namespace corvane
