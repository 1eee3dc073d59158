/*
 * Requests one picture to keep and, right behind it, a batch that is cancelled at once. The kept
 * request must deliver its picture scaled; the cancelled ones must still emit finished, and at
 * least one of them must end without a texture.
 */
#include "ui/theme/Pictures.h"

#include "support/Test.h"

#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

TEST(Pictures, DecodesALocalPictureAtTheSizeAskedForAndStillFinishesThoseCancelledBeforeTheirTurn)
{
    const QTemporaryDir folder;
    QImage picture(2400, 1600, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 251, y % 241, (x * y) % 239));
    const QString path = folder.filePath("large.png");
    ASSERT_TRUE(picture.save(path));
    const QString id = Pictures::address(QUrl::fromLocalFile(path).toString()).section('/', 3);

    struct Asked
    {
        std::unique_ptr<QQuickImageResponse> response;
        std::unique_ptr<QSignalSpy> done;
    };
    // Declared before the responses, so it outlives them.
    Pictures pictures;
    const auto ask = [&] {
        Asked asked{std::unique_ptr<QQuickImageResponse>(pictures.requestImageResponse(id, {300, 200})), {}};
        asked.done = std::make_unique<QSignalSpy>(asked.response.get(), &QQuickImageResponse::finished);
        return asked;
    };
    const Asked wanted = ask();
    // More than the decoding threads take at once, each given up as soon as it was asked for.
    constexpr int GIVEN_UP = 24;
    std::vector<Asked> givenUp;
    givenUp.reserve(GIVEN_UP);
    for (int i = 0; i < GIVEN_UP; ++i)
        givenUp.push_back(ask());
    for (const Asked& asked : givenUp)
        asked.response->cancel();

    // The signal may have come already, and wait() would then sit out its time for another one.
    ASSERT_TRUE(!wanted.done->isEmpty() || wanted.done->wait(10000));
    const std::unique_ptr<QQuickTextureFactory> texture(wanted.response->textureFactory());
    ASSERT_TRUE(texture);
    // 300 by 200 keeps the 3:2 shape of 2400 by 1600, so both sides match exactly.
    EXPECT_EQ(texture->image().size(), QSize(300, 200));

    int undecoded = 0;
    for (const Asked& asked : givenUp) {
        // The engine cleans a response up once it has finished, cancelled or not.
        ASSERT_TRUE(!asked.done->isEmpty() || asked.done->wait(10000));
        const std::unique_ptr<QQuickTextureFactory> given(asked.response->textureFactory());
        // Adds one for each response without a texture. How many there are depends on thread
        // timing, so only more than none is expected.
        undecoded += given == nullptr;
    }
    EXPECT_GT(undecoded, 0) << "every picture given up was decoded all the same";
}
