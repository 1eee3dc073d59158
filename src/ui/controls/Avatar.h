#pragma once

#include "ui/controls/AutoSizingControl.h"

#include <QImage>

/// The signed-in user's picture, cut to the shape of the dialog icon "dialog_icon_smiley". The picture
/// is the cached file of the resource "AVATAR"; without one the avatar shows nothing, so that the icon
/// beneath it stays visible.
class Avatar : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    static constexpr auto RESOURCE_KEY = "AVATAR";
    static constexpr auto MASK_TEXTURE = "dialog_icon_smiley";

    explicit Avatar(QQuickItem* parent = nullptr);

    /// Reads the cached picture and decodes it on a worker thread, at the mask's size; a decode that was
    /// overtaken is dropped, so only the last `load` can show its picture.
    Q_INVOKABLE void load();
    /// Decodes `bytes` as `load` does with the cached file's.
    void loadBytes(const QByteArray& bytes);

    bool hasPicture() const { return !_picture.isNull(); }
    /// The picture as shown: stretched to the mask's size and cut to its shape.
    const QImage& picture() const { return _picture; }

    /// `picture` stretched to the size of `mask` and kept only where the mask is opaque.
    static QImage cutToMask(const QImage& picture, const QImage& mask);

signals:
    void pictureChanged();

protected:
    void measure() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    /// `bytes` decoded and cut to `mask`; null when they are no picture. Safe on any thread.
    static QImage decodeToMask(const QByteArray& bytes, const QImage& mask);
    /// Shows `image`, already cut to the mask.
    void decoded(const QImage& image);

    QImage _mask;
    QImage _picture;
    bool _pictureChanged = false;
    /// The size in pixels of the texture drawn.
    QSize _shownSize;
    quint64 _decode = 0;
};
