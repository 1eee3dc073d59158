/*
 * Types searches into the callout and compares the delegated result with hits worked out
 * independently from the content tree. The search helper covers opening, typing and tapping;
 * lastDelegated then fetches the result from the test root and hitIds reduces it to ids. The last
 * search is kept statically by the screen, which the tests on reopening and resetting rely on.
 */
#include "core/Content.h"
#include "core/ResetController.h"
#include "core/Resource.h"
#include "finder/SignedIn.h"
#include "support/Test.h"
#include "ui/screens/finder/CalloutSearchScreen.h"
#include "ui/screens/navigators/CalloutHeader.h"
#include "ui/screens/navigators/CalloutNavigator.h"

#include <QQuickWindow>

namespace {

/// The ids of a result's hits, in their order.
QStringList hitIds(const ContentPtr& result)
{
    QStringList ids;
    // A missing result and a result without a list both give no ids, so callers need not tell them
    // apart.
    if (const auto* hits = result ? result->dataAs<ContentList>() : nullptr)
        for (const ContentPtr& hit : *hits)
            ids.append(hit->id);
    return ids;
}

/// The viewable contents of the tree, in library order, whose tags hold every one of the terms; worked
/// out here from the tree itself.
QStringList taggedWith(const QStringList& terms)
{
    static const QStringList viewable{"presentation", "movie", "pdf", "sound", "url"};
    QStringList ids;
    for (const ContentPtr& content : Content::contents()) {
        // Contents without tags are dropped before any term is looked at, so even an empty term
        // does not find them.
        if (content->deleted || !content->isLanguageSupported() || !content->type
            || !viewable.contains(*content->type) || !content->tags || content->tags->isEmpty())
            continue;
        // Different tags may satisfy different terms: breeze and data are both met by the tags
        // breezeline and datasheet. Only the term is lowered, so a tag written with capitals would
        // not match them.
        const bool all = std::all_of(terms.begin(), terms.end(), [&](const QString& term) {
            return std::any_of(content->tags->begin(), content->tags->end(),
                               [&](const QString& tag) { return tag.contains(term.toLower()); });
        });
        // An id that occurs more than once in the tree counts once, at its first place.
        if (all && !ids.contains(content->id))
            ids.append(content->id);
    }
    return ids;
}

/// Types into the search field of the open callout and taps the search button.
void search(SignedIn& app, const QString& text)
{
    app.openCallout("search", "callout_header_search");
    // The click gives the field the focus, so that the typed text arrives there.
    app.click("searchField", app.holder);
    app.scene->type(text);
    app.click("searchButton", app.holder);
}

ContentPtr lastDelegated(const SignedIn& app)
{
    return app.root.delegations.isEmpty() ? nullptr : app.root.delegations.last().content;
}

} // namespace

TEST(SearchCallout, CutsTheTextAtEverySingleBlankAndComma)
{
    // Each separator cuts once, so n separators give n + 1 terms: a blank followed by a comma
    // gives three empty ones. An empty term does not narrow a search, since every tag contains the
    // empty string.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"breeze", {"breeze"}},
        {"data sheet", {"data", "sheet"}},
        {"breeze,gale", {"breeze", "gale"}},
        {"breeze, gale", {"breeze", "", "gale"}},
        {"a\tb", {"a", "b"}},
        {QString("data") + QChar(0x00a0) + "sheet", {"data", "sheet"}},
        {" ,", {"", "", ""}},
    };
    for (const auto& [text, terms] : cases)
        EXPECT_EQ(CalloutSearchScreen::termsOf(text), terms) << text.toStdString();
}

TEST(SearchCallout, ShowsTheContentsWhoseTagsHoldEveryWordInTheMainArea)
{
    SignedIn app;
    search(app, "Breeze data");

    const ContentPtr result = lastDelegated(app);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(app.root.delegations.last().how.useCallout);
    EXPECT_TRUE(result->isType(Content::TYPE_SEARCH_RESULT));
    EXPECT_TRUE(result->isVirtual);
    // The result is not registered in the library, so looking up its id finds nothing.
    EXPECT_EQ(Content::withId(result->id), nullptr);
    // Each word within one of the tags, not necessarily the same; capitals of the text do not matter.
    const QStringList expected = taggedWith({"breeze", "data"});
    // These two checks keep the comparison meaningful: there are hits, and the second word really
    // narrows what the first alone would find.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_LT(expected.size(), taggedWith({"breeze"}).size());
    EXPECT_EQ(hitIds(result), expected);
    EXPECT_EQ(
        *result->title,
        Resource::string("sub_header_title_search_result").replace("{0}", QString::number(expected.size())));
    EXPECT_FALSE(result->title->contains("{0}"));
    // The callout closed before the result was shown.
    EXPECT_EQ(app.root.calloutClosings, 1);
}

