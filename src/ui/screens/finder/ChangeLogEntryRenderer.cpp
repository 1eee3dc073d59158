/*
 * Prepares what a change log row shows and leaves the drawing to its QML view. The constructor
 * fixes the fonts and colours of the plain and the pressed look. After that, commitData derives
 * the picture, flag and label from the row's item, and commitState switches between the two looks.
 * Both report through the one signal drawn, on which the view reads its changing properties again.
 */
#include "ui/screens/finder/ChangeLogEntryRenderer.h"

#include "core/Cache.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "ui/common/TextFormats.h"
#include "ui/controls/RichText.h"
#include "ui/kit/ViewItem.h"
#include "ui/theme/ThemeImages.h"

#include <QDateTime>

#include <cmath>

namespace {

/// The rows' texts are smaller than those of the other callout lists: three quarters, in whole pixels.
QFont smaller(QFont font)
{
    // A font set in points reports a pixel size of -1; its point number then counts as pixels. A
    // size of 30 gives 22.5, rounded to 23. The lower bound of 1 is there because QFont refuses a
    // pixel size of zero.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
    font.setPixelSize(std::max(1, qRound(size * 0.75)));
    return font;
}

} // namespace

ChangeLogEntryRenderer::ChangeLogEntryRenderer(QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Screens.Finder", "ChangeLogEntryRendererView.qml"),
                         parent)
{
    const TextFormatLook up = TextFormats::look(FORMAT_UP);
    const TextFormatLook down = TextFormats::look(FORMAT_DOWN);
    _upFont = smaller(up.font);
    // The pressed text keeps the size of the plain one, so that a row keeps its height.
    _downFont = down.font;
    _downFont.setPixelSize(_upFont.pixelSize());
    _upColor = up.color;
    _downColor = down.color;
}

std::optional<QString> ChangeLogEntryRenderer::flagOf(int status)
{
    switch (status) {
    case ChangeLogEntryModel::STATUS_NEW:
        return QString("change_log_new");
    case ChangeLogEntryModel::STATUS_CHANGED:
        return QString("change_log_changed");
    case ChangeLogEntryModel::STATUS_REMOVED:
        return QString("change_log_removed");
    case ChangeLogEntryModel::STATUS_INFO:
        return QString("change_log_info");
    // The flag source then stays empty.
    default:
        return std::nullopt;
    }
}

QString ChangeLogEntryRenderer::pathOf(const ChangeLogEntryModel& entry)
{
    QStringList steps;
    for (const QString& step : entry.path.value_or(QStringList()))
        steps.append(Resource::string(step));
    QString path = steps.join('|');
    // Folders A and B with a content titled C give "A|B|C". If the id is unset or finds no
    // content, the result is "A|B"; with no folders it is just "C".
    if (const ContentPtr content = entry.id ? Content::withId(*entry.id) : nullptr) {
        if (!path.isEmpty())
            path += '|';
        path += content->displayedTitle();
    }
    return path;
}

QString ChangeLogEntryRenderer::labelOf(const ChangeLogEntryModel& entry)
{
    // Titles and notices are the library's plain texts: escaped, they show as typed.
    QString text;
    // Both values go into one arg call, so a "%1" inside a title stays as typed instead of being
    // taken for a placeholder.
    if (const QString path = pathOf(entry); !path.isEmpty())
        text = QString("<font color=\"%1\">%2</font>")
                   .arg(uintToHexString(Resource::color("sub_header_background")), path.toHtmlEscaped());
    if (entry.notice) {
        if (!text.isEmpty())
            text += "<br/>";
        text += entry.notice->toHtmlEscaped();
    }
    // Converting NaN or infinity to an integer is undefined, so such a timestamp becomes an
    // invalid time, which leaves the date line empty.
    const QDateTime time = std::isfinite(entry.timestamp)
                               ? QDateTime::fromMSecsSinceEpoch(qint64(entry.timestamp))
                               : QDateTime();
    // The dates are written as the app's language writes them.
    const QString date = time.isValid() ? Environment::localeFormat().dateTime(time) : QString();
    return RichText::translateMarkup(date.toHtmlEscaped() + "<br/>" + text);
}

void ChangeLogEntryRenderer::commitData()
{
    const QVariant& value = item();
    // The type must match exactly; an item of another type, or none, makes an empty row.
    _entry = value.metaType() == QMetaType::fromType<ChangeLogEntryModel>()
                 ? std::optional(value.value<ChangeLogEntryModel>())
                 : std::nullopt;
    // Cleared first, so that nothing of the previous entry remains where the new one has no
    // picture or flag.
    _imageSource.clear();
    _flagSource.clear();
    _label.clear();
    if (_entry) {
        const ContentPtr content = _entry->id ? Content::withId(*_entry->id) : nullptr;
        if (content && content->img && !content->img->isEmpty())
            _imageSource = Cache::getFileUrlByResKey(*content->img).value_or(QString());
        if (const std::optional<QString> flag = flagOf(_entry->status))
            _flagSource = ThemeImages::address(*flag);
        _label = labelOf(*_entry);
    }
    emit drawn();
}

void ChangeLogEntryRenderer::commitState()
{
    const bool down = isHover() || isSelected();
    // Hover and selection share one look, so going from one to the other redraws nothing.
    if (down == _down)
        return;
    _down = down;
    emit drawn();
}

void ChangeLogEntryRenderer::onViewMade()
{
    takeNoTouches(view());
}

double ChangeLogEntryRenderer::paddingTop() const
{
    // This and the sizes below back CONSTANT properties: bindings in the view are not told if the
    // value changes later.
    return dip(PADDING_TOP);
}

double ChangeLogEntryRenderer::paddingBottom() const
{
    return dip(PADDING_BOTTOM);
}

double ChangeLogEntryRenderer::paddingSide() const
{
    return dip(PADDING_SIDE);
}

double ChangeLogEntryRenderer::gap() const
{
    return dip(GAP);
}

double ChangeLogEntryRenderer::iconWidth() const
{
    return dip(ICON_WIDTH);
}

double ChangeLogEntryRenderer::iconHeight() const
{
    return dip(ICON_HEIGHT);
}

double ChangeLogEntryRenderer::flagSize() const
{
    return dip(FLAG_SIZE);
}
