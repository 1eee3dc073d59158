#pragma once

#include <QList>
#include <QString>

/// A resource key or texture name that a source file of the app names in a string literal.
struct NamedKey
{
    QString name;
    QString file;
    int line = 0;

    /// A literal that ends in "_" names the start of keys that the app completes, such as "welcome_" and a
    /// number.
    bool isPrefix() const { return name.endsWith('_'); }
};

/// The string literals of one C++ or QML source that look like resource keys (lower snake case, as
/// "dialog_button_ok", or the start of such keys) or like the theme's texture names ("background-skin",
/// "search-icon"). Comments are skipped.
QList<NamedKey> namedKeys(const QString& source, const QString& file);

/// The same for every C++ and QML source beneath `folder`.
QList<NamedKey> namedKeysInFolder(const QString& folder);
