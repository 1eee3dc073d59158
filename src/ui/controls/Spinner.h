#pragma once

#include "platform/Timer.h"
#include "ui/kit/ViewItem.h"

#include <QColor>

/// The busy sign of the loading indicator and the loading dialog: the atlas frames whose names begin with
/// "dialog_spinner", played at 24 frames a second, 128 design pixels wide, tinted where a tint is set.
class Spinner : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)

public:
    static constexpr auto FRAME_PREFIX = "dialog_spinner";
    static constexpr int FRAMES_PER_SECOND = 24;

    explicit Spinner(QQuickItem* parent = nullptr);

    QUrl frame() const { return _frames.isEmpty() ? QUrl() : _frames[_frameIndex % _frames.size()]; }
    QColor tint() const { return _tint; }
    void setTint(QColor tint);

signals:
    void frameChanged();
    void tintChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void loadFrames();

    /// None: the frames as drawn.
    QColor _tint;
    QList<QUrl> _frames;
    int _frameIndex = 0;
    Timer _timer;
};
