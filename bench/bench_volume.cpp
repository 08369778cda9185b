// SPDX-License-Identifier: GPL-3.0-or-later
// What the one-second tick pays for the master volume: the label's read and the fade step, against a plain field
// read and against the synchronous libpulse round trips a blocking mixer would make instead. Runs against a
// PulseAudio server of its own with a null sink; without pulseaudio installed the server's figures are skipped.
#include "common/ProgramFolder.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxMixer.h"
#include "platform/recording/RecordingPlatform.h"
#include "volume/modSoundVolume.h"

#include "PrivatePulse.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace corvane;

namespace {

constexpr const char* kNoServer = "no private PulseAudio server (Debian packages pulseaudio, pulseaudio-utils)";

// A libpulse connection on its own blocking main loop: every call waits for the server's answer, as a mixer
// that blocked the tick would.
class BlockingPulse
{
public:
    ~BlockingPulse()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop) {
            pa_mainloop_free(m_loop);
        }
    }

    bool Connect()
    {
        m_loop = pa_mainloop_new();
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "corvane-bench");
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            return false;
        }
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                return true;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || pa_mainloop_iterate(m_loop, 1, nullptr) < 0) {
                return false;
            }
        }
    }

    // The loudest channel of the default sink, on the server's scale.
    pa_volume_t DefaultSinkVolume()
    {
        Answer<pa_volume_t> answer;
        Wait(pa_context_get_sink_info_by_name(
                 m_context, "@DEFAULT_SINK@",
                 [](pa_context*, const pa_sink_info* info, int eol, void* self) {
                     auto* a = static_cast<Answer<pa_volume_t>*>(self);
                     if (eol == 0 && info) {
                         a->value = pa_cvolume_max(&info->volume);
                     } else {
                         a->done = true;
                     }
                 },
                 &answer),
             answer.done);
        return answer.value;
    }

    bool SetDefaultSinkVolume(pa_volume_t volume)
    {
        pa_cvolume channels;
        pa_cvolume_set(&channels, 2, volume);
        Answer<bool> answer;
        Wait(pa_context_set_sink_volume_by_name(
                 m_context, "@DEFAULT_SINK@", &channels,
                 [](pa_context*, int success, void* self) {
                     auto* a = static_cast<Answer<bool>*>(self);
                     a->value = success != 0;
                     a->done = true;
                 },
                 &answer),
             answer.done);
        return answer.value;
    }

private:
    template <typename T> struct Answer
    {
        T value{};
        bool done = false;
    };

    void Wait(pa_operation* operation, const bool& done)
    {
        while (operation && !done && pa_mainloop_iterate(m_loop, 1, nullptr) >= 0) {
        }
        if (operation) {
            pa_operation_unref(operation);
        }
    }

    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};

struct Fixture
{
    bool serverUp = false;
    platform::LinuxMixer mixer;
    BlockingPulse blocking;
};

Fixture* g_fixture = nullptr;

bool Connected(benchmark::State& state)
{
    if (!g_fixture->serverUp) {
        state.SkipWithError(kNoServer);
        return false;
    }
    return true;
}

void InstallMixer(platform::Mixer* mixer)
{
    platform::Backend backend;
    backend.mixer = mixer;
    platform::Install(backend);
}

void BM_PlainFieldRead(benchmark::State& state)
{
    volatile qint32 field = 30000;
    for (auto _ : state) {
        qint32 value = field;
        benchmark::DoNotOptimize(value);
    }
}

void BM_TickVolumeRead(benchmark::State& state)
{
    if (!Connected(state)) {
        return;
    }
    for (auto _ : state) {
        qint32 value = g_fixture->mixer.GetVolumeValue();
        benchmark::DoNotOptimize(value);
    }
}

// The volume the tick reads and fades, as the Timer section holds it.
SoundVolume g_volume;

// The tick's label step: the read and its caption.
void BM_RefreshVolumeLabel(benchmark::State& state)
{
    if (!Connected(state)) {
        return;
    }
    InstallMixer(&g_fixture->mixer);
    for (auto _ : state) {
        QString caption = g_volume.RefreshLabel();
        benchmark::DoNotOptimize(caption);
    }
}

