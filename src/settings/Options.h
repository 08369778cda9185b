// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace corvane {

// Every key of settings.ini. The order is the default file's, the keys it leaves out last.
enum class Setting
{
    RunOnStartup,
    AutoTimer,
    RunMinimized,
    MinimizeToTray,
    DefaultAction,
    FileName,
    FileParameters,
    Message,
    ForceShutdown,
    MinVolume,
    CloseMinimize,
    ShutDownConfirmation,
    ShutdownConfirmationTimeout,
    NoNoticeOnStartup,
    DecreaseVolume,
    EnableScheduling,
    StartProgram,
    StartProgramFile,
    StartProgramParams,
    StartProgramTime,
    UseAbsoluteTime,
    RelativeMinutes,
    AbsoluteHour,
    AbsoluteMin,
    AbsoluteSec,
    WindowX,
    WindowY,
    MaxDeflection, // not in the default file: written at the first start
    WarnBefore,    // not in the default file either: read as their defaults until changed
    WarnMinutes,
    Trigger, // not in the default file either: what the countdown waits for, and what for it
    IdleMinutes,
    ProgramDelay,
    ProgramPid,
    ProgramStarted,
    ProgramName,
};
inline constexpr int kSettingCount = int(Setting::ProgramName) + 1;

enum class SettingType
{
    Flag,   // "1" on; any other value off ("1.0" is on, "2" off)
    Number, // its leading decimal number; an empty or other text reads as 0
    Text,
};

// A row of the settings table: where the key lives, what it holds, what it is when the file does not say, and the
// range of the values the window can show for it.
struct SettingInfo
{
    const char* section;
    const char* key;
    SettingType type;
    const char* fallback; // the default value
    bool inDefaultFile;
    double low = 0;
    double high = 0;
};

const SettingInfo& About(Setting setting);
// The setting stored under the section and key, compared as the file compares them.
std::optional<Setting> SettingNamed(QStringView section, QStringView key);

// The lines of the default settings.ini, in order.
const QStringList& DefaultSettingsLines();

// A stored value as a number: its leading decimal number, 0 when empty or not numeric.
double SettingNumber(const QString& value);
// A stored flag: on only when its number equals 1 ("1.0" is on, "2" is off).
bool SettingFlag(const QString& value);

// settings.ini as the program holds it: read once, every key its stored value or, where the file holds none or cannot
// be read, its default; each change stored at once, key by key.
class Options
{
public:
    // Every key at its default, as an empty file reads.
    Options();
    // The file read once; a missing or unreadable one gives the defaults, and is neither created nor written here.
    static Options Load(const QString& path);

    QString Text(Setting setting) const { return m_values[size_t(setting)]; }
    double Number(Setting setting) const { return SettingNumber(Text(setting)); }
    bool Flag(Setting setting) const { return SettingFlag(Text(setting)); }
    // Whether the file held the key when it was read.
    bool Stored(Setting setting) const { return m_stored[size_t(setting)]; }

    // Stored at once in settings.ini (a failure is told there) and held here as it was given, whatever became of the
    // write.
    void Set(Setting setting, const QString& value);
    void SetFlag(Setting setting, bool on) { Set(setting, on ? QStringLiteral("1") : QStringLiteral("0")); }

private:
    std::array<QString, kSettingCount> m_values;
    std::array<bool, kSettingCount> m_stored{};
};

} // namespace corvane
