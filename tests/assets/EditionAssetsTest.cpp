/*
 * Checks the asset files of each edition as data, without starting the app. An `Edition` reads the
 * two JSON files, the atlas picture and its XML in its constructor, and the parameterised tests
 * then question that object. Reading does not stop at a failure: messages gather in `errors`,
 * which the first test wants empty, while the later tests look at the content. `missingIn`
 * compares an edition with the literals that `namedKeysInFolder` finds in the app's sources, so a
 * key that the code uses and an edition lacks fails here. The `NamedKeys` tests at the end try the
 * scanner and `missingIn` on small made-up sources.
 */
#include "assets/NamedKeys.h"
#include "support/Test.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

// The editions as the build laid them into the application folder: the four files that the app reads.

namespace {

// Each name is both a folder beneath `assets` and the name of a test instance, so a new edition is
// covered by adding it here.
const QStringList EDITIONS{"kestrova", "ondrix_velto"};

/// Words in lower snake case that the app uses for other things than resources: an asset's name, a request
/// field, a web page's path, push actions, the dialog icon that shows the user's picture instead of a texture
/// and the mark of in-page placeholders.
const QSet<QString> NOT_RESOURCES{"default_data", "presentation_id",    "legal_notices",
                                  "force_logout", "force_reset",        "force_update",
                                  "app_update",   "dialog_icon_avatar", "replacev2_"};

// Settings that `config.json` must give as JSON booleans. A missing one fails, and so does the
// string "true".
const QStringList SWITCHES{"defaultAutoLogin", "useOfflineMode", "useSSL",          "useExternalTracking",
                           "useRegistration",  "useIntro",       "useIndividual",   "useAccountDeletion",
                           "usePrint",         "useAutoplay",    "useFittedFillIn", "useFillInImageAlways",
                           "useLoop",          "useFx",          "useShare",        "useRemote"};

// The values that a record's `type` may have. Records of type "string" and "collection" exist once
// for each language; the others carry the language "x".
const QSet<QString> TYPES{"string", "number", "color", "format", "dimension", "symbol", "collection", "file"};

QString editionFolder(const QString& edition)
{
    return QDir(KESTROVA_APP_FOLDER).filePath("assets/" + edition);
}

// Gives back a null document on failure, whose `object()` is empty, so the caller can go on
// reading. `error` is written only when something fails; success leaves it untouched.
QJsonDocument readJson(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + path;
        return {};
    }
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A null document is how Qt reports a parse failure; the reason is in `parseError`.
    if (document.isNull())
        *error = path + ": " + parseError.errorString();
    return document;
}

// One `SubTexture` of the atlas: its name and its place in the picture, in whole pixels.
struct Region
{
    QString name;
    QRect rect;
};

/// An edition's four files, read as the app reads them.
struct Edition
{
    QString name;
    QJsonObject config;
    QJsonArray resources;
    QImage atlas;
    QList<Region> regions;
    // Messages gathered while reading. Only TheFourFilesAreThereAndParse looks at them, so the
    // other tests may run on partly read data and must fail by their own checks.
    QStringList errors;

    // Goes through all four files even after one has failed, so that a single run can show several
    // broken files.
    explicit Edition(const QString& edition)
        : name(edition)
    {
        const QDir folder(editionFolder(edition));
        QString error;
        config = readJson(folder.filePath("config.json"), &error).object();
        if (!error.isEmpty())
            errors << error;
        resources = readJson(folder.filePath("default_data.json"), &error).object()["resources"].toArray();
        if (!error.isEmpty())
            errors << error;
        if (!atlas.load(folder.filePath("theme.png")))
            errors << "theme.png does not load";
        readRegions(folder.filePath("theme.xml"));
    }

