/*
 * Copies the shared filter into local choices once, in the constructor, and from then on only
 * writes to it. A choice made in the view updates its local copy, emits choicesChanged so that the
 * controls redraw, and then hands all the choices to the filter. The local copies don't follow
 * changes made to the filter elsewhere.
 */
#include "ui/screens/finder/CalloutFilterScreen.h"

#include "core/Filter.h"
#include "core/Resource.h"
#include "ui/theme/Theme.h"

CalloutFilterScreen::CalloutFilterScreen()
    : AScreen(ViewItem::moduleFile("Kestrova.Screens.Finder", "CalloutFilterScreenView.qml"))
    , _lineColor(QColor::fromRgb(Resource::color("callout_header_background")))
{
    setObjectName(ID);
    // The controls show the filter as it stands; a value it does not hold keeps the starting choice.
    const Filter* filter = Filter::instance();
    if (filter->sortBy())
        _sortByTitle = *filter->sortBy() == Filter::SortBy::Title;
    if (filter->sortDir())
        _ascending = *filter->sortDir() == Filter::SortDir::Asc;
    if (filter->types()) {
        // A list held by the filter replaces the all-checked start, even when it is empty. Entries
        // outside TYPES are dropped here, so the next write removes them from the filter too.
        _checkedTypes.clear();
        for (const QString& type : TYPES)
            if (filter->types()->contains(type))
                _checkedTypes.append(type);
    }
}

double CalloutFilterScreen::padding() const
{
    return Theme::paddingCallout().left();
}

double CalloutFilterScreen::gap() const
{
    return Theme::paddingCallout().vgap() / 4;
}

double CalloutFilterScreen::spacer() const
{
    return Theme::paddingCallout().vgap();
}

QString CalloutFilterScreen::label(const QString& key) const
{
    return Resource::string(key);
}

void CalloutFilterScreen::chooseSortByTitle(bool byTitle)
{
    _sortByTitle = byTitle;
    emit choicesChanged();
    writeFilter();
}

void CalloutFilterScreen::chooseAscending(bool ascending)
{
    _ascending = ascending;
    emit choicesChanged();
    writeFilter();
}

void CalloutFilterScreen::setTypeChecked(const QString& type, bool checked)
{
    if (!TYPES.contains(type))
        return;
    // Rebuilt in TYPES order, whatever the order of the taps: with movie and url checked, checking
    // presentation gives presentation, movie, url. Checking a type twice adds no duplicate.
    QStringList types;
    for (const QString& each : TYPES)
        if (each == type ? checked : _checkedTypes.contains(each))
            types.append(each);
    _checkedTypes = types;
    emit choicesChanged();
    writeFilter();
}

void CalloutFilterScreen::writeFilter()
{
    // All three, whichever control changed: the first change writes the shown sort along with it.
    Filter* filter = Filter::instance();
    filter->setSortBy(_sortByTitle ? Filter::SortBy::Title : Filter::SortBy::Date);
    filter->setSortDir(_ascending ? Filter::SortDir::Asc : Filter::SortDir::Desc);
    filter->setTypes(_checkedTypes);
}

void CalloutFilterScreen::resetFilter()
{
    // The local choices keep their values and choicesChanged is not sent.
    Filter::instance()->reset();
    close();
}

void CalloutFilterScreen::onReachedStage()
{
    AScreen::onReachedStage();
    // The screen is as high as its controls.
    if (QQuickItem* shown = view()) {
        const auto follow = [this, shown] { setImplicitHeight(shown->implicitHeight()); };
        connect(shown, &QQuickItem::implicitHeightChanged, this, follow);
        // Takes over the height the view already has, which the signal won't report.
        follow();
    }
}
