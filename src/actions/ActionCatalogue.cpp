// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/ActionCatalogue.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// The names as the task list and the task editor show them; the stored ones stay English.
constexpr const char* kShownNames[] = {
    QT_TRANSLATE_NOOP("ActionCatalogue", "Shutdown"),     QT_TRANSLATE_NOOP("ActionCatalogue", "Reboot"),
    QT_TRANSLATE_NOOP("ActionCatalogue", "Log Off"),      QT_TRANSLATE_NOOP("ActionCatalogue", "Black Screen"),
    QT_TRANSLATE_NOOP("ActionCatalogue", "Hibernate"),    QT_TRANSLATE_NOOP("ActionCatalogue", "Suspend"),
    QT_TRANSLATE_NOOP("ActionCatalogue", "Execute File"), QT_TRANSLATE_NOOP("ActionCatalogue", "Display Message"),
    QT_TRANSLATE_NOOP("ActionCatalogue", "Lock Screen"),
};

} // namespace

// The position of each name in this list is its ActionKind, so the order must match the enum and
// kShownNames; moving one entry would make every stored name after it stand for another action.
// The list is built once, on the first call, and shared by reference afterwards.
const QStringList& ActionNames()
{
    static const QStringList names = {
        QStringLiteral("Shutdown"),     QStringLiteral("Reboot"),          QStringLiteral("Log Off"),
        QStringLiteral("Black Screen"), QStringLiteral("Hibernate"),       QStringLiteral("Suspend"),
        QStringLiteral("Execute File"), QStringLiteral("Display Message"), QStringLiteral("Lock Screen"),
    };
    return names;
}

QString ActionShownName(int kind)
{
    // Bounded by the shown names' own table, so kind -1 or 9 gives an empty string and never reads
    // past the array.
    if (kind < 0 || kind >= int(std::size(kShownNames))) {
        return {};
    }
    // The context string must match the one in the QT_TRANSLATE_NOOP marks, or no translation is
    // found and the English source text comes back.
    return QCoreApplication::translate("ActionCatalogue", kShownNames[kind]);
}

QStringList ShownActionNames()
{
    QStringList names;
    // One entry per kind, in kind order, so an index into the result is the kind itself.
    for (int kind = 0; kind < int(std::size(kShownNames)); ++kind) {
        names << ActionShownName(kind);
    }
    return names;
}

QString ShownNameOf(const QString& storedName)
{
    // A name such as " reboot " maps to kind 1 and is shown translated; a name that matches
    // nothing, such as "Dance", is returned unchanged.
    const std::optional<ActionKind> kind = ActionKindFromName(storedName);
    return kind ? ActionShownName(*kind) : storedName;
}

QStringList MainWindowActionItems()
{
    QStringList items = ShownActionNames();
    // Only index 3 differs from the task editor's list, with a lower-case "screen"; every other
    // entry stays as ShownActionNames gives it.
    items[ActionBlackScreen] = QCoreApplication::translate("ActionCatalogue", "Black screen");
    return items;
}

std::optional<ActionKind> ActionKindFromName(const QString& name)
{
    // Names as the program writes them first: a list of thousands of tasks is checked at every start.
    const QStringList& names = ActionNames();
    // An exact match returns at once. Otherwise the trimmed name is compared without case: "
    // REBOOT " has no exact match, but its trimmed form equals "Reboot" ignoring case, so it gives
    // 1. An empty or unknown name falls through to nullopt.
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
    // An unknown name becomes 0, Shutdown, so the result must only preselect a choice the user
    // confirms.
    return ActionKindFromName(name).value_or(ActionKind(ActionShutdown));
}

QString ActionNotice(int kind)
{
    static constexpr const char* notices[] = {
        QT_TRANSLATE_NOOP("ActionCatalogue", "Your computer will be automatically shutdown"),
        QT_TRANSLATE_NOOP("ActionCatalogue", "Your computer will automatically reboot"),
        QT_TRANSLATE_NOOP("ActionCatalogue", "You will automatically log off"),
        QT_TRANSLATE_NOOP("ActionCatalogue", "Black screen will be automatically activated"),
        QT_TRANSLATE_NOOP("ActionCatalogue", "Your computer will automatically hibernate"),
        QT_TRANSLATE_NOOP("ActionCatalogue", "Your computer will be automatically suspended"),
        QT_TRANSLATE_NOOP("ActionCatalogue", "File will be automatically executed"),
        QT_TRANSLATE_NOOP("ActionCatalogue", "Message will be displayed"),
        QT_TRANSLATE_NOOP("ActionCatalogue", "Your screen will be automatically locked"),
    };
    // The notices have their own bound, so a kind outside the table gives an empty string.
    return kind >= 0 && kind < int(std::size(notices)) ? QCoreApplication::translate("ActionCatalogue", notices[kind])
                                                       : QString();
}

bool IsSessionEndingAction(int kind)
{
    return kind == ActionShutdown || kind == ActionReboot || kind == ActionLogOff;
}

QString TaskOriginText(int row, const QString& comment)
{
    // Row 2 with comment "Go home" gives: task 2 "Go home".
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
    // Reached only for an origin value outside the three enumerators.
    return {};
}

QList<platform::Inhibitor> BlockersOf(int kind, const QList<platform::Inhibitor>& inhibitors)
{
    // Chooses the inhibitor kind to look for; every other action returns an empty list at once.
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
        // The what field is a colon-separated list: "shutdown:sleep" splits into two items and
        // matches both kinds. Whole items are compared, so an item that only contains "sleep"
        // inside a longer word does not match.
        if (one.what.split(QLatin1Char(':')).contains(held)) {
            blockers << one;
        }
    }
    return blockers;
}

QStringList BlockerLines(const QList<platform::Inhibitor>& blockers, bool translated)
{
    QStringList lines;
    for (const platform::Inhibitor& one : blockers) {
        // Mode "block" reads "blocks"; any other mode reads "delays". The marks keep the English
        // text, which is used as is when no translation is asked for.
        const char* how = one.mode == QLatin1String("block") ? QT_TRANSLATE_NOOP("ActionCatalogue", "blocks")
                                                             : QT_TRANSLATE_NOOP("ActionCatalogue", "delays");
        // The three-argument arg fills all placeholders in one pass, so a % sign inside who or why
        // is not substituted again.
        lines << QStringLiteral("%1: %2 (%3)")
                     .arg(one.who, one.why,
                          translated ? QCoreApplication::translate("ActionCatalogue", how) : QString::fromUtf8(how));
    }
    return lines;
}

} // namespace corvane
