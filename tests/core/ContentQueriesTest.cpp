/*
 * Builds small content trees with Content::init and asks the static queries for children, types,
 * favourites, history, tags and ancestors. List queries need an active user and a built tree, and
 * they give nullopt rather than an empty list when nothing is found or may be shown. Visibility,
 * type flags and the shared Filter decide what they list, while lookups by id and walks up the
 * parents also see hidden nodes. SignedIn has to come first in each test, as it provides the user
 * and the language.
 */
#include "SignedIn.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/Filter.h"
#include "core/User.h"
#include "support/Test.h"

namespace {

// Turns a missing list into the single word "none", so that it can be told from a list that is
// present but empty.
QStringList ids(const std::optional<ContentList>& list)
{
    if (!list)
        return {"none"};
    QStringList result;
    for (const ContentPtr& content : *list)
        result.append(content->id);
    return result;
}

// The date sits inside "data", beside the resource, and is what sorting by date compares.
QVariantMap pdf(const QString& title, int date = 0)
{
    return {{"type", "pdf"}, {"title", title}, {"data", QVariantMap{{"resource", "r"}, {"date", date}}}};
}

/// A folder "f" under the main menu holding a deleted pdf, one in German only, a subfolder and two
/// English pdfs, registered in that order.
QVariantList library()
{
    return withHeader({
        item("f", "0"),
        item("gone", "f", {{"type", "pdf"}, {"deleted", 1}}),
        item("german", "f", {{"type", "pdf"}, {"languages", QVariantList{"de"}}}),
        item("sub", "f", {{"title", "Sub"}}),
        item("p2", "f", pdf("b", 200)),
        item("p1", "f", pdf("a", 100)),
        item("deep", "german"),
    });
}

} // namespace

TEST(ContentQueries, AnswerNoneBeforeABuildAndWithoutAnActiveUser)
{
    SignedIn signedIn;
    EXPECT_EQ(Content::withParentId("0"), std::nullopt);
    EXPECT_EQ(Content::withParentIdCount("0"), 0);
    EXPECT_EQ(Content::withId("f"), nullptr);

    Content::init(library());
    EXPECT_EQ(ids(Content::withParentId("0")), QStringList{"f"});
    // The tree survives the logout: list queries answer none and counts 0, but a lookup by id
    // still finds its node.
    User::logout(true);
    EXPECT_EQ(Content::withParentId("0"), std::nullopt);
    EXPECT_EQ(Content::withParentIdCount("f"), 0);
    EXPECT_EQ(Content::withType("pdf"), std::nullopt);
    EXPECT_EQ(Content::favorites(), std::nullopt);
    EXPECT_NE(Content::withId("f"), nullptr);
}

TEST(ContentQueries, ChildrenSkipDeletedAndForeignNodesAndFollowTheTypeFlagsAndTheFilter)
{
    SignedIn signedIn;
    Content::init(library());
    Filter* filter = Filter::instance();

    // Of five children two are left out, "gone" because it is deleted and "german" because it is
    // in another language. The rest keep the order in which they were registered.
    EXPECT_EQ(ids(Content::withParentId("f")), (QStringList{"sub", "p2", "p1"}));
    EXPECT_EQ(Content::withParentIdCount("f"), 3);
    // The first flag admits folders and the second the other types. With both off nothing can
    // match, which gives nullopt and a count of 0.
    EXPECT_EQ(ids(Content::withParentId("f", true, false)), QStringList{"sub"});
    EXPECT_EQ(ids(Content::withParentId("f", false, true)), (QStringList{"p2", "p1"}));
    EXPECT_EQ(Content::withParentIdCount("f", false, false), 0);
    EXPECT_EQ(Content::withParentId("f", false, false), std::nullopt);
    EXPECT_TRUE(Content::withId("gone")) << "A deleted node is still found by its id";

    filter->setSortBy(Filter::SortBy::Title);
    EXPECT_EQ(ids(Content::withParentId("f", true, true, true)), (QStringList{"sub", "p2", "p1"}))
        << "Sorting needs the filter too";
    // The last two flags are sorting and the filter. By title p1 ("a") now precedes p2 ("b"), and
    // the folder stays in front.
    EXPECT_EQ(ids(Content::withParentId("f", true, true, true, true)), (QStringList{"sub", "p1", "p2"}));
    filter->setSortDir(Filter::SortDir::Desc);
    // The descending order turns the pdfs round but not the folder, which still comes first.
    EXPECT_EQ(ids(Content::withParentId("f", true, true, true, true)), (QStringList{"sub", "p2", "p1"}));
    filter->setSortBy(Filter::SortBy::Date);
    // By date p2 with 200 comes before p1 with 100 in descending order, and after it once the
    // direction is turned below.
    EXPECT_EQ(ids(Content::withParentId("f", true, true, true, true)), (QStringList{"sub", "p2", "p1"}));
    filter->setSortDir(Filter::SortDir::Asc);
    EXPECT_EQ(ids(Content::withParentId("f", true, true, true, true)), (QStringList{"sub", "p1", "p2"}));

    filter->setTypes(QStringList{"pdf"});
    // Sorting is off in this call, so the filter only removes nodes and the registered order p2,
    // p1 shows again.
    EXPECT_EQ(ids(Content::withParentId("f", true, true, false, true)), (QStringList{"p2", "p1"}))
        << "Folders never pass a list of types";
    // An empty list of types admits nothing, which differs from having no list at all, as after
    // the reset.
    filter->setTypes(QStringList{});
    EXPECT_EQ(Content::withParentId("f", true, true, false, true), std::nullopt);
    filter->reset();
    // A reset also drops the sort key: although sorting is asked for, the registered order comes
    // back.
    EXPECT_EQ(ids(Content::withParentId("f", true, true, true, true)), (QStringList{"sub", "p2", "p1"}));
}