    // Walks the XML as a stream: the atlas element is entered, and each element inside it is
    // consumed whole before the next one is asked for.
    void readRegions(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            errors << "cannot read " + path;
            return;
        }
        QXmlStreamReader xml(&file);
        while (xml.readNextStartElement()) {
            if (xml.name() == u"TextureAtlas") {
                if (xml.attributes().value("imagePath") != u"theme.png")
                    errors << "theme.xml names another picture";
                // Going on without a skip makes the next call step into the atlas, where the
                // `SubTexture` elements are. A skip here would jump past all of them.
                continue;
            }
            if (xml.name() != u"SubTexture") {
                errors << "theme.xml holds " + xml.name().toString();
                xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes a = xml.attributes();
            // One flag for each number, since `toInt` gives 0 on failure and 0 is also a valid x
            // or y. A missing attribute and a value such as "12.5" both leave their flag false.
            bool ok[4] = {};
            const QRect rect(a.value("x").toInt(&ok[0]), a.value("y").toInt(&ok[1]),
                             a.value("width").toInt(&ok[2]), a.value("height").toInt(&ok[3]));
            if (!(ok[0] && ok[1] && ok[2] && ok[3]))
                errors << "theme.xml: " + a.value("name").toString() + " has no whole-number region";
            // The region is kept even when one of its numbers was bad, so its name still counts as
            // a texture in the other checks.
            regions.append({a.value("name").toString(), rect});
            // `readNextStartElement` returns false when it reaches the end of the current element.
            // Without this skip the next call would meet the end of this `SubTexture`, and the
            // loop would stop after the first region.
            xml.skipCurrentElement();
        }
        // Malformed XML ends the loop just as the end of the document does; only this check tells
        // the two apart.
        if (xml.hasError())
            errors << "theme.xml: " + xml.errorString();
    }

    QSet<QString> textureNames() const
    {
        QSet<QString> names;
        for (const Region& region : regions)
            names << region.name;
        return names;
    }

    // Finds the first record that matches all three fields, or gives an empty object. The type is
    // needed because one key may serve several records: "default_button_up" is looked up both as a
    // text format and as a colour. The default "x" suits every type but texts and lists.
    QJsonObject record(const QString& key, const QString& type, const QString& lang = "x") const
    {
        for (const QJsonValue value : resources) {
            QJsonObject r = value.toObject();
            if (r.value("key") == key && r.value("type") == type && r.value("lang") == lang)
                return r;
        }
        return {};
    }
};

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is made
// linear before the three are weighted; the weights add up to 1, and green counts most.
double luminance(QColor color)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
           + 0.0722 * channel(color.blueF());
}

// The WCAG contrast ratio. The larger value is divided by the smaller, so the order of the
// arguments does not matter. Black and white give 1.05 / 0.05 = 21, and two equal colours give 1.
// The added 0.05 also keeps the divisor above zero.
double contrast(QColor a, QColor b)
{
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

// Collects the numbered marks as a set, so order and repetition do not count: "{0} of {1}, {0}"
// gives {0} and {1}. Braces around anything but digits, such as {name}, are ignored.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(R"(\{\d+\})");
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

/// The names of `keys` that the edition holds neither as a resource nor as a texture.
QStringList missingIn(const Edition& edition, const QList<NamedKey>& keys)
{
    // Texture names and resource keys go into one set, so a name is found whichever kind it is.
    // The type and language of a record play no part here.
    QSet<QString> known = edition.textureNames();
    for (const QJsonValue value : edition.resources)
        known << value.toObject()["key"].toString();
    const auto startsSome = [&](const QString& prefix) {
        return std::any_of(known.begin(), known.end(),
                           [&](const QString& name) { return name.startsWith(prefix); });
    };
    static const QRegularExpression frame(R"(_\d+$)");

    QStringList missing;
    for (const NamedKey& key : keys) {
        // Compared as a whole name: the entry "replacev2_" excuses that very literal, not a longer
        // one that begins with it.
        if (NOT_RESOURCES.contains(key.name))
            continue;
        // A name whose textures are numbered frames, like a spinner's, is there when its frames are.
        const bool frames = std::any_of(known.begin(), known.end(), [&](const QString& name) {
            // For the key "dialog_spinner" the rest of a texture "dialog_spinner_07" is "_07",
            // which matches. The rest of "dialog_spinner_back" would be "_back", which does not.
            return name.startsWith(key.name + '_') && frame.match(name.mid(key.name.size())).hasMatch();
        });
        // A prefix such as "welcome_" needs at least one known name that begins with it, since the
        // rest is added at run time. A full name must be there itself or as numbered frames.
        const bool there = key.isPrefix() ? startsSome(key.name) : known.contains(key.name) || frames;
        if (!there)
            missing << QString("%1:%2 %3")
                           .arg(QDir(KESTROVA_SOURCE_FOLDER).relativeFilePath(key.file))
                           .arg(key.line)
                           .arg(key.name);
    }
    return missing;
}

class EditionAssets : public testing::TestWithParam<QString>
{
};

} // namespace

