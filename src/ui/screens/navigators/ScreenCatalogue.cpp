#include "ui/screens/navigators/ScreenCatalogue.h"

#include "platform/Trace.h"
#include "ui/screens/navigators/CommonFillInScreen.h"

#include <QHash>

namespace {

QHash<QString, ScreenCatalogue::Factory>& factories()
{
    static QHash<QString, ScreenCatalogue::Factory> added{
        {CommonFillInScreen::ID, [] { return new CommonFillInScreen; }},
    };
    return added;
}

} // namespace

void ScreenCatalogue::add(const QString& id, Factory factory)
{
    factories().insert(id, std::move(factory));
}

void ScreenCatalogue::remove(const QString& id)
{
    if (id != CommonFillInScreen::ID)
        factories().remove(id);
}

bool ScreenCatalogue::contains(const QString& id)
{
    return factories().contains(id);
}

AScreen* ScreenCatalogue::make(const QString& id)
{
    const auto found = factories().constFind(id);
    if (found == factories().constEnd() || !*found) {
        trace("No screen " + id + " yet; the fill-in shows in its place");
        return new CommonFillInScreen;
    }
    return (*found)();
}
