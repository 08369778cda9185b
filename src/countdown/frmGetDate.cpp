// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown/frmGetDate.h"

#include "clock/modTime.h"
#include "common/ProgramFolder.h"
#include "common/modCorvane.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"
#include "platform/Platform.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

namespace {
// The picker open now: the constructor sets it, and the destructor clears it only while it still
// points at the picker being destroyed, so a newer picker stays registered.
frmGetDate* g_picker = nullptr;
}

frmGetDate::frmGetDate(QWidget* owner) : QDialog(owner)
{
    g_picker = this;
    RegisterDataWindow(this);
    setObjectName(QStringLiteral("frmGetDate"));
    SetUpDialog(this, tr("Select Date"), 2925, 2925);
    auto* info = NewLabel(this, QStringLiteral("lblInfo"), tr("Double click the date that you want."));
    info->setAlignment(Qt::AlignCenter);
    mvDatePick = Named(new QCalendarWidget(this), QStringLiteral("mvDatePick"));
    mvDatePick->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    mvDatePick->setGridVisible(false);
    auto* column = new QVBoxLayout(this);
    column->addWidget(info);
    column->addWidget(mvDatePick, 1);
    // activated: a double click on a date, or Enter in the calendar.
    connect(mvDatePick, &QCalendarWidget::activated, this, &frmGetDate::Choose);
    ApplyFormCharset(this);
}

frmGetDate::~frmGetDate()
{
    if (g_picker == this) {
        g_picker = nullptr;
    }
}

frmGetDate* frmGetDate::Instance()
{
    return g_picker;
}

void frmGetDate::Choose(const QDate& date)
{
    DatePicked = true;
    // Day, month and year joined by dots, without leading zeros: day 7 of month 3 gives text
    // starting "7.3.".
    PickedDateText = QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
    accept();
}

void frmGetDate::keyPressEvent(QKeyEvent* event)
{
    // Enter or Return picks the calendar's selected date, as a double click does; Choose accepts
    // the dialog, so the key is not passed on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Choose(mvDatePick->selectedDate());
        return;
    }
    // Escape leaves nothing chosen; every other key gets the dialog's usual handling.
    if (event->key() == Qt::Key_Escape) {
        DatePicked = false;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString PickDate(const QString& text, QWidget* owner)
{
    // The QPointer turns null if the dialog is destroyed while it runs, which the checks below
    // rely on.
    QPointer<frmGetDate> picker = new frmGetDate(owner);
    const platform::SystemTime now = platform::clock().GetLocalTime();
    // Today's local date is shown unless the text parses to a valid date; "Current", a parse
    // failure or an impossible date all leave today.
    QDate shown(now.year, now.month, now.day);
    if (text != QLatin1String("Current")) {
        try {
            platform::SystemTime record;
            // A fixed midnight time goes with the text, and only the record's year, month and day
            // are used.
            ParseTimeAndDate(QStringLiteral("00:00:00"), text, record);
            const QDate given(record.year, record.month, record.day);
            if (given.isValid()) {
                shown = given;
            }
        } catch (const ConversionError&) {
        }
    }
    // The whole date at once, so no day that does not exist arises on the way.
    picker->mvDatePick->setSelectedDate(shown);
    ExecCounted(picker);
    const bool picked = picker && picker->DatePicked;
    // Closed without a choice, or gone, the dialog gives back the text it was given.
    const QString result = picked ? picker->PickedDateText : text;
    delete picker.data();
    return result;
}

} // namespace corvane
