#pragma once

#include <QColor>
#include <QFont>
#include <QString>

/// A text format resource as Qt draws it.
struct TextFormatLook
{
    QFont font;
    QColor color;
    Qt::Alignment alignment = Qt::AlignLeft;
};

namespace TextFormats {

/// The look of the format resource `key`; the default font in black when the edition has no such format.
TextFormatLook look(const QString& key);

} // namespace TextFormats
