/*
 * Checks the steps that turn the text of slides into a page that can be loaded. Picture references
 * become file addresses, placeholders take the customer's values, and the page's tokens take
 * platform, version, launch index and editing state. These three are tried as plain text against
 * tables or whole expected pages. The address step is tried with real files, since its result must
 * lead back to the file on disk.
 */
#include "support/Test.h"
#include "ui/webview/PresentationPageBuilder.h"

#include <QFileInfo>

namespace {

using Builder = PresentationPageBuilder;

// The lookup that rewriteReferences gets as an argument: it knows two keys, and nullopt for
// another key makes that reference count as missing.
std::optional<QString> knownKeys(const QString& key)
{
    if (key == "img_hero")
        return QString("/data/users/ab12/1f2e.jpg");
    if (key == "img_curve")
        return QString("/data/users/ab12/77aa.png");
    return std::nullopt;
}

// An absent value and an empty one differ: with nullopt the placeholder stays in the text, with ""
// it is removed.
ReplacementModel replacement(const QString& placeholder, const std::optional<QString>& value)
{
    ReplacementModel model;
    model.placeholder = placeholder;
    model.value = value;
    return model;
}

} // namespace

TEST(PageRules, PointsEachReferenceAtItsFileAndEndsItAtItsOwnQuote)
{
    struct Case
    {
        QString slide;
        QString page;
        int missing;
    };
    // The whole address is replaced, so "filestorage/" before the key goes too. The attribute is
    // found in either case but written back as lower-case src. An unknown key drops the attribute,
    // leaving "<img >", and adds one to the count. A key in running text is no reference and
    // stays.
    const QList<Case> cases{
        {R"(<img src="@img_hero@">)", R"(<img src="file:///data/users/ab12/1f2e.jpg">)", 0},
        {R"(<img src="filestorage/@img_hero@" alt="">)",
         R"(<img src="file:///data/users/ab12/1f2e.jpg" alt="">)", 0},
        {"<div style=\"background:url('@img_curve@')\">",
         "<div style=\"background:url('file:///data/users/ab12/77aa.png')\">", 0},
        // A src without a key keeps the text up to the next reference.
        {"<img src=\"logo.png\">\n<p>Text</p>\n<img src=\"@img_hero@\">",
         "<img src=\"logo.png\">\n<p>Text</p>\n<img src=\"file:///data/users/ab12/1f2e.jpg\">", 0},
        {"<i style=\"x:url('a.png')\"></i><b>kept</b><img src=\"@img_curve@\">",
         "<i style=\"x:url('a.png')\"></i><b>kept</b><img src=\"file:///data/users/ab12/77aa.png\">", 0},
        {R"(<IMG SRC="@img_hero@">)", R"(<IMG src="file:///data/users/ab12/1f2e.jpg">)", 0},
        {R"(<img src="@img_gone@"><img src="@img_hero@">)",
         R"(<img ><img src="file:///data/users/ab12/1f2e.jpg">)", 1},
        {"<p>mail@example.com and @img_hero@ in text</p>", "<p>mail@example.com and @img_hero@ in text</p>",
         0},
        {"", "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.slide.toStdString());
        // Starts again at zero for each row, so that no count carries over from the row before.
        int missing = 0;
        EXPECT_EQ(Builder::rewriteReferences(test.slide, knownKeys, &missing), test.page);
        EXPECT_EQ(missing, test.missing);
    }
}

TEST(PageRules, FillsPlaceholdersWithTheirValuesAsTheyStand)
{
    struct Case
    {
        QString text;
        QList<ReplacementModel> replacements;
        QString filled;
    };
    // A placeholder is a regular expression: a\d+ fills a1, a22 and a333 alike. The value is
    // literal, so $1 and \1 in it refer to no group. A pattern that does not compile is passed
    // over and the next still runs; x*, which matches only emptiness in "abc", changes nothing.
    // Replacements run in order on the result so far: "AB" becomes "BB", then "CC".
    const QList<Case> cases{
        {"For PLACEHOLDER_CUSTOMER and PLACEHOLDER_CUSTOMER",
         {replacement("PLACEHOLDER_CUSTOMER", "Müller & Söhne")},
         "For Müller & Söhne and Müller & Söhne"},
        {"Price: PRICE", {replacement("PRICE", "$1 or \\1 or $& or \\0")}, "Price: $1 or \\1 or $& or \\0"},
        {"<b>NAME</b>", {replacement("NAME", "</b><script>x()</script>")}, "<b></b><script>x()</script></b>"},
        {"a1 a22 a333", {replacement("a\\d+", "n")}, "n n n"},
        {"Kept PLACEHOLDER", {replacement("PLACEHOLDER", std::nullopt)}, "Kept PLACEHOLDER"},
        {"Gone:PLACEHOLDER.", {replacement("PLACEHOLDER", "")}, "Gone:."},
        {"Bad (PATTERN", {replacement("(PATTERN", "x"), replacement("Bad", "Good")}, "Good (PATTERN"},
        {"abc", {replacement("x*", "-")}, "abc"},
        {"AB", {replacement("A", "B"), replacement("B", "C")}, "CC"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.toStdString());
        EXPECT_EQ(Builder::fillPlaceholders(test.text, test.replacements), test.filled);
    }
}

TEST(PageRules, ReplacesEachPageTokenAtItsFirstPlaceOnly)
{
    // Holds the os and version tokens twice, so that the second of each shows whether a
    // replacement went past the first.
    const QString page = "os=__QYVOS__ os=__QYVOS__ v=__APPVERSION__ v=__APPVERSION__\n"
                         "jsSetPageQyvExtURL = -1;\njsSetPageQyvVersion = 1;\n"
                         "jsSetPageQyvLaunchIndex = -1;\njsSetIsEditing = -1;\n";
    // The version goes in twice: "2.1.3" gives its first part, 2, for the token and all its
    // digits, 213, for the script call. Without a launch index, and when not editing, those two
    // calls keep their -1.
    EXPECT_EQ(Builder::replaceTokens(page, {"win/mac", "2.1.3", std::nullopt, false}),
              "os=win/mac os=__QYVOS__ v=2 v=__APPVERSION__\n"
              "jsSetPageQyvExtURL = 1;\njsSetPageQyvVersion = 213;\n"
              "jsSetPageQyvLaunchIndex = -1;\njsSetIsEditing = -1;\n");
    EXPECT_EQ(Builder::replaceTokens(page, {"ios", "3", 5, false}),
              "os=ios os=__QYVOS__ v=3 v=__APPVERSION__\n"
              "jsSetPageQyvExtURL = 1;\njsSetPageQyvVersion = 3;\n"
              "jsSetPageQyvLaunchIndex = 5;\njsSetIsEditing = -1;\n");
    // A slide being edited opens where it is, whatever the launch index.
    EXPECT_EQ(Builder::replaceTokens(page, {"android", "12.0.4", 5, true}),
              "os=android os=__QYVOS__ v=12 v=__APPVERSION__\n"
              "jsSetPageQyvExtURL = 1;\njsSetPageQyvVersion = 1204;\n"
              "jsSetPageQyvLaunchIndex = -1;\njsSetIsEditing = 1;\n");
}

TEST(PageRules, GivesFilesInFoldersWithBlanksQuotesAndUmlautsAnAddressThatStandsInQuotes)
{
    for (const QString& folder :
         {QString("Daten von Jürg"), QString("it's \"mine\" (2)"), QString("a#b?c%d")}) {
        const QString path = scratchPath(folder + "/1f2e.jpg");
        // The file has to exist, because the last check below looks it up through the address.
        writeFile(path, "picture");
        const QString address = Builder::fileAddress(path);
        SCOPED_TRACE(address.toStdString());
        EXPECT_TRUE(address.startsWith("file:///"));
        // A blank, quote or bracket could end a quoted attribute or a url() in a style, while "#"
        // and "?" would cut the path off as fragment or query.
        for (const QChar unsafe : {' ', '\'', '"', '(', ')', '#', '?'})
            EXPECT_FALSE(address.contains(unsafe));
        // The way back shows that encoding loses nothing, including the percent sign in the folder
        // "a#b?c%d".
        EXPECT_EQ(QUrl(address).toLocalFile(), path);
        EXPECT_TRUE(QFileInfo::exists(QUrl(address).toLocalFile()));
    }
}
