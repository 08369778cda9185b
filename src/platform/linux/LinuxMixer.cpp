// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxMixer.h"

#include <QByteArray>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

#include <algorithm>

namespace corvane::platform {

namespace {

constexpr int kFirstRetryMs = 1000;
constexpr int kLongestRetryMs = 8000;

// The mixer's 65535 is the sink's normal volume, PA_VOLUME_NORM (65536). The two roundings meet: a value written
// reads back unchanged.
pa_volume_t ToPulse(quint32 value)
{
    const quint64 volume = (quint64(value) * PA_VOLUME_NORM + 65535 / 2) / 65535;
    return pa_volume_t(std::min<quint64>(volume, PA_VOLUME_MAX));
}

qint32 FromPulse(pa_volume_t volume)
{
    return qint32((quint64(volume) * 65535 + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM);
}

} // namespace

struct LinuxMixer::Connection
{
    Connection();
    ~Connection();

    void Connect();
    void Drop();
    void Lost();
    bool Alive() const { return context && PA_CONTEXT_IS_GOOD(pa_context_get_state(context)); }
    void ForgetSink();
    void QueryServer();
    void QuerySink();

    static void OnState(pa_context* context, void* self);
    static void OnEvent(pa_context* context, pa_subscription_event_type_t event, uint32_t index, void* self);
    static void OnServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void OnSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void OnWritten(pa_context* context, int success, void* self);

    pa_glib_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    bool ready = false;
    QTimer retry;
    int retryMs = kFirstRetryMs;

    // The default sink the server last named, and the one whose volume the reads give; they differ only while
    // the answer about a new default is on its way.
    QByteArray wantedSink;
    QByteArray sink;
    uint32_t sinkIndex = PA_INVALID_INDEX;
    uint8_t channels = 0;
    qint32 volume = -1;

    // Answers come in the order of the requests. Those to the sink queries sent before the latest write describe
    // the sink written to as it was before it, so they are passed over.
    int sinkQueries = 0;
    int staleQueries = 0;
};

LinuxMixer::Connection::Connection()
{
    retry.setSingleShot(true);
    // Waking the program to the full second is close enough to look for a sound server.
    retry.setTimerType(Qt::VeryCoarseTimer);
    QObject::connect(&retry, &QTimer::timeout, &retry, [this] { Connect(); });
}

LinuxMixer::Connection::~Connection()
{
    Drop();
    if (loop) {
        pa_glib_mainloop_free(loop);
    }
}

void LinuxMixer::Connection::Connect()
{
    retry.stop();
    Drop();
    if (!loop) {
        // The default GLib context is the one Qt's event dispatcher runs on the main thread.
        loop = pa_glib_mainloop_new(nullptr);
    }
    context = pa_context_new(pa_glib_mainloop_get_api(loop), "Corvane");
    if (!context) {
        Lost();
        return;
    }
    pa_context_set_state_callback(context, OnState, this);
    pa_context_set_subscribe_callback(context, OnEvent, this);
    // Corvane never starts a sound server of its own: the desktop's is used, or none.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Lost();
    }
}

// Never from inside one of the context's own callbacks: it is freed here.
void LinuxMixer::Connection::Drop()
{
    if (!context) {
        return;
    }
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_set_subscribe_callback(context, nullptr, nullptr);
    // Requests still open are cancelled without their callbacks being called.
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
    ready = false;
    ForgetSink();
    sinkQueries = 0;
    staleQueries = 0;
}

// The failed context stays until the next attempt replaces it.
void LinuxMixer::Connection::Lost()
{
    ready = false;
    ForgetSink();
    if (!retry.isActive()) {
        retry.start(retryMs);
        retryMs = std::min(retryMs * 2, kLongestRetryMs);
    }
}

void LinuxMixer::Connection::ForgetSink()
{
    wantedSink.clear();
    sink.clear();
    sinkIndex = PA_INVALID_INDEX;
    channels = 0;
    volume = -1;
}

void LinuxMixer::Connection::QueryServer()
{
    if (pa_operation* operation = pa_context_get_server_info(context, OnServerInfo, this)) {
        pa_operation_unref(operation);
    }
}

void LinuxMixer::Connection::QuerySink()
{
    if (wantedSink.isEmpty()) {
        return;
    }
    if (pa_operation* operation = pa_context_get_sink_info_by_name(context, wantedSink.constData(), OnSinkInfo, this)) {
        ++sinkQueries;
        pa_operation_unref(operation);
    }
}

void LinuxMixer::Connection::OnState(pa_context* context, void* self)
{
    auto* c = static_cast<Connection*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        c->ready = true;
        c->retryMs = kFirstRetryMs;
        // Subscribed before asking, so no change can fall between the answer and the first event.
        if (pa_operation* operation = pa_context_subscribe(
                context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER), nullptr,
                nullptr)) {
            pa_operation_unref(operation);
        }
        c->QueryServer();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        c->Lost();
        break;
    default:
        break;
    }
}

