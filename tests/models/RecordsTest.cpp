/*
 * Checks how the model records read loosely typed JSON and write it back in reduced form. The
 * first tests fix the rules for single values: what counts as true, when a fallback applies and
 * what sets a flag. The others build sources, presentations, files and generic pages from JSON
 * text, compare the fields, and reduce them again. For presentations and pages the reduced form
 * must also survive another round unchanged.
 */
#include "models/FileModel.h"
#include "models/GenericModel.h"
#include "models/PlainValue.h"
#include "models/PresentationModel.h"
#include "models/SourceModel.h"
#include "platform/Clock.h"
#include "support/Test.h"

#include <QJsonDocument>

#include <cmath>

namespace {

// Text that is not valid JSON gives an invalid variant and no failure, so a typing error in a
// sample shows up only in the checks that follow.
QVariant parse(const char* json)
{
    return QJsonDocument::fromJson(json).toVariant();
}

} // namespace

TEST(PlainValue, TruthAndKeyLookupFollowTheScriptRules)
{
    const QVariant object = parse(R"({"zero": 0, "null": null, "empty": "", "text0": "0", "no": false})");

    EXPECT_EQ(getKeyValue(object, "zero", "x"), QVariant(0.0));
    EXPECT_EQ(getKeyValue(object, "empty", "x"), QVariant(""));
    EXPECT_EQ(getKeyValue(object, "no", "x"), QVariant(false));
    // The fallback applies to null, a missing key, a source that is null itself, and NaN. Zero,
    // the empty text and false are values and are kept.
    EXPECT_EQ(getKeyValue(object, "null", "x"), QVariant("x"));
    EXPECT_EQ(getKeyValue(object, "missing", "x"), QVariant("x"));
    EXPECT_EQ(getKeyValue(plain::null(), "zero", "x"), QVariant("x"));
    EXPECT_EQ(getKeyValue(QVariantMap{{"nan", std::nan("")}}, "nan", "x"), QVariant("x"));

    for (const char* key : {"zero", "null", "empty", "no", "missing"})
        EXPECT_FALSE(plain::truth(object.toMap().value(key))) << key;
    // The text "0" is true because it is not empty, and a map is true even without entries.
    EXPECT_TRUE(plain::truth(object.toMap().value("text0")));
    EXPECT_TRUE(plain::truth(QVariantMap()));
    EXPECT_EQ(plain::text(12.0), "12");
}

TEST(PlainValue, AFlagIsSetByTheNumberOneTheTextOneOrTrueAlone)
{
    // Near misses matter here: " 1", "1.0" and "01" would equal 1 as numbers but are not the exact
    // text "1". The text "true" does not count either, unlike the value true.
    const QVariant flags = parse(R"({"one": 1, "oneText": "1", "yes": true, "two": 2, "yesText": "true",
        "spaced": " 1", "decimal": "1.0", "padded": "01", "zero": 0, "null": null, "object": {}, "list": [1]})");
    for (const char* key : {"one", "oneText", "yes"})
        EXPECT_TRUE(plain::isOne(flags.toMap().value(key))) << key;
    for (const char* key :
         {"two", "yesText", "spaced", "decimal", "padded", "zero", "null", "object", "list", "missing"})
        EXPECT_FALSE(plain::isOne(flags.toMap().value(key))) << key;
}

