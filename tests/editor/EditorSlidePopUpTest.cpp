#include "ui/editor/EditorSlidePopUp.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Units.h"
#include "menus/SignedInStage.h"
#include "support/Test.h"
#include "ui/popups/AFullScreenPopUp.h"
#include "ui/webview/WebView.h"
#include "webview/EngineStart.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>

namespace {

/// The slides of the sample pitch whose page takes typing, and the values of their in-page placeholders
/// as the editor holds them: the wind speed filled in, the rest not yet.
struct Pitch
{
    QList<SlideModel> slides;
    QList<ReplacementModel> replacements;
};

Pitch pitch()
{
    Pitch made;
    const ContentPtr content = Content::withId("pres_pitch");
    const PresentationModel* model = content ? content->dataAs<PresentationModel>() : nullptr;
    EXPECT_TRUE(model) << "The sample library has no pitch";
    if (!model)
        return made;
    for (const SlideModel& slide : model->slides)
        if (slide.hasV2Placeholders())
            made.slides.append(slide);
    for (const QString name :
         {"replacev2_site_city", "replacev2_site_wind", "replacev2_site_yield", "replacev2_today_kwh"}) {
        ReplacementModel value;
        value.placeholder = name;
        if (name == QString("replacev2_site_wind"))
            value.value = "7";
        value.presentationId = "custom";
        made.replacements.append(value);
    }
    return made;
}

std::optional<QString> valueOf(const QList<ReplacementModel>& values, const QString& placeholder)
{
    for (const ReplacementModel& value : values)
        if (value.placeholder == placeholder)
            return value.value;
    return std::nullopt;
}

/// The preview on a signed-in device, driven as its user does: clicks into the page, keys, the tool bar's
/// buttons.
class Preview
{
public:
    explicit Preview(const QString& device)
        : stage(device)
    {
        allowSoftwareDrawing();
    }

    ~Preview()
    {
        if (AFullScreenPopUp* viewer = AFullScreenPopUp::currentInstance())
            viewer->close();
    }

    EditorSlidePopUp* open(const Pitch& shown, int index)
    {
        preview = EditorSlidePopUp::show(shown.replacements, shown.slides, index);
        stage.settle();
        if (!preview || !preview->webView()) {
            ADD_FAILURE() << "The preview made no page";
            return nullptr;
        }
        QObject::connect(preview->webView(), &WebView::webviewComplete, preview, [this] { ++loads; });
        EXPECT_TRUE(waitForLoad(0));
        return preview;
    }

    [[nodiscard]] bool waitForLoad(int before)
    {
        return stage.advanceUntil([&] { return !preview || loads > before; }) && preview;
    }

    /// What the page's script gives for `expression`, through the page bridge.
    std::optional<QString> probe(const QString& expression)
    {
        if (!preview || !preview->webView())
            return std::nullopt;
        std::optional<QString> answer;
        QObject context;
        QObject::connect(preview->webView(), &WebView::jsCallback, &context,
                         [&](const QString& method, const std::optional<QString>& parameter) {
                             if (method == "probe")
                                 answer = parameter.value_or(QString());
                         });
        // The answer is encoded twice: Android's web view decodes it once on its way.
        preview->webView()->callJs("(function () { location.href = 'zhk:probe:' + encodeURIComponent("
                                   "encodeURIComponent(String("
                                   + expression + "))); })");
        if (!stage.advanceUntil([&] { return answer.has_value(); }))
            return std::nullopt;
        QString text = QUrl::fromPercentEncoding(answer->toUtf8());
        return Environment::isAndroid() ? text : QUrl::fromPercentEncoding(text.toUtf8());
    }

    /// The text that the placeholder's field shows in the page.
    std::optional<QString> fieldText(const QString& field)
    {
        return probe("document.querySelector('[data-field=" + field + "]').textContent");
    }

