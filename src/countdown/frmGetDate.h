// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCalendarWidget;

namespace corvane {

// The date picker: a double click, or Enter, chooses the date; Escape or the close box chooses nothing.
class frmGetDate : public QDialog
{
    Q_OBJECT

public:
    explicit frmGetDate(QWidget* owner);
    ~frmGetDate() override;
    static frmGetDate* Instance();

    QCalendarWidget* mvDatePick;

    bool DatePicked = false;
    QString PickedDateText;

    void Choose(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The chosen date text, or text unchanged ("Current" or a date text) when nothing was chosen.
QString PickDate(const QString& text, QWidget* owner);

} // namespace corvane
