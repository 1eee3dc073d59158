/*
 * Drives single controls on a simulated device and checks what a user would see or trigger. A test
 * builds an AppStage, puts the control on its scene by hand or from QML, and calls settle() so
 * that polishing and loading have happened before sizes are read. Time passes through advance(),
 * so timed removal can be checked to the second without waiting. The viewport handling is switched
 * through static calls and outlasts a stage, so the test that turns it on also turns it off.
 */
#include "core/ProgressWatcher.h"
#include "core/Units.h"
#include "support/Test.h"
#include "ui/AppStage.h"
#include "ui/controls/Avatar.h"
#include "ui/controls/FormToolTip.h"
#include "ui/controls/LoadingIndicator.h"
#include "ui/controls/RichText.h"
#include "ui/controls/ToolTip.h"
#include "ui/controls/ViewPortShift.h"
#include "ui/kit/Callout.h"
#include "ui/kit/Stage.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QThreadPool>

namespace {

// The scene's root becomes the parent, so the item goes with the scene and no test deletes it.
QQuickItem* addOrigin(AppStage& app)
{
    auto* origin = new QQuickItem(app.scene().root());
    origin->setPosition({100, 100});
    origin->setSize({80, 40});
    return origin;
}

// Encodes in memory, so the avatar gets real file bytes to decode without a file on disk. The
// returned byte array shares or copies the buffer's data and stays valid after the buffer is gone.
QByteArray png(QColor colour, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

TEST(RichText, TranslatesPixelSizesAndShortColoursAndLeavesPlainTextPlain)
{
    // Short colours are filled with zeros on the left to six digits: #ff becomes #0000ff, a blue,
    // and #0 becomes #000000. The flag tells markup from plain text; the last case holds a < and
    // an & and still counts as plain.
    const struct
    {
        QString text;
        RichText shown;
    } cases[] = {
        {"<font size=\"12\" color=\"#ff\">Hi</font>",
         {"<font color=\"#0000ff\" style=\"font-size:12px\">Hi</font>", true}},
        {"<b>Bold</b> <font color='#0'>dark</font>",
         {"<b>Bold</b> <font color=\"#000000\">dark</font>", true}},
        {"<span style=\"color:#ff0000\">red</span>", {"<span style=\"color:#ff0000\">red</span>", true}},
        {"Files < 5 MB & more", {"Files < 5 MB & more", false}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(RichText::fromText(test.text), test.shown) << test.text.toStdString();
}

TEST(ToolTip, KeepsItsWidthForAShortTextAndGrowsInHeightForALongOne)
{
    AppStage app("android-tablet");
    // QPointer turns null when the callout is deleted, so the assertion below also catches one
    // that was removed at once.
    const QPointer<Callout> callout = ToolTip::show("trash_button_tooltip", addOrigin(app));
    ASSERT_TRUE(callout);
    app.settle();
    auto* tip = qobject_cast<ToolTip*>(callout->content());
    EXPECT_EQ(tip->text(), "Drag slides here to remove them.");
    // The text column plus the padding on both sides: 320 + 2 * 35 = 390, the same width the long
    // text is held to further down.
    EXPECT_EQ(tip->width(), dip(320) + 2 * dip(35));
    const qreal shortHeight = tip->height();

    tip->setText(QString("Drag slides here to remove them. ").repeated(6));
    app.settle();
    EXPECT_EQ(tip->width(), dip(390));
    // With a short height of t + 2p, where p is dip(35), the bound is 2t + 2p: more than two short
    // texts high, with the padding counted once.
    EXPECT_GT(tip->height(), 2 * shortHeight - 2 * dip(35));
}

TEST(FormToolTip, RemovesItselfTwoSecondsAfterShowingUnlessClosedBefore)
{
    AppStage app;
    QQuickItem* origin = addOrigin(app);
    const QPointer<FormToolTip> first = FormToolTip::create("form_error_invalid_email", origin);
    ASSERT_TRUE(first);
    app.settle();
    EXPECT_EQ(first->text(), "Please enter a valid e-mail address.");
    // The second tip starts one second after the first. After the next advance the first has had
    // its full time and the second is still one second short of it, which shows that each runs on
    // a time of its own.
    app.advance(1s);
    const QPointer<FormToolTip> second = FormToolTip::create("form_error_missing_email", origin);
    app.settle();
    app.advance(FormToolTip::SHOWN_FOR - 1s);
    EXPECT_TRUE(first.isNull()) << "two seconds after it showed";
    EXPECT_TRUE(second);
    app.advance(1s);
    EXPECT_TRUE(second.isNull());

    const QPointer<FormToolTip> closedEarly = FormToolTip::create("form_error_invalid_email", origin);
    app.settle();
    // The clock then passes the moment of the timed removal, which must cope with a tip that has
    // already gone.
    closedEarly->callout()->close();
    app.advance(FormToolTip::SHOWN_FOR);
    EXPECT_TRUE(closedEarly.isNull());
}

class LoadingIndicatorOn : public testing::TestWithParam<std::pair<const char*, const char*>>
{
};

// Each pair is a device and the text expected at 40 %; the phone has no room for the prefix in its
// expected text.
INSTANTIATE_TEST_SUITE_P(Devices, LoadingIndicatorOn,
                         testing::Values(std::pair{"android-tablet", "Loading 40 %"},
                                         std::pair{"android-phone", "40 %"}));

TEST_P(LoadingIndicatorOn, ShowsTheProgressWithThePrefixOffPhonesAndAnnouncesCancel)
{
    const auto [device, at40] = GetParam();
    {
        AppStage app(device);
        auto* indicator = app.scene().add(new LoadingIndicator);
        app.settle();
        EXPECT_EQ(indicator->progressText(), "0 %") << device;
        // Nothing of this phase is done yet, 0 of 1, and still 40 % is shown: the phases before it
        // count towards the whole. The indicator has to exist before this call to hear of it.
        ProgressWatcher::setProgress(ProgressWatcher::Phase::ParseResources, 0, 1);
        EXPECT_EQ(indicator->progressText(), at40) << device;

        indicator->setIsOffline(true);
        EXPECT_EQ(indicator->spinnerTint(), QColor(Qt::white)) << "at once";
        EXPECT_EQ(indicator->progressText(), at40) << "the prefix changes with the next progress";

        QSignalSpy cancel(indicator, &LoadingIndicator::cancel);
        // The button is found by its object name, so renaming it in the control breaks this test.
        app.scene().click(indicator->findChild<QQuickItem*>("cancelButton"));
        EXPECT_EQ(cancel.count(), 1) << device;
    }
}

TEST(Avatar, ShowsOnlyTheLastPictureStretchedAndCutToTheMask)
{
    AppStage app;
    auto* avatar = app.scene().add(new Avatar);
    // The pictures decode beside the event loop; their results come back through it.
    const auto decodeAll = [&app] {
        // The first settle lets work that waits for the event loop reach the pool, waitForDone()
        // blocks until the pool is idle, and the second settle delivers the results queued for
        // this thread. Without the last one the avatar would still be empty.
        app.settle();
        QThreadPool::globalInstance()->waitForDone();
        app.settle();
    };
    QSignalSpy shown(avatar, &Avatar::pictureChanged);
    // Both loads are asked for before the event loop runs again, so the second overtakes the first
    // and a single pictureChanged is expected.
    avatar->loadBytes(png(Qt::red, {40, 20}));
    avatar->loadBytes(png(Qt::blue, {20, 40}));
    EXPECT_FALSE(avatar->hasPicture()) << "never decoded in the call itself";
    decodeAll();
    ASSERT_TRUE(avatar->hasPicture());
    EXPECT_EQ(shown.count(), 1) << "the overtaken picture never shows";
    avatar->loadBytes("no picture");
    decodeAll();
    EXPECT_TRUE(avatar->hasPicture()) << "a file that is no picture leaves the one shown";

    // A decode still under way when the avatar goes delivers to no one.
    auto* dropped = app.scene().add(new Avatar);
    // The large picture keeps the decoder busy for longer, which makes it likely that the avatar
    // is deleted in the middle of it.
    dropped->loadBytes(png(Qt::green, {2000, 2000}));
    app.settle();
    delete dropped;
    decodeAll();
    // This is the blue picture of 20 by 40, stretched to a square. Its middle pixel is blue
    // without red, so nothing of the red one was mixed in.
    const QImage& picture = avatar->picture();
    EXPECT_EQ(picture.size(), QSize(180, 180)) << "the mask's size, whatever the picture's";
    const QRgb middle = picture.pixel(90, 90);
    EXPECT_EQ(qBlue(middle), 255);
    EXPECT_EQ(qRed(middle), 0);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "cut to the round mask";
}

TEST(FixedTextInput, KeepsTheFocusedFieldInSightAndMovesBackAfterTheLastOne)
{
    AppStage app("android-phone");
    ViewPortShift::setHandleViewPort(true);
    // A focused field is brought up to 128 from the top: the one at 500 moves the stage by 128 -
    // 500 = -372, the one at 600 by -472. The one at 100 would give +28, which is held at 0.
    ViewPortShift::setViewPortOffset(128);
    auto* form = app.scene().load(R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Controls
Stage {
    FixedTextInput { objectName: "high"; y: 100; width: 200 }
    FixedTextInput { objectName: "low"; y: 500; width: 200 }
    FixedTextInput { objectName: "lower"; y: 600; width: 200 }
}
)");
    ASSERT_TRUE(form);
    auto* stage = qobject_cast<Stage*>(form);
    app.scene().click(app.scene().find("low"));
    EXPECT_EQ(stage->y(), -372);
    app.scene().click(QuickScene::pointIn(app.scene().find("lower")));
    EXPECT_EQ(stage->y(), -472) << "straight from field to field";
    app.scene().find("high")->forceActiveFocus();
    EXPECT_EQ(stage->y(), 0) << "never moves down";
    app.scene().find("low")->forceActiveFocus();
    // Losing the focus only starts the delay. Half of it leaves the stage where it is; one and a
    // half in total have put it back.
    app.scene().find("low")->setFocus(false);
    app.advance(ViewPortShift::RESET_DELAY / 2);
    EXPECT_EQ(stage->y(), -372);
    app.advance(ViewPortShift::RESET_DELAY);
    EXPECT_EQ(stage->y(), 0);

    app.scene().find("lower")->forceActiveFocus();
    delete app.scene().find("lower");
    EXPECT_EQ(stage->y(), 0) << "a focused field that goes puts the stage back at once";
    // The switch is static, so left on it would move the stages of later tests in the same
    // process.
    ViewPortShift::setHandleViewPort(false);
}

TEST(Button, TakesThePressedAndSelectedFormatsWholeNotOnlyTheirColour)
{
    AppStage app;
    auto* form = app.scene().load(R"(
import QtQuick
import Kestrova.Kit
Stage {
    ToggleButton { objectName: "entry"; styleName: "headerMenuButton"; text: "Library"; width: 200 }
    ToggleButton { objectName: "link"; styleName: "linkButton"; checkable: false; text: "Back"; y: 200 }
}
)");
    ASSERT_TRUE(form);
    app.settle();
    QQuickItem* entry = app.scene().find("entry");
    EXPECT_FALSE(entry->property("font").value<QFont>().bold());
    // Properties are set by name because the controls come from QML and are known here only as
    // QQuickItem.
    entry->setProperty("checked", true);
    EXPECT_TRUE(entry->property("font").value<QFont>().bold()) << "a selected entry turns bold";

    QQuickItem* link = app.scene().find("link");
    EXPECT_FALSE(link->property("font").value<QFont>().underline());
    link->setProperty("down", true);
    EXPECT_TRUE(link->property("font").value<QFont>().underline()) << "a pressed link is underlined";
    // Writing an empty QVariant resets a resettable property and otherwise sets the type's
    // default; either way the link is no longer down.
    link->setProperty("down", QVariant());
    EXPECT_FALSE(link->property("font").value<QFont>().underline());

    // A short link takes clicks and touches across its whole touch width, beside its text too.
    ASSERT_LT(link->width(), dip(128));
    // The signal is named as a string, since no C++ class of the button is at hand for a member
    // pointer.
    QSignalSpy clicked(link, SIGNAL(clicked()));
    // The touch area is centred on the link and reaches (dip(128) - width) / 2 past its text. With
    // a dip(128) of 128 and a width of 60 that is 34: the first click lands at 92, two inside the
    // edge at 94, and the second at 98, four outside. These margins also absorb the rounding of
    // toPoint().
    const QPointF beside =
        link->mapToScene({link->width() + (dip(128) - link->width()) / 2 - 2, link->height() / 2});
    app.scene().click(beside.toPoint());
    EXPECT_EQ(clicked.count(), 1);
    app.scene().click(beside.toPoint() + QPoint(6, 0));
    EXPECT_EQ(clicked.count(), 1) << "but no further";
}

TEST(IconButton, IsTheLooksSizeWithItsIconAtTheStartAndFramesItselfOnlyForTheKeyboard)
{
    AppStage app;
    auto* form = app.scene().load(R"(
import QtQuick
import Kestrova.Kit
Stage {
    IconButton {
        objectName: "star"
        styleName: "iconOnlyToggleButton"
        icon.source: checked ? "image://theme/content_list_favorite_marker_up_pos"
                             : "image://theme/content_list_favorite_marker_up_neg"
        text: "Favourite"
    }
    IconButton { objectName: "close"; styleName: "iconOnlyButton"; x: 200; text: "Close" }
}
)");
    ASSERT_TRUE(form);
    app.settle();
    QQuickItem* star = app.scene().find("star");
    // The QML gives the button no size, so both measures have to come from the look.
    EXPECT_EQ(star->width(), dip(96));
    EXPECT_EQ(star->height(), dip(96));
    const auto* icon = star->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(icon);
    // paintedWidth stays 0 until a picture is there, so this fails when the theme has no image for
    // the source.
    EXPECT_GT(icon->property("paintedWidth").toDouble(), 0) << "the icon loaded";
    EXPECT_EQ(icon->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));

    // The toggle look selects it at a tap, and the icon follows; the plain one stays as it is.
    app.scene().click(star);
    // The source in the QML is bound to checked, so the picture below changes without being set
    // again.
    EXPECT_TRUE(star->property("checked").toBool());
    EXPECT_EQ(icon->property("source").toUrl().toString(),
              "image://theme/content_list_favorite_marker_up_pos");
    QQuickItem* close = app.scene().find("close");
    app.scene().click(close);
    EXPECT_FALSE(close->property("checked").toBool());

    const auto* frame = star->property("background").value<QQuickItem*>();
    ASSERT_TRUE(frame);
    star->forceActiveFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(frame->isVisible()) << "the focus of a click shows no frame";
    // The focus goes to the other button first. The star already holds it from the mouse, and only
    // a fresh arrival by Tab can make the frame show.
    close->forceActiveFocus(Qt::TabFocusReason);
    star->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(frame->isVisible()) << "the keyboard's focus shows";
    // border is an object of its own within the rectangle, so it is read as a QObject before its
    // width.
    EXPECT_GE(frame->property("border").value<QObject*>()->property("width").toDouble(), 2);
}
