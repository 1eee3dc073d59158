#include "ui/renderers/ContentItemText.h"

#include "support/Test.h"
#include "ui/controls/RichText.h"

#include <QTextDocument>

namespace {

QString shown(const QString& markup)
{
    QTextDocument document;
    // As the item's text renderers get it.
    document.setHtml(RichText::translateMarkup(markup));
    return document.toPlainText();
}

} // namespace

TEST(ContentItemText, CutsAtTheLengthInCharactersAsTheUserSeesThem)
{
    const QString forty = QString("a").repeated(40);
    // "é" written as e and its accent, and a face that takes two code units, each count as one.
    const QString accents = QString("e\u0301").repeated(41);
    const QString faces = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(41);
    const struct
    {
        QString text;
        int max;
        QString cut;
    } cases[] = {
        {forty, 40, forty},
        {forty + "b", 40, QString("a").repeated(37) + "..."},
        {QString("r").repeated(81), 80, QString("r").repeated(77) + "..."},
        {QString("s").repeated(21), 20, QString("s").repeated(17) + "..."},
        {accents, 40, QString("e\u0301").repeated(37) + "..."},
        {faces, 40, QString::fromUtf8("\xF0\x9F\x98\x80").repeated(37) + "..."},
        {"", 40, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentItemText::cut(c.text, c.max), c.cut) << c.text.toStdString();
}

TEST(ContentItemText, EscapesTheTextAfterCuttingSoThatItShowsAsTyped)
{
    const QString typed = "R&D <2027> & \"more\" " + QString("x").repeated(30);
    const QString cut = ContentItemText::cut(typed, 40);
    const QString markup = ContentItemText::font(cut, 14, 0x0a0b0c);
    EXPECT_EQ(shown(markup), cut);
    EXPECT_TRUE(cut.startsWith("R&D <2027> &"));
    EXPECT_TRUE(markup.startsWith("<font size=\"14\" color=\"#a0b0c\">R&amp;D &lt;2027&gt;"));
}

TEST(ContentItemText, JoinsTheDateAndTheTypeWordOnlyWhenBothAreThere)
{
    EXPECT_EQ(ContentItemText::dateLine("3/4/27", "pptx"), "3/4/27 | pptx");
    EXPECT_EQ(ContentItemText::dateLine("3/4/27", std::nullopt), "3/4/27");
    EXPECT_EQ(ContentItemText::dateLine(std::nullopt, "mp4"), "mp4");
    EXPECT_EQ(ContentItemText::dateLine(std::nullopt, std::nullopt), "");
}

namespace {

/// How high `markup` lays out `width` wide in `font`, as the item's text renderers lay it out.
qreal heightOf(const QString& markup, const QFont& font, qreal width)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    document.setDefaultFont(font);
    document.setHtml(markup);
    document.setTextWidth(width);
    return document.size().height();
}

} // namespace

