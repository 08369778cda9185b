// SPDX-License-Identifier: GPL-3.0-or-later
// The volume label and the fade, second by second, against the recording mixer, which reads back what was set.
#include "volume/modSoundVolume.h"

#include "common/ProgramFolder.h"
#include "platform/recording/RecordingPlatform.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

#include <optional>

using namespace corvane;
using corvane::platform::RecordingPlatform;

namespace {
QList<qint64> Written(const RecordingPlatform& fake)
{
    QList<qint64> values;
    for (const QString& call : fake.calls.filter(QStringLiteral("SetVolumeValue("))) {
        values << call.mid(15).chopped(1).toLongLong();
    }
    return values;
}
} // namespace

class tst_volume : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void RefreshVolumeLabel_data();
    void RefreshVolumeLabel();
    void FadeRangeAtStart_data();
    void FadeRangeAtStart();
    void FadeReachesTheFloor_data();
    void FadeReachesTheFloor();
    void NoStep_data();
    void NoStep();
    void VolumeChangedDuringTheFade_data();
    void VolumeChangedDuringTheFade();
    void FirstReadingAfterTheStart();

private:
    // A countdown started now with the fade on, as the Start button and start-up leave the values.
    void StartFade(double floor, qint32 seconds);
    // One tick: the fade first, the label after the countdown's refresh.
    QString Tick(double floor);

    std::optional<RecordingPlatform> m_fake;
    SoundVolume m_volume;
};

void tst_volume::init()
{
    m_fake.emplace();
    m_fake->Install();
    m_volume = {};
}

void tst_volume::StartFade(double floor, qint32 seconds)
{
    m_volume.RefreshLabel();
    m_volume.StartFade(floor);
    m_volume.SetFadeSeconds(seconds);
}

QString tst_volume::Tick(double floor)
{
    m_volume.DecreaseStep(true, true, floor);
    return m_volume.RefreshLabel();
}

void tst_volume::RefreshVolumeLabel_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<qint32>("volume");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("current");
    QTest::newRow("full") << true << 65535 << "100%" << 65535.0;
    QTest::newRow("half") << true << 32768 << "50%" << 32768.0;
    QTest::newRow("silent") << true << 0 << "0%" << 0.0;
    QTest::newRow("just below half a per cent") << true << 327 << "0%" << 327.0;
    QTest::newRow("just above half a per cent") << true << 328 << "1%" << 328.0;
    QTest::newRow("amplified beyond normal") << true << 78642 << "120%" << 78642.0;
    QTest::newRow("failed read") << false << 65535 << "0%" << -1.0;
}

void tst_volume::RefreshVolumeLabel()
{
    QFETCH(bool, server);
    QFETCH(qint32, volume);
    QFETCH(QString, caption);
    QFETCH(double, current);
    m_fake->soundServerRunning = server;
    m_fake->volumeValue = volume;
    QCOMPARE(m_volume.RefreshLabel(), caption);
    QCOMPARE(m_volume.Current(), current);
}

void tst_volume::FadeRangeAtStart_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("floor");
    QTest::addColumn<qint32>("range");
    QTest::newRow("full to 50: a half goes up to the even 32768") << 65535.0 << 50.0 << 32768;
    QTest::newRow("34000 to 50: a half goes down to the even 1232") << 34000.0 << 50.0 << 1232;
    QTest::newRow("floor 0: all of it") << 10000.0 << 0.0 << 10000;
    QTest::newRow("already below the floor: negative") << 20000.0 << 50.0 << -12768;
    QTest::newRow("failed read") << -1.0 << 0.0 << -1;
}

void tst_volume::FadeRangeAtStart()
{
    QFETCH(double, volume);
    QFETCH(double, floor);
    QFETCH(qint32, range);
    QCOMPARE(FadeRangeFor(volume, floor), range);
}

void tst_volume::FadeReachesTheFloor_data()
{
    QTest::addColumn<qint32>("volume");
    QTest::addColumn<double>("floor");
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<qint64>("drop");  // units a second, every second of the fade
    QTest::addColumn<int>("steps");    // seconds until the floor is reached, then nothing more
    QTest::addColumn<qint32>("final"); // the last step may go below the floor by up to one step
    QTest::addColumn<QString>("caption");
    // 54.6 a second: 33085 is the first value that shows 50%, ten seconds before the action.
    QTest::newRow("full to 50 over 600 s") << 65535 << 50.0 << 600 << qint64(55) << 590 << 33085 << "50%";
    QTest::newRow("10000 to 0 over an hour") << 10000 << 0.0 << 3600 << qint64(3) << 3225 << 325 << "0%";
    QTest::newRow("a step below one half drops 1") << 34000 << 50.0 << 3600 << qint64(1) << 905 << 33095 << "50%";
    QTest::newRow("amplified 120% to 100 over a minute")
        << 78642 << 100.0 << 60 << qint64(218) << 59 << 65780 << "100%";
}

