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
