/*
 * Keeps the selection as a list of row numbers, ascending and without duplicates. Setters and taps
 * go through changeSelection(), which brings a request into that form and announces the
 * difference. Changes to the rows reach the selection through the model's own signals, so a
 * subclass has only to use the usual insert, remove and reset calls.
 */
#include "ui/kit/ItemListModel.h"

#include <algorithm>

ItemListModel::ItemListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    for (const auto signal : {&ItemListModel::rowsInserted, &ItemListModel::rowsRemoved})
        connect(this, signal, this, &ItemListModel::countChanged);
    connect(this, &ItemListModel::modelReset, this, &ItemListModel::countChanged);

    // The selection follows its rows.
    connect(this, &ItemListModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        // Rows at or after the insertion move down by the number inserted: with 2 and 5 selected,
        // inserting rows 3 to 4 gives 2 and 7.
        QList<int> moved = _selected;
        for (int& row : moved)
            if (row >= first)
                row += last - first + 1;
        _selected = moved;
    });
    connect(this, &ItemListModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        // Removed rows drop out and later ones move up: with 1, 4 and 6 selected, removing rows 3
        // to 4 leaves 1 and 4, the latter being the former 6.
        QList<int> kept;
        for (const int row : std::as_const(_selected)) {
            if (row < first)
                kept.append(row);
            else if (row > last)
                kept.append(row - (last - first + 1));
        }
        if (kept.size() != _selected.size()) {
            _selected = kept;
            emit selectionChanged();
        } else {
            _selected = kept;
        }
    });
    // After a reset the old row numbers say nothing about the new rows, so none is carried over.
    connect(this, &ItemListModel::modelReset, this, [this] {
        if (!_selected.isEmpty()) {
            _selected.clear();
            emit selectionChanged();
        }
    });
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid or out-of-range indexes, so that itemAt() gets only rows that exist.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case ItemRole:
        return itemAt(index.row());
    case SelectedRole:
        return isSelected(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> ItemListModel::roleNames() const
{
    return {{ItemRole, "item"}, {SelectedRole, "selected"}};
}

void ItemListModel::setSelectedIndex(int index)
{
    changeSelection(index < 0 ? QList<int>() : QList<int>{index});
}

void ItemListModel::setSelectedIndices(QList<int> indices)
{
    changeSelection(std::move(indices));
}

void ItemListModel::setAllowMultipleSelection(bool allow)
{
    if (_allowMultipleSelection == allow)
        return;
    _allowMultipleSelection = allow;
    if (!allow && _selected.size() > 1)
        changeSelection({_selected.first()});
    emit allowMultipleSelectionChanged();
}

void ItemListModel::tap(int index, int tapCount)
{
    if (index < 0 || index >= rowCount())
        return;
    // Only a single tap can unselect a row; from the second tap on, the code below adds the row or
    // announces it again.
    if (_allowMultipleSelection && tapCount < 2) {
        QList<int> indices = _selected;
        if (!indices.removeOne(index))
            indices.append(index);
        changeSelection(indices);
        return;
    }
    if (isSelected(index)) {
        emit reselected(index);
        return;
    }
    changeSelection(_allowMultipleSelection ? _selected + QList<int>{index} : QList<int>{index});
}

void ItemListModel::changeSelection(QList<int> indices)
{
    indices.removeIf([this](int row) { return row < 0 || row >= rowCount(); });
    // Sorting and removing duplicates makes the comparison with the current selection one of
    // content: 3, 1, 3 becomes 1, 3 and equals a selection of 1 and 3.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (!_allowMultipleSelection && indices.size() > 1)
        indices = {indices.first()};
    if (indices == _selected)
        return;
    const QList<int> before = std::exchange(_selected, indices);
    // The new selection is already in place, so views that read it on dataChanged get the new
    // state. Going from 1, 3 to 3, 4 reports rows 1 and 4; row 3 is in both and is skipped.
    for (const int row : before + indices) {
        if (before.contains(row) != _selected.contains(row)) {
            const QModelIndex changed = this->index(row);
            emit dataChanged(changed, changed, {SelectedRole});
        }
    }
    emit selectionChanged();
}