void LinuxMixer::Connection::OnEvent(pa_context*, pa_subscription_event_type_t event, uint32_t index, void* self)
{
    auto* c = static_cast<Connection*>(self);
    const int facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const int kind = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
        // The default sink may have moved: another output chosen, headphones plugged in.
        c->QueryServer();
    } else if (facility == PA_SUBSCRIPTION_EVENT_SINK && index == c->sinkIndex) {
        if (kind == PA_SUBSCRIPTION_EVENT_REMOVE) {
            c->ForgetSink();
            c->QueryServer();
        } else if (kind == PA_SUBSCRIPTION_EVENT_CHANGE) {
            c->QuerySink();
        }
    }
}

void LinuxMixer::Connection::OnServerInfo(pa_context*, const pa_server_info* info, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (!info) {
        return;
    }
    const QByteArray name = info->default_sink_name ? QByteArray(info->default_sink_name) : QByteArray();
    if (name.isEmpty()) {
        c->ForgetSink(); // no output at all
        return;
    }
    if (name == c->wantedSink) {
        return;
    }
    c->wantedSink = name;
    c->QuerySink();
}

void LinuxMixer::Connection::OnSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (eol != 0) {
        // The end of one answer, or an error in its place (the sink has just gone).
        c->sinkQueries = std::max(0, c->sinkQueries - 1);
        c->staleQueries = std::max(0, c->staleQueries - 1);
        return;
    }
    if (!info || c->wantedSink != info->name) {
        return;
    }
    // Only the sink written to can have changed since; a new default's first answer stands.
    if (c->staleQueries > 0 && c->sink == info->name) {
        return;
    }
    c->sink = c->wantedSink;
    c->sinkIndex = info->index;
    c->channels = info->volume.channels;
    c->volume = FromPulse(pa_cvolume_max(&info->volume));
}

void LinuxMixer::Connection::OnWritten(pa_context*, int success, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (!success) {
        // Reads gave the refused value since the write: ask what the sink really holds.
        c->QuerySink();
    }
}

LinuxMixer::LinuxMixer() : m_connection(std::make_unique<Connection>()) {}

LinuxMixer::~LinuxMixer() = default;

bool LinuxMixer::GetVolumeControl()
{
    if (!m_connection->Alive()) {
        m_connection->Connect();
    }
    return m_connection->Alive();
}

qint32 LinuxMixer::GetVolumeValue()
{
    if (!m_connection->context) {
        m_connection->Connect();
    }
    return m_connection->volume;
}

bool LinuxMixer::SetVolumeValue(quint32 value)
{
    Connection& c = *m_connection;
    if (!c.context) {
        c.Connect();
    }
    if (!c.ready || c.sink.isEmpty() || c.channels == 0) {
        return false;
    }
    pa_cvolume volume;
    pa_cvolume_set(&volume, c.channels, ToPulse(value));
    pa_operation* operation =
        pa_context_set_sink_volume_by_name(c.context, c.sink.constData(), &volume, Connection::OnWritten, &c);
    if (!operation) {
        return false;
    }
    pa_operation_unref(operation);
    c.staleQueries = c.sinkQueries;
    // Reads give what the sink will hold: a fade reads back right after writing, and an old value read then would
    // make its next step start from where the last one did.
    c.volume = FromPulse(ToPulse(value));
    return true;
}

} // namespace corvane::platform