TEST(SourceModel, ReadsWholeSecondsAndReducesToThem)
{
    // The stored date is in seconds, the field in milliseconds. 12.9 is cut to 12, held as 12000
    // and reduced to 12. "  -7 May" is read as far as the number goes, giving -7.
    const struct
    {
        const char* json;
        double milliseconds;
        double reduced;
    } cases[] = {
        {R"({"date": 12.9})", 12000, 12},
        {R"({"date": "  -7 May"})", -7000, -7},
        {R"({"date": null})", 0, 0},
        {R"({})", 0, 0},
    };
    for (const auto& item : cases) {
        const PdfModel pdf = PdfModel::create(parse(item.json), "c1");
        EXPECT_EQ(pdf.date, item.milliseconds) << item.json;
        EXPECT_EQ(pdf.reduce().value("date").toDouble(), item.reduced) << item.json;
    }
    // NaN equals nothing, itself included, so this case cannot stand in the table above.
    EXPECT_TRUE(std::isnan(PdfModel::create(parse(R"({"date": "May 7"})"), "c1").date));

    const UrlModel url = UrlModel::create(parse(R"({"title": "t", "url": "https://a.example/x.pdf"})"), "c2");
    EXPECT_EQ(url.url(), "https://a.example/x.pdf");
    EXPECT_EQ(url.contentId, "c2");
    // The reduced form carries a date of 0 although the source had none.
    EXPECT_EQ(url.reduce(), (QVariantMap{{"title", "t"}, {"date", 0.0}, {"url", "https://a.example/x.pdf"}}));
    EXPECT_TRUE(MovieModel::create(parse(R"({"resource": "m"})"), "c").reduce().contains("resource"));
}

TEST(PresentationModel, ReadsDatesFlagsAndSlidesAsStoredAndRebuildsFromItsReducedForm)
{
    // With the clock frozen, the time the model takes and the time read in the check are the same.
    Clock::instance()->freeze();
    const PresentationModel undated = PresentationModel::create(parse(R"({"slides": {"a": 1}})"), "p");
    // A missing date becomes the present moment, whereas a null date, checked below, becomes 0.
    // The slides here are an object and not a list, so they are read as none.
    EXPECT_EQ(undated.date, double(Clock::instance()->now()));
    EXPECT_EQ(undated.modifiedDate, 0);
    EXPECT_EQ(undated.reduce().value("slides"), QVariantList());
    EXPECT_EQ(undated.reduce().value("replacements"), QVariantList());
    EXPECT_EQ(PresentationModel::create(parse(R"({"date": null})"), "p").date, 0);

    for (const char* custom : {R"(1)", R"("1")", R"(true)"})
        EXPECT_TRUE(
            PresentationModel::create(parse(QByteArray(R"({"isCustom": )") + custom + "}"), "p").isCustom)
            << custom;
    for (const char* other : {R"(2)", R"("true")", R"(0)", R"(null)"})
        EXPECT_FALSE(
            PresentationModel::create(parse(QByteArray(R"({"isCustom": )") + other + "}"), "p").isCustom)
            << other;

    const PresentationModel presentation = PresentationModel::create(parse(R"({
        "title": "Sub", "date": 1700000000.4, "modifiedDate": "1700000001", "isCustom": 1, "pdf": "pdf1",
        "hasMissingReplacements": 1,
        "slides": [{"thumb": null, "html": "h1", "placeholders": ["name", "replacev2_city"]},
                   {"html": "h2", "placeholders": ["xreplacev2_a"], "hasMissingReplacements": true}],
        "replacements": [{"placeholder": "name", "value": "Ada"}, {"placeholder": "city"}]})"),
                                                                     "p1");
    // The fraction is kept while the record is in memory: 1700000000.4 seconds become
    // 1700000000400 milliseconds, unlike the sources above, which cut to whole seconds first.
    EXPECT_EQ(presentation.date, 1700000000400);
    EXPECT_TRUE(presentation.hasV2Placeholders());
    EXPECT_TRUE(presentation.slides[0].hasV2Placeholders());
    // "xreplacev2_a" contains the marker but does not begin with it, so this slide does not count.
    // One matching slide is enough for the whole presentation.
    EXPECT_FALSE(presentation.slides[1].hasV2Placeholders());
    EXPECT_EQ(presentation.slides[1].presentationId, "p1");
    EXPECT_FALSE(presentation.slides[0].thumb.has_value());
    // An absent value stays apart from an empty one: the second replacement names a placeholder
    // and holds no value.
    EXPECT_FALSE(presentation.replacements[1].value.has_value());

    const QVariantMap reduced = presentation.reduce();
    EXPECT_EQ(reduced.value("date").toDouble(), 1700000000);
    // The two flags are written differently: isCustom as the number 1, hasMissingReplacements as a
    // boolean, even though it was read from 1.
    EXPECT_EQ(reduced.value("isCustom"), QVariant(1));
    EXPECT_EQ(reduced.value("hasMissingReplacements"), QVariant(true));
    EXPECT_EQ(reduced.value("slides").toList()[0].toMap().value("hasMissingReplacements"), QVariant(false));
    EXPECT_TRUE(plain::isNull(reduced.value("slides").toList()[0].toMap().value("thumb")));

    const PresentationModel again = PresentationModel::create(reduced, "p1");
    // Reducing loses the 0.4 seconds once and nothing after that: 1700000000 is read back as
    // 1700000000000 and reduces to the same number.
    EXPECT_EQ(again.reduce(), reduced);
    EXPECT_EQ(again.date, 1700000000000);
}

TEST(FileModel, HoldsTheAbsoluteAddressAndReducesToTheRelativeOne)
{
    const QString base = "http://login.localhost:8470/";
    const FileModel file = FileModel::create(
        parse(R"({"hash": "ab12", "extension": "png", "size": "2048", "type": "image", "url": "f/a.png"})"),
        base);
    // The base is put before the address when reading and taken off when reducing, so the stored
    // form does not depend on the server's address.
    EXPECT_EQ(file.url(), base + "f/a.png");
    EXPECT_EQ(file.size, 2048);
    EXPECT_EQ(file.reduce().value("url"), QVariant("f/a.png"));

    const FileModel bare = FileModel::create(parse("{}"), base);
    // Without an address the full one is the bare base, and it reduces to an empty text and not to
    // null.
    EXPECT_EQ(bare.url(), base);
    EXPECT_EQ(bare.reduce().value("url"), QVariant(""));
}

TEST(GenericModel, TheFirstKnownKeyDecidesAnElementAndOthersAreDropped)
{
    const GenericModel page = GenericModel::create(parse(R"({"elements": [
        {"headline": "h", "image": "i"}, {"image": null}, {"nothing": 1}, {"paragraph": "p"},
        {"link": "l", "label": "b"}]})"),
                                                   "g");
    ASSERT_TRUE(page.elements.has_value());
    // Five elements go in and four stay: the one with only "nothing" has no known key and is
    // dropped, so later elements move up by one.
    ASSERT_EQ(page.elements->size(), 4);
    // "image" wins although "headline" is written first, so the model's order of keys decides, not
    // the order in the text. The headline is lost when the element is reduced.
    EXPECT_TRUE(std::holds_alternative<GenericImageModel>(page.elements->at(0)));
    // A known key with a null value still makes an element, an image without a resource key.
    EXPECT_FALSE(std::get<GenericImageModel>(page.elements->at(1)).imageResKey.has_value());

    const QVariantMap reduced = page.reduce();
    EXPECT_EQ(reduced.value("elements").toList()[0], QVariant(QVariantMap{{"image", "i"}}));
    EXPECT_EQ(GenericModel::create(reduced, "g").reduce(), reduced);

    const GenericModel empty = GenericModel::create(parse(R"({"elements": "none"})"), "g");
    // Elements that are no list leave the field unset, but the reduced form still holds an empty
    // list, so its readers find the key either way.
    EXPECT_FALSE(empty.elements.has_value());
    EXPECT_EQ(empty.reduce(), (QVariantMap{{"elements", QVariantList()}}));
}
