// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Options.h"

#include "common/Numbers.h"
#include "settings/ProfileFile.h"
#include "settings/modSettings.h"

namespace corvane {

namespace {

using enum SettingType;

// clang-format off
constexpr std::array<SettingInfo, kSettingCount> kSettings = {{
    {"General", "RunOnStartup", Flag, "0", true},
    {"General", "AutoTimer", Flag, "0", true},
    {"General", "RunMinimized", Flag, "0", true},
    {"General", "MinimizeToTray", Flag, "1", true},
    {"General", "DefaultAction", Number, "0", true, 0, 8},
    {"General", "FileName", Text, "", true},
    {"General", "FileParameters", Text, "", true},
    {"General", "Message", Text, "Alert!", true},
    {"General", "ForceShutdown", Flag, "1", true},
    {"General", "MinVolume", Number, "0", true, 0, 95},
    {"General", "CloseMinimize", Flag, "0", true},
    {"General", "ShutDownConfirmation", Flag, "1", true},
    {"General", "ShutdownConfirmationTimeout", Number, "10", true, 0, 60},
    {"General", "NoNoticeOnStartup", Flag, "0", true},
    {"General", "DecreaseVolume", Flag, "0", true},
    {"General", "EnableScheduling", Flag, "1", true},
    {"General", "StartProgram", Flag, "0", true},
    {"General", "StartProgramFile", Text, "", true},
    {"General", "StartProgramParams", Text, "", true},
    {"General", "StartProgramTime", Number, "", true, 0, 300},
    {"Time", "UseAbsoluteTime", Flag, "0", true},
    {"Time", "RelativeMinutes", Number, "5", true, 1, 1000},
    {"Time", "AbsoluteHour", Number, "-1", true, 0, 23}, // -1: none stored
    {"Time", "AbsoluteMin", Number, "-1", true, 0, 59},
    {"Time", "AbsoluteSec", Number, "-1", true, 0, 59},
    {"WindowPos", "frmMainX", Number, "", true}, // twips; empty: centred
    {"WindowPos", "frmMainY", Number, "", true},
    {"General", "MaxDeflection", Number, "3", false, 1, 15}, // seconds a task may be late
    {"General", "WarnBefore", Flag, "1", false},
    {"General", "WarnMinutes", Text, "5, 1", false}, // lead times of the warnings, the largest first
    {"Time", "Trigger", Number, "0", false, 0, 2}, // 0 the time, 1 a program's end, 2 inactivity
    {"Time", "IdleMinutes", Number, "15", false, 1, 1440},
    {"Time", "ProgramDelay", Number, "0", false, 0, 1000}, // minutes after the program's end
    // The program waited for, while it runs: its process id, its start in clock ticks since boot, its name.
    {"Time", "ProgramPid", Text, "", false},
    {"Time", "ProgramStarted", Text, "", false},
    {"Time", "ProgramName", Text, "", false},
}};
// clang-format on

} // namespace

// Indexes kSettings by the enum's value, so the table's rows must stay in Setting's order, one row
// for each member.
const SettingInfo& About(Setting setting)
{
    return kSettings[size_t(setting)];
}

// A linear search over every row: both names are trimmed and compared without case, so " time "
// finds the Time section. The first matching row wins; no match gives nullopt.
std::optional<Setting> SettingNamed(QStringView section, QStringView key)
{
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingInfo& info = kSettings[size_t(i)];
        if (section.trimmed().compare(QLatin1String(info.section), Qt::CaseInsensitive) == 0 &&
            key.trimmed().compare(QLatin1String(info.key), Qt::CaseInsensitive) == 0) {
            return Setting(i);
        }
    }
    return std::nullopt;
}

const QStringList& DefaultSettingsLines()
{
    // Built on the first call and kept for the rest of the program's life.
    static const QStringList lines = [] {
        QStringList made;
        const char* section = nullptr;
        for (const SettingInfo& info : kSettings) {
            if (!info.inDefaultFile) {
                continue;
            }
            // A header is written whenever the section differs from the previous written row's, so
            // a section's rows must lie together. Rows left out of the file are skipped, so the
            // General keys near the end add no second [General].
            if (!section || qstrcmp(section, info.section) != 0) {
                section = info.section;
                made << QStringLiteral("[%1]").arg(QLatin1String(section));
            }
            // Each key gets its fallback, as in Message=Alert!; an empty fallback gives a line
            // such as StartProgramTime= with nothing after it.
            made << QStringLiteral("%1=%2").arg(QLatin1String(info.key), QLatin1String(info.fallback));
        }
        return made;
    }();
    return lines;
}

double SettingNumber(const QString& value)
{
    return LeadingNumber(value);
}

bool SettingFlag(const QString& value)
{
    // Only a number equal to 1 counts, so "1.0" is on while "2" and "" are off.
    return SettingNumber(value) == 1;
}

Options::Options()
{
    // Every value starts at its fallback; m_stored is zeroed by its initialiser, so Stored is
    // false for every key.
    for (int i = 0; i < kSettingCount; ++i) {
        m_values[size_t(i)] = QLatin1String(kSettings[size_t(i)].fallback);
    }
}

Options Options::Load(const QString& path)
{
    Options options;
    ProfileFile file;
    // A file that fails to load gives the defaults, with no key marked as stored.
    if (!file.Load(path)) {
        return options;
    }
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingInfo& info = kSettings[size_t(i)];
        const QString section = QLatin1String(info.section);
        const QString key = QLatin1String(info.key);
        // Keys missing from the file keep their fallback and stay unmarked; keys present pass
        // through ReadLimit before being held.
        if (file.Contains(section, key)) {
            options.m_values[size_t(i)] = ReadLimit(file.Value(section, key));
            options.m_stored[size_t(i)] = true;
        }
    }
    return options;
}

void Options::Set(Setting setting, const QString& value)
{
    // The held value changes before the write, so it stands whatever WriteSetting then reports.
    m_values[size_t(setting)] = value;
    WriteSetting(setting, value);
}

} // namespace corvane