void tst_volume::FadeReachesTheFloor()
{
    QFETCH(qint32, volume);
    QFETCH(double, floor);
    QFETCH(qint32, seconds);
    QFETCH(qint64, drop);
    QFETCH(int, steps);
    QFETCH(qint32, final);
    QFETCH(QString, caption);
    m_fake->volumeValue = volume;
    StartFade(floor, seconds);
    QString shown;
    for (int second = 0; second < seconds; ++second) {
        shown = Tick(floor);
    }
    const QList<qint64> written = Written(*m_fake);
    QCOMPARE(written.size(), steps);
    QList<qint64> expected;
    for (int i = 1; i <= steps; ++i) {
        expected << volume - i * drop;
    }
    QCOMPARE(written, expected);
    QCOMPARE(m_fake->volumeValue, final);
    QCOMPARE(shown, caption);
}

void tst_volume::NoStep_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("server");
    QTest::addColumn<qint32>("volume");
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<QString>("caption"); // "" when the step ends before it refreshes the label
    QTest::newRow("no countdown: stopping halfway leaves the volume") << false << true << true << 40000 << 600 << "";
    QTest::newRow("fade not ticked") << true << false << true << 40000 << 600 << "";
    QTest::newRow("failed read") << true << true << false << 40000 << 600 << "";
    QTest::newRow("silent") << true << true << true << 0 << 600 << "";
    QTest::newRow("FadeSeconds 0 passes the second over") << true << true << true << 40000 << 0 << "";
    QTest::newRow("at the floor") << true << true << true << 32768 << 600 << "50%";
    QTest::newRow("already below the floor") << true << true << true << 20000 << 600 << "31%";
}

void tst_volume::NoStep()
{
    QFETCH(bool, running);
    QFETCH(bool, ticked);
    QFETCH(bool, server);
    QFETCH(qint32, volume);
    QFETCH(qint32, seconds);
    QFETCH(QString, caption);
    m_fake->soundServerRunning = server;
    m_fake->volumeValue = volume;
    StartFade(50, seconds);
    QCOMPARE(m_volume.DecreaseStep(running, ticked, 50).value_or(QString()), caption);
    QCOMPARE(Written(*m_fake), QList<qint64>{});
}

void tst_volume::VolumeChangedDuringTheFade_data()
{
    QTest::addColumn<double>("floor");
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<qint32>("changedTo");
    QTest::addColumn<qint64>("written");
    QTest::newRow("raised by the user: the fade goes on from there") << 50.0 << 600 << 50000 << qint64(49945);
    // Steps of 32767.5: the second one, from 1000, would end far below silence.
    QTest::newRow("lowered below one step: silence, never a wrap") << 0.0 << 2 << 1000 << qint64(0);
}

void tst_volume::VolumeChangedDuringTheFade()
{
    QFETCH(double, floor);
    QFETCH(qint32, seconds);
    QFETCH(qint32, changedTo);
    QFETCH(qint64, written);
    StartFade(floor, seconds);
    Tick(floor);
    m_fake->volumeValue = changedTo;
    Tick(floor);
    QCOMPARE(Written(*m_fake).value(1, -1), written);
}

// The sound server answers a moment after the connection is made: a countdown started before its first reading
// still fades to the floor by the action, over the seconds left when the reading comes.
void tst_volume::FirstReadingAfterTheStart()
{
    m_fake->soundServerRunning = false;
    StartFade(50, 300);
    Tick(50);
    Tick(50);
    m_fake->soundServerRunning = true;
    m_fake->volumeValue = 65535;
    QString shown;
    for (int second = 2; second < 300; ++second) {
        shown = Tick(50);
    }
    // 32768 units over the 298 seconds left: 110 a second (over all 300 it would be 109).
    QCOMPARE(Written(*m_fake).value(0), qint64(65425));
    QCOMPARE(shown, QStringLiteral("50%"));
}

CORVANE_TEST_MAIN(tst_volume)
#include "tst_volume.moc"
