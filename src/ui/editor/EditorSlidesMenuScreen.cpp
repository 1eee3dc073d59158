/*
 * Turns the slides of a presentation into list rows and a selected row into a slideChange signal.
 * setContent keeps a copy of the presentation, createDataProvider fills the row model from that
 * copy, and onChange reads the selected row back from the same model. Without a presentation the
 * row model starts empty.
 */
#include "ui/editor/EditorSlidesMenuScreen.h"

#include "ui/theme/DesktopScrollBar.h"

#include <QQmlComponent>
#include <QQmlEngine>

EditorSlidesMenuScreen::EditorSlidesMenuScreen(QQuickItem* parent)
    : AListScreen({}, parent)
{
    setObjectName("editorSlidesMenu");
}

EditorSlidesMenuScreen::~EditorSlidesMenuScreen() = default;

void EditorSlidesMenuScreen::setContent(ContentPtr content)
{
    if (content == this->content())
        return;
    if (content) {
        // The presentation is copied out before content is moved from below; content that yields
        // no model clears it.
        const PresentationModel* model = content->dataAs<PresentationModel>();
        _presentation = model ? std::optional<PresentationModel>(*model) : std::nullopt;
    }
    storeContent(std::move(content));
}

void EditorSlidesMenuScreen::onReachedStage()
{
    AListScreen::onReachedStage();
    DesktopScrollBar::addVerticalScrollbars(list());
}

QQuickItem* EditorSlidesMenuScreen::createList()
{
    QQuickItem* list = AListScreen::createList();
    if (list) {
        list->setObjectName("slides");
        list->setProperty("styleName", LIST_STYLE_NAME);
    }
    return list;
}

QQmlComponent* EditorSlidesMenuScreen::createItemRenderer()
{
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    component->setData("import QtQuick\nimport Kestrova.Editor\n"
                       "SlideMenuRenderer { width: ListView.view.width }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* EditorSlidesMenuScreen::createDataProvider()
{
    _rows = new TypedListModel<SlideModel>(this);
    if (_presentation)
        _rows->setItems(_presentation->slides);
    return _rows;
}

void EditorSlidesMenuScreen::onChange()
{
    const int row = _rows ? _rows->selectedIndex() : -1;
    if (row < 0 || row >= _rows->count())
        return;
    // A copy, so the announced slide stays intact whatever a receiver of slideChange does to the
    // rows.
    const SlideModel slide = _rows->at(row);
    // Cleared at once, so that the next tap on the same slide is a change again.
    removeSelection();
    emit slideChange(slide);
}
