/*
 * Mirrors the state of the shared download queue into numbers and texts for two progress bars. The
 * queue's three signals only mark the data invalid, and it doesn't matter which of them arrived:
 * draw() reads the queue afresh, sets every field and emits progressChanged() once. It then fits
 * the screen's height to its view.
 */
#include "ui/screens/others/UpdateScreen.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "platform/system/LocaleFormat.h"
#include "ui/screens/others/PhoneHeaderMode.h"

UpdateScreen::UpdateScreen(QQuickItem* parent)
    : AScreen(ViewItem::moduleFile("Kestrova.Screens.Others", "UpdateScreenView.qml"), parent)
{
    setObjectName(ID);
    DownloadQueue* downloads = DownloadQueue::instance();
    connect(downloads, &DownloadQueue::progress, this, &UpdateScreen::onCacheEvent);
    connect(downloads, &DownloadQueue::bytesProgress, this, &UpdateScreen::onCacheEvent);
    connect(downloads, &DownloadQueue::loadComplete, this, &UpdateScreen::onCacheEvent);
    if (Environment::isPhone())
        showPhoneMenuButton();
}

QString UpdateScreen::prepBytes(double bytes)
{
    return LocaleFormat::plain().number(bytes / 1000000, 2);
}

Padding UpdateScreen::PADDING()
{
    return Padding(35, 35, 35, 35, 17.5, 17.5);
}

qreal UpdateScreen::paddingTop() const
{
    return PADDING().top();
}

qreal UpdateScreen::paddingBottom() const
{
    return PADDING().bottom();
}

qreal UpdateScreen::paddingLeft() const
{
    return PADDING().left();
}

qreal UpdateScreen::paddingRight() const
{
    return PADDING().right();
}

qreal UpdateScreen::gap() const
{
    return PADDING().vgap();
}

void UpdateScreen::onReachedStage()
{
    AScreen::onReachedStage();
    // The height that draw() copies goes stale when the view lays itself out anew, so a change of
    // it asks for another pass.
    if (view())
        connect(view(), &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
}

void UpdateScreen::onCacheEvent()
{
    invalidateData();
}

void UpdateScreen::draw()
{
    // A pass that was asked for by a change of size alone skips the queue and leaves bars and
    // texts as they are.
    if (isDataInvalid()) {
        const DownloadQueue* downloads = DownloadQueue::instance();
        _downloading = downloads->isRunning();
        if (_downloading) {
            const ProgressState& files = downloads->resourcesProgress();
            const ProgressState& bytes = downloads->resourceProgress();
            _files = {files.loaded, files.total};
            _bytes = {bytes.loaded, bytes.total};
            // As a double, a count of 1234567 would print as "1.23457e+06"; as qint64 it keeps all
            // its digits.
            _resourcesText = Resource::string("update_#_of_#_files_loaded")
                                 .replace("{0}", QString::number(qint64(files.loaded)))
                                 .replace("{1}", QString::number(qint64(files.total)));
            _resourceText = Resource::string("update_#_of_#_mb_loaded")
                                .replace("{0}", prepBytes(bytes.loaded))
                                .replace("{1}", prepBytes(bytes.total));
        } else {
            // Both pairs go back to zero, so that no property still reports the last download's
            // numbers.
            _files = _bytes = {0, 0};
            _resourcesText = Resource::string("update_not_downloading");
            _resourceText.clear();
        }
        emit progressChanged();
    }
    // The bars come and go with the download; the screen is as tall as what it shows.
    if (view())
        setImplicitHeight(view()->implicitHeight());
}
