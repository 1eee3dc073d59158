#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

/// The one filter of the content lists: how they are sorted and which content types they show. The
/// filter callout sets it; the folder content list and the search results apply it and rebuild on
/// `change`.
class Filter : public QObject
{
    Q_OBJECT

public:
    enum class SortBy {
        Title,
        Date,
    };
    enum class SortDir {
        Asc,
        Desc,
    };

    static Filter* instance();

    std::optional<SortBy> sortBy() const { return _sortBy; }
    /// Emits `change` only when the value changes.
    void setSortBy(std::optional<SortBy> sortBy);
    std::optional<SortDir> sortDir() const { return _sortDir; }
    /// Emits `change` only when the value changes.
    void setSortDir(std::optional<SortDir> sortDir);

    /// The content types to show; none shows every type, an empty list shows nothing.
    const std::optional<QStringList>& types() const { return _types; }
    /// Emits `change` on every call, also for the list that is there already.
    void setTypes(const std::optional<QStringList>& types);

    /// Clears all three and emits `change` once, also when they were clear.
    void reset();

signals:
    void change();

private:
    Filter() = default;

    std::optional<SortBy> _sortBy;
    std::optional<SortDir> _sortDir;
    std::optional<QStringList> _types;
};
