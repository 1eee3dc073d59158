#pragma once

#include "ui/screens/base/AScreen.h"

#include <QPointer>

class QAbstractItemModel;
class QQmlComponent;

/// The template of a screen made of one list: a subclass gives the list's item renderer and its data,
/// and the base builds the list when the screen reaches the stage, fills it in the drawing pass, sizes it
/// (inside a callout at most `MAXIMUM_CALLOUT_LIST_HEIGHT` high, else the screen's height) and lets
/// renderers that hold their pictures back make them once the screen has arrived.
class AListScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AListScreen is a base class")
    Q_PROPERTY(QQuickItem* list READ list NOTIFY listChanged)

public:
    /// In design pixels.
    static constexpr double MAXIMUM_CALLOUT_LIST_HEIGHT = 640;

    QQuickItem* list() const { return _list; }

    /// While true, the drawing pass leaves the list's data as it is.
    bool delayDataProviderCreation() const { return _delayDataProviderCreation; }
    void setDelayDataProviderCreation(bool delay);

    /// Clears the list's selection without an `onChange` for it, such as when the picked row opened a
    /// viewer rather than a screen.
    virtual void removeSelection();

signals:
    void listChanged();

protected:
    explicit AListScreen(QUrl viewSource = {}, QQuickItem* parent = nullptr);

    /// The list: by default the kit's virtual list, with its rows at whole pixels. Its delegate is
    /// `createItemRenderer`, its model `createDataProvider`.
    virtual QQuickItem* createList();
    /// The delegate whose root is the row's renderer; none by default.
    virtual QQmlComponent* createItemRenderer() { return nullptr; }
    /// The rows; the screen owns them. None by default.
    virtual QAbstractItemModel* createDataProvider() { return nullptr; }
    virtual void dataProviderCreated() {}
    virtual void commitData();
    virtual void commitStyles() {}
    virtual void commitLayout();
    /// The list's selection changed.
    virtual void onChange() {}
    /// The list has made a renderer, or taken one over, that the screen has not yet seen; once each.
    virtual void onRendererAdded(QQuickItem* /*renderer*/) {}

    QAbstractItemModel* dataProvider() const { return _data; }

    void onReachedStage() override;
    void onTransitionedIn() override;
    void draw() override;

private slots:
    void onListContentHeightChanged();

private:
    void allowImages();
    void takeNewRenderers();

    QPointer<QQuickItem> _list;
    bool _quietSelection = false;
    QPointer<QAbstractItemModel> _data;
    bool _delayDataProviderCreation = false;
    bool _imagesAllowed = false;
};
