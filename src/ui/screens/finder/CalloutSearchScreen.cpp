/*
 * Turns the typed text into a search result and hands it to the shell root. The button calls
 * search() directly, while the Enter key reaches it through a timer; a second timer puts the focus
 * in the field. The last search text is static, so it passes from one instance of the screen to
 * the next.
 */
#include "ui/screens/finder/CalloutSearchScreen.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/Theme.h"

#include <QRegularExpression>

CalloutSearchScreen::CalloutSearchScreen()
    : AScreen(ViewItem::moduleFile("Kestrova.Screens.Finder", "CalloutSearchScreenView.qml"))
    , _text(_lastSearch.value_or(QString()))
{
    setObjectName(ID);
    // The initializer list has already copied the text, so it can be cleared here.
    _lastSearch.reset();
}

CalloutSearchScreen::~CalloutSearchScreen() = default;

QStringList CalloutSearchScreen::termsOf(const QString& text)
{
    // Any white space, as the typed or pasted text has it.
    static const QRegularExpression separator(R"([\s,])", QRegularExpression::UseUnicodePropertiesOption);
    // Empty parts are kept: "red, blue" gives "red", an empty term and "blue".
    return text.split(separator);
}

ContentPtr CalloutSearchScreen::resultOf(const QString& text)
{
    const std::optional<ContentList> hits = Content::withTags(termsOf(text), true, Environment::isPhone());
    ContentPtr result = Content::create();
    // Without a hit list the title counts 0 and data is not assigned.
    result->title = Resource::string("sub_header_title_search_result")
                        .replace("{0}", QString::number(hits ? hits->size() : 0));
    result->type = Content::TYPE_SEARCH_RESULT;
    if (hits)
        result->data = *hits;
    return result;
}

void CalloutSearchScreen::setText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    emit textChanged();
}

double CalloutSearchScreen::padding() const
{
    return Theme::paddingCallout().left();
}

double CalloutSearchScreen::gap() const
{
    return Theme::paddingCallout().hgap();
}

QString CalloutSearchScreen::label(const QString& key) const
{
    return Resource::string(key);
}

void CalloutSearchScreen::attachField(QQuickItem* field)
{
    _field = field;
}

void CalloutSearchScreen::search()
{
    // Drops a pending Enter, so that tapping the button within the delay doesn't search twice.
    _enter.stop();
    // Only a text of length zero stops here; a single blank goes on as two empty terms.
    if (_text.isEmpty()) {
        focusField();
        return;
    }
    // Stored even when nothing is found, for the next callout to offer.
    _lastSearch = _text;
    const ContentPtr result = resultOf(_text);
    // Closing the callout takes this screen down; the root outlives it.
    ShellRoot* root = ShellRoot::instance();
    close();
    if (root)
        root->delegateContent(result);
}

void CalloutSearchScreen::enter()
{
    _enter.start(ENTER_DELAY, [this] { search(); });
}

void CalloutSearchScreen::onReachedStage()
{
    AScreen::onReachedStage();
    if (QQuickItem* shown = view()) {
        const auto follow = [this, shown] { setImplicitHeight(shown->implicitHeight()); };
        connect(shown, &QQuickItem::implicitHeightChanged, this, follow);
        follow();
    }
    _focus.start(FOCUS_DELAY, [this] { focusField(); });
}

void CalloutSearchScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AScreen::geometryChange(newGeometry, oldGeometry);
    // The callout moves and grows while it opens; the field takes the focus once that has settled.
    if (newGeometry.size() != oldGeometry.size())
        _focus.start(FOCUS_DELAY, [this] { focusField(); });
}

void CalloutSearchScreen::focusField()
{
    // Null before attachField is called and again once the field is destroyed, as the timer may
    // fire at either time.
    if (_field)
        _field->forceActiveFocus(Qt::OtherFocusReason);
}
