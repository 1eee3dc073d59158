#pragma once

#include <QByteArray>
#include <QColor>
#include <QJsonObject>

/// Writes the sample library's PDF documents: a coloured title band, then headings, text and tables.
namespace Documents {

/// `description` holds "title", "subtitle", "color", "motif" and "pages", each page "heading", "paragraphs"
/// and "table" (rows of two cells).
QByteArray writePdf(const QJsonObject& description);

} // namespace Documents
