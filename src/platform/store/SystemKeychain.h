#pragma once

#include "platform/store/Keychain.h"

#include <QObject>

#include <optional>
#include <vector>

/// The keychain of the desktop session, reached through QtKeychain, under one service name.
///
/// QtKeychain reports a session without any keychain service as an unknown error, which would read as
/// a refusal; so this first asks the session bus whether a keychain service runs or can be started,
/// and answers `NoService` when none does.
class SystemKeychain : public Keychain
{
public:
    explicit SystemKeychain(const QString& service);

    void read(const QString& name, Answer answer) override;
    void write(const QString& name, const QByteArray& data, Answer answer) override;

private:
    void whenServiceKnown(std::function<void(bool)> then);
    void listNames(const QString& method, std::function<void(const QStringList&)> then);

    QString _service;
    std::optional<bool> _hasService;
    std::vector<std::function<void(bool)>> _waiting;
    /// Ends the jobs and bus calls that are still running when the keychain goes.
    QObject _context;
};