TEST(SearchCallout, BlanksAndCommasAloneFindEveryTaggedContent)
{
    SignedIn app;
    // Three separators make four empty terms. They must find the same contents as the single empty
    // term given to taggedWith.
    search(app, " , ");
    const QStringList everyTagged = taggedWith({""});
    ASSERT_FALSE(everyTagged.isEmpty());
    EXPECT_EQ(hitIds(lastDelegated(app)), everyTagged);
}

TEST(SearchCallout, ASearchWithoutHitsIsStillShownWithItsCountOfNothing)
{
    SignedIn app;
    search(app, "breeze nowhere");
    const ContentPtr result = lastDelegated(app);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->hasPayload());
    EXPECT_EQ(*result->title, Resource::string("sub_header_title_search_result").replace("{0}", "0"));
}

TEST(SearchCallout, AnEmptyFieldOnlyTakesTheFocus)
{
    SignedIn app;
    app.openCallout("search", "callout_header_search");
    app.click("searchButton", app.holder);
    EXPECT_TRUE(app.root.delegations.isEmpty());
    EXPECT_EQ(app.root.calloutClosings, 0);
    EXPECT_TRUE(app.find("searchField", app.holder)->hasActiveFocus());
    // The tap on an empty field leaves no search behind for the next callout to offer.
    EXPECT_EQ(CalloutSearchScreen::lastSearch(), std::nullopt);
}

TEST(SearchCallout, TheEnterKeySearchesAMomentLater)
{
    SignedIn app;
    app.openCallout("search", "callout_header_search");
    // The field has taken the focus by itself once the callout stood still.
    EXPECT_TRUE(app.find("searchField", app.holder)->hasActiveFocus());
    app.scene->type("gale");
    app.scene->key(Qt::Key_Return);
    // Runs events without moving the clock, so a search started at once would already show here.
    // Only the advance by ENTER_DELAY may bring it.
    runPendingEvents();
    EXPECT_TRUE(app.root.delegations.isEmpty());
    app.advance(CalloutSearchScreen::ENTER_DELAY);
    ASSERT_EQ(app.root.delegations.size(), 1);
    EXPECT_EQ(hitIds(lastDelegated(app)), taggedWith({"gale"}));
}

TEST(SearchCallout, TheNextCalloutOffersTheLastSearchOnceAndAResetForgetsIt)
{
    SignedIn app;
    search(app, "welcome");
    app.openCallout("search", "callout_header_search");
    EXPECT_EQ(app.find("searchField", app.holder)->property("text").toString(), "welcome");
    // The callout opened before has used up the remembered text, so this one starts empty.
    app.openCallout("search", "callout_header_search");
    EXPECT_EQ(app.find("searchField", app.holder)->property("text").toString(), "");

    search(app, "pitch");
    // Makes sure there is something to forget before the reset.
    ASSERT_EQ(CalloutSearchScreen::lastSearch(), "pitch");
    ResetController::instance()->reset(ResetMode::KeepFiles);
    EXPECT_EQ(CalloutSearchScreen::lastSearch(), std::nullopt);
}

TEST(SearchCallout, PhonesGetTheHitsByTitle)
{
    SignedIn app("android-phone");
    search(app, "breeze");
    QStringList expected = taggedWith({"breeze"});
    // A single hit could not show any order.
    ASSERT_GT(expected.size(), 1);
    // Compares the translated titles, not the resource keys, with QString's plain comparison by
    // character code.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return Resource::string(*Content::withId(a)->title) < Resource::string(*Content::withId(b)->title);
    });
    EXPECT_EQ(hitIds(lastDelegated(app)), expected);
}
