/*
 * Keeps looks in one hash, keyed by the pair of kind and style name, which a single instance
 * shares across the program.
 */
#include "ui/kit/StyleRegistry.h"

StyleRegistry& StyleRegistry::instance()
{
    static StyleRegistry registry;
    return registry;
}

void StyleRegistry::setLook(const QString& kind, const QString& styleName, const Look& look)
{
    _looks.insert({kind, styleName}, look);
}

void StyleRegistry::clear()
{
    _looks.clear();
}

std::optional<Look> StyleRegistry::lookFor(const QString& kind, const QString& styleName) const
{
    // An empty style name skips this step, because its key is the fallback looked up below.
    if (!styleName.isEmpty()) {
        if (const auto found = _looks.constFind({kind, styleName}); found != _looks.cend())
            return *found;
    }
    if (const auto found = _looks.constFind({kind, QString()}); found != _looks.cend())
        return *found;
    return std::nullopt;
}
