#include "ui/popups/FxListScreen.h"

#include "core/Units.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/DesktopScrollBar.h"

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
    : ViewItem("FxListScreen", moduleFile("Kestrova.Popups", "FxListScreenView.qml"), parent)
    , _model(new TypedListModel<FxModel>(this))
{
    connect(_model, &ItemListModel::selectionChanged, this, &FxListScreen::onSelectionChanged);
    setImplicitWidth(preferredWidth());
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

qreal FxListScreen::maximumListHeight() const
{
    return dip(MAXIMUM_LIST_HEIGHT);
}

qreal FxListScreen::preferredWidth() const
{
    return dip(WIDTH);
}

void FxListScreen::commitData()
{
    _committing = true;
    const QList<FxModel> offered = rows();
    _model->setItems(offered);
    int selected = -1;
    for (int i = 0; i < offered.size(); ++i) {
        if (offered[i].fx == selectedFx())
            selected = i;
    }
    _model->setSelectedIndex(selected);
    _committing = false;
}

void FxListScreen::onReachedStage()
{
    if (QQuickItem* shown = view()) {
        // The screen is as high as its list.
        const auto fitList = [this, shown] { setImplicitHeight(shown->implicitHeight()); };
        connect(shown, &QQuickItem::implicitHeightChanged, this, fitList);
        fitList();
        DesktopScrollBar::addVerticalScrollbars(shown->findChild<QQuickItem*>("list"));
    }
    commitData();
}

void FxListScreen::onSelectionChanged()
{
    const int index = _model->selectedIndex();
    if (_committing || index < 0 || index >= _model->count())
        return;
    const QString& fx = _model->at(index).fx;
    if (fx == selectedFx())
        return;
    setSelectedFx(fx);
    // Closing the callout also clears the header menu's selection.
    if (ShellRoot* root = ShellRoot::instance()) {
        root->resetHeaderSelection();
        root->closeCallout();
    }
}
