#pragma once

#include <QObject>

enum class NetworkKind {
    Offline,
    MobileData,
    Wifi,
};

/// Whether the device reaches the network, and over what.
class NetworkReachability : public QObject
{
    Q_OBJECT

public:
    virtual NetworkKind kind() const = 0;

signals:
    void changed(NetworkKind kind);

protected:
    using QObject::QObject;
};
