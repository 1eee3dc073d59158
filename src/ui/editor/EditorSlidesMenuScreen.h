#pragma once

#include "models/PresentationModel.h"
#include "ui/kit/TypedListModel.h"
#include "ui/screens/base/AListScreen.h"

#include <QPointer>

/// The editor's menu of the slides of one presentation, shown when the user picked the presentation in
/// the presentation menu. Every tap on a slide is announced with `slideChange`, a repeated tap on the
/// same slide too; the tap count of that tap is `SimpleListRenderer::lastSelectTapCount()`. A slide
/// dragged onto the editor's grid brings itself.
class EditorSlidesMenuScreen : public AListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "editorSlidesMenuScreen";
    static constexpr auto EVENT_CONTENT_CHANGE = "contentChange";
    static constexpr auto LIST_STYLE_NAME = "subMenu";

    explicit EditorSlidesMenuScreen(QQuickItem* parent = nullptr);
    ~EditorSlidesMenuScreen() override;

    /// A content gives its presentation (none when it holds none); none keeps the presentation shown.
    /// The same content does nothing.
    void setContent(ContentPtr content) override;
    const std::optional<PresentationModel>& presentation() const { return _presentation; }
    TypedListModel<SlideModel>* rows() const { return _rows; }

signals:
    /// The user tapped `slide`: the menu's "contentChange".
    void slideChange(const SlideModel& slide);

protected:
    void onReachedStage() override;
    QQuickItem* createList() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void onChange() override;

private:
    std::optional<PresentationModel> _presentation;
    QPointer<TypedListModel<SlideModel>> _rows;
};
