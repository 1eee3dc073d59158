#include "ui/screens/navigators/ScreenCatalogue.h"

#include "platform/Trace.h"
#include "ui/screens/base/AScreen.h"
#include "ui/screens/navigators/ContentNavigator.h"

#include <QHash>

namespace {

QHash<QString, ScreenCatalogue::Factory>& factories()
{
    static QHash<QString, ScreenCatalogue::Factory> added;
    return added;
}

/// What shows while not even the fill-in screen was added: nothing, in place of a screen.
class BlankScreen : public AScreen
{
public:
    BlankScreen() = default;
};

} // namespace

void ScreenCatalogue::add(const QString& id, Factory factory)
{
    factories().emplace(id, std::move(factory));
}

void ScreenCatalogue::remove(const QString& id)
{
    factories().remove(id);
}

bool ScreenCatalogue::contains(const QString& id)
{
    return factories().contains(id);
}

AScreen* ScreenCatalogue::make(const QString& id)
{
    auto found = factories().constFind(id);
    if (found == factories().constEnd() || !*found) {
        trace("No screen " + id + " yet; the fill-in shows in its place");
        found = factories().constFind(ContentNavigator::COMMON_FILL_IN_SCREEN);
    }
    if (found == factories().constEnd() || !*found)
        return new BlankScreen;
    return (*found)();
}
