#include "ui/common/TextFormats.h"

#include "core/Resource.h"
#include "platform/Trace.h"

namespace TextFormats {

TextFormatLook look(const QString& key)
{
    TextFormatLook look;
    look.color = Qt::black;
    const std::optional<TextFormat> format = Resource::format(key);
    if (!format) {
        trace("No text format " + key);
        return look;
    }
    if (!format->font.isEmpty())
        look.font.setFamily(format->font);
    if (format->size > 0)
        look.font.setPixelSize(qRound(format->size));
    look.font.setBold(format->bold());
    look.font.setItalic(format->italic());
    look.font.setUnderline(format->underline());
    look.color = QColor(QRgb(format->color));
    const QString align = format->align.toLower();
    look.alignment = align == "center" ? Qt::AlignHCenter : align == "right" ? Qt::AlignRight : Qt::AlignLeft;
    return look;
}

} // namespace TextFormats
