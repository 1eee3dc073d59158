#pragma once

#include "platform/device/NetworkReachability.h"

/// The network of a device shown on this desktop: reachable over Wi-Fi until it is told otherwise.
class SimulatedReachability : public NetworkReachability
{
    Q_OBJECT

public:
    using NetworkReachability::NetworkReachability;

    NetworkKind kind() const override { return _kind; }
    /// Announces a change.
    void setKind(NetworkKind kind);

private:
    NetworkKind _kind = NetworkKind::Wifi;
};
