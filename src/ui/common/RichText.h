#pragma once

#include <QString>

/// The simple HTML of the edition's texts as Qt's rich text reads it. The texts give a font's size in
/// pixels, where Qt would read a step from 1 to 7, and colours such as "#ff" for blue, which Qt does not
/// know: each font element becomes a span whose style says both plainly.
namespace RichText {

QString toQt(const QString& html);

} // namespace RichText
