/*
 * Shows the app's dialogs, controls and callouts with the real theme in each pairing of device and
 * edition, and checks that texts fit and pictures have loaded. QML from the tests is put on the
 * stage by make(); dialogs and tips come from their own create and show functions. Each test then
 * moves the clock past the fades, runs the two checks over the item tree and keeps a screenshot.
 * The checks read properties by name, so they work on any item without knowing its class.
 */
#include "core/Resource.h"
#include "quicksupport/Surroundings.h"
#include "support/Test.h"
#include "ui/AppStage.h"
#include "ui/TestRenderer.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/controls/FormToolTip.h"
#include "ui/controls/ToolTip.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"
#include "ui/dialogs/PromptDialog.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <algorithm>

namespace {

/// Every text within `frame` shows whole: none runs past the frame or out of its own box, and none is a
/// resource key.
void expectTextsWhole(const QQuickItem* root, const QRectF& frame, const QString& where)
{
    // findChildren() follows object ownership and leaves out the root itself. Items that hang
    // below root only visually are not visited.
    for (const QQuickItem* item : root->findChildren<QQuickItem*>()) {
        const QVariant text = item->property("text");
        // contentWidth marks the items that draw text themselves. A button has a text property too
        // but no contentWidth, so its label is measured and the button is passed over.
        if (!item->isVisible() || item->opacity() == 0 || text.typeId() != QMetaType::QString
            || text.toString().isEmpty() || !item->property("contentWidth").isValid())
            continue;
        const QString shown = text.toString();
        // Resource keys are written with underscores, as form_error_invalid_email is, so an
        // underscore on screen means that a key was not resolved. Sample texts in these tests must
        // not contain one.
        EXPECT_FALSE(shown.contains('_')) << where.toStdString() << ": a raw key " << shown.toStdString();
        // The frame has to be given in the coordinates of root. Only its left and right edges are
        // compared, so content that scrolls on below it still passes; the half pixel allows for
        // rounding.
        const QRectF rect = item->mapRectToItem(root, item->boundingRect());
        EXPECT_GE(rect.left(), frame.left() - 0.5) << where.toStdString() << ": " << shown.toStdString();
        EXPECT_LE(rect.right(), frame.right() + 0.5) << where.toStdString() << ": " << shown.toStdString();
        EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 0.5)
            << where.toStdString() << ": clipped " << shown.toStdString();
        // 0 is no wrapping. Only a text that may wrap can grow in height, so only there is the
        // height compared.
        if (item->property("wrapMode").toInt() != 0) {
            EXPECT_LE(item->property("contentHeight").toDouble(), item->height() + 0.5)
                << where.toStdString() << ": cut short " << shown.toStdString();
        }
    }
}

/// The picture of every image under `root` came, and is not empty.
void expectPicturesShown(const QQuickItem* root, const QString& where)
{
    // The pictures load off the app thread, which a loaded machine can keep waiting.
    const auto loading = [root] {
        // The items are collected anew at each poll, since more of them may appear while pictures
        // load.
        const QList<QQuickItem*> items = root->findChildren<QQuickItem*>();
        // A status of 2 means loading for an image. Other items, such as a Loader, have a status
        // as well, so sourceSize is asked for to pick out images.
        return std::ranges::any_of(items, [](const QQuickItem* item) {
            return item->isVisible() && item->property("status").toInt() == 2
                   && item->property("sourceSize").isValid();
        });
    };
    // The check below names any picture that never came.
    (void)waitUntil([&] { return !loading(); }, 10s);
    for (const QQuickItem* item : root->findChildren<QQuickItem*>()) {
        const QVariant source = item->property("source");
        const QVariant status = item->property("status");
        // Hidden images and those without a source are left out, as they have nothing to load.
        if (!item->isVisible() || !source.isValid() || !status.isValid() || source.toString().isEmpty()
            || !item->property("sourceSize").isValid())
            continue;
        // 1 is the ready state of an image; still loading and failed both end up here as a
        // mismatch that names the source.
        EXPECT_EQ(status.toInt(), 1) << where.toStdString() << ": " << source.toString().toStdString();
        const QSizeF size = item->property("sourceSize").toSizeF();
        EXPECT_GT(size.width() * size.height(), 0)
            << where.toStdString() << ": " << source.toString().toStdString();
    }
}

} // namespace

/// Each dialog and control of the app with the real theme, in both editions, on a desktop, a tablet and a
/// phone; KESTROVA_SCREENSHOTS keeps the pictures to look at.
class Looks : public testing::TestWithParam<Surroundings>
{
protected:
    // The parameter is a tuple with the device first and the edition second, in the order the
    // constructor of AppStage takes them.
    Looks()
        : app(std::get<0>(GetParam()), std::get<1>(GetParam()))
    {}

