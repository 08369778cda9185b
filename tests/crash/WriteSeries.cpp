// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteSeries.h"

#include "common/Escaping.h"
#include "scheduler/ScheduleFile.h"
#include "settings/modSettings.h"

#include <array>

namespace corvane::test {

namespace {

// Keys the option handlers and the Timer section store, with the values their controls can give.
enum class Kind
{
    Flag,
    Number,
    Delay, // one of the entries the scheduling tab offers
    Text,
    Message,
};

struct SettingKey
{
    const char* section;
    const char* key;
    Kind kind;
    int low = 0;
    int high = 0;
};

constexpr std::array kKeys = {
    SettingKey{"General", "RunOnStartup", Kind::Flag},
    SettingKey{"General", "AutoTimer", Kind::Flag},
    SettingKey{"General", "RunMinimized", Kind::Flag},
    SettingKey{"General", "NoNoticeOnStartup", Kind::Flag},
    SettingKey{"General", "MinimizeToTray", Kind::Flag},
    SettingKey{"General", "CloseMinimize", Kind::Flag},
    SettingKey{"General", "ForceShutdown", Kind::Flag},
    SettingKey{"General", "StartProgram", Kind::Flag},
    SettingKey{"General", "ShutDownConfirmation", Kind::Flag},
    SettingKey{"General", "EnableScheduling", Kind::Flag},
    SettingKey{"General", "MaxDeflection", Kind::Delay},
    SettingKey{"General", "DecreaseVolume", Kind::Flag},
    SettingKey{"General", "DefaultAction", Kind::Number, 0, 7},
    SettingKey{"General", "ShutdownConfirmationTimeout", Kind::Number, 0, 60},
    SettingKey{"General", "StartProgramTime", Kind::Number, 0, 60},
    SettingKey{"General", "StartProgramFile", Kind::Text},
    SettingKey{"General", "StartProgramParams", Kind::Text},
    SettingKey{"General", "FileName", Kind::Text},
    SettingKey{"General", "FileParameters", Kind::Text},
    SettingKey{"General", "Message", Kind::Message},
    SettingKey{"Time", "UseAbsoluteTime", Kind::Flag},
    SettingKey{"Time", "RelativeMinutes", Kind::Number, 1, 600},
    SettingKey{"Time", "AbsoluteHour", Kind::Number, 0, 23},
    SettingKey{"Time", "AbsoluteMin", Kind::Number, 0, 59},
    SettingKey{"Time", "AbsoluteSec", Kind::Number, 0, 59},
};

const QStringList kDeflections = {"1", "3", "5", "10", "15"};

const QStringList kActions = {"Shutdown",  "Reboot",  "Log Off",      "Black Screen",
                              "Hibernate", "Suspend", "Execute File", "Display Message"};

// Characters that have tripped INI files before: separators, quotes, shell characters, a no-break space (the
// start of an encoded value), letters beyond ASCII and one beyond the Basic Multilingual Plane.
const QStringList kPieces = {"a", "Z", "7",  " ", "=", ";",  "[", "]", "*",  "\"", "'",
                             "$", "`", "\\", "/", "%", "\t", "ä", "€", "日", "😀",  QString(QChar(0x00A0))};

QString Two(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

WriteSeries::WriteSeries(quint32 seed) : m_random(seed)
{
    LoadSchedule(m_tasks, SchedulePath());
    m_expected = m_tasks.All();
}

bool WriteSeries::Next()
{
    const bool ok = m_random.bounded(2) == 0 ? WriteOneSetting() : ChangeTasks();
    ++m_done;
    return ok;
}

QString WriteSeries::RandomText(int maxLength, bool lineBreaks)
{
    QString text;
    const int length = int(m_random.bounded(maxLength + 1));
    while (text.size() < length) {
        if (lineBreaks && m_random.bounded(12) == 0) {
            text += m_random.bounded(2) ? QStringLiteral("\r\n") : QStringLiteral("\n");
        } else {
            text += kPieces[int(m_random.bounded(int(kPieces.size())))];
        }
    }
    return text;
}

bool WriteSeries::WriteOneSetting()
{
    const SettingKey& key = kKeys[m_random.bounded(int(kKeys.size()))];
    QString value;
    switch (key.kind) {
    case Kind::Flag:
        value = QString::number(m_random.bounded(2));
        break;
    case Kind::Number:
        value = QString::number(key.low + int(m_random.bounded(key.high - key.low + 1)));
        break;
    case Kind::Delay:
        value = kDeflections[int(m_random.bounded(int(kDeflections.size())))];
        break;
    case Kind::Text:
        value = RandomText(120, false);
        break;
    case Kind::Message:
        // Stored as the Timer section stores it.
        value = EncodeValue(RandomText(80, true));
        break;
    }
    const QString section = QLatin1String(key.section);
    const QString name = QLatin1String(key.key);
    WriteSetting(*SettingNamed(section, name), value);
    m_settings[section + QLatin1Char('/') + name] = value;
    // WriteSetting tells its failure in a message box, which the writer prints.
    return true;
}

ScheduledTask WriteSeries::RandomTask()
{
    ScheduledTask task;
    task.comment = RandomText(40, false);
    task.action = kActions[int(m_random.bounded(int(kActions.size())))];
    if (task.action == QLatin1String("Execute File")) {
        task.actionData = RandomText(30, false) + QLatin1Char('*') + QStringLiteral("/opt/") + RandomText(30, false);
    } else if (task.action == QLatin1String("Display Message")) {
        task.actionData = RandomText(80, true);
    }
    const QString time = Two(int(m_random.bounded(24))) + QLatin1Char(':') + Two(int(m_random.bounded(60))) +
                         QLatin1Char(':') + Two(int(m_random.bounded(60)));
    switch (m_random.bounded(3)) {
    case 0: {
        // Once, in a year no run of the program reaches: it may be ticked without ever coming due.
        const QString date = Two(1 + int(m_random.bounded(28))) + QLatin1Char('.') +
                             Two(1 + int(m_random.bounded(12))) + QStringLiteral(".2099");
        task.when = time + QLatin1Char(' ') + date;
        task.scheduleTag = QStringLiteral("o-") + time + date;
        task.active = m_random.bounded(2) == 0;
        break;
    }
    case 1:
        // Repeating tasks stay unticked, so that a start of the program never performs one.
        task.when = time + QStringLiteral(" Every day");
        task.scheduleTag = QStringLiteral("e-") + time;
        task.lastRun = m_random.bounded(2) ? QStringLiteral("never") : QStringLiteral("13.12.2026");
        break;
    default:
        task.when = time + QStringLiteral(" Mon, Wed, Fri");
        task.scheduleTag = QStringLiteral("x-") + time + QStringLiteral("mwf");
        task.lastRun = QStringLiteral("never");
        break;
    }
    return task;
}

bool WriteSeries::ChangeTasks()
{
    const int count = m_tasks.Count();
    const int roll = int(m_random.bounded(100));
    if (count == 0 || roll < 30) {
        ScheduledTask task = RandomTask();
        m_tasks.Add(task);
        m_expected.append(task);
    } else if (roll < 55) {
        const int position = 1 + int(m_random.bounded(count));
        const ScheduledTask task = RandomTask();
        m_tasks.SetRow(position, task);
        m_expected[position - 1] = task;
    } else if (roll < 65) {
        // Ticking or clearing a row's box; only a task that can never come due is ticked.
        const int position = 1 + int(m_random.bounded(count));
        ScheduledTask task = m_tasks.Row(position);
        task.active = !task.active && task.scheduleTag.startsWith(QLatin1String("o-"));
        m_tasks.SetRow(position, task);
        m_expected[position - 1] = task;
    } else if (roll < 90) {
        const int position = 1 + int(m_random.bounded(count));
        m_tasks.Remove(position);
        m_expected.removeAt(position - 1);
    } else if (roll < 96 && count < 3000) {
        // Enough rows at once that the new file is written in several pieces.
        QList<ScheduledTask> tasks;
        for (int i = int(500 + m_random.bounded(2500)); i > 0; --i) {
            tasks.append(RandomTask());
        }
        m_tasks.Append(tasks);
        m_expected += tasks;
    } else if (roll < 98) {
        // Down to a few rows, or none: an empty list deletes the file.
        const int keep = int(m_random.bounded(qMin(count, 5) + 1));
        while (m_tasks.Count() > keep) {
            m_tasks.Remove(m_tasks.Count());
            m_expected.removeLast();
        }
    } else {
        m_tasks.Clear();
        m_expected.clear();
    }
    return SaveSchedule(m_tasks, SchedulePath());
}

} // namespace corvane::test
