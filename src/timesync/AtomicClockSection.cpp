// SPDX-License-Identifier: GPL-3.0-or-later
// The Atomic Clock section of the main window: the server list and the synchronisation it starts.
#include "timesync/AtomicClockSection.h"

#include "kit/Layouts.h"
#include "kit/Look.h"
#include "timesync/DaytimeExchange.h"
#include "timesync/TimeServers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace corvane {

// Holds pointers to the section's child widgets, the timeout timer and the Daytime exchange. The
// timer and the exchange are created with the section as their parent, so the struct only points
// at them and does not delete them.
struct AtomicClockSection::Controls
{
    QComboBox* cmbServerSelect;
    QPushButton* cmdGetServerTime;
    QLabel* lblPleaseWait;
    QLabel* lblLocalTime;
    QLabel* lblLocalDate;
    QLabel* lblOldTime;
    QLabel* lblOldDate;
    QTimer* tmrTimeout;
    DaytimeExchange* exchange;
};

AtomicClockSection::AtomicClockSection(QWidget* parent)
    : QGroupBox(tr("Atomic Clock Synchronization"), parent), ui(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("fraAtomicClock"));
    SetMinimumTwips(this, 5685, 4965);
    Controls& c = *ui;
    // The title comes back as a Shadowed value, and its box (not a bare label) is what goes into
    // the column layout further down.
    const Shadowed title = NewTitle(this, QStringLiteral("lblAtomicTitle"), tr("Atomic Clock"), 16);
    QLabel* subtitle =
        NewLabel(this, QStringLiteral("lblAtomicSubtitle"), tr("Synchronize your time with atomic clock online"));

    QGroupBox* server = NewFrame(this, QStringLiteral("fraServerSelect"), tr("Server Select"));
    QLabel* prompt = NewLabel(server, QStringLiteral("lblServerPrompt"),
                              tr("Please select server to get time from (default server should work):"));
    prompt->setWordWrap(true);
    // The list starts empty and is filled only by LoadTimeServers; until then a press hands Start
    // an empty server line.
    c.cmbServerSelect =
        NewList(server, QStringLiteral("cmbServerSelect"), {}, 3480, tr("Select the server to get time from"));
    c.cmdGetServerTime = NewButton(server, QStringLiteral("cmdGetServerTime"), tr("&Synchronize"),
                                   tr("Synchronize your system clock with atomic clock online"), 1530, 390);
    // As the default button, it is the one that Enter presses while focus is inside the section.
    c.cmdGetServerTime->setDefault(true);
    c.lblPleaseWait = NewLabel(server, QStringLiteral("lblPleaseWait"), tr("Please wait..."));
    c.lblPleaseWait->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
    // Its room is kept while it is hidden, so that the frame does not jump when a synchronisation starts.
    QSizePolicy keepRoom = c.lblPleaseWait->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    c.lblPleaseWait->setSizePolicy(keepRoom);
    // It starts hidden; the WaitingChanged handler below is the only thing that shows it again,
    // and only for as long as an exchange is waiting.
    c.lblPleaseWait->hide();
    auto* serverLayout = new QVBoxLayout(server);
    serverLayout->addWidget(prompt);
    auto* pick = new QHBoxLayout();
    pick->addWidget(c.cmbServerSelect, 1);
    pick->addWidget(c.cmdGetServerTime);
    serverLayout->addLayout(pick);
    serverLayout->addWidget(c.lblPleaseWait);

    // Builds one clock frame with four rows: a caption and display for the time, then a caption
    // and display for the date. It writes the two display pointers back through time and date, so
    // each call fills two Controls fields. Each caption label is named after its display with
    // "Caption" appended, e.g. "lblOldTimeCaption".
    const auto clockFrame = [this](const QString& name, const QString& caption, const QString& timeCaption,
                                   const QString& timeName, const QString& dateCaption, const QString& dateName,
                                   const QString& shown, QLabel** time, QLabel** date) {
        QGroupBox* frame = NewFrame(this, name, caption);
        auto* layout = new QVBoxLayout(frame);
        layout->addWidget(NewLabel(frame, timeName + QStringLiteral("Caption"), timeCaption));
        *time = NewDisplay(frame, timeName, shown, QStringLiteral("00:00:00"));
        layout->addWidget(*time);
        layout->addWidget(NewLabel(frame, dateName + QStringLiteral("Caption"), dateCaption));
        *date = NewDisplay(frame, dateName, shown, QStringLiteral("30.12.2026"));
        layout->addWidget(*date);
        // The stretch keeps the four rows at the top when the frame is taller than they need.
        layout->addStretch();
        return frame;
    };
    // The local displays start empty and are filled by the first ShowLocalClock call.
    QGroupBox* local =
        clockFrame(QStringLiteral("fraLocalTime"), tr("Local time"), tr("Local time:"), QStringLiteral("lblLocalTime"),
                   tr("Local date:"), QStringLiteral("lblLocalDate"), QString(), &c.lblLocalTime, &c.lblLocalDate);
    // The old-time displays read "N/A" until a synchronisation actually sets the clock and
    // ClockChanged arrives.
    QGroupBox* sync = clockFrame(QStringLiteral("fraSynchronization"), tr("Synchronization"), tr("Old Local Time was:"),
                                 QStringLiteral("lblOldTime"), tr("Old Local Date was:"), QStringLiteral("lblOldDate"),
                                 tr("N/A"), &c.lblOldTime, &c.lblOldDate);

    auto* column = new QVBoxLayout(this);
    column->addWidget(title.box);
    column->addWidget(subtitle);
    column->addWidget(server);
    auto* clocks = new QHBoxLayout();
    clocks->addWidget(local);
    clocks->addWidget(sync);
    column->addLayout(clocks);
    // The stretch pushes the two notes to the bottom of the section.
    column->addStretch();
    column->addWidget(
        NewNote(this, QStringLiteral("lblOnlineNote"), tr("Note: You must be online to use this feature!")));
    column->addWidget(NewNote(this, QStringLiteral("lblFirewallNote"),
                              tr("Note: If you are using firewall you must allow Corvane to connect.")));

    // The exchange's constructor sets this timer's interval again from
    // DaytimeExchange::kTimeoutMs, so that value wins over the one set here.
    c.tmrTimeout = Named(new QTimer(this), QStringLiteral("tmrTimeout"));
    c.tmrTimeout->setInterval(6000);
    // Passing the timer makes the exchange drive this named timer instead of creating a private
    // one.
    c.exchange = new DaytimeExchange(c.tmrTimeout, this);
    connect(c.cmdGetServerTime, &QPushButton::clicked, this, &AtomicClockSection::cmdGetServerTime_Click);
    // Disabling the button while waiting keeps a second press from restarting an exchange that is
    // still running.
    connect(c.exchange, &DaytimeExchange::WaitingChanged, this, [this](bool waiting) {
        ui->lblPleaseWait->setVisible(waiting);
        ui->cmdGetServerTime->setEnabled(!waiting);
    });
    // The new time and date also go straight to the local displays, so they do not show the
    // pre-change clock until the next tick.
    connect(c.exchange, &DaytimeExchange::ClockChanged, this,
            [this](const QString& oldTime, const QString& oldDate, const QString& newTime, const QString& newDate) {
                ui->lblOldTime->setText(oldTime);
                ui->lblOldDate->setText(oldDate);
                ShowLocalClock(newTime, newDate);
            });
}

AtomicClockSection::~AtomicClockSection() = default;

void AtomicClockSection::LoadTimeServers()
{
    ui->cmbServerSelect->addItems(corvane::LoadTimeServers());
    if (ui->cmbServerSelect->count() > 0) {
        ui->cmbServerSelect->setCurrentIndex(0);
    }
}

// Called from outside by the tick, and from the ClockChanged handler right after the clock is set.
void AtomicClockSection::ShowLocalClock(const QString& time, const QString& date)
{
    ui->lblLocalTime->setText(time);
    ui->lblLocalDate->setText(date);
}

// The selected text is passed through unchanged: Start parses the host and port, and it rejects an
// empty line.
void AtomicClockSection::cmdGetServerTime_Click()
{
    ui->exchange->Start(ui->cmbServerSelect->currentText());
}

} // namespace corvane
