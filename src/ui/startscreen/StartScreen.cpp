/*
 * Reads the login's start-screen records, lays them out as tiles and follows a tapped one to its
 * content or action. `init` fills the class data, which `redraw` hands to the layouter. Once the
 * stage is reached, `listen` takes its size and watches it along with the Back key; a change of
 * size or a new body marks the screen invalid, and the next polish rebuilds the tiles. A tap comes
 * back through the layouter's handler to `openTile`, which may ask the root to remove the screen.
 */
#include "ui/startscreen/StartScreen.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/UserInterface.h"
#include "models/PlainValue.h"
#include "platform/runtime/Runtime.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/kit/Stage.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/startscreen/AStartScreenTile.h"
#include "ui/startscreen/StartScreenLayouter.h"

#include <QQuickWindow>

#include <cmath>

namespace {

/// The actions that run at once, each with its own question, and show no screen.
bool runsAtOnce(const QString& action)
{
    return action == "logout" || action == "reset" || action == "update";
}

/// Contents that open in a viewer above the start screen, which the user finds again when the viewer
/// closes. A generic page shows in the layout underneath, so the start screen goes for it.
bool opensAbove(const ContentPtr& content)
{
    return content->isType(Content::TYPE_MOVIE) || content->isType(Content::TYPE_PDF)
           || content->isType(Content::TYPE_PRESENTATION) || content->isType(Content::TYPE_SOUND)
           || content->isType(Content::TYPE_URL);
}

/// A list member of the data, or none when it is absent or of another shape.
QVariantList listOf(const QVariant& data, const QString& name)
{
    const QVariant value = getKeyValue(data, name);
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

} // namespace

StartScreen::StartScreen(QQuickItem* parent)
    : ViewItem(KIND, moduleFile("Kestrova.StartScreen", "StartScreenView.qml"), parent)
    , _headerHeight(Resource::dimension("header_height"))
    , _backgroundColor(QRgb(Resource::color("start_screen_background")))
    , _headerColor(QRgb(Resource::color("start_screen_header_background")))
{
    setObjectName("startScreen");
}

StartScreen::~StartScreen()
{
    // The key listener's callback captures `this`, so it must be withdrawn before the object goes.
    stopListening();
}

void StartScreen::init(const std::optional<QVariant>& data)
{
    // Cleared before the data is checked, so that absent or misshapen data leaves nothing of the
    // former login behind.
    _headerImageKey.reset();
    _tiles.clear();
    _actionTiles.clear();
    if (!data || data->typeId() != QMetaType::QVariantMap)
        return;
    // An entry without a layout still has its tiles; it only lacks the header picture.
    const QVariant layout = getKeyValue(*data, "layout");
    if (layout.typeId() == QMetaType::QVariantMap) {
        const QVariant key = getKeyValue(layout, "headerimage");
        if (key.typeId() == QMetaType::QString)
            _headerImageKey = key.toString();
    }
    for (const QVariant& item : listOf(*data, "tiles")) {
        if (item.typeId() == QMetaType::QVariantMap)
            _tiles.append(StartScreenTileData::imageTile(item));
    }
    for (const QVariant& item : listOf(*data, "actionTiles")) {
        if (item.typeId() == QMetaType::QVariantMap)
            _actionTiles.append(StartScreenTileData::actionTile(item));
    }
}

bool StartScreen::isAvailable()
{
    return !_tiles.isEmpty() || !_actionTiles.isEmpty();
}

QString StartScreen::headerImage() const
{
    if (!_headerImageKey || _headerImageKey->isEmpty())
        return {};
    return Cache::getFileUrlByResKey(*_headerImageKey).value_or(QString());
}

double StartScreen::headerImageWidth(double pictureWidth, double pictureHeight) const
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return _headerHeight;
    // A picture of 300 by 100 at a header height of 50 gives a width of 150.
    return std::round(_headerHeight * pictureWidth / pictureHeight);
}

void StartScreen::attachBody(QQuickItem* body)
{
    _body = body;
    // A polish that ran before there was a body has already used up the flag, so it is set again
    // here.
    _invalid = true;
    polish();
}

void StartScreen::close()
{
    if (ShellRoot* root = ShellRoot::instance())
        root->removeStartScreen();
}

