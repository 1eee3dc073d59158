/*
 * Ties the title and subtitle inputs of a QML view to this item and works out their width. Texts
 * that are set get stored first and reach the inputs on a polish, since the view may not exist
 * yet. Typed texts come in through `typeTitle` and `typeSubTitle`, which also emit `edited`.
 * `onReachedStage` makes the height follow the view, and a change of the toggle's width cause a
 * polish.
 */
#include "ui/editor/EditorHeader.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/controls/ToolTip.h"
#include "ui/theme/ThemeImages.h"

namespace {

// Object names by which `input` finds the items; they must match the names in the QML view.
constexpr auto TITLE_INPUT = "titleInput";
constexpr auto SUB_TITLE_INPUT = "subTitleInput";
constexpr auto TOGGLE = "requestMoreButton";

} // namespace

EditorHeader::EditorHeader(QQuickItem* parent)
    : ViewItem(KIND, moduleFile("Kestrova.Editor", "EditorHeaderView.qml"), parent)
{}

QQuickItem* EditorHeader::input(const char* name) const
{
    // Null while there is no view or no child of that name, so callers check the result.
    return view() ? view()->findChild<QQuickItem*>(name) : nullptr;
}

QString EditorHeader::title() const
{
    const QQuickItem* field = input(TITLE_INPUT);
    // The text in the input comes first; `_title` answers while there is no input.
    return field ? field->property("text").toString() : _title;
}

void EditorHeader::setTitle(const QString& title)
{
    if (_title == title)
        return;
    _title = title;
    // The input itself gets the text in `updatePolish`, through `showTexts`.
    polish();
    emit titleChanged();
}

QString EditorHeader::subTitle() const
{
    const QQuickItem* field = input(SUB_TITLE_INPUT);
    return field ? field->property("text").toString() : _subTitle;
}

void EditorHeader::setSubTitle(const QString& subTitle)
{
    if (_subTitle == subTitle)
        return;
    _subTitle = subTitle;
    polish();
    emit subTitleChanged();
}

void EditorHeader::typeTitle(const QString& text)
{
    // Needs no polish, as the input shows the typed text already. `edited` sets a user's change
    // apart from one made through `setTitle`.
    _title = text;
    emit titleChanged();
    emit edited();
}

void EditorHeader::typeSubTitle(const QString& text)
{
    _subTitle = text;
    emit subTitleChanged();
    emit edited();
}

void EditorHeader::updatePolish()
{
    ViewItem::updatePolish();
    const QQuickItem* toggle = input(TOGGLE);
    // Compared first, so that a polish for another reason, such as a new title, does not announce
    // a layout that stayed the same.
    if (const qreal width = inputWidthFor(this->width(), toggle ? toggle->width() : 0);
        width != _inputWidth) {
        _inputWidth = width;
        emit laidOut();
    }
    showTexts();
    // The exchange empties the slot as it reads it, so that one request shows its tooltip once and
    // not at every later polish.
    if (_pendingToolTip && input(TOGGLE))
        showToolTip(*std::exchange(_pendingToolTip, std::nullopt));
}

void EditorHeader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ViewItem::geometryChange(newGeometry, oldGeometry);
    // The height plays no part in the width of the inputs.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

// Each input gets half of what the paddings and the toggle leave. With a header of 500, a padding
// of 10 after `dip` and a toggle of 60, that is (500 - 40 - 60) / 2 = 200. A header too narrow for
// them gives 0, not a negative width.
qreal EditorHeader::inputWidthFor(qreal headerWidth, qreal toggleWidth)
{
    // A padding before each input, between them and before the toggle, and one after the toggle.
    return std::max<qreal>(0, (headerWidth - 4 * dip(PADDING) - toggleWidth) / 2);
}

void EditorHeader::showTexts()
{
    // The inputs show what was set; what the user typed is set already, so they are left as they are.
    for (const auto& [name, text] : {std::pair{TITLE_INPUT, &_title}, std::pair{SUB_TITLE_INPUT, &_subTitle}})
        if (QQuickItem* field = input(name); field && field->property("text").toString() != *text)
            field->setProperty("text", *text);
}

void EditorHeader::setRequestMoreButtonMode(RequestMoreButtonMode mode)
{
    if (_mode == mode)
        return;
    _mode = mode;
    emit requestMoreButtonModeChanged();
}

void EditorHeader::tapRequestMore()
{
    emit moreRequested();
}

void EditorHeader::showRequestMoreToolTip()
{
    showToolTip(TOOLTIP_REQUEST_MORE);
}

void EditorHeader::showRequestMoreAvailableToolTip()
{
    showToolTip(TOOLTIP_REQUEST_MORE_AVAILABLE);
}

void EditorHeader::showToolTip(const QString& key)
{
    if (QQuickItem* toggle = input(TOGGLE)) {
        ToolTip::show(key, toggle);
        return;
    }
    // The editor judges a stored presentation before it reaches the stage.
    _pendingToolTip = key;
    // `updatePolish` shows it once the toggle exists. There is one slot, so a second request
    // before then replaces the first.
    polish();
}

QString EditorHeader::titlePrompt() const
{
    return Resource::string(TITLE_PROMPT);
}

QString EditorHeader::subTitlePrompt() const
{
    return Resource::string(SUB_TITLE_PROMPT);
}

QString EditorHeader::requestMoreName() const
{
    // Shares its text with the tooltip, so a change to that resource changes both.
    return Resource::string(TOOLTIP_REQUEST_MORE);
}

QString EditorHeader::openUpIcon()
{
    return ThemeImages::address("editor_header_icon_more_open_up");
}

QString EditorHeader::openDownIcon()
{
    return ThemeImages::address("editor_header_icon_more_open_down");
}

QString EditorHeader::closeUpIcon()
{
    return ThemeImages::address("editor_header_icon_more_close_up");
}

QString EditorHeader::closeDownIcon()
{
    return ThemeImages::address("editor_header_icon_more_close_down");
}

QColor EditorHeader::backgroundColor() const
{
    return QColor::fromRgb(Resource::color("editor_header_background"));
}

qreal EditorHeader::padding() const
{
    return dip(PADDING);
}

void EditorHeader::onReachedStage()
{
    ThemeImages::installFor(this);
    if (QQuickItem* shown = view()) {
        // The header is as high as its row.
        setImplicitHeight(shown->implicitHeight());
        // Keeps the height in step when the row grows or shrinks later; with `this` as context the
        // connection ends with the header.
        connect(shown, &QQuickItem::implicitHeightChanged, this,
                [this, shown] { setImplicitHeight(shown->implicitHeight()); });
    }
    // A wider toggle leaves less room for the inputs, so their width has to be worked out again.
    if (QQuickItem* toggle = input(TOGGLE))
        connect(toggle, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    // At once, so that the inputs never show less than what was set before they existed.
    showTexts();
    // Still needed after the texts, for the input width and for a tooltip that has been waiting
    // for the toggle.
    polish();
}
