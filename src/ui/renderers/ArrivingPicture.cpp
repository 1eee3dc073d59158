/*
 * Looks a picture up in the local cache and, while it is missing, listens to the download queue's
 * progress to have its owner ask again.
 */
#include "ui/renderers/ArrivingPicture.h"

#include "core/Cache.h"
#include "net/DownloadQueue.h"

ArrivingPicture::ArrivingPicture(QObject* context, std::function<void()> lookAgain)
    : _context(context)
    , _lookAgain(std::move(lookAgain))
{}

ArrivingPicture::~ArrivingPicture()
{
    await(false);
}

std::optional<QString> ArrivingPicture::address(const std::optional<QString>& key)
{
    if (!key || key->isEmpty()) {
        forget();
        return std::nullopt;
    }
    std::optional<QString> found = Cache::getFileUrlByResKey(*key, {.fallbackToUrl = false});
    await(!found);
    return found;
}

// The connection itself records the waiting, so repeated calls never connect twice, and
// `_lookAgain` stops being called once the file is found.
void ArrivingPicture::await(bool await)
{
    if (bool(_progress) == await)
        return;
    if (await)
        _progress = QObject::connect(DownloadQueue::instance(), &DownloadQueue::progress, _context,
                                     [this] { _lookAgain(); });
    else
        QObject::disconnect(std::exchange(_progress, {}));
}
