/*
 * Stores a device's facts and services and becomes the parent of those services that exist, so
 * they are deleted with the profile.
 */
#include "platform/device/DeviceProfile.h"

#include "platform/device/ExternalPdfViewer.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/PrintService.h"
#include "platform/device/ProgressDialog.h"
#include "platform/device/PushService.h"
#include "platform/device/ScreenOrientation.h"

DeviceProfile::DeviceProfile(DeviceFacts facts, DeviceServices services)
    : _facts(std::move(facts))
    , _services(services)
{
    // Converting to QObject* needs the full class definitions, hence the includes above. Null
    // entries are services that the device lacks.
    for (QObject* service : std::initializer_list<QObject*>{
             services.reachability, services.push, services.notifications, services.progressDialog,
             services.print, services.pdfViewer, services.orientation})
        if (service)
            service->setParent(this);
}
