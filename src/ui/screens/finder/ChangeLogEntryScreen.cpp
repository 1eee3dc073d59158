/*
 * Shows one change-log entry taken from the payload of the screen's content. A data commit in
 * draw() caches the notice and whether the entry's content can be opened, then drawn() makes the
 * QML view read both again. The button looks the content up afresh through entryContent(), so it
 * acts on the tree as it is at the tap.
 */
#include "ui/screens/finder/ChangeLogEntryScreen.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/Theme.h"

ChangeLogEntryScreen::ChangeLogEntryScreen()
    : AScreen(ViewItem::moduleFile("Kestrova.Screens.Finder", "ChangeLogEntryScreenView.qml"))
{
    setObjectName(ID);
}

ContentPtr ChangeLogEntryScreen::entryContent() const
{
    // Both the payload and its id may be absent, and either case gives null, as an id that is not
    // in the tree is left to the lookup.
    const auto* entry = content() ? content()->dataAs<ChangeLogEntryModel>() : nullptr;
    return entry && entry->id ? Content::withId(*entry->id) : nullptr;
}

bool ChangeLogEntryScreen::scrolls() const
{
    return Environment::isPhone();
}

double ChangeLogEntryScreen::padding() const
{
    return Theme::paddingCallout().left();
}

double ChangeLogEntryScreen::gap() const
{
    return Theme::paddingCallout().vgap();
}

QString ChangeLogEntryScreen::label(const QString& key) const
{
    return Resource::string(key);
}

void ChangeLogEntryScreen::onReachedStage()
{
    AScreen::onReachedStage();
    if (QQuickItem* shown = view())
        connect(shown, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
}

void ChangeLogEntryScreen::draw()
{
    if (isDataInvalid()) {
        const auto* entry = content() ? content()->dataAs<ChangeLogEntryModel>() : nullptr;
        // An entry without a notice clears the text, so none stays from the entry shown before.
        _notice = entry && entry->notice ? *entry->notice : QString();
        const ContentPtr target = entryContent();
        // A content without a type never enables the button.
        _canOpen = target && target->type && OPENABLE_TYPES.contains(*target->type);
        emit drawn();
    }
    // Phones give the screen its height and scroll in it; elsewhere the screen is as high as the page.
    if (!scrolls() && view())
        setImplicitHeight(view()->implicitHeight());
}

void ChangeLogEntryScreen::openContent()
{
    const ContentPtr target = entryContent();
    if (!target)
        return;
    // The callout closes only when a viewer took the content; otherwise it is handed to the shell.
    if (Content::view(target)) {
        close();
        return;
    }
    if (ShellRoot* root = ShellRoot::instance())
        root->delegateContent(target);
}