    /// Clicks into the placeholder's field in the page, selects what it holds and types `text` key by key.
    void typeInto(const QString& field, const QString& text)
    {
        // Once the tool bar has gone and the live page shows again.
        EXPECT_TRUE(stage.advanceUntil([&] { return !preview->webView()->showsSnapshot(); }));
        const std::optional<QString> box = probe("JSON.stringify(document.querySelector('[data-field=" + field
                                                 + "]').getBoundingClientRect())");
        ASSERT_TRUE(box);
        const QJsonObject rect = QJsonDocument::fromJson(box->toUtf8()).object();
        const QPointF centre(rect["x"].toDouble() + rect["width"].toDouble() / 2,
                             rect["y"].toDouble() + rect["height"].toDouble() / 2);
        stage.app.scene().click(preview->webView()->mapToScene(centre).toPoint());
        EXPECT_TRUE(stage.advanceUntil(
            [&] { return probe("document.activeElement.getAttribute('data-field')") == field; }));
        stage.app.scene().key(Qt::Key_A, Qt::ControlModifier);
        stage.app.scene().type(text);
    }

    /// Calls the tool bar in with Escape, and presses one of its buttons.
    void press(WebViewPopUpHeader::Button button)
    {
        if (!preview->menuVisible())
            stage.app.scene().key(Qt::Key_Escape);
        stage.app.advance(AWebViewPopUp::SHOW_DELAY + AWebViewPopUp::SHOW_DURATION + 100ms);
        QQuickItem* shown = preview->slideHeader()->buttonInstance(button);
        ASSERT_TRUE(shown && shown->isVisible()) << "No button " << button;
        stage.app.scene().click(shown);
        stage.settle();
    }

    SignedInStage stage;
    QPointer<EditorSlidePopUp> preview;
    int loads = 0;
};

class TypedValues : public testing::TestWithParam<QString>
{
};

} // namespace

