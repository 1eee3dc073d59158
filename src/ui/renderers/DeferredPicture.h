#pragma once

#include "platform/Clock.h"
#include "ui/kit/Tween.h"
#include "ui/renderers/ArrivingPicture.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// The picture of a list entry that loads only once its list has arrived (`IDeferredImageListRenderer`),
/// and then fades in. A reused entry that shows the same picture again fades it in anew. While its file
/// is on its way, the entry is asked to draw again, so that the picture shows once it has come.
class DeferredPicture
{
public:
    static constexpr Clock::Duration FADE_TIME = 500ms;

    /// `redraw` is called, on `owner`, while the file is awaited; `opacityChanged` at each step of a fade.
    DeferredPicture(QObject* owner, std::function<void()> redraw, std::function<void()> opacityChanged);

    /// The address that the view loads; empty for none.
    const QString& source() const { return _source; }
    qreal opacity() const { return _opacity; }

    bool isAllowed() const { return _allowed; }
    /// Whether the picture may load now; true when that changed, and the entry should draw again.
    bool allow(bool allowed);

    /// Shows the picture of the resource `key`, once it is allowed and its file is there; none for none.
    void show(const std::optional<QString>& key);
    /// The view has loaded the source; it fades in where it is allowed.
    void loaded();

private:
    void fadeIn();
    void setOpacity(qreal opacity);

    std::function<void()> _opacityChanged;
    QString _source;
    qreal _opacity = 1;
    bool _allowed = false;
    bool _loaded = false;
    Tween _fade;
    ArrivingPicture _arriving;
};