TEST(ContentQueries, TypesFavouritesAndHistoryListOnlyVisibleNodes)
{
    SignedIn signedIn;
    QVariantList items = library();
    items.append(item("fav", "sub", {{"type", "movie"}, {"title", "Z"}, {"favorite", 1}, {"history", 5}}));
    items.append(item("fav2", "sub", {{"type", "generic"}, {"title", "A"}, {"favorite", 1}}));
    items.append(item("hidden", "sub", {{"favorite", 1}, {"history", 9}, {"deleted", 1}}));
    // As 7 and 20 share no factor, (i * 7) % 20 takes each value from 0 to 19 once. The view times
    // are therefore distinct and out of registration order, which leaves the sorting something to
    // do.
    for (int i = 0; i < 20; ++i)
        items.append(item(QString("v%1").arg(i), "sub", {{"type", "pdf"}, {"history", 1000 + (i * 7) % 20}}));
    Content::init(items);

    EXPECT_EQ(ids(Content::withType("pdf", true)).mid(0, 2), (QStringList{"p1", "p2"}));
    EXPECT_FALSE(ids(Content::withType("pdf")).contains("gone"));
    EXPECT_EQ(ids(Content::withType(std::nullopt)), (QStringList{"f", "sub", "deep"}))
        << "None asks for the folders; a node under a hidden one is visible";
    EXPECT_EQ(Content::withType("sound"), std::nullopt);
    // Favourites are sorted by title, "A" before "Z", and the deleted favourite is left out.
    EXPECT_EQ(ids(Content::favorites()), (QStringList{"fav2", "fav"}));

    const QStringList recent = ids(Content::history(16));
    ASSERT_EQ(recent.size(), 16);
    EXPECT_EQ(recent.first(), "v17") << "1000 + 119 % 20 = 1019 is the latest view";
    EXPECT_FALSE(recent.contains("fav")) << "Older than the 16 latest";
    // Without an argument the history holds ten entries, although 21 visible nodes have been
    // viewed.
    EXPECT_EQ(ids(Content::history()).size(), 10);
    // A limit of zero gives an empty list, not nullopt.
    EXPECT_EQ(Content::history(0), ContentList{});
}

TEST(ContentQueries, TagSearchMatchesLowerCasedTermsInsideTheTagsOfViewableNodes)
{
    SignedIn signedIn;
    const auto tagged = [](const QString& id, const QString& type, const QVariantList& tags) {
        return item(id, "0", {{"type", type}, {"tags", tags}, {"title", id}});
    };
    // "capital" shows that only the search terms are lower-cased: the term "PDF" becomes "pdf",
    // which is not inside "Pdf". The generic node, the one with an empty type and the folder carry
    // a matching tag but are never listed.
    Content::init(withHeader({
        tagged("exact", "pdf", {"pdf"}),
        tagged("longer", "movie", {"xpdfx", "other"}),
        tagged("capital", "url", {"Pdf"}),
        tagged("ab", "sound", {"ab"}),
        tagged("generic", "generic", {"pdf"}),
        tagged("folderlike", "", {"pdf"}),
        item("folder", "0", {{"tags", QVariantList{"pdf"}}}),
        tagged("numbers", "presentation", {12}),
    }));
    struct Case
    {
        QStringList terms;
        bool useAnd;
        QStringList found;
    };
    // With useAnd every term must match: "a" and "b" are both inside "ab", but no node has "a" and
    // "pdf". An empty term is inside any tag and so lists all viewable nodes, whereas no terms at
    // all find none. The number 12 is searched as text, so "1" matches it.
    const QList<Case> cases{
        {{"PDF"}, true, {"exact", "longer"}},
        {{"a", "b"}, true, {"ab"}},
        {{"a", "pdf"}, true, {"none"}},
        {{"a", "pdf"}, false, {"ab", "exact", "longer"}},
        {{""}, true, {"ab", "capital", "exact", "longer", "numbers"}},
        {{"1"}, true, {"numbers"}},
        {{}, false, {"none"}},
    };
    for (const Case& example : cases)
        EXPECT_EQ(ids(Content::withTags(example.terms, example.useAnd)), example.found)
            << example.terms.join(",").toStdString();
    EXPECT_EQ(ids(Content::withTags({"pdf"}, true, false)), (QStringList{"exact", "longer"}));
}

