/*
 * Publishes the one runtime through a file-level pointer, wires the device's key facts into the
 * key dispatcher and relays invocations as a signal.
 */
#include "platform/runtime/Runtime.h"

#include "platform/device/SimulatedDevice.h"

#include <stdexcept>

namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(AppDescriptor descriptor, QString appFolder, std::unique_ptr<DeviceProfile> device)
    : _descriptor(std::move(descriptor))
    , _appFolder(std::move(appFolder))
    , _device(std::move(device))
{
    if (current)
        throw std::logic_error("Singleton!");
    if (!_device)
        throw std::invalid_argument("A runtime needs a device");
    // Set after both checks: a constructor that throws runs no destructor, so a pointer set
    // earlier would be left dangling.
    current = this;
    _keys.setAliases(_device->facts().keyAliases);
    if (auto* simulated = qobject_cast<SimulatedDevice*>(_device.get()))
        simulated->listenForTurns(_keys);
}

Runtime::~Runtime()
{
    current = nullptr;
}

Runtime* Runtime::instance()
{
    return current;
}

void Runtime::invoke(const QStringList& arguments)
{
    emit invoked(arguments);
}
