/*
 * Writes a small texture atlas, its XML map and a JSON file into a scratch folder, has Assets load
 * them in the background and checks names, pixels and reported progress.
 */
#include "core/Assets.h"

#include "support/Test.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>

TEST(Assets, LoadsTheAtlasWithItsMapAndTheDefaultDataReportingOneOnlyAtTheEnd)
{
    const QDir folder(scratchPath("assets/kestrova"));
    QDir().mkpath(folder.path());
    QImage atlas(16, 8, QImage::Format_ARGB32);
    atlas.fill(Qt::red);
    // Paints the region of "button" blue, x 8 to 15 and y 0 to 3, so that its pixels can be told
    // from the red rest.
    for (int x = 8; x < 16; ++x)
        for (int y = 0; y < 4; ++y)
            atlas.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(atlas.save(folder.filePath("theme.png")));
    writeFile(folder.filePath("theme.xml"), R"(<?xml version="1.0"?>
<TextureAtlas imagePath="theme.png">
  <SubTexture name="dialog_spinner_02" x="0" y="0" width="8" height="8"/>
  <SubTexture name="dialog_spinner_01" x="0" y="0" width="4" height="4"/>
  <SubTexture name="button" x="8" y="0" width="8" height="4" frameX="-1" frameY="-2" frameWidth="10" frameHeight="8"/>
  <SubTexture name="" x="0" y="0" width="1" height="1"/>
</TextureAtlas>)");
    writeFile(folder.filePath("default_data.json"), R"({"resources": [{"key": "k", "lang": "en"}]})");

    QList<double> steps;
    Assets::instance()->load(folder.path(), [&](double progress) { steps.append(progress); });
    ASSERT_SOON(Assets::instance()->isLoaded());
    // Progress may repeat or pause but never falls, and 1.0 is reported a single time, as the last
    // step.
    EXPECT_EQ(steps.count(1.0), 1);
    EXPECT_EQ(steps.last(), 1.0);
    EXPECT_TRUE(std::ranges::is_sorted(steps));

    QStringList spinner;
    for (const AtlasTexture& texture : Assets::instance()->getTextures("dialog_spinner"))
        spinner.append(texture.name);
    // The map lists 02 before 01, so this order shows that textures are returned sorted by name.
    EXPECT_EQ(spinner, (QStringList{"dialog_spinner_01", "dialog_spinner_02"}));
    EXPECT_EQ(Assets::instance()->getTexture("missing"), std::nullopt);
    const auto button = Assets::instance()->getTexture("button");
    ASSERT_TRUE(button);
    const QImage image = Assets::instance()->textureImage(*button);
    EXPECT_EQ(image.size(), QSize(10, 8));
    // The frame offsets are negated: frameX -1 and frameY -2 put the 8 by 4 region at (1, 2) of a
    // 10 by 8 image. Everything around it, such as (0, 0), stays transparent.
    EXPECT_EQ(image.pixelColor(1, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(Assets::instance()->getObject("default_data").toMap().value("resources").toList().size(), 1);
}
