#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration>

/// The base of the typed models that the kit's lists show: each row gives its item under the role
/// "item" and whether it is selected under "selected". The model keeps the selection, one item or many,
/// and moves it along when rows come and go. `TypedListModel` holds the items.
class ItemListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a TypedListModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(
        QList<int> selectedIndices READ selectedIndices WRITE setSelectedIndices NOTIFY selectionChanged)
    Q_PROPERTY(bool allowMultipleSelection READ allowMultipleSelection WRITE setAllowMultipleSelection NOTIFY
                   allowMultipleSelectionChanged)

public:
    enum Role {
        ItemRole = Qt::UserRole + 1,
        SelectedRole,
    };

    int count() const { return rowCount(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The first selected row; −1 for none. Setting it selects that row alone, −1 none.
    int selectedIndex() const { return _selected.isEmpty() ? -1 : _selected.first(); }
    void setSelectedIndex(int index);
    /// In ascending order.
    const QList<int>& selectedIndices() const { return _selected; }
    void setSelectedIndices(QList<int> indices);
    Q_INVOKABLE bool isSelected(int index) const { return _selected.contains(index); }
    bool allowMultipleSelection() const { return _allowMultipleSelection; }
    /// Turning it off keeps the first selected row.
    void setAllowMultipleSelection(bool allow);

    /// What a tap on a row does: with multiple selection a single tap turns the row's selection over and
    /// a double tap selects it; else the row alone is selected. A row already selected is announced again.
    Q_INVOKABLE void tap(int index, int tapCount = 1);

signals:
    void countChanged();
    void selectionChanged();
    /// A tap chose a row that was selected already.
    void reselected(int index);
    void allowMultipleSelectionChanged();

protected:
    explicit ItemListModel(QObject* parent = nullptr);

    /// The item of a row in range.
    virtual QVariant itemAt(int row) const = 0;

private:
    void changeSelection(QList<int> indices);

    QList<int> _selected;
    bool _allowMultipleSelection = false;
};
