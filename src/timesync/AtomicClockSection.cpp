// SPDX-License-Identifier: GPL-3.0-or-later
// The Atomic Clock section of the main window: the server list and the synchronisation it starts.
#include "timesync/AtomicClockSection.h"

#include "shell/Look.h"
#include "shell/Twips.h"
#include "timesync/DaytimeExchange.h"
#include "timesync/TimeServers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace corvane {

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
    : QGroupBox(QStringLiteral("Atomic Clock Synchronization"), parent), ui(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("fraAtomicClock"));
    setAutoFillBackground(true);
    Place(this, 1260, 990, 5685, 4965);
    Controls& c = *ui;
    MakeTitle(this, QStringLiteral("lblAtomicTitle"), QStringLiteral("Atomic Clock"), 150, 240, 4000, 16);
    MakeLabel(this, QStringLiteral("lblAtomicSubtitle"),
              QStringLiteral("Synchronize your time with atomic clock online"), 150, 780, 5300);

    auto* server =
        MakeFrame(this, QStringLiteral("fraServerSelect"), QStringLiteral("Server Select"), 120, 1110, 5445, 1320);
    auto* prompt = MakeLabel(server, QStringLiteral("lblServerPrompt"),
                             QStringLiteral("Please select server to get time from (default server should work):"), 150,
                             240, 5200, 420);
    prompt->setWordWrap(true);
    c.cmbServerSelect = MakeList(server, QStringLiteral("cmbServerSelect"), {}, 150, 660, 3480,
                                 QStringLiteral("Select the server to get time from"));
    c.cmdGetServerTime =
        MakeButton(server, QStringLiteral("cmdGetServerTime"), QStringLiteral("&Synchronize"),
                   QStringLiteral("Synchronize your system clock with atomic clock online"), 3780, 630, 1530, 390);
    c.cmdGetServerTime->setDefault(true);
    c.lblPleaseWait =
        MakeLabel(server, QStringLiteral("lblPleaseWait"), QStringLiteral("Please wait..."), 150, 1020, 2400);
    c.lblPleaseWait->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
    c.lblPleaseWait->hide();

    auto* local = MakeFrame(this, QStringLiteral("fraLocalTime"), QStringLiteral("Local time"), 120, 2520, 2655, 1470);
    MakeLabel(local, QStringLiteral("lblLocalTimeCaption"), QStringLiteral("Local time:"), 150, 255, 2400);
    c.lblLocalTime = MakeDisplay(local, QStringLiteral("lblLocalTime"), QString(), 150, 480, 2355, 330);
    MakeLabel(local, QStringLiteral("lblLocalDateCaption"), QStringLiteral("Local date:"), 150, 840, 2400);
    c.lblLocalDate = MakeDisplay(local, QStringLiteral("lblLocalDate"), QString(), 150, 1065, 2355, 330);

    auto* sync = MakeFrame(this, QStringLiteral("fraSynchronization"), QStringLiteral("Synchronization"), 2910, 2520,
                           2655, 1470);
    MakeLabel(sync, QStringLiteral("lblOldTimeCaption"), QStringLiteral("Old Local Time was:"), 150, 255, 2400);
    c.lblOldTime = MakeDisplay(sync, QStringLiteral("lblOldTime"), QStringLiteral("N/A"), 150, 480, 2355, 330);
    MakeLabel(sync, QStringLiteral("lblOldDateCaption"), QStringLiteral("Old Local Date was:"), 150, 840, 2400);
    c.lblOldDate = MakeDisplay(sync, QStringLiteral("lblOldDate"), QStringLiteral("N/A"), 150, 1065, 2355, 330);

    MakeNote(this, QStringLiteral("Note: You must be online to use this feature!"), 150, 4080, 5400);
    MakeNote(this, QStringLiteral("Note: If you are using firewall you must allow Corvane to connect."), 150, 4320,
             5400, 480);

    c.tmrTimeout = Named(new QTimer(this), QStringLiteral("tmrTimeout"));
    c.tmrTimeout->setInterval(6000);
    c.exchange = new DaytimeExchange(c.tmrTimeout, this);
    connect(c.cmdGetServerTime, &QPushButton::clicked, this, &AtomicClockSection::cmdGetServerTime_Click);
    connect(c.exchange, &DaytimeExchange::WaitingChanged, this, [this](bool waiting) {
        ui->lblPleaseWait->setVisible(waiting);
        ui->cmdGetServerTime->setEnabled(!waiting);
    });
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

void AtomicClockSection::ShowLocalClock(const QString& time, const QString& date)
{
    ui->lblLocalTime->setText(time);
    ui->lblLocalDate->setText(date);
}

void AtomicClockSection::cmdGetServerTime_Click()
{
    ui->exchange->Start(ui->cmbServerSelect->currentText());
}

} // namespace corvane