    /// The device and the edition, as the pictures' names end.
    static QString where() { return whereOf(GetParam()); }

    /// Builds `qml` on the stage, filling it unless `fill` is false.
    QQuickItem* make(const QByteArray& qml, bool fill = true)
    {
        QQmlComponent component(&app.scene().engine());
        component.setData(qml, {});
        // beginCreate() builds the objects but leaves the bindings for completeCreate(). The item
        // can thus get its parent and size first, and bindings such as parent.width / 2 start from
        // the real stage.
        auto* item = qobject_cast<QQuickItem*>(component.beginCreate(app.scene().engine().rootContext()));
        // An ASSERT cannot stand in a function that returns a value, so a failed creation is
        // reported here and handled by the null check below.
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item) {
            app.scene().add(item);
            if (fill)
                item->setSize(app.scene().root()->size());
        }
        component.completeCreate();
        return item;
    }

    AppStage app;
};

// One device and edition a process: the environment keeps the device class it found first.
INSTANTIATE_TEST_SUITE_P(EditionsAndDevices, Looks, everySurrounding(), nameOf);

TEST_P(Looks, EveryDialogShowsItsTextsWholeAndItsIcon)
{
    // The dialogs are kept as functions, so each is created only when its turn comes and the one
    // before it has closed.
    const std::vector<std::pair<QString, std::function<ADialog*()>>> dialogs{
        {"alert",
         [] {
             return AlertDialog::create("dialog_title_insufficient_space",
                                        "dialog_description_update_running");
         }},
        {"confirm",
         [] {
             return ConfirmDialog::create("dialog_title_delete_account", "dialog_description_delete_account");
         }},
        {"prompt",
         [] {
             auto* prompt = PromptDialog::create("dialog_title_verify_delete_user");
             // The name is put in place of {0} before the text is set, and as plain text it cannot
             // be read as markup.
             prompt->setDescription(
                 MessageDialog::resolve("dialog_description_verify_delete_user").replace("{0}", "anna.lind"),
                 Qt::PlainText);
             prompt->setIsPassword(true);
             return prompt;
         }},
        {"loading",
         [] { return LoadingIndicatorDialog::create("dialog_title_loading", "dialog_description_loading"); }},
    };
    for (const auto& [name, make] : dialogs) {
        // make is the function from the list here and hides the fixture's make().
        ADialog* dialog = make();
        dialog->show();
        app.settle();
        // A text with opacity 0 would be skipped by the check, so the fade has to be over; the 50
        // ms put the clock clearly past its end.
        app.advance(ADialog::CONTENT_FADE + 50ms);
        expectTextsWhole(dialog, dialog->box(), where() + ' ' + name);
        expectPicturesShown(dialog, where() + ' ' + name);
        app.scene().keepScreenshot(QString("dialog-%1-%2").arg(name, where()));
        // Closing and settling clears the stage, so that the next screenshot shows one dialog
        // only.
        dialog->close();
        app.settle();
    }
}