TEST_P(EditionAssets, TheFourFilesAreThereAndParse)
{
    // Each test reads the files anew, so none depends on what another has done.
    const Edition edition(GetParam());
    EXPECT_THAT(edition.errors, testing::IsEmpty());
    // With an empty list the loops of other tests would have nothing to check and could pass, so
    // emptiness is a failure of its own.
    EXPECT_FALSE(edition.resources.isEmpty());
    EXPECT_FALSE(edition.regions.isEmpty());

    // Both editions talk to the local library server of scripts/run, without SSL.
    EXPECT_EQ(edition.config["baseDomain"], "localhost:8470");
    EXPECT_EQ(edition.config["defaultLang"], "en");
    for (const QString& key : SWITCHES)
        EXPECT_TRUE(edition.config[key].isBool()) << key.toStdString();
    EXPECT_EQ(edition.config["useSSL"], false);
}

// The first loop checks each record alone and sorts texts and lists by language. The second
// compares the languages, which is possible only when all records have been seen.
TEST_P(EditionAssets, EveryRecordIsWellFormedAndEveryTextSpeaksBothLanguages)
{
    const Edition edition(GetParam());
    QSet<QString> seen;
    QHash<QString, QHash<QString, QJsonValue>> byLanguage; // key of a text or list: language to value
    for (const QJsonValue value : edition.resources) {
        const QJsonObject r = value.toObject();
        const QString key = r["key"].toString();
        const QString type = r["type"].toString();
        const QString lang = r["lang"].toString();
        SCOPED_TRACE(key.toStdString() + " " + type.toStdString() + " " + lang.toStdString());
        ASSERT_FALSE(key.isEmpty());
        EXPECT_TRUE(TYPES.contains(type));
        // Key, type and language together identify a record. The same key may come again with
        // another type or another language.
        EXPECT_FALSE(seen.contains(key + '/' + type + '/' + lang)) << "given twice";
        seen << key + '/' + type + '/' + lang;
        if (type == "string" || type == "collection")
            byLanguage[key + '/' + type][lang] = r["value"];
        else
            EXPECT_EQ(lang, "x") << "only texts and lists depend on the language";
    }

    for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // Exactly these two languages: a missing translation fails, and so does a third language
        // or an "x".
        EXPECT_THAT(it->keys(), testing::UnorderedElementsAre("en", "de"));
        const QJsonValue en = it->value("en");
        const QJsonValue de = it->value("de");
        // The English value decides which form is checked. A German list beside an English text
        // reads as an empty string and fails the check for blank texts.
        if (en.isString()) {
            EXPECT_FALSE(en.toString().trimmed().isEmpty());
            EXPECT_FALSE(de.toString().trimmed().isEmpty());
            // "{0} files" beside "{0} Dateien" passes; beside "Dateien" it fails, because one text
            // would show the value and the other would not.
            EXPECT_EQ(placeholders(en.toString()), placeholders(de.toString()))
                << "the translations fill in different values";
        } else {
            ASSERT_TRUE(en.isArray() && de.isArray());
            EXPECT_FALSE(en.toArray().isEmpty());
            // Compares only how many entries the lists have, not whether entries at the same place
            // mean the same.
            EXPECT_EQ(en.toArray().size(), de.toArray().size());
            for (const QJsonValue& list : {en, de})
                for (const QJsonValue entry : list.toArray())
                    EXPECT_FALSE(entry.toString().isEmpty());
        }
    }
}

TEST_P(EditionAssets, EveryColourFormatNumberAndSymbolParses)
{
    const Edition edition(GetParam());
    // Takes the form with six digits only. `QColor` would also read "#FFF" or "red", but those
    // fail here.
    static const QRegularExpression hexColor("^#[0-9A-Fa-f]{6}$");
    // Format fields whose value comes from a fixed list. A field that is neither listed here nor
    // handled by name below is reported as unknown, so a new field must be entered first.
    static const QHash<QString, QStringList> choices{{"fontWeight", {"normal", "bold"}},
                                                     {"fontStyle", {"normal", "regular", "italic"}},
                                                     {"textDecoration", {"none", "underline"}},
                                                     {"textAlign", {"left", "center", "right", "justify"}}};
    const QSet<QString> textures = edition.textureNames();
    int formats = 0;
    for (const QJsonValue value : edition.resources) {
        const QJsonObject r = value.toObject();
        const QString type = r["type"].toString();
        const QJsonValue v = r["value"];
        SCOPED_TRACE(r["key"].toString().toStdString() + " " + type.toStdString());
        if (type == "color") {
            EXPECT_TRUE(hexColor.match(v.toString()).hasMatch()) << v.toString().toStdString();
        } else if (type == "number" || type == "dimension") {
            // `isDouble` is true only for a JSON number, so a "12" in quotes fails.
            EXPECT_TRUE(v.isDouble() && std::isfinite(v.toDouble()));
        } else if (type == "symbol") {
            // A symbol refers to its textures by name, so both names must be regions of this same
            // edition's atlas.
            EXPECT_TRUE(textures.contains(v["up"].toString()));
            EXPECT_TRUE(textures.contains(v["down"].toString()));
        } else if (type == "format") {
            ++formats;
            const QJsonObject format = v.toObject();
            ASSERT_FALSE(format.isEmpty());
            for (auto field = format.begin(); field != format.end(); ++field) {
                const QString name = field.key();
                // 12 and 15 pass, 11 and 12.5 do not: the comparison with `floor` holds only for
                // numbers without a fraction.
                if (name == "fontSize")
                    EXPECT_TRUE(field->isDouble() && field->toDouble() >= 12
                                && field->toDouble() == std::floor(field->toDouble()))
                        << "sizes are whole design pixels";
                else if (name == "color")
                    EXPECT_TRUE(hexColor.match(field->toString()).hasMatch());
                else if (name == "fontName")
                    EXPECT_FALSE(field->toString().isEmpty());
                else if (choices.contains(name))
                    EXPECT_TRUE(choices[name].contains(field->toString())) << name.toStdString();
                else
                    ADD_FAILURE() << "no format has the field " << name.toStdString();
            }
        }
    }
    // Proves that the format checks ran at all. Without it an edition that lost its formats would
    // pass.
    EXPECT_GT(formats, 0);
}

