// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/ActionCatalogue.h"

namespace corvane {

const QStringList& ActionNames()
{
    static const QStringList names = {
        QStringLiteral("Shutdown"),     QStringLiteral("Reboot"),          QStringLiteral("Log Off"),
        QStringLiteral("Black Screen"), QStringLiteral("Hibernate"),       QStringLiteral("Suspend"),
        QStringLiteral("Execute File"), QStringLiteral("Display Message"), QStringLiteral("Lock Screen"),
    };
    return names;
}

const QStringList& MainWindowActionItems()
{
    static const QStringList items = {
        QStringLiteral("Shutdown"),     QStringLiteral("Reboot"),          QStringLiteral("Log Off"),
        QStringLiteral("Black screen"), QStringLiteral("Hibernate"),       QStringLiteral("Suspend"),
        QStringLiteral("Execute File"), QStringLiteral("Display Message"), QStringLiteral("Lock Screen"),
    };
    return items;
}

std::optional<ActionKind> ActionKindFromName(const QString& name)
{
    // Names as the program writes them first: a list of thousands of tasks is checked at every start.
    const QStringList& names = ActionNames();
    if (const qsizetype exact = names.indexOf(name); exact >= 0) {
        return ActionKind(exact);
    }
    const QStringView trimmed = QStringView(name).trimmed();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (trimmed.compare(names[i], Qt::CaseInsensitive) == 0) {
            return ActionKind(i);
        }
    }
    return std::nullopt;
}

ActionKind ActionIndexFromName(const QString& name)
{
    return ActionKindFromName(name).value_or(ActionKind(ActionShutdown));
}

QString ActionNotice(int kind)
{
    static const QStringList notices = {
        QStringLiteral("Your computer will be automatically shutdown"),
        QStringLiteral("Your computer will automatically reboot"),
        QStringLiteral("You will automatically log off"),
        QStringLiteral("Black screen will be automatically activated"),
        QStringLiteral("Your computer will automatically hibernate"),
        QStringLiteral("Your computer will be automatically suspended"),
        QStringLiteral("File will be automatically executed"),
        QStringLiteral("Message will be displayed"),
        QStringLiteral("Your screen will be automatically locked"),
    };
    return kind >= 0 && kind < notices.size() ? notices.at(kind) : QString();
}

bool IsSessionEndingAction(int kind)
{
    return kind == ActionShutdown || kind == ActionReboot || kind == ActionLogOff;
}

QString TaskOriginText(int row, const QString& comment)
{
    return QStringLiteral("task %1 \"%2\"").arg(row).arg(comment);
}

QString OriginText(const ActionRequest& request)
{
    switch (request.origin) {
    case ActionOrigin::Countdown:
        return QStringLiteral("countdown");
    case ActionOrigin::Task:
        return TaskOriginText(request.taskRow, request.taskComment);
    case ActionOrigin::CommandLine:
        return QStringLiteral("command line");
    }
    return {};
}

QList<platform::Inhibitor> BlockersOf(int kind, const QList<platform::Inhibitor>& inhibitors)
{
    QString held;
    if (kind == ActionShutdown || kind == ActionReboot) {
        held = QStringLiteral("shutdown");
    } else if (kind == ActionSuspend || kind == ActionHibernate) {
        held = QStringLiteral("sleep");
    } else {
        return {};
    }
    QList<platform::Inhibitor> blockers;
    for (const platform::Inhibitor& one : inhibitors) {
        if (one.what.split(QLatin1Char(':')).contains(held)) {
            blockers << one;
        }
    }
    return blockers;
}

QStringList BlockerLines(const QList<platform::Inhibitor>& blockers)
{
    QStringList lines;
    for (const platform::Inhibitor& one : blockers) {
        const QString how = one.mode == QLatin1String("block") ? QStringLiteral("blocks") : QStringLiteral("delays");
        lines << QStringLiteral("%1: %2 (%3)").arg(one.who, one.why, how);
    }
    return lines;
}

} // namespace corvane
