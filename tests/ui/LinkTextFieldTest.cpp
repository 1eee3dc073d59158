#include "ui/common/LinkTextField.h"

#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/SampleTheme.h"
#include "ui/controls/RichText.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The first field is narrow, so that its long link wraps over several lines. Only the second opens
// its links; the third gets a link without any characters.
const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Common

Item {
    LinkTextField { objectName: "terms"; x: 20; y: 20; width: 200 }
    LinkTextField { objectName: "privacy"; x: 300; y: 20; width: 260; opensLinks: true }
    LinkTextField { objectName: "empty"; x: 300; y: 200; width: 260 }
}
)";

/// Stands in for the browser, so that the test opens nothing.
class Browser : public QObject
{
    Q_OBJECT

public:
    // The handler is set for the whole process and calls the slot by its name. The destructor has
    // to remove it, or a later https link would be sent to an object that is gone.
    Browser() { QDesktopServices::setUrlHandler("https", this, "take"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler("https"); }

    QList<QUrl> taken;

public slots:
    void take(const QUrl& url) { taken.append(url); }
};

class LinkText : public testing::Test
{
protected:
    LinkText()
    {
        SampleTheme::fill();
        scene.load(SCENE);
        terms = scene.find<LinkTextField>("terms");
        privacy = scene.find<LinkTextField>("privacy");
        terms->setText(R"(I accept the <a href="legal/terms.html">terms of use and the rules for the use of )"
                       R"(the sample library</a> today.)");
        privacy->setText("First line<br>Then the <a href='https://example.com/privacy'>privacy notice</a>");
        scene.find<LinkTextField>("empty")->setText(R"(Nothing <a href="x"></a> here)");
        // Rendering a frame brings the layout up to date, and the areas and buttons are made from
        // it.
        scene.grab();
    }

    /// The link under a point of the field's frame, as the text itself says.
    static QString linkAt(LinkTextField* field, QPointF point)
    {
        auto* text = field->findChild<QQuickItem*>("text");
        // The text's own linkAt takes coordinates of the text item, which may lie elsewhere than
        // the field's corner.
        const QPointF inText = field->mapToItem(text, point);
        QString link;
        QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, inText.x()),
                                  Q_ARG(qreal, inText.y()));
        return link;
    }

    /// The button of that area; the view's repeater makes them as its items' children.
    static QQuickItem* button(LinkTextField* field, int area)
    {
        // Searches by visual parent and gives null when there is no button for that area.
        for (QQuickItem* child : field->view()->childItems())
            if (child->objectName() == QString("link%1").arg(area))
                return child;
        return nullptr;
    }

    QuickScene scene;
    LinkTextField* terms = nullptr;
    LinkTextField* privacy = nullptr;
};

} // namespace

TEST_F(LinkText, ALinkThatWrapsGetsAButtonForEachOfItsLines)
{
    const QList<LinkTextField::LinkArea> areas = terms->areas();
    // Three lines at least, so that there is a middle one between the first and the last.
    ASSERT_GE(areas.size(), 3);
    const qreal margin = LinkTextField::BUTTON_MARGIN;
    // From its first character to the right edge, the whole width between, from the left edge to its end.
    EXPECT_GT(areas.first().area.left(), 0);
    // An area is the link's part of the line grown by the margin on each side, so it reaches
    // beyond the field's edge.
    EXPECT_EQ(areas.first().area.right(), terms->width() + margin);
    for (qsizetype line = 1; line + 1 < areas.size(); ++line)
        EXPECT_EQ(areas[line].area, QRectF(-margin, areas[line].area.top(), terms->width() + 2 * margin,
                                           areas[line].area.height()));
    EXPECT_EQ(areas.last().area.left(), -margin);
    EXPECT_LT(areas.last().area.right(), terms->width());
    // Each lies over the link's characters, line under line.
    for (qsizetype line = 0; line < areas.size(); ++line) {
        // Takes the margin off again to get back to the characters. The point tested is 2 pixels
        // inside the link: near the left end of a line, but on the last line near the right end,
        // where the link stops.
        const QRectF area = areas[line].area.adjusted(margin, margin, -margin, -margin);
        const qreal x = line + 1 < areas.size() ? area.left() + 2 : area.right() - 2;
        EXPECT_EQ(linkAt(terms, {x, area.center().y()}), "legal/terms.html") << line;
        EXPECT_EQ(areas[line].text, "terms of use and the rules for the use of the sample library");
        if (line > 0) {
            // Without its margin the line above ends at its bottom less one margin; the second
            // margin is leeway for lines that lie close together.
            EXPECT_GE(area.top(), areas[line - 1].area.bottom() - 2 * margin);
        }
    }

    // A tap on any of them reports the address as written.
    QSignalSpy triggered(terms, &LinkTextField::triggered);
    ASSERT_TRUE(button(terms, 1));
    scene.tap(button(terms, 1));
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered[0][0], "legal/terms.html");
    // A new width lays the text out anew, and the buttons with it.
    terms->setWidth(400);
    scene.grab();
    EXPECT_LT(terms->areas().size(), areas.size());
}

TEST_F(LinkText, ALinkAfterALineBreakIsFoundAndOpensThroughTheSystem)
{
    Browser browser;
    ASSERT_EQ(privacy->areas().size(), 1);
    const QRectF area = privacy->areas().first().area;
    EXPECT_EQ(linkAt(privacy, area.center()), "https://example.com/privacy");
    QQuickItem* link = button(privacy, 0);
    ASSERT_TRUE(link);
    // Invisible, but it names its link.
    EXPECT_EQ(link->property("text"), "");

    QSignalSpy triggered(privacy, &LinkTextField::triggered);
    scene.click(link);
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered[0][0], "https://example.com/privacy");
    // Opened exactly once, and the signal is still sent when the field opens the link itself.
    EXPECT_EQ(browser.taken, QList<QUrl>{QUrl("https://example.com/privacy")});

    // Elsewhere the text takes no clicks.
    scene.click(QuickScene::pointIn(privacy, QPointF(10, 5)));
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_TRUE(scene.find<LinkTextField>("empty")->areas().isEmpty());
}

TEST(RichText, ReadsFontSizesAsPixelsAndColoursWithoutLeadingZeros)
{
    struct Case
    {
        QString html;
        int pixelSize;
        QColor colour;
    };
    // The sizes are meant as pixels, and short colours are filled up with zeros on the left: "#ff"
    // becomes 0000ff, which is blue. Tags in capitals, single quotes and values without quotes
    // have to work too.
    const Case cases[] = {
        {R"(<font size="12" color="#ff">x</font>)", 12, QColor(0x00, 0x00, 0xff)},
        {R"(<FONT COLOR='#0' SIZE='30'>x</FONT>)", 30, QColor(Qt::black)},
        {R"(<font color=#1e6fd9 size=9>x</font>)", 9, QColor(0x1e, 0x6f, 0xd9)},
    };
    for (const Case& test : cases) {
        QTextDocument document;
        document.setHtml(RichText::translateMarkup(test.html));
        QTextCursor cursor(&document);
        // A cursor reports the format of the character before it, so position 1 gives that of the
        // "x".
        cursor.setPosition(1);
        EXPECT_EQ(cursor.charFormat().font().pixelSize(), test.pixelSize) << test.html.toStdString();
        EXPECT_EQ(cursor.charFormat().foreground().color(), test.colour) << test.html.toStdString();
        EXPECT_EQ(document.toPlainText(), "x");
    }
}

#include "LinkTextFieldTest.moc"
