// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux mixer against a PulseAudio server of the test's own with null sinks, changed from outside with pactl.
#include "platform/linux/LinuxMixer.h"

#include "PrivatePulse.h"
#include "TestEnvironment.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace corvane::platform;
using corvane::test::PrivatePulse;

namespace {
// Names of the two null sinks the private server is started with; init makes "first" the default.
const QStringList kSinks = {QStringLiteral("first"), QStringLiteral("second")};

// Each thread of this process has one entry under /proc/self/task, so the count shows whether the
// mixer starts threads of its own.
int ThreadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
} // namespace

class tst_linuxmixer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void FirstValueArrivesOnceTheLoopRuns();
    void WriteSetsEveryChannelAndReadsBack_data();
    void WriteSetsEveryChannelAndReadsBack();
    void ChangeFromOutsideIsSeen_data();
    void ChangeFromOutsideIsSeen();
    void DefaultSinkIsFollowed();
    void ServerLostAndFoundAgain_data();
    void ServerLostAndFoundAgain();
    void NoServerAtAll();

private:
    // The raw volume of each channel of a sink, as the server holds it.
    QList<quint32> Channels(const QString& sink) const;
    QString DefaultSink() const;

    // One private server for the whole run; init restarts it when an earlier test left it down.
    PrivatePulse m_pulse;
};

void tst_linuxmixer::initTestCase()
{
    // Skips the whole test, rather than failing, where the tools are absent.
    if (!PrivatePulse::Installed()) {
        QSKIP("pulseaudio or pactl is not installed (Debian packages pulseaudio, pulseaudio-utils)");
    }
    // Checked once, up front: a failure in initTestCase stops every test, instead of each one
    // timing out separately.
    QVERIFY2(QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"),
             "the mixer runs on Qt's GLib event dispatcher; is QT_NO_GLIB set?");
    QVERIFY2(m_pulse.Start(kSinks), "the private pulseaudio did not start");
}

// Runs before every test. It sets the default sink to "first" and both sinks to 100 % (raw 65536),
// so every test starts from the same known state.
void tst_linuxmixer::init()
{
    if (!m_pulse.Running()) {
        QVERIFY(m_pulse.Start(kSinks));
    }
    QVERIFY(m_pulse.Pactl({"set-default-sink", "first"}));
    for (const QString& sink : kSinks) {
        QVERIFY(m_pulse.Pactl({"set-sink-volume", sink, "100%"}));
    }
}

QList<quint32> tst_linuxmixer::Channels(const QString& sink) const
{
    // "Volume: front-left: 30000 /  46% / -20.28 dB,   front-right: 30000 /  46% / -20.28 dB"
    QString output;
    m_pulse.Pactl({"get-sink-volume", sink}, &output);
    QList<quint32> channels;
    // Matches the raw number after each channel name's colon and before " /". Percentages and dB
    // figures have no colon before them, so the example yields {30000, 30000}, and a failed pactl
    // gives an empty list.
    static const QRegularExpression raw(QStringLiteral(":\\s+(\\d+) /"));
    for (auto it = raw.globalMatch(output); it.hasNext();) {
        channels << it.next().captured(1).toUInt();
    }
    return channels;
}

QString tst_linuxmixer::DefaultSink() const
{
    QString output;
    m_pulse.Pactl({"get-default-sink"}, &output);
    // trimmed drops the newline that pactl ends its output with.
    return output.trimmed();
}

void tst_linuxmixer::FirstValueArrivesOnceTheLoopRuns()
{
    // Counted before the mixer exists, to compare with the count after it has connected.
    const int threads = ThreadCount();
    LinuxMixer mixer;
    QVERIFY(mixer.GetVolumeControl());
    // -1 means no value yet. The first reading arrives only once the event loop runs, which
    // QTRY_COMPARE does while it waits.
    QCOMPARE(mixer.GetVolumeValue(), -1);
    // The init volume of raw 65536 (100 %) reads back as 65535.
    QTRY_COMPARE(mixer.GetVolumeValue(), 65535);
    // The thread count is unchanged: the mixer works on Qt's own event loop.
    QCOMPARE(ThreadCount(), threads);
}