TEST(ContentQueries, WalksUpTheParentChainSeeEveryNodeAndEndWhereTheChainComesBack)
{
    // Supplies the text for the key "title_f"; pathOf shows the translated title, not the key.
    SignedIn signedIn({}, {}, {{"title_f", "Folder"}});
    Content::init(withHeader({
        item("f", "0", {{"title", "title_f"}}),
        item("hidden", "f", {{"deleted", 1}, {"languages", QVariantList{"de"}}}),
        item("leaf", "hidden", {{"type", "pdf"}}),
        item("self", "self"),
        item("a", "b"),
        item("b", "a"),
    }));
    const ContentPtr leaf = Content::withId("leaf");
    // The walk counts the deleted, foreign "hidden" node: leaf to hidden to f makes 2 steps, and
    // the main menu above f is not counted.
    EXPECT_EQ(Content::depthOf(leaf), 2);
    EXPECT_EQ(Content::rootOf(leaf), Content::withId("f"));
    EXPECT_EQ(Content::pathOf(leaf), (QStringList{"Folder", "hidden", "leaf"}));
    EXPECT_EQ(Content::parentOf(leaf), Content::withId("hidden"));
    EXPECT_EQ(Content::rootOf(Content::withId("f")), Content::withId("f"))
        << "Main-menu roots are their own roots";
    EXPECT_EQ(Content::depthOf(Content::withId("f")), 0);
    EXPECT_EQ(Content::parentOf(Content::withId("f")), nullptr);
    EXPECT_EQ(Content::parentOf(Content::withId("f"), false), nullptr);

    // A node that is its own parent ends the walk at once, with depth 0 and itself as root.
    // Without this check the walk would never end.
    EXPECT_EQ(Content::depthOf(Content::withId("self")), 0);
    EXPECT_EQ(Content::rootOf(Content::withId("self")), Content::withId("self"));
    // From "a" the walk goes to "b", whose parent "a" has been seen already, so it stops after one
    // step with "b" as root. Starting from "b" it ends at "a", hence the path a, b.
    EXPECT_EQ(Content::depthOf(Content::withId("a")), 1);
    EXPECT_EQ(Content::rootOf(Content::withId("a")), Content::withId("b"));
    EXPECT_EQ(Content::pathOf(Content::withId("b")), (QStringList{"a", "b"}));
    EXPECT_FALSE(Content::hasSubContents("self")) << "A node that is its own parent is no child";
    EXPECT_TRUE(Content::hasSubContents("a"));
    EXPECT_FALSE(Content::hasSubContents("f")) << "Its only child is deleted";
    EXPECT_EQ(Content::depthOf(nullptr), 0);
    EXPECT_EQ(Content::rootOf(nullptr), nullptr);
}

TEST(ContentQueries, OnAPhoneTheMainMenuRootsHangBelowHome)
{
    SignedIn signedIn(mobileFacts("Apple iOS", "iPhone OS 17", 6));
    Content::init({item("f", "0")});
    const ContentPtr root = Content::withId("f");
    // On a phone the node "0" is a content of its own, titled "Home", so a main-menu root is one
    // step deep and has it as root and parent.
    EXPECT_EQ(Content::depthOf(root), 1);
    EXPECT_EQ(Content::rootOf(root)->title, "Home");
    EXPECT_EQ(Content::parentOf(root), Content::withId("0"));
    // The second argument set to false leaves Home out, which gives the same answer as on a
    // desktop.
    EXPECT_EQ(Content::parentOf(root, false), nullptr);
    // Home itself hangs below the id "-1", so that id lists the top level here.
    EXPECT_EQ(ids(Content::withParentId("-1")), QStringList{"0"});
}