// Looks up each text format and its ground in the edition and measures their contrast. A text on a
// new ground is covered only when its pair is added to the list.
TEST_P(EditionAssets, TextsStandOutFromTheirGrounds)
{
    const Edition edition(GetParam());
    // A text format and the colour it is drawn on: a colour resource, or white where it lies on a white skin.
    const QList<std::pair<const char*, const char*>> pairs{
        {"default_small_text", "background"},
        {"default_medium_text", "background"},
        {"default_big_text", "background"},
        {"default_button_up", "default_button_up"},
        {"default_button_down", "default_button_down"},
        {"link_button_up", "#FFFFFF"},
        {"link_button_down", "#FFFFFF"},
        {"header_menu_button_up", "#FFFFFF"},
        {"header_menu_button_down", "#FFFFFF"},
        {"phone_header_title", "phone_header_background"},
        {"sub_header_title", "sub_header_background"},
        {"main_menu_button_up", "main_menu_background"},
        {"main_menu_button_down", "main_menu_background"},
        {"callout_header_title", "callout_header_background"},
        {"callout_list_button_up", "#FFFFFF"},
        {"callout_list_button_down", "#FFFFFF"},
        {"content_list_button_label", "#FFFFFF"},
        {"dialog_title", "#FFFFFF"},
        {"dialog_description", "#FFFFFF"},
        {"web_view_popup_header_title", "web_view_popup_header_background"},
        {"presentation_popup_slide_count", "presentation_popup_slide_border_up"},
        {"presentation_popup_slide_count", "presentation_popup_slide_border_down"},
        {"share_header_title", "share_header_background"},
        {"start_screen_tile_title", "start_screen_tile_footer_background"},
        {"start_screen_tile_sub_title", "start_screen_tile_footer_background"},
        {"start_screen_action_tile_title", "start_screen_tile_background"},
        {"mixed_content_list_button_up", "#FFFFFF"},
        {"mixed_content_list_button_down", "#FFFFFF"},
        {"sub_menu_button_up", "sub_menu_background"},
        {"form_prompt", "#FFFFFF"},
    };
    for (const auto& [format, ground] : pairs) {
        SCOPED_TRACE(std::string(format) + " on " + ground);
        const QJsonObject text = edition.record(format, "format");
        ASSERT_FALSE(text.isEmpty());
        // A ground that starts with '#' is the colour itself; any other is the key of a colour
        // record.
        const QString groundColor =
            ground[0] == '#' ? QString(ground) : edition.record(ground, "color")["value"].toString();
        // Ends the test before a colour that the edition never gave could be measured.
        ASSERT_FALSE(groundColor.isEmpty());
        // 4.5 is the WCAG minimum for text of normal size. On white, the grey #767676 reaches
        // about 4.54 and passes, while #777777 gets about 4.48 and fails.
        EXPECT_GE(
            contrast(QColor::fromString(text["value"]["color"].toString()), QColor::fromString(groundColor)),
            4.5);
    }
    // Dates and types in lists are written in this colour on white.
    EXPECT_GE(
        contrast(QColor::fromString(edition.record("sub_header_background", "color")["value"].toString()),
                 Qt::white),
        4.5);
}

