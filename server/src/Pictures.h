#pragma once

#include <QByteArray>
#include <QString>

/// Files for the generated library, made without a painter so that they are quick to make in any number.
namespace Pictures {

/// A PNG picture of `width` by `height` pixels whose colours follow `seed`. It is stored uncompressed, so
/// every picture of one size has the same number of bytes.
QByteArray png(int width, int height, int seed);

/// A PDF document of one page that shows `title`.
QByteArray minimalPdf(const QString& title);

} // namespace Pictures
