#include "ui/renderers/ContentItemText.h"

#include "support/Test.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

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

TEST(ContentItemText, JoinsTheDateAndTheTypeWordOnlyWhenBothAreThere)
{
    EXPECT_EQ(ContentItemText::dateLine("3/4/27", "pptx"), "3/4/27 | pptx");
    EXPECT_EQ(ContentItemText::dateLine("3/4/27", std::nullopt), "3/4/27");
    EXPECT_EQ(ContentItemText::dateLine(std::nullopt, "mp4"), "mp4");
    EXPECT_EQ(ContentItemText::dateLine(std::nullopt, std::nullopt), "");
}

TEST(ContentItemText, MeasuresALineAsATextItemLaysItOut)
{
    QQmlEngine engine;
    for (const int size : {11, 16, 23}) {
        QQmlComponent component(&engine);
        component.setData(QString("import QtQuick\nText { width: 60; font.pixelSize: %1; wrapMode: Text.Wrap;"
                                  " text: \"W\" }")
                              .arg(size)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto* text = qobject_cast<QQuickItem*>(made.get());
        ASSERT_TRUE(text) << qPrintable(component.errorString());
        const ContentItemText::LineMetrics metrics =
            ContentItemText::lineMetrics(text->property("font").value<QFont>());
        EXPECT_NEAR(metrics.height, text->implicitHeight(), 0.01) << size;
        EXPECT_NEAR(metrics.ascent, text->baselineOffset(), 0.01) << size;
        // Lines follow each other at that height.
        text->setProperty("text", "Wind farm maintenance handbook for the northern sites");
        const int lines = text->property("lineCount").toInt();
        ASSERT_GT(lines, 2) << size;
        EXPECT_NEAR(lines * metrics.height, text->implicitHeight(), 0.01) << size;
    }
}

TEST(ContentItemText, CountsTheWholeLinesThatEndWithinARoom)
{
    const struct
    {
        qreal room;
        qreal lineHeight;
        int lines;
    } cases[] = {
        {60, 20, 3},   {59.6, 20, 3}, {59.4, 20, 2}, {79, 20, 3}, {19.6, 20, 1},
        {19.4, 20, 0}, {0, 20, 0},    {-5, 20, 0},   {60, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentItemText::linesWithin(c.room, c.lineHeight), c.lines)
            << c.room << " / " << c.lineHeight;
}