TEST_P(EditionAssets, TheAtlasNamesDistinctRegionsInsideItsPicture)
{
    const Edition edition(GetParam());
    ASSERT_FALSE(edition.atlas.isNull());
    const QRect picture = edition.atlas.rect();
    QSet<QString> names;
    for (qsizetype i = 0; i < edition.regions.size(); ++i) {
        const Region& region = edition.regions[i];
        SCOPED_TRACE(region.name.toStdString());
        EXPECT_FALSE(region.name.isEmpty());
        EXPECT_FALSE(names.contains(region.name)) << "named twice";
        names << region.name;
        // Fatal, like the next check, because the comparisons below need a real part of the
        // picture.
        ASSERT_FALSE(region.rect.isEmpty());
        ASSERT_TRUE(picture.contains(region.rect));
        // Comparing with earlier regions only takes each pair once. Neighbours may touch: a region
        // at x 0 with a width of 32 ends at pixel 31, so one that starts at x 32 does not
        // intersect it.
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_FALSE(region.rect.intersects(edition.regions[j].rect))
                << "overlaps " << edition.regions[j].name.toStdString();

        // A texture that shows nothing is a drawing that failed.
        const QImage pixels = edition.atlas.copy(region.rect);
        bool drawn = false;
        // `drawn` stands in both loop conditions, so the search ends at the first pixel that is
        // not fully transparent.
        for (int y = 0; y < pixels.height() && !drawn; ++y)
            for (int x = 0; x < pixels.width() && !drawn; ++x)
                drawn = qAlpha(pixels.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn);
    }
}

// Scans only the app's `src` folder. A new snake-case literal there that is no resource fails this
// test until it joins `NOT_RESOURCES`; a real key has to be added to both editions.
TEST_P(EditionAssets, TheEditionHoldsEveryKeyAndTextureThatTheAppNames)
{
    const Edition edition(GetParam());
    EXPECT_THAT(missingIn(edition, namedKeysInFolder(QDir(KESTROVA_SOURCE_FOLDER).filePath("src"))),
                testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionAssets, testing::ValuesIn(EDITIONS),
                         [](const testing::TestParamInfo<QString>& info) {
                             // GoogleTest allows only letters, digits and underscores in this
                             // name, so an edition with a hyphen in its name would need converting
                             // here.
                             return info.param.toStdString();
                         });

TEST(NamedKeys, LiteralsThatLookLikeKeysAreFoundAndCommentsAreSkipped)
{
    const QString source = R"cpp(
        // "in_a_comment" is no use of a key
        /* nor "in_a_block"
           "across_lines" */
        auto dialog = AlertDialog::create("dialog_title_update", "dialog_description_update");
        setIcon("search-icon"); setStyle("defaultButton"); trace("i-default");
        auto page = QString("welcome_") + n; auto quote = "say \"no_key\" here";
        auto raw = R"(alert_title_x)"; char c = '"'; int million = 1'000'000;
        Text { text: Resource.string('form_label_email') }
        auto last = "dialog_button_ok";
    )cpp";

    QStringList found;
    for (const NamedKey& key : namedKeys(source, "fixture.cpp"))
        found << QString("%1 %2").arg(key.line).arg(key.name);
    // Absent are "defaultButton" (no underscore), "i-default" (neither a skin nor an icon) and the
    // sentence with the escaped quotes (it holds spaces). The finds after '"' and 1'000'000 show
    // that those quotes do not throw the scanner off.
    EXPECT_THAT(found, testing::ElementsAre("5 dialog_title_update", "5 dialog_description_update",
                                            "6 search-icon", "7 welcome_", "8 alert_title_x",
                                            "9 form_label_email", "10 dialog_button_ok"));
}

TEST(NamedKeys, AKeyThatAnEditionLacksIsReported)
{
    const Edition edition("kestrova");
    // The path only labels the finds; `namedKeys` does not open it. The two missing names stand on
    // the second line of the text, hence the 2 in both reports.
    const QList<NamedKey> keys = namedKeys(R"("dialog_button_ok" "welcome_" "dialog_spinner" "search-icon"
                                              "dialog_button_nowhere" "nowhere_" "default_data")",
                                           QDir(KESTROVA_SOURCE_FOLDER).filePath("src/fixture.qml"));
    // "default_data" does not appear because `NOT_RESOURCES` excuses it, although the edition is
    // not asked for it. The path comes out relative to the source folder.
    EXPECT_THAT(missingIn(edition, keys), testing::ElementsAre("src/fixture.qml:2 dialog_button_nowhere",
                                                               "src/fixture.qml:2 nowhere_"));
}
