#pragma once

#include "ui/kit/ItemListModel.h"

/// A list model of items of one type, which a list's renderers receive as their `item`. Declare `T` to
/// Qt's meta types; a model that QML makes names it with QML_ELEMENT in a subclass.
template <typename T>
class TypedListModel : public ItemListModel
{
public:
    explicit TypedListModel(QObject* parent = nullptr)
        : ItemListModel(parent)
    {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(_items.size());
    }

    const QList<T>& items() const { return _items; }
    const T& at(int row) const { return _items.at(row); }

    void setItems(QList<T> items)
    {
        beginResetModel();
        _items = std::move(items);
        endResetModel();
    }

    void insert(int row, T item)
    {
        beginInsertRows({}, row, row);
        _items.insert(row, std::move(item));
        endInsertRows();
    }

    void append(T item) { insert(int(_items.size()), std::move(item)); }

    void removeAt(int row)
    {
        beginRemoveRows({}, row, row);
        _items.removeAt(row);
        endRemoveRows();
    }

    void replace(int row, T item)
    {
        _items[row] = std::move(item);
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, {ItemRole});
    }

protected:
    QVariant itemAt(int row) const override { return QVariant::fromValue(_items.at(row)); }

private:
    QList<T> _items;
};