TEST_P(Looks, EveryControlShowsItsTextsWholeAndItsPictures)
{
    // Registered before the QML is made, so that the types are known when the sheet is compiled.
    registerTestTypes();
    RowModel choices(0);
    choices.setItems({"Newest first", "Oldest first", "By title, then by the date of change"});
    QQuickItem* sheet = make(R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Common

Flickable {
    id: sheet
    property var choices
    property color subHeaderBackground
    contentHeight: column.height + 48
    Column {
        id: column
        x: 24; y: 24; width: sheet.width - 48; spacing: 20
        PresentationSearch { width: parent.width }
        FixedTextInput { width: Math.min(parent.width, 420); placeholderText: "Recipient's e-mail" }
        LinkTextField {
            objectName: "link"
            width: Math.min(parent.width, 420)
            styleName: "defaultMediumText"
            text: 'I accept the <a href="terms">terms of use</a> and the <a href="privacy">privacy notice</a>.'
        }
        Row {
            spacing: 16
            ToggleButton { styleName: "defaultButton"; text: "Send"; checkable: false }
            ToggleButton { styleName: "linkButton"; text: "Forgot your password?" }
        }
        // The sub-header's buttons stand on its background.
        Rectangle {
            width: trash.width; height: trash.height
            color: sheet.subHeaderBackground
            DropButton { id: trash; styleName: "subHeaderMenuButton"; text: "Trash"; formats: ["slideIndividual"] }
        }
        Row {
            spacing: 24
            Check { text: "Keep me signed in"; checked: true }
            Radio { text: "Deutsch" }
        }
        PickerList { width: Math.min(parent.width, 420); model: ["Newest first", "Oldest first"] }
        ProgressBar { width: Math.min(parent.width, 420); value: 0.6 }
        VirtualList {
            width: Math.min(parent.width, 420); height: 200
            model: sheet.choices
            delegate: PickerListRenderer { width: ListView.view.width }
        }
        LoadingIndicator { objectName: "indicator" }
        Row {
            spacing: 16
            FillIn { width: (column.width - 16) / 2; height: 220 }
            FillIn { width: (column.width - 16) / 2; height: 220; useImage: false }
        }
        DropFillIn { width: parent.width; height: 200 }
    }
}
)");
    ASSERT_TRUE(sheet);
    // make() takes no initial properties, so the sheet starts without a model and a background.
    // Both are set before the drawing pass that fills the list.
    sheet->setProperty("choices", QVariant::fromValue(&choices));
    sheet->setProperty("subHeaderBackground", QColor::fromRgb(Resource::color("sub_header_background")));
    app.advance(100ms);
    // The sheet is a Flickable whose content can be taller than the stage, hence the very tall
    // frame. Its width still holds each text within the sheet.
    expectTextsWhole(sheet, QRectF(0, 0, sheet->width(), 1e6), where());
    expectPicturesShown(sheet, where());
    app.scene().keepScreenshot("controls-" + where());
    // The lower half, where the sheet scrolls on smaller stages.
    sheet->setProperty("contentY",
                       std::max(0.0, sheet->property("contentHeight").toDouble() - sheet->height()));
    // The offset is the content's height less the sheet's, so 1500 on a sheet of 1000 scrolls by
    // 500. Where all fits, it stays at 0 and the second picture shows the same part.
    app.settle();
    app.scene().keepScreenshot("controls-lower-" + where());
}

TEST_P(Looks, TheToolTipsAndTheCalloutsShowTheirTextsInsideTheirBorders)
{
    // The three anchors lie at the top left, in the middle and at the bottom right, so the
    // callouts keep apart and two of them have to deal with an edge. The last one leaves 80 free
    // to its right and 80 below.
    QQuickItem* anchors = make(R"(
import QtQuick
Item {
    Item { objectName: "top"; x: 40; y: 40; width: 120; height: 40 }
    Item { objectName: "middle"; x: parent.width / 2 - 60; y: parent.height / 2; width: 120; height: 40 }
    Item { objectName: "bottom"; x: parent.width - 200; y: parent.height - 120; width: 120; height: 40 }
}
)");
    ASSERT_TRUE(anchors);
    auto anchor = [&](const char* name) { return anchors->findChild<QQuickItem*>(name); };
    Callout* tip = ToolTip::show("tooltip_editor_request_more_available", anchor("middle"));
    ASSERT_TRUE(tip);
    FormToolTip* refusal = FormToolTip::create("form_error_invalid_email", anchor("top"));
    ASSERT_TRUE(refusal);
    // Made with fill off, since the callout measures itself by its content; filled, the column
    // would be as large as the stage.
    QQuickItem* content = make(R"(
import QtQuick
import Kestrova.Kit
Column {
    spacing: 8
    Label { styleName: "calloutHeaderTitle"; text: "Sort by" }
    Label { styleName: "defaultMediumText"; text: "Title, then date" }
}
)",
                               false);
    AnimatedCallout* animated = AnimatedCallout::showAnimated(content, anchor("bottom"));
    ASSERT_TRUE(animated);
    // Long enough for the animated callout to be fully shown. The sum has to stay below
    // FormToolTip::SHOWN_FOR, or refusal would have removed itself and its pointer would be stale
    // in the loop.
    app.advance(AnimatedCallout::FADE_DELAY + AnimatedCallout::FADE_DURATION + 50ms);
    // The cast gives the list a single element type; the compiler cannot deduce one from Callout
    // and AnimatedCallout pointers together.
    for (Callout* callout : {tip, refusal->callout(), static_cast<Callout*>(animated)}) {
        const QQuickItem* shown = callout->content();
        ASSERT_TRUE(shown);
        // Inside the callout's padding, not on its border.
        const QRectF inner = callout->mapRectFromItem(shown, shown->boundingRect());
        // Both rectangles are in the callout's own coordinates, so the gap on each side can be
        // held against the padding of its look. With a padding of 12 a gap of 11.5 still passes.
        const QRectF box = callout->box();
        expectTextsWhole(shown, shown->boundingRect(), where());
        EXPECT_GE(inner.left() - box.left(), callout->look().paddingLeft - 0.5) << where().toStdString();
        EXPECT_GE(inner.top() - box.top(), callout->look().paddingTop - 0.5) << where().toStdString();
        EXPECT_GE(box.right() - inner.right(), callout->look().paddingRight - 0.5) << where().toStdString();
        EXPECT_GE(box.bottom() - inner.bottom(), callout->look().paddingBottom - 0.5)
            << where().toStdString();
    }
    app.scene().keepScreenshot("callouts-" + where());
}

