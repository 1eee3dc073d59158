#pragma once

#include "ui/kit/Look.h"

#include <QQuickItem>
#include <QUrl>

class QQmlContext;
class QQmlEngine;

/// The base of a control written in C++: the item holds the state and the rules, and a QML view of
/// visuals and bindings, made as the item's child when the item first reaches the stage, shows it. The
/// view finds the item in its required property `control`. At the same moment the item takes its look
/// from the style registry, once, by its kind and style name.
class ViewItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewItem is a base class")
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    Q_PROPERTY(Look look READ look NOTIFY lookChanged)
    Q_PROPERTY(QQuickItem* view READ view NOTIFY viewChanged)

public:
    ~ViewItem() override;

    const QString& styleName() const { return _styleName; }
    void setStyleName(const QString& styleName);
    const Look& look() const { return _look; }
    /// None before the item reached the stage.
    QQuickItem* view() const { return _view; }

    /// The address of a view file of a QML module of the project.
    static QUrl moduleFile(const QString& uri, const QString& fileName);
    /// Makes the view of `source` as the child of `owner`, behind its other children, with `owner` in its
    /// property `control`, in the QML engine of `owner` or of the scene it lies in. Null, with a warning,
    /// when that fails. Also for C++ items that cannot be a `ViewItem`, such as list item renderers.
    /// The view's bindings live in `context`, by default the owner's own.
    static QQuickItem* makeView(QQuickItem* owner, const QUrl& source, QQmlContext* context = nullptr);
    /// The QML engine of `item`, or of the scene it lies in: an item made in C++ has none of its own. Null
    /// when there is none.
    static QQmlEngine* engineOf(const QQuickItem* item);

signals:
    void styleNameChanged();
    void lookChanged();
    void viewChanged();

protected:
    /// `kind` names the control in the style registry; `viewSource` is its view, none for an item
    /// that draws nothing itself.
    ViewItem(QString kind, QUrl viewSource, QQuickItem* parent = nullptr);

    /// Runs once, when the look was taken and the view made.
    virtual void onReachedStage() {}
    /// Makes another view of the item from `source`, such as the content that a dialog shows in its
    /// frame: it gets the item in its property `control` and belongs to the item. Null, with a warning,
    /// when it does not build or the item is not in a scene yet.
    QQuickItem* makeChildView(const QUrl& source);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void reachStageOnce();

    QString _kind;
    QUrl _viewSource;
    QString _styleName;
    Look _look;
    QQuickItem* _view = nullptr;
    bool _hasReachedStage = false;
};
