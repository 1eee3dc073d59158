/*
 * Holds the slide rows behind the grid and keeps a second list beside the selection, in the order
 * rows were chosen. Changes to rows pass through the model's begin and end calls, whose signals
 * renumber that order before the base class adjusts its own selection. Afterwards each selection
 * change is merged in by `followSelection`, so `firstSelected` can read the head of the list.
 */
#include "ui/editor/EditorSlideCollection.h"

EditorSlideCollection::EditorSlideCollection(QObject* parent)
    : ItemListModel(parent)
{
    setAllowMultipleSelection(true);
    // The order moves with the rows before the base moves its selection, which it may announce.
    connect(this, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // With the order [5, 2], three slides put in at row 3 make it [8, 2].
                for (int& row : _selectionOrder)
                    if (row >= first)
                        row += last - first + 1;
            });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // With the order [5, 3, 2], removing row 3 leaves [4, 2].
                QList<int> kept;
                for (const int row : std::as_const(_selectionOrder)) {
                    if (row < first)
                        kept.append(row);
                    else if (row > last)
                        kept.append(row - (last - first + 1));
                }
                _selectionOrder = kept;
            });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { _selectionOrder.clear(); });
    // Connected before anyone outside can connect, so the order is up to date when later listeners
    // hear of the selection.
    connect(this, &ItemListModel::selectionChanged, this, &EditorSlideCollection::followSelection);
}

int EditorSlideCollection::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_items.size());
}

QVariant EditorSlideCollection::itemAt(int row) const
{
    return QVariant::fromValue(_items.at(row));
}

void EditorSlideCollection::setItems(QList<SlideModel> items)
{
    beginResetModel();
    _items = std::move(items);
    endResetModel();
}

void EditorSlideCollection::insert(int row, const QList<SlideModel>& slides)
{
    if (slides.isEmpty())
        return;
    // A row past the end appends, a negative one prepends.
    row = std::clamp(row, 0, int(_items.size()));
    const int last = row + int(slides.size()) - 1;
    beginInsertRows({}, row, last);
    for (int i = 0; i < slides.size(); ++i)
        _items.insert(row + i, slides[i]);
    endInsertRows();
    // Told only once all rows are in, so a listener can already read the whole insertion.
    for (int added = row; added <= last; ++added)
        emit addItem(added);
}

void EditorSlideCollection::removeAt(int row)
{
    if (row < 0 || row >= _items.size())
        return;
    beginRemoveRows({}, row, row);
    _items.removeAt(row);
    endRemoveRows();
    // By now the slide is gone: the number is its former row, which the following slide may hold.
    emit removeItem(row);
}

void EditorSlideCollection::replace(int row, SlideModel slide)
{
    if (row < 0 || row >= _items.size())
        return;
    _items[row] = std::move(slide);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {ItemRole});
}

std::optional<int> EditorSlideCollection::firstSelected() const
{
    if (_selectionOrder.isEmpty())
        return std::nullopt;
    return _selectionOrder.first();
}

// Rows still selected keep their rank, and new ones join at the end: [5, 2] with 2, 5 and 7
// selected becomes [5, 2, 7].
void EditorSlideCollection::followSelection()
{
    const QList<int>& now = selectedIndices();
    _selectionOrder.removeIf([&now](int row) { return !now.contains(row); });
    for (const int row : now)
        if (!_selectionOrder.contains(row))
            _selectionOrder.append(row);
}
