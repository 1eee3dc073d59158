#include "core/Filter.h"

Filter* Filter::instance()
{
    static auto* filter = new Filter;
    return filter;
}

void Filter::setSortBy(std::optional<SortBy> sortBy)
{
    if (sortBy == _sortBy)
        return;
    _sortBy = sortBy;
    emit change();
}

void Filter::setSortDir(std::optional<SortDir> sortDir)
{
    if (sortDir == _sortDir)
        return;
    _sortDir = sortDir;
    emit change();
}

void Filter::setTypes(const std::optional<QStringList>& types)
{
    _types = types;
    emit change();
}

void Filter::reset()
{
    _sortBy.reset();
    _sortDir.reset();
    _types.reset();
    emit change();
}
