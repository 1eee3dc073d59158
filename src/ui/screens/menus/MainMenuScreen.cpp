/*
 * Fills the main menu, keeps its selected entry in step with the current content and hands a
 * tapped entry to the shell root. From outside, setSelectedContent only notes the content and asks
 * for a polish, in which showSelection moves the selection. From a tap, onListSelection delegates
 * the picked content. `_selecting` keeps the two apart, so that a selection made by code is not
 * delegated as if it were a tap.
 */
#include "ui/screens/menus/MainMenuScreen.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "ui/renderers/MenuListModel.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/ThemeImages.h"

namespace {

constexpr auto LOGO = "logo";
/// ListView.Contain: the least scrolling that shows the whole entry.
constexpr int LIST_CONTAIN = 4;

} // namespace

MainMenuScreen::MainMenuScreen(QQuickItem* parent)
    : ViewItem("MainMenuScreen", moduleFile("Kestrova.Screens.Menus", "MainMenuScreenView.qml"), parent)
    , _model(new MenuListModel(this))
    , _phone(Environment::isPhone())
{
    connect(_model, &ItemListModel::selectionChanged, this, &MainMenuScreen::onListSelection);
    connect(_model, &ItemListModel::reselected, this, &MainMenuScreen::onListSelection);
}

MainMenuScreen::~MainMenuScreen() = default;

void MainMenuScreen::setSelectedContent(const ContentPtr& content)
{
    if (_selectedContent == content)
        return;
    _selectedContent = content;
    // Several calls before the next polish lead to one move, to the last content given.
    _selectionChanged = true;
    polish();
}

QColor MainMenuScreen::backgroundColor() const
{
    return QColor::fromRgb(Resource::color(_phone ? "phone_main_menu_background" : "main_menu_background"));
}

QColor MainMenuScreen::separatorColor() const
{
    return QColor::fromRgb(Resource::color("sub_header_background"));
}

QString MainMenuScreen::logoSource() const
{
    return ThemeImages::address(LOGO);
}

QSizeF MainMenuScreen::logoSize() const
{
    // As high as the band leaves room for, at the picture's own proportions.
    const QSizeF natural = ThemeImages::shownSize(LOGO);
    // Leaves 16 design pixels above the logo, as in logoY, and 16 below it.
    const qreal height = bandHeight() - dip(32);
    // Also keeps the division below from a height of 0.
    if (natural.isEmpty())
        return {0, height};
    // A picture of 300 by 100 shown 50 high becomes 150 wide.
    return {natural.width() * height / natural.height(), height};
}

qreal MainMenuScreen::logoX() const
{
    return dip(_phone ? 40 : 26);
}

qreal MainMenuScreen::logoY() const
{
    return dip(16);
}

qreal MainMenuScreen::bandHeight() const
{
    return dip(BAND_HEIGHT);
}

qreal MainMenuScreen::separatorHeight() const
{
    // Elsewhere it lines up with the sub header of the content area.
    return dip(_phone ? 3 : 100);
}

qreal MainMenuScreen::shadowWidth() const
{
    return _phone ? SHADOW_WIDTH : 0;
}

void MainMenuScreen::logoTapped()
{
    if (ShellRoot* root = ShellRoot::instance())
        root->delegateContent(nullptr);
}

void MainMenuScreen::attachList(QQuickItem* list)
{
    // Until a list is attached, showSelection selects the entry without scrolling to it.
    _list = list;
}

void MainMenuScreen::onReachedStage()
{
    polish();
}

void MainMenuScreen::updatePolish()
{
    ViewItem::updatePolish();
    if (!_filled) {
        _filled = true;
        // The phone's menu takes the entries that HeaderMenuScreen shows in its bar.
        const char* parentId =
            _phone ? Content::HEADER_MENU_CONTENT_PARENT_ID : Content::MAIN_MENU_CONTENT_PARENT_ID;
        _model->setItems(Content::withParentId(parentId).value_or(ContentList()));
    }
    // After the filling, since the row is looked up in the model.
    if (std::exchange(_selectionChanged, false))
        showSelection();
}

void MainMenuScreen::showSelection()
{
    _selecting = true;
    // Looks for the root of the content, so that one nested below a menu entry still selects that
    // entry. A negative row clears the selection and scrolls nowhere.
    const int row = _model->indexOf(_selectedContent ? Content::rootOf(_selectedContent) : nullptr);
    _model->setSelectedIndex(row);
    if (row >= 0 && _list)
        QMetaObject::invokeMethod(_list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, LIST_CONTAIN));
    // Holding the flag until here works because the model's signals reach onListSelection
    // directly, within setSelectedIndex.
    _selecting = false;
}

void MainMenuScreen::onListSelection()
{
    if (_selecting)
        return;
    const ContentPtr picked = _model->selectedContent();
    if (!picked)
        return;
    // Set without setSelectedContent, since the entry is already selected; a later call with the
    // same content then returns early.
    _selectedContent = picked;
    if (ShellRoot* root = ShellRoot::instance())
        root->delegateContent(picked);
}