TEST(ContentItemText, FitsATitleIntoItsRoomInWholeLinesEndingInAnEllipsis)
{
    QFont font;
    font.setPixelSize(16);
    const auto titled = [](const QString& text, const std::optional<QString>& subtitle = {}) {
        ContentItemText::Title title;
        title.text = text;
        title.size = 16;
        title.color = 0x222222;
        title.subtitle = subtitle;
        title.subtitleSize = 12;
        title.subtitleColor = 0x666666;
        return title;
    };
    const ContentItemText::Title longTitle =
        titled("Wind farm maintenance handbook for the northern coastal sites");
    const ContentItemText::Title withSubtitle = titled("Breeze 3", "Quiet wind power for homes and farms");
    const qreal width = 120;
    const qreal lineHeight = heightOf(ContentItemText::markup(titled("W")), font, width);
    const struct
    {
        const char* name;
        ContentItemText::Title title;
        qreal height;
        int lines;
        QString shownStart;
    } cases[] = {
        {"two lines of a long title", longTitle, 2.2 * lineHeight, 0, "Wind farm"},
        {"a room too high for four lines", longTitle, 100 * lineHeight, 4, "Wind farm"},
        {"the subtitle cut below a whole title", withSubtitle, 2.6 * lineHeight, 0, "Breeze 3"},
    };
    for (const auto& c : cases) {
        const QString markup = ContentItemText::fitted(c.title, font, width, c.height, c.lines);
        const QString text = shown(markup);
        EXPECT_TRUE(text.endsWith("...")) << c.name << ": " << text.toStdString();
        EXPECT_TRUE(text.startsWith(c.shownStart)) << c.name << ": " << text.toStdString();
        if (c.height > 0 && c.lines == 0) {
            EXPECT_LE(heightOf(markup, font, width), c.height + 0.5) << c.name;
        }
        if (c.lines > 0) {
            EXPECT_LE(heightOf(markup, font, width), c.lines * lineHeight + 0.5) << c.name;
        }
        if (c.title.subtitle) {
            EXPECT_TRUE(text.contains("Quiet")) << c.name << ": " << text.toStdString();
        }
        // The cut leaves no space before its dots.
        EXPECT_FALSE(text.endsWith(" ...")) << c.name;
    }

    EXPECT_EQ(ContentItemText::fitted(longTitle, font, width, 0.5 * lineHeight), "") << "not a line fits";
    // What fits stays as it is; so does an empty title.
    const QString whole = ContentItemText::markup(withSubtitle);
    EXPECT_EQ(ContentItemText::fitted(withSubtitle, font, 1000, 10 * lineHeight), whole);
    EXPECT_EQ(ContentItemText::fitted(titled(""), font, 10, 0), ContentItemText::markup(titled("")));
}

TEST(ContentItemText, KeepsTheMostOfATitleThatFitsItsRoom)
{
    // Every cut of a title and of its subtitle, from the shortest to the longest, as the item shows them.
    const auto cuts = [](const ContentItemText::Title& title) {
        QStringList made;
        for (qsizetype kept = 1; kept < title.text.size(); ++kept) {
            ContentItemText::Title part = title;
            part.text = title.text.left(kept).trimmed() + "...";
            part.subtitle.reset();
            made.append(ContentItemText::markup(part));
        }
        for (qsizetype kept = 0; title.subtitle && kept < title.subtitle->size(); ++kept) {
            ContentItemText::Title part = title;
            part.subtitle = title.subtitle->left(kept).trimmed() + "...";
            made.append(ContentItemText::markup(part));
        }
        made.removeDuplicates();
        return made;
    };
    QFont font;
    font.setPixelSize(15);
    ContentItemText::Title plain;
    plain.text = "Document 24, the technical data sheet of the WX-900 gearbox";
    plain.size = 15;
    plain.color = 0x222222;
    ContentItemText::Title withSubtitle = plain;
    withSubtitle.text = "Breeze 3 at home";
    withSubtitle.subtitle = "Quiet wind power for homes, farms and the small firms between them";
    withSubtitle.subtitleSize = 11;
    ContentItemText::Title letter = plain;
    letter.text = "W";
    const qreal lineHeight = heightOf(ContentItemText::markup(letter), font, 100);
    for (const ContentItemText::Title& title : {plain, withSubtitle}) {
        const QStringList candidates = cuts(title);
        for (const qreal width : {45.0, 82.7, 120.0, 190.0}) {
            for (const qreal lines : {1.0, 2.2, 3.5}) {
                const qreal height = lines * lineHeight;
                const QString markup = ContentItemText::fitted(title, font, width, height);
                const QString where = QString("%1 at %2 by %3").arg(title.text).arg(width).arg(height);
                if (heightOf(ContentItemText::markup(title), font, width) <= height + 0.5) {
                    EXPECT_EQ(markup, ContentItemText::markup(title)) << where.toStdString();
                    continue;
                }
                const qsizetype index = candidates.indexOf(markup);
                ASSERT_GE(index, 0) << where.toStdString() << ": " << shown(markup).toStdString();
                EXPECT_LE(heightOf(markup, font, width), height + 0.5) << where.toStdString();
                // The next longer cut takes more room than there is.
                if (index + 1 < candidates.size()) {
                    EXPECT_GT(heightOf(candidates.at(index + 1), font, width), height + 0.5)
                        << where.toStdString() << ": " << shown(markup).toStdString();
                }
            }
        }
    }
}
