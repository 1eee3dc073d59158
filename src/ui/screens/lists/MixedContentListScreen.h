#pragma once

#include "ui/screens/base/AListScreen.h"

#include <QPointer>

class FillIn;
class QQmlComponent;

/// Every list of contents on a phone: a folder's children (sub-folders and contents together), the
/// favourites, the recently viewed contents or a search's hits, with the fill-in when there are none.
/// A tap on a row opens nothing by itself: the screen announces the content with `contentChange`, and
/// the phone's navigator opens a folder as a new list or a content in its viewer. A row's share button
/// asks for the share form with `share`.
class MixedContentListScreen : public AListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "mixedContentListScreen";
    static constexpr auto EVENT_CONTENT_CHANGE = "contentChange";

    explicit MixedContentListScreen(QQuickItem* parent = nullptr);

    FillIn* fillIn() const { return _fillIn; }
    /// The contents listed; empty while there are none.
    const ContentList& rows() const { return _rows; }
    /// The rows of a content: a search's hits, the favourites, the history or a folder's children.
    static ContentList rowsOf(const ContentPtr& content);

protected:
    void onReachedStage() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void commitData() override;
    void commitLayout() override;
    void onChange() override;
    void onRendererAdded(QQuickItem* renderer) override;

private:
    FillIn* _fillIn = nullptr;
    ContentList _rows;
};
