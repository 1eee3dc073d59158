#pragma once

#include "platform/device/DeviceProfile.h"
#include "platform/runtime/AppDescriptor.h"
#include "platform/runtime/AppLifecycle.h"
#include "platform/runtime/FrameClock.h"
#include "platform/runtime/KeyDispatcher.h"

#include <QObject>

#include <memory>

/// What the system gives the app while it runs: who it is and where it is installed, the device, the life
/// cycle, the keys, the frames and the invocations. The program makes one; the app reaches it by
/// `instance`.
class Runtime : public QObject
{
    Q_OBJECT

public:
    /// `descriptor` holds the id that the app goes by.
    Runtime(AppDescriptor descriptor, QString appFolder, std::unique_ptr<DeviceProfile> device);
    ~Runtime() override;

    /// The one there is; null before the program made it.
    static Runtime* instance();

    const AppDescriptor& descriptor() const { return _descriptor; }
    /// Holds the descriptor and the assets.
    const QString& appFolder() const { return _appFolder; }
    DeviceProfile& device() const { return *_device; }
    AppLifecycle& lifecycle() { return _lifecycle; }
    KeyDispatcher& keys() { return _keys; }
    FrameClock& frames() { return _frames; }

    /// Announces an invocation: at the start, with the program's arguments, and whenever another start
    /// hands its arguments over.
    void invoke(const QStringList& arguments);

signals:
    /// The first argument is the invocation URL; there may be none.
    void invoked(const QStringList& arguments);

private:
    AppDescriptor _descriptor;
    QString _appFolder;
    std::unique_ptr<DeviceProfile> _device;
    AppLifecycle _lifecycle;
    KeyDispatcher _keys;
    FrameClock _frames;
};
