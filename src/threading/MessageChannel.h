#pragma once

#include <QObject>
#include <QVariantMap>

/// One direction of talk between the app and a background worker: messages are plain objects, and each
/// arrives as an event on the receiver's own thread.
class MessageChannel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void send(const QVariantMap& message) { emit received(message); }

signals:
    void received(const QVariantMap& message);
};