TEST_P(TypedValues, ReachTheWorkingCopiesAsTypedSurviveASlideChangeAndGoBackOnSave)
{
    Preview shown(GetParam());
    const Pitch given = pitch();
    ASSERT_EQ(given.slides.size(), 2);
    EditorSlidePopUp* preview = shown.open(given, 0);
    ASSERT_TRUE(preview);
    QSignalSpy saved(preview, &EditorSlidePopUp::save);

    // The first slide, in editing mode: the value filled in stands in its field, the others as the slide
    // writes them.
    EditorSlidePopUpHeader* bar = preview->slideHeader();
    EXPECT_EQ(bar->shownTitle(), "1 / 2");
    EXPECT_FALSE(bar->buttons() & WebViewPopUpHeader::Back);
    EXPECT_TRUE(bar->buttons() & WebViewPopUpHeader::Forward);
    EXPECT_TRUE(bar->buttons() & WebViewPopUpHeader::Save);
    EXPECT_EQ(bar->closeUpIcon(), "popup_icon_discard_up");
    EXPECT_EQ(shown.probe("jsSetIsEditing"), "1");
    EXPECT_EQ(shown.fieldText("site_wind"), "7");
    EXPECT_EQ(shown.fieldText("site_city"), "replacev2_site_city");

    // Umlauts and a semicolon, typed into the page.
    const QString city = "Müller; Zürich";
    shown.typeInto("site_city", city);
    ASSERT_TRUE(shown.stage.advanceUntil([&] {
        return preview->editedReplacements().value("replacev2_site_city") == std::optional(city);
    })) << preview->editedReplacements().value("replacev2_site_city").value_or("(none)").toStdString();

    // A step forward keeps the value in the copies and builds the next slide with it; the editor's list
    // has not changed.
    const QString firstPage = preview->pageUrl().value_or(QUrl()).toLocalFile();
    shown.press(WebViewPopUpHeader::Forward);
    ASSERT_TRUE(shown.waitForLoad(1));
    EXPECT_FALSE(QFileInfo::exists(firstPage));
    EXPECT_EQ(bar->shownTitle(), "2 / 2");
    EXPECT_TRUE(bar->buttons() & WebViewPopUpHeader::Back);
    EXPECT_FALSE(bar->buttons() & WebViewPopUpHeader::Forward);
    EXPECT_EQ(valueOf(preview->workingCopies(), "replacev2_site_city"), city);
    EXPECT_EQ(valueOf(preview->replacements(), "replacev2_site_city"), std::nullopt);
    EXPECT_FALSE(preview->menuVisible());

    // Keys typed into the page built after the step reach it as they do on the first page.
    const QString today = "Über 4200; geschätzt";
    shown.typeInto("today_kwh", today);
    ASSERT_TRUE(shown.stage.advanceUntil([&] {
        return preview->editedReplacements().value("replacev2_today_kwh") == std::optional(today);
    })) << preview->editedReplacements().value("replacev2_today_kwh").value_or("(none)").toStdString();

    // Back again: the page shows what was typed on the first slide, and takes keys once more.
    shown.press(WebViewPopUpHeader::Back);
    ASSERT_TRUE(shown.waitForLoad(2));
    EXPECT_EQ(shown.fieldText("site_city"), city);
    EXPECT_EQ(valueOf(preview->workingCopies(), "replacev2_today_kwh"), today);
    const QString street = "Zürich; Müllerstraße 4";
    shown.typeInto("site_city", street);
    ASSERT_TRUE(shown.stage.advanceUntil([&] {
        return preview->editedReplacements().value("replacev2_site_city") == std::optional(street);
    })) << preview->editedReplacements().value("replacev2_site_city").value_or("(none)").toStdString();

    shown.press(WebViewPopUpHeader::Save);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).at(0).value<SlideModel>().html, given.slides.at(0).html);
    const auto kept = saved.at(0).at(1).value<QList<ReplacementModel>>();
    ASSERT_EQ(kept.size(), given.replacements.size());
    EXPECT_EQ(valueOf(kept, "replacev2_site_city"), street);
    EXPECT_EQ(valueOf(kept, "replacev2_today_kwh"), today);
    EXPECT_EQ(valueOf(kept, "replacev2_site_wind"), "7");
    EXPECT_EQ(valueOf(kept, "replacev2_site_yield"), std::nullopt);
    for (qsizetype i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept.at(i).placeholder, given.replacements.at(i).placeholder) << i;
    shown.stage.settle();
    EXPECT_FALSE(shown.preview);
}

INSTANTIATE_TEST_SUITE_P(OnEveryProfileThatSaves, TypedValues,
                         testing::Values("desktop", "android-tablet", "ios-tablet"),
                         [](const testing::TestParamInfo<QString>& info) {
                             return QString(info.param).remove('-').toStdString();
                         });

TEST(SlidePreview, DiscardedValuesNeverReachTheEditorAndThePageGoesWithThePreview)
{
    Preview shown("android-tablet");
    EditorSlidePopUp* preview = shown.open(pitch(), 1);
    ASSERT_TRUE(preview);
    QSignalSpy saved(preview, &EditorSlidePopUp::save);
    EXPECT_EQ(preview->slideHeader()->shownTitle(), "2 / 2");
    const QString page = preview->pageUrl().value_or(QUrl()).toLocalFile();
    ASSERT_TRUE(QFileInfo::exists(page));

    shown.typeInto("today_kwh", "99");
    ASSERT_TRUE(shown.stage.advanceUntil([&] {
        return preview->editedReplacements().value("replacev2_today_kwh") == std::optional<QString>("99");
    }));
    // A screen reader names the button for what it does to the typed values.
    EXPECT_EQ(preview->slideHeader()->accessibleName(WebViewPopUpHeader::Close), "Discard changes");
    shown.press(WebViewPopUpHeader::Close);
    EXPECT_FALSE(shown.preview);
    EXPECT_EQ(saved.size(), 0);
    EXPECT_TRUE(shown.stage.advanceUntil([&] { return !QFileInfo::exists(page); }));
}

