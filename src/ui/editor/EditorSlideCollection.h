#pragma once

#include "models/SlideModel.h"
#include "ui/kit/ItemListModel.h"

/// The slides of the edited presentation, in presentation order, as the editor's slide grid shows them.
/// It announces each slide that comes and goes, takes many slides in at once (a whole presentation is one
/// insertion for the grid's layout), and remembers the order in which its rows were selected, which the
/// sorted selection of the list model does not tell. Multiple selection is on.
class EditorSlideCollection : public ItemListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor's slide grid holds one")

public:
    explicit EditorSlideCollection(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;

    const QList<SlideModel>& items() const { return _items; }
    const SlideModel& at(int row) const { return _items.at(row); }

    /// Replaces every slide; announces no single slide.
    void setItems(QList<SlideModel> items);
    /// Puts `slides` in at `row`, in their order.
    void insert(int row, const QList<SlideModel>& slides);
    void removeAt(int row);
    /// Changes a slide in place, such as its mark of missing values.
    void replace(int row, SlideModel slide);

    /// The row selected first of those selected now; none without a selection.
    std::optional<int> firstSelected() const;

signals:
    /// A slide came in at `index`; for many slides put in at once, once for each, in order.
    void addItem(int index);
    /// The slide at `index` left.
    void removeItem(int index);

protected:
    QVariant itemAt(int row) const override;

private:
    void followSelection();

    QList<SlideModel> _items;
    QList<int> _selectionOrder;
};
