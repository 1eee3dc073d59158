#include "ui/screens/lists/HistoryListRenderer.h"

#include "core/Cache.h"
#include "core/Units.h"
#include "platform/system/LocaleFormat.h"
#include "ui/common/TextFormats.h"
#include "ui/renderers/ContentItemText.h"

#include <cmath>

HistoryListRenderer::HistoryListRenderer(QQuickItem* parent)
    : CalloutListRenderer("HistoryListRendererView.qml", parent)
{}

QFont HistoryListRenderer::dateFont() const
{
    QFont font = labelFont();
    const QFont up = TextFormats::look(UP_FORMAT).font;
    // Smaller than the label, the same size in both states.
    if (up.pixelSize() > 0)
        font.setPixelSize(int(std::round(DATE_SIZE_RATIO * up.pixelSize())));
    else
        font.setPointSizeF(std::round(DATE_SIZE_RATIO * std::floor(up.pointSizeF())));
    return font;
}

qreal HistoryListRenderer::iconWidth() const
{
    return dip(ICON_WIDTH);
}

qreal HistoryListRenderer::iconHeight() const
{
    return dip(ICON_HEIGHT);
}

QString HistoryListRenderer::labelFor(const Content& content) const
{
    return ContentItemText::cut(CalloutListRenderer::labelFor(content), MAX_TITLE_LENGTH);
}

void HistoryListRenderer::commitData()
{
    _imageSource.clear();
    _date.clear();
    if (const ContentPtr& shown = content()) {
        if (shown->img && !shown->img->isEmpty())
            _imageSource = Cache::getFileUrlByResKey(*shown->img).value_or(QString());
        if (shown->title)
            _date =
                ContentItemText::dates().dateTime(QDateTime::fromMSecsSinceEpoch(qint64(shown->historyTime)));
    }
    CalloutListRenderer::commitData();
}