void tst_linuxmixer::WriteSetsEveryChannelAndReadsBack_data()
{
    QTest::addColumn<quint32>("value");
    // Every row fits value × 65536 / 65535 rounded: 78642 gives about 78643.2, so 78643, and 30000
    // gives 30000.46, so 30000.
    QTest::addColumn<quint32>("raw"); // the server's scale, on which 100% is 65536
    QTest::newRow("30000") << 30000u << 30000u;
    QTest::newRow("silent") << 0u << 0u;
    QTest::newRow("full is the normal volume") << 65535u << 65536u;
    QTest::newRow("amplified to 120%") << 78642u << 78643u;
}

void tst_linuxmixer::WriteSetsEveryChannelAndReadsBack()
{
    QFETCH(quint32, value);
    QFETCH(quint32, raw);
    // Sets the channels apart, at raw 10000 and 50000. 50000 × 65535 / 65536 ≈ 49999.2 reads as
    // 49999.
    QVERIFY(m_pulse.Pactl({"set-sink-volume", "first", "10000", "50000"}));
    LinuxMixer mixer;
    mixer.GetVolumeControl();
    QTRY_COMPARE(mixer.GetVolumeValue(), 49999); // the louder channel
    QVERIFY(mixer.SetVolumeValue(value));
    // At once: a fade reads back right after it writes.
    QCOMPARE(mixer.GetVolumeValue(), qint32(value));
    // The server applies the write asynchronously, hence QTRY. Both channels get the same raw
    // value.
    QTRY_COMPARE(Channels("first"), (QList<quint32>{raw, raw}));
    // A new mixer reads from the server, so this checks the round trip and not a cached value.
    LinuxMixer fresh;
    QTRY_COMPARE(fresh.GetVolumeValue(), qint32(value));
}

void tst_linuxmixer::ChangeFromOutsideIsSeen_data()
{
    QTest::addColumn<QStringList>("volumes");
    // The rows fit raw × 65535 / 65536 rounded: 50 % is raw 32768, giving 32767.5 and so 32768,
    // while raw 40000 gives 39999.4 and so 39999.
    QTest::addColumn<qint32>("value");
    QTest::newRow("half") << QStringList{"50%"} << 32768;
    QTest::newRow("amplified to 120%") << QStringList{"120%"} << 78642;
    QTest::newRow("channels apart: the louder") << QStringList{"40000", "10000"} << 39999;
    QTest::newRow("muted by volume") << QStringList{"0"} << 0;
}

void tst_linuxmixer::ChangeFromOutsideIsSeen()
{
    QFETCH(QStringList, volumes);
    QFETCH(qint32, value);
    LinuxMixer mixer;
    mixer.GetVolumeControl();
    // Waits for the first reading, so the change below arrives as an update rather than as the
    // initial value.
    QTRY_COMPARE(mixer.GetVolumeValue(), 65535);
    // One volume sets every channel; two volumes set the channels one by one.
    QVERIFY(m_pulse.Pactl(QStringList{"set-sink-volume", "first"} + volumes));
    QTRY_COMPARE(mixer.GetVolumeValue(), value);
}

