// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <memory>

namespace corvane {

// The Atomic Clock section (fraAtomicClock): the time server list, the Synchronize button and the local clock
// before and after a synchronisation.
class AtomicClockSection : public QGroupBox
{
    Q_OBJECT

public:
    explicit AtomicClockSection(QWidget* parent);
    ~AtomicClockSection() override;

    // Start-up: timeservers.txt into the list, its first server selected.
    void LoadTimeServers();
    // The tick's copy of the clock shown in the Timer section.
    void ShowLocalClock(const QString& time, const QString& date);

private:
    void cmdGetServerTime_Click();

    struct Controls;
    std::unique_ptr<Controls> ui;
};

} // namespace corvane
