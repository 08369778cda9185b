// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace corvane::test {

// A dbus-daemon of the test's own that serves as both the system and the session bus of this process, with
// python3-dbusmock services on it. Call Start() before anything in the process touches D-Bus.
class PrivateBus
{
public:
    ~PrivateBus();

    bool Start();
    QString Address() const { return m_address; }

    // python3-dbusmock with a template (e.g. "logind") and its JSON parameters; waits until the name is owned.
    bool StartTemplate(const QString& templateName, const QString& service, const QString& parameters = {});
    // A bare mock object: methods are added with AddMethod.
    bool StartMock(const QString& service, const QString& path, const QString& interface);
    void StopMocks();

    // Calls on the mock's org.freedesktop.DBus.Mock interface.
    static bool AddMethod(const QString& service, const QString& path, const QString& interface, const QString& name,
                          const QString& inSignature, const QString& outSignature, const QString& code);
    // "Method(arg, arg)" for each call the mock object received, oldest first.
    static QStringList Calls(const QString& service, const QString& path);
    static void ClearCalls(const QString& service, const QString& path);
    static QVariant MockCall(const QString& service, const QString& path, const QString& method,
                             const QVariantList& args);

private:
    bool WaitForName(const QString& service);

    QProcess m_daemon;
    QString m_address;
    std::vector<std::unique_ptr<QProcess>> m_mocks;
    QStringList m_services;
};

} // namespace corvane::test