void StartScreen::openTile(const StartScreenTileData& data, QQuickItem* tile)
{
    if (!data.uri)
        return;
    const QStringList parts = data.uri->split("://");
    if (parts.size() < 2)
        return;
    const QString& scheme = parts[0];
    const QString& target = parts[1];
    const bool phone = Environment::isPhone();
    bool useCallout = !phone;
    ContentPtr content;
    if (scheme == SCHEME_APP) {
        content = Content::withId(target);
        // What the user cannot see in the library is not there for a tile either.
        if (!content || content->deleted || !content->isLanguageSupported())
            return;
        // Only folders below the first level are redirected: off the phone to their parent, on the
        // phone only when they are empty. A folder whose parent is not found opens itself.
        if (content->isFolder() && content->pId != Content::MAIN_MENU_CONTENT_PARENT_ID) {
            const ContentPtr parent = Content::withId(content->pId);
            if (!phone) {
                // The parent's folder column opens with the folder selected.
                emit folderSelectionForced(content);
                // Replaced only after the signal, which must carry the folder itself and not its
                // parent.
                if (parent)
                    content = parent;
            } else if (parent && Content::withParentIdCount(content->id) == 0) {
                content = parent;
            }
        }
        // Contents of the library never open in a callout; that is left to actions, and only off
        // the phone.
        useCallout = false;
    } else if (scheme == SCHEME_ACTION) {
        // For "editor#12" the name is "editor", while the whole target, with what follows the '#',
        // is what gets run or shown.
        const QString name = target.section('#', 0, 0);
        if (runsAtOnce(name)) {
            UserInterface::instance().runAction(target);
            return;
        }
        if (name == "editor") {
            if (phone) {
                UserInterface::instance().showAlert(UserMessage::texts(
                    "dialog_title_editor_not_available", "dialog_description_editor_not_available"));
                return;
            }
            useCallout = false;
        }
        // Shown under the tile's title.
        content = Content::createAction(target, data.titleResKey);
    } else {
        return;
    }

    ShellRoot* root = ShellRoot::instance();
    if (!root)
        return;
    Delegation how;
    how.useCallout = useCallout;
    how.calloutTarget = useCallout ? tile : nullptr;
    // The callout stands over the start screen; a viewer opens above it.
    if (root->delegateContent(content, how) || opensAbove(content))
        return;
    // Reached when the content was neither delegated nor opens in a viewer, as with a folder shown
    // in the layout beneath. The delegation is the left operand above because it must run in every
    // case; with the two swapped, a movie would never be opened.
    root->removeStartScreen();
}

void StartScreen::onReachedStage()
{
    listen();
}

void StartScreen::itemChange(ItemChange change, const ItemChangeData& data)
{
    ViewItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // A screen that comes back to a window listens again; while `view()` is still null, that is
    // left to `onReachedStage`.
    if (data.window && view())
        listen();
    else if (!data.window)
        stopListening();
}

void StartScreen::listen()
{
    // This check and the one on `_keyListener` let the method run repeatedly without a second
    // connection or listener.
    if (!_stage) {
        _stage = Stage::current();
        if (_stage) {
            connect(_stage, &QQuickItem::widthChanged, this, &StartScreen::onStageResize);
            connect(_stage, &QQuickItem::heightChanged, this, &StartScreen::onStageResize);
        }
    }
    if (!_keyListener && Runtime::instance()) {
        _keyListener = Runtime::instance()->keys().listen(KeyPriorities::STARTSCREEN, this,
                                                          [this](KeyEvent& event) { onBackKey(event); });
    }
    // The stage's signals report later changes only, so the present size is taken over by hand.
    onStageResize();
}

void StartScreen::stopListening()
{
    if (_stage)
        disconnect(_stage, nullptr, this, nullptr);
    _stage = nullptr;
    if (_keyListener && Runtime::instance())
        Runtime::instance()->keys().stopListening(*_keyListener);
    // Forgotten even when the runtime is already gone, so that a later `listen` registers anew.
    _keyListener.reset();
}

void StartScreen::onStageResize()
{
    // Without a stage the window's size serves, and without a window an empty one.
    const QSizeF stage = _stage ? _stage->size() : (window() ? QSizeF(window()->size()) : QSizeF());
    // The layouter keeps its sizes for the next `layOut`, so they must be renewed before the
    // polish that redraws.
    StartScreenLayouter::updateSizes(stage);
    setSize(stage);
    _invalid = true;
    polish();
}

void StartScreen::onBackKey(KeyEvent& event)
{
    // Left unmarked, so that the listeners below act on the same press.
    if (event.key() == Qt::Key_Back && !event.isHandled())
        close();
}

void StartScreen::updatePolish()
{
    ViewItem::updatePolish();
    // Several changes between two passes cost a single redraw. The flag falls even without a body,
    // and `attachBody` raises it again.
    if (std::exchange(_invalid, false) && _body)
        redraw();
}

void StartScreen::redraw()
{
    // Every pass makes its tiles anew.
    const QList<QQuickItem*> previous = _body->childItems();
    // Deleting an item takes it out of the body's child list, so the loop runs over a copy.
    for (QQuickItem* item : previous)
        delete item;
    // The handler is copied into the tiles' connections, so it checks that the screen still exists
    // before each use.
    const QPointer<StartScreen> self = this;
    StartScreenLayouter::layOut(_body, _tiles, _actionTiles,
                                [self](const StartScreenTileData& data, AStartScreenTile* tile) {
                                    if (self)
                                        self->openTile(data, tile);
                                });
}
