/*
 * Stores the network kind and stays silent when it is set again unchanged.
 */
#include "platform/device/SimulatedReachability.h"

void SimulatedReachability::setKind(NetworkKind kind)
{
    if (kind == _kind)
        return;
    _kind = kind;
    emit changed(kind);
}