TEST(SlidePreview, ASlideWhosePageIsNotDownloadedClosesThePreviewWithThePendingContentAlert)
{
    Preview shown("desktop");
    Pitch missing = pitch();
    ASSERT_FALSE(missing.slides.isEmpty());
    missing.slides[0].html = "slide_that_was_never_downloaded";
    QPointer<EditorSlidePopUp> preview = EditorSlidePopUp::show(missing.replacements, missing.slides, 0);
    EXPECT_TRUE(shown.stage.advanceUntil([&] { return !preview; }));
    EXPECT_THAT(shown.stage.userInterface.calls,
                testing::Contains("alert dialog_title_pending_content / dialog_description_pending_content"));
}

TEST(SlidePreview, ReadsAPageValueAsPlaceholderAndEverythingAfterTheFirstSemicolon)
{
    struct Case
    {
        QString parameter;
        bool encoded;
        std::optional<QString> placeholder;
        std::optional<QString> value;
    };
    const QList<Case> cases{
        {"replacev2_city;Bern", true, "replacev2_city", "Bern"},
        {"replacev2_name;M%C3%BCller", true, "replacev2_name", "Müller"},
        {"replacev2_name;M%C3%BCller", false, "replacev2_name", "M%C3%BCller"},
        // A semicolon in the value stays in it, encoded or as it came.
        {"a;b;c", false, "a", "b;c"},
        {"a;b%3Bc", true, "a", "b;c"},
        {"replacev2_share;50%25", true, "replacev2_share", "50%"},
        {"replacev2_share;50%", false, "replacev2_share", "50%"},
        {"replacev2_city;", true, "replacev2_city", ""},
        // Nothing to store: no separator, no name, no parameter, or a value that does not decode.
        {"abc", true, std::nullopt, std::nullopt},
        {";Bern", true, std::nullopt, std::nullopt},
        {"null", true, std::nullopt, std::nullopt},
        {"replacev2_share;50%", true, std::nullopt, std::nullopt},
        {"replacev2_name;M%C3", true, std::nullopt, std::nullopt},
        {"replacev2_name;%ZZ", true, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = EditorSlidePopUp::readPageValue(c.parameter, c.encoded);
        EXPECT_EQ(read.has_value(), c.placeholder.has_value()) << c.parameter.toStdString();
        if (read && c.placeholder) {
            EXPECT_EQ(read->placeholder, *c.placeholder) << c.parameter.toStdString();
            EXPECT_EQ(read->value, *c.value) << c.parameter.toStdString();
        }
    }
}

class PreviewLooks : public testing::TestWithParam<QString>
{
};

TEST_P(PreviewLooks, ShowTheSlideInEditingModeAndTheToolBarOverIt)
{
    Preview shown(GetParam());
    EditorSlidePopUp* preview = shown.open(pitch(), 0);
    ASSERT_TRUE(preview);
    shown.stage.app.advance(1s);
    shown.stage.app.scene().keepScreenshot("editor-preview-" + GetParam());

    shown.stage.app.scene().key(Qt::Key_Escape);
    shown.stage.app.advance(AWebViewPopUp::SHOW_DELAY + AWebViewPopUp::SHOW_DURATION + 100ms);
    EditorSlidePopUpHeader* bar = preview->slideHeader();
    EXPECT_EQ(bar->y(), 0);
    // Phones have no save button: there the preview only discards.
    EXPECT_EQ(bool(bar->buttons() & WebViewPopUpHeader::Save), !Environment::isPhone());
    EXPECT_LE(bar->height(), preview->height() / 4);
    shown.stage.app.scene().keepScreenshot("editor-preview-bar-" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(OnADesktopATabletAndAPhone, PreviewLooks,
                         testing::Values("desktop", "android-tablet", "ios-phone"),
                         [](const testing::TestParamInfo<QString>& info) {
                             return QString(info.param).remove('-').toStdString();
                         });