TEST_P(Looks, AnOpenPickerListShowsItsEntriesInACalloutOrOnAPanelInTheMiddle)
{
    QQuickItem* sheet = make(R"(
import QtQuick
import Kestrova.Kit
Item {
    PickerList {
        objectName: "picker"
        x: 20; y: 20; width: Math.min(parent.width - 40, 320)
        model: ["Energy", "Manufacturing", "Public sector"]
    }
}
)");
    ASSERT_TRUE(sheet);
    app.settle();
    auto* picker = sheet->findChild<QQuickItem*>("picker");
    ASSERT_TRUE(picker);
    // A popup in Qt Quick Controls is a QObject but not an item, so it is reached through the
    // property and its box through background.
    auto* popUp = picker->property("popup").value<QObject*>();
    ASSERT_TRUE(popUp);
    // open is called by name because the popup's C++ class is not used here.
    QMetaObject::invokeMethod(popUp, "open");
    app.advance(500ms);
    ASSERT_TRUE(popUp->property("visible").toBool());
    auto* box = popUp->property("background").value<QQuickItem*>();
    ASSERT_TRUE(box);
    // The box, the stage and the picker have different parents, so all three are brought into
    // scene coordinates before they are compared.
    const QRectF shown = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    const QRectF stage = app.scene().root()->mapRectToScene(app.scene().root()->boundingRect());
    const QRectF at = picker->mapRectToScene(QRectF(0, 0, picker->width(), picker->height()));
    // Both phone profiles end in "phone", as android-phone and ios-phone do, and share the panel
    // in the middle; tablets and desktops get the callout.
    const bool phone = QString(std::get<0>(GetParam())).endsWith("phone");
    if (phone) {
        EXPECT_NEAR(shown.center().x(), stage.center().x(), 1) << "in the middle";
        EXPECT_NEAR(shown.center().y(), stage.center().y(), 1) << "in the middle";
        EXPECT_GT(shown.left(), stage.left()) << "clear of the edges";
    } else {
        EXPECT_NEAR(shown.top(), at.bottom(), 1) << "below the picker, its arrow pointing at it";
        EXPECT_GE(shown.width(), at.width() - 0.5);
    }
    // The box behind the list is drawn: a panel's or a callout's picture.
    int boxes = 0;
    // A part without a picture property gives an empty string and adds 0, so only visible parts
    // with a picture are counted.
    for (const QQuickItem* part : box->findChildren<QQuickItem*>())
        boxes += part->isVisible() && !part->property("picture").toString().isEmpty();
    EXPECT_GE(boxes, 1) << where().toStdString();

    // Every entry stands on the row picture of lists in callouts.
    QList<QQuickItem*> shownItems;
    // Follows the visual children, since the rows a list creates are not its object children and
    // findChildren() would miss them. The std::function gives the lambda a name by which it can
    // call itself.
    const std::function<void(QQuickItem*)> gather = [&](QQuickItem* item) {
        shownItems.append(item);
        for (QQuickItem* child : item->childItems())
            gather(child);
    };
    gather(popUp->property("contentItem").value<QQuickItem*>());
    int entries = 0;
    for (QQuickItem* item : shownItems) {
        // The property shownDown is what tells an entry from the other items in the popup.
        if (!item->property("shownDown").isValid() || !item->isVisible())
            continue;
        ++entries;
        auto* background = item->property("background").value<QQuickItem*>();
        ASSERT_TRUE(background);
        // One visible child of the row's background with the fitting picture is enough; the others
        // may show something else or nothing.
        bool pictured = false;
        for (const QQuickItem* part : background->childItems())
            pictured = pictured
                       || (part->isVisible()
                           && part->property("picture").toString().contains("callout_list_button"));
        EXPECT_TRUE(pictured) << where().toStdString() << ' '
                              << item->property("text").toString().toStdString();
    }
    // The model has three texts. Without this count the loop above would pass even if it had found
    // no entry at all.
    EXPECT_EQ(entries, 3);
    // The popup lies in the window's overlay, outside the sheet, so the search starts from the
    // window's content item and the frame is the stage in scene coordinates.
    expectTextsWhole(box->window()->contentItem(), stage, where());
    app.scene().keepScreenshot("picker-list-open-" + where());
    // Closed, and given time for it, so that the popup is gone before the fixture takes the stage
    // down.
    QMetaObject::invokeMethod(popUp, "close");
    app.advance(500ms);
}
