#pragma once

#include <QString>

/// A text as a text renderer shows it: marked up or plain. Rich text of Qt reads `<font size="12">` as a
/// step from 1 to 7 and knows no colours such as "#ff"; the edition's texts mean pixels and the
/// hexadecimal digits of a colour without leading zeros, so marked-up texts are translated. A plain text
/// is never taken for markup.
struct RichText
{
    QString text;
    bool isMarkup = false;

    /// Markup when `text` looks like it (a tag before its first line break), else plain.
    static RichText fromText(const QString& text);
    static RichText plain(const QString& text) { return {text, false}; }

    /// Sizes of `<font size>` in pixels, and colours of `color` attributes in full six digits.
    static QString translateMarkup(const QString& markup);
    /// "#ff" as "#0000ff", "#0" as "#000000"; any other text as it is.
    static QString fullColour(const QString& colour);

    bool operator==(const RichText&) const = default;
};
