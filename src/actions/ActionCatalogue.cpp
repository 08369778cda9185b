// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/ActionCatalogue.h"

namespace corvane {

const QStringList& ActionNames()
{
    static const QStringList names = {
        QStringLiteral("Shutdown"),     QStringLiteral("Reboot"),          QStringLiteral("Log Off"),
        QStringLiteral("Black Screen"), QStringLiteral("Hibernate"),       QStringLiteral("Suspend"),
        QStringLiteral("Execute File"), QStringLiteral("Display Message"),
    };
    return names;
}

const QStringList& MainWindowActionItems()
{
    static const QStringList items = {
        QStringLiteral("Shutdown"),     QStringLiteral("Reboot"),          QStringLiteral("Log Off"),
        QStringLiteral("Black screen"), QStringLiteral("Hibernate"),       QStringLiteral("Suspend"),
        QStringLiteral("Execute File"), QStringLiteral("Display Message"),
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

} // namespace corvane