// A fade that takes one unit a second off a full volume, restarted before it reaches the floor.
void StartLongFade(platform::Mixer& mixer)
{
    mixer.SetVolumeValue(65535);
    g_volume.RefreshLabel();
    g_volume.StartFade(0);
    g_volume.SetFadeSeconds(65535);
}

// What the call costs the tick; between calls the event loop takes the server's answers, as it does between
// ticks, and the server is waited for so that requests never pile up.
void BM_FadeStep(benchmark::State& state)
{
    if (!Connected(state)) {
        return;
    }
    platform::LinuxMixer& mixer = g_fixture->mixer;
    InstallMixer(&mixer);
    StartLongFade(mixer);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::optional<QString> caption = g_volume.DecreaseStep(true, true, 0);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(caption);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        const qint32 written = mixer.GetVolumeValue();
        QElapsedTimer waited;
        waited.start();
        do {
            QCoreApplication::processEvents();
        } while (qint64(g_fixture->blocking.DefaultSinkVolume()) != (qint64(written) * 65536 + 32767) / 65535 &&
                 waited.elapsed() < 1000);
        QCoreApplication::processEvents();
        if (g_volume.Current() < 1000) {
            StartLongFade(mixer);
        }
    }
}

// The same step with a mixer that only holds a number: the arithmetic and the caption alone.
void BM_FadeStepArithmetic(benchmark::State& state)
{
    platform::RecordingPlatform fake;
    fake.Install();
    StartLongFade(fake);
    for (auto _ : state) {
        std::optional<QString> caption = g_volume.DecreaseStep(true, true, 0);
        benchmark::DoNotOptimize(caption);
        if (g_volume.Current() < 1000) {
            StartLongFade(fake);
        }
    }
}

void BM_SyncSinkQuery(benchmark::State& state)
{
    if (!Connected(state)) {
        return;
    }
    for (auto _ : state) {
        pa_volume_t volume = g_fixture->blocking.DefaultSinkVolume();
        benchmark::DoNotOptimize(volume);
    }
}

void BM_SyncSetVolume(benchmark::State& state)
{
    if (!Connected(state)) {
        return;
    }
    pa_volume_t volume = PA_VOLUME_NORM;
    for (auto _ : state) {
        volume = volume > 1000 ? volume - 1 : PA_VOLUME_NORM;
        bool accepted = g_fixture->blocking.SetDefaultSinkVolume(volume);
        benchmark::DoNotOptimize(accepted);
    }
}

} // namespace

BENCHMARK(BM_PlainFieldRead);
BENCHMARK(BM_TickVolumeRead);
BENCHMARK(BM_RefreshVolumeLabel);
BENCHMARK(BM_FadeStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FadeStepArithmetic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncSinkQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncSetVolume)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Neither the machine's sound server nor the user's files: a home of its own, and a server of its own or none.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/corvane-bench-XXXXXX"));
    QDir().mkpath(home.filePath(QStringLiteral(".config")));
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toUtf8());
    qputenv("PULSE_SERVER", "unix:/nonexistent/corvane-bench-pulse");

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    test::PrivatePulse pulse;
    Fixture fixture;
    g_fixture = &fixture;
    if (!test::PrivatePulse::Installed() || !pulse.Start({QStringLiteral("bench")})) {
        std::fprintf(stderr, "bench_volume: %s; only the plain figures are measured\n", kNoServer);
    } else {
        fixture.mixer.GetVolumeControl();
        QElapsedTimer waited;
        waited.start();
        while (fixture.mixer.GetVolumeValue() < 0 && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        fixture.serverUp = fixture.mixer.GetVolumeValue() >= 0 && fixture.blocking.Connect();
        std::fprintf(stderr, "bench_volume: first volume after %lld ms\n", qint64(waited.elapsed()));
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Install({});
    return 0;
}
