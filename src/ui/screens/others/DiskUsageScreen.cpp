#include "ui/screens/others/DiskUsageScreen.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "platform/system/FileSystem.h"
#include "ui/theme/Theme.h"

#include <algorithm>

DiskUsageScreen::DiskUsageScreen(QQuickItem* parent)
    : AScreen(ViewItem::moduleFile("Kestrova.Screens.Others", "DiskUsageScreenView.qml"), parent)
    , _label(Resource::string("disk_usage_calculating"))
{
    setObjectName(ID);
}

DiskUsageScreen::~DiskUsageScreen()
{
    // The listing ends with its context, this screen; the sum and its start end here.
    _delayedCall.stop();
    if (_iterator)
        _iterator->kill();
}

QString DiskUsageScreen::prepBytes(qint64 bytes)
{
    return Environment::localeFormat().megabytes(bytes);
}

qreal DiskUsageScreen::paddingTop() const
{
    return Theme::paddingCallout().top();
}

qreal DiskUsageScreen::paddingBottom() const
{
    return Theme::paddingCallout().bottom();
}

qreal DiskUsageScreen::paddingLeft() const
{
    return Theme::paddingCallout().left();
}

qreal DiskUsageScreen::paddingRight() const
{
    return Theme::paddingCallout().right();
}

qreal DiskUsageScreen::gap() const
{
    return Theme::paddingCallout().vgap();
}

void DiskUsageScreen::onReachedStage()
{
    AScreen::onReachedStage();
    if (view())
        connect(view(), &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
}

void DiskUsageScreen::draw()
{
    if (view())
        setImplicitHeight(view()->implicitHeight());
    if (std::exchange(_drawn, true))
        return;
    _delayedCall.start(START_DELAY, [this] { calculateUsedSpace(); });
}

void DiskUsageScreen::calculateUsedSpace()
{
    // Without a user folder there is nothing to list, and the screen goes on calculating.
    if (Cache::userPath().isEmpty())
        return;
    Cache::listUserFolder(this, [this](const QFileInfoList& entries) { onDirectoryListing(entries); });
}

void DiskUsageScreen::onDirectoryListing(const QFileInfoList& entries)
{
    _sum = 0;
    _iterator = AsyncIterator::create(
        entries,
        [this](const QFileInfo& entry) {
            // The files that the user's folder holds itself; a folder's own entry is no file of the user.
            if (entry.isFile())
                _sum += entry.size();
        },
        [this] {
            _usedSpace = _sum;
            showUsage();
        });
    _iterator->run();
}

void DiskUsageScreen::showUsage()
{
    const qint64 free = FileSystem::freeSpace(Cache::root()).value_or(0);
    const qint64 used = _usedSpace.value_or(0);
    _label =
        Resource::string("disk_usage_#_of_#").replace("{0}", prepBytes(used)).replace("{1}", prepBytes(free));
    _maximum = double(free);
    // More used than free fills the bar.
    _value = double(std::min(used, free));
    emit usageChanged();
    invalidateSize();
}
