/*
 * Finds a value by scanning the entries in order, comparing keys by QVariant equality, so keys
 * need neither a hash nor an ordering, and prints a dictionary for debug output.
 */
#include "platform/amf/AmfDictionary.h"

std::optional<QVariant> AmfDictionary::value(const QVariant& key) const
{
    for (const Entry& entry : entries) {
        if (entry.first == key)
            return entry.second;
    }
    return std::nullopt;
}

QDebug operator<<(QDebug debug, const AmfDictionary& dictionary)
{
    // Restores the caller's stream settings on return, because nospace() changes the stream
    // itself.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "AmfDictionary(";
    if (dictionary.weakKeys)
        debug << "weak keys, ";
    for (qsizetype i = 0; i < dictionary.entries.size(); ++i)
        debug << (i ? ", " : "") << dictionary.entries[i].first << ": " << dictionary.entries[i].second;
    debug << ')';
    return debug;
}
