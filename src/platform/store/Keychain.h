#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

/// Where the secret store keeps its key: the system keychain in the app, a stand-in in tests.
class Keychain
{
public:
    enum class Status {
        Ok,
        NotFound,
        /// No keychain service runs on this system.
        NoService,
        /// Locked, or the user or the system refused access.
        Denied,
        Failed,
    };
    /// Called on the app thread, at most once, and not after the keychain is destroyed. A keychain
    /// that hangs may never call it.
    using Answer = std::function<void(Status status, const QByteArray& data)>;

    virtual ~Keychain() = default;

    virtual void read(const QString& name, Answer answer) = 0;
    virtual void write(const QString& name, const QByteArray& data, Answer answer) = 0;

protected:
    Keychain() = default;
};
