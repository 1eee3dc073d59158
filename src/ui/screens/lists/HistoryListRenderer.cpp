/*
 * Adds the time of the last view to a picture row, in a smaller font derived from the label's.
 */
#include "ui/screens/lists/HistoryListRenderer.h"

#include "platform/system/LocaleFormat.h"
#include "ui/common/TextFormats.h"
#include "ui/renderers/ContentItemText.h"

#include <cmath>

HistoryListRenderer::HistoryListRenderer(QQuickItem* parent)
    : CalloutPictureListRenderer("HistoryListRendererView.qml", parent)
{}

// A font set in points reports a pixel size of -1, hence the two branches: 20 pixels give 15,
// while 15.5 points are cut to 15 and give 11.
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

void HistoryListRenderer::commitData()
{
    _date.clear();
    // A content without a title shows no date either.
    if (const ContentPtr& shown = content(); shown && shown->title)
        _date = ContentItemText::dates().dateTime(QDateTime::fromMSecsSinceEpoch(qint64(shown->historyTime)));
    CalloutPictureListRenderer::commitData();
}
