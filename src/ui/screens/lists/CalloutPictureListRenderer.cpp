/*
 * Adds a picture to the callout row and shortens its title. The picture's file is looked up in the
 * cache by the content's resource key; with no key or no cached file the source is empty.
 */
#include "ui/screens/lists/CalloutPictureListRenderer.h"

#include "core/Cache.h"
#include "core/Units.h"
#include "ui/renderers/ContentItemText.h"

CalloutPictureListRenderer::CalloutPictureListRenderer(const QString& viewFile, QQuickItem* parent)
    : CalloutListRenderer(viewFile, parent)
{}

qreal CalloutPictureListRenderer::iconWidth() const
{
    return dip(ICON_WIDTH);
}

qreal CalloutPictureListRenderer::iconHeight() const
{
    return dip(ICON_HEIGHT);
}

QString CalloutPictureListRenderer::labelFor(const Content& content) const
{
    return ContentItemText::cut(CalloutListRenderer::labelFor(content), MAX_TITLE_LENGTH);
}

void CalloutPictureListRenderer::commitData()
{
    // The source is settled before the base class commits, because that emits drawn(), the signal
    // on which the view reads the picture too.
    _imageSource.clear();
    if (const ContentPtr& shown = content(); shown && shown->img && !shown->img->isEmpty())
        _imageSource = Cache::getFileUrlByResKey(*shown->img).value_or(QString());
    CalloutListRenderer::commitData();
}