void tst_linuxmixer::DefaultSinkIsFollowed()
{
    // Set before the switch, so the reading after it shows which sink is being followed.
    QVERIFY(m_pulse.Pactl({"set-sink-volume", "second", "20000"}));
    LinuxMixer mixer;
    mixer.GetVolumeControl();
    QTRY_COMPARE(mixer.GetVolumeValue(), 65535);

    // The user picks another output: reads and writes go there.
    QVERIFY(m_pulse.Pactl({"set-default-sink", "second"}));
    QTRY_COMPARE(mixer.GetVolumeValue(), 20000);
    QVERIFY(mixer.SetVolumeValue(12345));
    QTRY_COMPARE(Channels("second"), (QList<quint32>{12345, 12345}));
    // "first" keeps the 100 % from init: the write went only to the new default.
    QCOMPARE(Channels("first"), (QList<quint32>{65536, 65536}));

    // Headphones plugged in become the default, then unplugged: the server's next default is followed.
    QString module;
    // pactl prints the new module's index, which is kept so the sink can be unloaded later.
    QVERIFY(m_pulse.Pactl({"load-module", "module-null-sink", "sink_name=headphones"}, &module));
    QVERIFY(m_pulse.Pactl({"set-sink-volume", "headphones", "30000"}));
    QVERIFY(m_pulse.Pactl({"set-default-sink", "headphones"}));
    QTRY_COMPARE(mixer.GetVolumeValue(), 30000);
    // Unloading the module removes the sink, as unplugging would.
    QVERIFY(m_pulse.Pactl({"unload-module", module.trimmed()}));
    QTRY_VERIFY(DefaultSink() != QLatin1String("headphones"));
    // The server may pick either remaining sink. "second" holds raw 12345, read as 12345, while
    // "first" holds 65536, read as 65535.
    const qint32 fallback = DefaultSink() == QLatin1String("second") ? 12345 : 65535;
    QTRY_COMPARE(mixer.GetVolumeValue(), fallback);
}

void tst_linuxmixer::ServerLostAndFoundAgain_data()
{
    QTest::addColumn<bool>("crash");
    QTest::newRow("stopped") << false;
    QTest::newRow("crashed, its socket left behind") << true;
}

void tst_linuxmixer::ServerLostAndFoundAgain()
{
    QFETCH(bool, crash);
    // A value unlike the 100 % default, so reading 30000 proves the mixer is connected.
    QVERIFY(m_pulse.Pactl({"set-sink-volume", "first", "30000"}));
    LinuxMixer mixer;
    QVERIFY(mixer.GetVolumeControl());
    QTRY_COMPARE(mixer.GetVolumeValue(), 30000);

    // The two rows lose the server either by Stop or by Kill; Kill is the row that leaves a socket
    // behind.
    crash ? m_pulse.Kill() : m_pulse.Stop();
    // Once the server is gone, the value falls back to -1, writes fail and GetVolumeControl
    // reports no control.
    QTRY_COMPARE(mixer.GetVolumeValue(), -1);
    QVERIFY(!mixer.SetVolumeValue(20000));
    QVERIFY(!mixer.GetVolumeControl());

    // A new server starts at the normal volume; the mixer finds it by itself within a few seconds.
    QVERIFY(m_pulse.Start(kSinks));
    // 20 s instead of QTRY's default 5 s leaves room for the mixer's own reconnect attempts.
    QTRY_COMPARE_WITH_TIMEOUT(mixer.GetVolumeValue(), 65535, 20000);
    QVERIFY(mixer.SetVolumeValue(20000));
    QTRY_COMPARE(Channels("first"), (QList<quint32>{20000, 20000}));
}

void tst_linuxmixer::NoServerAtAll()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    // Puts the saved value back when the test function returns, including an early return from a
    // failed check.
    const auto restore = qScopeGuard([&server] { qputenv("PULSE_SERVER", server); });
    // A socket path that does not exist, so every connection attempt fails.
    qputenv("PULSE_SERVER", "unix:/nonexistent/corvane-test-pulse");
    LinuxMixer mixer;
    QVERIFY(!mixer.GetVolumeControl());
    QCOMPARE(mixer.GetVolumeValue(), -1);
    QVERIFY(!mixer.SetVolumeValue(30000));
}

CORVANE_TEST_MAIN(tst_linuxmixer)
#include "tst_linuxmixer.moc"
