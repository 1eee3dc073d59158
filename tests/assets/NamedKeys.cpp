/*
 * Finds string literals in source text in one pass over its characters, without a real parser.
 * `namedKeysInFolder` hands each source to `namedKeys`, which steps over comments, cuts out the
 * literals and keeps those that `looksLikeKey` accepts. Position and line count must move
 * together, so a branch that jumps ahead also counts the line breaks it passes.
 */
#include "NamedKeys.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// A key needs at least one underscore and a texture must end in "-skin" or "-icon", so plain words
// like "dialog" are not taken for names.
bool looksLikeKey(const QString& literal)
{
    static const QRegularExpression key(R"(^[a-z][a-z0-9]*(_[a-z0-9#]+)+$)");
    static const QRegularExpression prefix(R"(^[a-z][a-z0-9]*(_[a-z0-9#]+)*_$)");
    static const QRegularExpression texture(R"(^[a-z]+(-[a-z]+)*-(skin|icon)$)");
    return key.match(literal).hasMatch() || prefix.match(literal).hasMatch()
           || texture.match(literal).hasMatch();
}

} // namespace

QList<NamedKey> namedKeys(const QString& source, const QString& file)
{
    QList<NamedKey> found;
    int line = 1;
    const auto keep = [&](const QString& literal, int at) {
        if (looksLikeKey(literal))
            found.append({literal, file, at});
    };

    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            while (i < source.size() && source[i] != '\n')
                ++i;
            // Steps back so that the loop meets the line break itself and counts it.
            --i;
        } else if (c == '/' && next == '*') {
            const qsizetype end = source.indexOf("*/", i + 2);
            const qsizetype stop = end < 0 ? source.size() : end + 2;
            line += int(source.mid(i, stop - i).count('\n'));
            i = stop - 1;
        } else if (c == 'R' && next == '"' && (i == 0 || !source[i - 1].isLetterOrNumber())) {
            // A raw literal: R"delimiter( ... )delimiter"
            const qsizetype open = source.indexOf('(', i + 2);
            // For R"cpp(...)cpp" this is )cpp" and so a bare )" inside the text does not end the
            // literal.
            const QString close = ')' + source.mid(i + 2, open - i - 2) + '"';
            const qsizetype end = source.indexOf(close, open);
            const qsizetype stop = end < 0 ? source.size() : end;
            keep(source.mid(open + 1, stop - open - 1), line);
            line += int(source.mid(i, stop - i).count('\n'));
            i = stop + close.size() - 1;
        } else if (c == '"' || c == '`' || (c == '\'' && (i == 0 || !source[i - 1].isLetterOrNumber()))) {
            // (A quote after a digit separates the digits of a C++ number.)
            const int start = line;
            QString literal;
            for (++i; i < source.size() && source[i] != c; ++i) {
                // Drops the backslash and takes the next character as it is, so an escaped quote
                // does not end the literal.
                if (source[i] == '\\' && i + 1 < source.size())
                    literal += source[++i];
                else
                    literal += source[i];
                if (source[i] == '\n')
                    ++line;
            }
            keep(literal, start);
        }
    }
    return found;
}

QList<NamedKey> namedKeysInFolder(const QString& folder)
{
    QList<NamedKey> found;
    QDirIterator it(folder, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            found.append(namedKeys(QString::fromUtf8(file.readAll()), path));
    }
    return found;
}
