/*
 * Checks how a draft from the editor becomes a custom presentation record: its search tags, the
 * fields of its content, its stored form and what it takes over from an earlier record. The shared
 * draft mixes its cases on purpose, with slides of two source presentations and replacements that
 * are filled, empty and unset. The expected counts and owners follow from that mixture, so a
 * change to the draft changes them too.
 */
#include "ui/editor/CustomPresentationRecord.h"

#include "support/Test.h"

#include <QJsonDocument>

#include <cmath>

namespace {

// The page name derives from the thumbnail: "thumb_a" gives "thumb_a.html". Without a third
// argument the placeholders stay unset, which differs from an empty list.
SlideModel slide(const QString& thumb, const QString& owner, std::optional<QStringList> placeholders = {})
{
    SlideModel made;
    made.thumb = thumb;
    made.html = thumb + ".html";
    made.placeholders = std::move(placeholders);
    made.presentationId = owner;
    return made;
}

// `std::nullopt` leaves the replacement without a value, while "" gives it an empty one; the tests
// tell the two apart.
ReplacementModel value(const QString& name, std::optional<QString> text)
{
    ReplacementModel made;
    made.placeholder = name;
    made.value = std::move(text);
    return made;
}

CustomPresentationRecord::Draft draft()
{
    CustomPresentationRecord::Draft made;
    made.contentId = "custom-1";
    made.title = "Q3 Sales_Review";
    made.subTitle = "north  region";
    made.slides = {slide("thumb_a", "p1", QStringList{"replace_name"}), slide("thumb_b", "p2")};
    made.plainReplacements = {value("replace_name", "Anna"), value("replace_zip", "")};
    made.inPageReplacements = {value("replacev2_city", std::nullopt)};
    return made;
}

// Makes the comparison independent of the order in which tags are generated. Duplicates stay in
// the list, so a tag given twice still fails the test.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

TEST(CustomPresentationRecord, GeneratesEachWordOfTitleAndSubtitleOnce)
{
    // Words split at blanks and underscores and are lowered: "Q3 Sales_Review" gives q3, sales and
    // review. A run of one separator between words counts once, so neither "north  region" nor
    // "wind__WIND" brings an empty word.
    const struct
    {
        const char* title;
        const char* subTitle;
        QStringList tags;
    } cases[] = {
        {"Q3 Sales_Review", "north  region", {"north", "q3", "region", "review", "sales"}},
        {"Wind wind__WIND", "", {"wind"}},
        // Blanks only, a leading underscore, a blank next to an underscore: each brings the empty word.
        {"   ", "", {""}},
        {"_rotor", "blade _tip", {"", "blade", "rotor", "tip"}},
        {"", "", {}},
    };
    for (const auto& item : cases)
        EXPECT_EQ(sorted(CustomPresentationRecord::generateTags(item.title, item.subTitle)), item.tags)
            << item.title << " / " << item.subTitle;
}

TEST(CustomPresentationRecord, BuildsAnUnsyncedCustomPresentationThatReadsBackAsItWasSaved)
{
    // Lies 400 ms past a full second. The date read back below is 1767000000000, so the stored
    // form keeps whole seconds.
    const qint64 now = 1767000000400;
    const CustomPresentationRecord record = CustomPresentationRecord::build(draft(), now, true);
    const ContentPtr& content = record.content();

    EXPECT_EQ(content->id, "custom-1");
    EXPECT_EQ(content->pId, "-2");
    EXPECT_EQ(content->title, "Q3 Sales_Review");
    EXPECT_EQ(content->img, "thumb_a");
    EXPECT_TRUE(content->isType(Content::TYPE_PRESENTATION));
    EXPECT_TRUE(content->share);
    EXPECT_FALSE(content->favorite());
    // Not a number stands for never viewed. It equals nothing, itself included, so `EXPECT_EQ`
    // could not check it.
    EXPECT_TRUE(std::isnan(content->historyTime));
    EXPECT_FALSE(content->synced);
    EXPECT_FALSE(content->isVirtual);
    EXPECT_FALSE(content->languages);
    // Counts replace_zip, whose value is empty, and replacev2_city, which has none; replace_name
    // holds "Anna".
    EXPECT_EQ(record.missingCount(), 2);

    // The stored form, through JSON as the structure request sends it.
    const QVariant stored = QJsonDocument::fromVariant(content->reduce()).toVariant();
    const ContentPtr back = Content::create(stored, true);
    const PresentationModel* presentation = back->dataAs<PresentationModel>();
    ASSERT_TRUE(presentation);
    EXPECT_TRUE(presentation->isCustom);
    EXPECT_EQ(presentation->title, "north  region");
    EXPECT_EQ(presentation->date, 1767000000000);
    EXPECT_EQ(presentation->modifiedDate, presentation->date);
    EXPECT_TRUE(presentation->hasMissingReplacements);
    // Holds for not a number as well as for 0, so either may come back from the store for a
    // presentation never viewed.
    EXPECT_FALSE(back->historyTime > 0);
    ASSERT_EQ(presentation->slides.size(), 2);
    // The draft's slides belonged to "p1" and "p2"; saving makes them the new presentation's own.
    for (const SlideModel& saved : presentation->slides)
        EXPECT_EQ(saved.presentationId, "custom-1");
    EXPECT_EQ(presentation->slides[0].placeholders, QStringList{"replace_name"});
    QStringList order;
    for (const ReplacementModel& saved : presentation->replacements) {
        order.append(*saved.placeholder);
        EXPECT_EQ(saved.presentationId, "custom-1");
    }
    // The plain replacements come first, then the in-page ones, each group in the draft's order.
    EXPECT_EQ(order, QStringList({"replace_name", "replace_zip", "replacev2_city"}));
    EXPECT_EQ(presentation->replacements[0].value, "Anna");
    // An emptied value and a missing one must stay distinct through JSON: the first reads back as
    // "", the next as unset.
    EXPECT_EQ(presentation->replacements[1].value, QString(""));
    EXPECT_FALSE(presentation->replacements[2].value);
}

TEST(CustomPresentationRecord, KeepsItsOwnCopiesAndThePreviousFavouriteAndViewingTime)
{
    CustomPresentationRecord::Draft editing = draft();
    // Just the filled replacement remains, so that the missing count below comes to 0.
    editing.plainReplacements = {value("replace_name", "Anna")};
    editing.inPageReplacements = {};
    const ContentPtr previous = CustomPresentationRecord::build(editing, 1000, false).content();
    previous->setFavorite(true);
    previous->historyTime = 5000;

    const CustomPresentationRecord record = CustomPresentationRecord::build(editing, 9000, false, previous);
    // Altered after the build: the record must keep "Anna" and "thumb_a", or typing on in the
    // editor would change what is being saved.
    editing.plainReplacements[0].value = "typed on";
    editing.slides[0].thumb = "changed";

    EXPECT_TRUE(record.content()->favorite());
    // The viewing time comes from the previous record, not from the 9000 given as the time of this
    // build.
    EXPECT_EQ(record.content()->historyTime, 5000);
    EXPECT_EQ(record.missingCount(), 0);
    EXPECT_FALSE(record.presentation().hasMissingReplacements);
    EXPECT_EQ(record.presentation().replacements[0].value, "Anna");
    EXPECT_EQ(record.presentation().slides[0].thumb, "thumb_a");
}
