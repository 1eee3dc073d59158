/*
 * Offers the slide effects as a list and keeps the pick in one state for the whole process, which
 * outlives the screen. Creating the list marks the stored effect without closing anything; a later
 * change of the selection goes through onChange, which stores the new effect and closes. Shuffle
 * mode counts when the rows are built, so switching it does not alter a list already shown.
 */
#include "ui/popups/FxListScreen.h"

#include "ui/theme/DesktopScrollBar.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

struct FxState
{
    QString selectedFx = FxListScreen::FX_SLIDE;
    bool shuffleMode = false;
};

FxState& fxState()
{
    static FxState fx;
    return fx;
}

} // namespace

FxListScreen::FxListScreen(QQuickItem* parent)
    : AListScreen({}, parent)
{
    setObjectName(ID);
}

const QString& FxListScreen::selectedFx()
{
    return fxState().selectedFx;
}

void FxListScreen::setSelectedFx(const QString& fx)
{
    fxState().selectedFx = fx;
}

bool FxListScreen::shuffleMode()
{
    return fxState().shuffleMode;
}

void FxListScreen::setShuffleMode(bool on)
{
    fxState().shuffleMode = on;
}

QList<FxModel> FxListScreen::rows()
{
    // The effects' names are the same in every language.
    QList<FxModel> rows{{FX_SLIDE, std::nullopt, "Slide"}};
    if (!shuffleMode())
        rows.append({FX_FADE, std::nullopt, "Fade"});
    return rows;
}

TypedListModel<FxModel>* FxListScreen::model() const
{
    return static_cast<TypedListModel<FxModel>*>(dataProvider());
}

void FxListScreen::onReachedStage()
{
    AListScreen::onReachedStage();
    DesktopScrollBar::addVerticalScrollbars(list());
}

QQmlComponent* FxListScreen::createItemRenderer()
{
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    component->setData("import QtQuick\nimport Kestrova.Popups\n"
                       "FxListRenderer { width: ListView.view ? ListView.view.width : 0 }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* FxListScreen::createDataProvider()
{
    auto* model = new TypedListModel<FxModel>;
    model->setItems(rows());
    return model;
}

void FxListScreen::dataProviderCreated()
{
    TypedListModel<FxModel>* shown = model();
    if (!shown)
        return;
    // No row is selected when the stored effect is not offered, as with "fade" stored and shuffle
    // on.
    int selected = -1;
    for (int i = 0; i < shown->count(); ++i) {
        if (shown->at(i).fx == selectedFx())
            selected = i;
    }
    // Setting the index may lead straight into onChange, which returns while this flag is up.
    _selecting = true;
    shown->setSelectedIndex(selected);
    _selecting = false;
}

void FxListScreen::onChange()
{
    TypedListModel<FxModel>* shown = model();
    if (_selecting || !shown)
        return;
    const int index = shown->selectedIndex();
    // Choosing the stored effect again ends here too, so the callout stays open.
    if (index < 0 || index >= shown->count() || shown->at(index).fx == selectedFx())
        return;
    setSelectedFx(shown->at(index).fx);
    // Closing the callout also clears the header menu's selection.
    close();
}
