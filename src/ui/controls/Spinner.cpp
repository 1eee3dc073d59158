/*
 * Turns the matching atlas textures into image addresses and steps through them on a repeating
 * timer. A change of tint builds the addresses anew but keeps the frame index, so the motion runs
 * on.
 */
#include "ui/controls/Spinner.h"

#include "core/Assets.h"
#include "core/Units.h"
#include "ui/theme/ThemeImages.h"

Spinner::Spinner(QQuickItem* parent)
    : ViewItem("Spinner", moduleFile("Kestrova.Controls", "SpinnerView.qml"), parent)
{
    loadFrames();
    // Whole-number division gives 1000 / 24 = 41 ms a frame.
    _timer.repeat(std::chrono::milliseconds(1000 / FRAMES_PER_SECOND), [this] {
        if (_frames.size() < 2)
            return;
        _frameIndex = (_frameIndex + 1) % int(_frames.size());
        emit frameChanged();
    });
}

void Spinner::setTint(QColor tint)
{
    if (_tint == tint)
        return;
    _tint = tint;
    loadFrames();
    emit tintChanged();
    emit frameChanged();
}

void Spinner::loadFrames()
{
    const QList<AtlasTexture> textures = Assets::instance()->getTextures(FRAME_PREFIX);
    _frames.clear();
    for (const AtlasTexture& texture : textures)
        _frames.append(
            QUrl(ThemeImages::address(texture.name, _tint.isValid() ? std::optional(_tint) : std::nullopt)));
    const double width = dip(128);
    // The first frame gives the proportions: one of 200 by 100 makes the height half the width.
    // Without textures, 1 by 1 gives a square.
    const QSize frame = textures.isEmpty() ? QSize(1, 1) : textures.first().frame.size();
    setImplicitSize(width, frame.width() > 0 ? width * frame.height() / frame.width() : width);
}

void Spinner::itemChange(ItemChange change, const ItemChangeData& data)
{
    // Before the view is made, which shows the frames.
    if (change == ItemSceneChange && data.window)
        ThemeImages::installFor(this);
    ViewItem::itemChange(change, data);
}
