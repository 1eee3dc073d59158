#include "ui/common/TextFormats.h"

#include "core/Resource.h"
#include "platform/Trace.h"
#include "ui/theme/ATheme.h"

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
    // As the theme draws its formats: in the embedded faces.
    look.font = ATheme::font(*format);
    look.color = QColor::fromRgb(format->color);
    look.alignment = ATheme::alignment(format->align);
    return look;
}

} // namespace TextFormats
