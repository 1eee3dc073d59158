#pragma once

#include <QHash>
#include <QString>

#include <string_view>

/// The fields of a form-encoded body. A field given twice keeps its first value.
QHash<QString, QString> parseForm(std::string_view body);

/// Decodes "%XX" escapes, and "+" as a blank when `plusIsSpace`; the bytes are read as UTF-8.
QString percentDecode(std::string_view text, bool plusIsSpace);
