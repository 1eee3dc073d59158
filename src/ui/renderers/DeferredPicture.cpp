/*
 * Holds back a picture's address until loading is allowed, then fades the picture in. `allow` only
 * stores the permission and reports a change; `show` then settles the address. The fade starts
 * from `loaded`, or from `show` when the same address has loaded already.
 */
#include "ui/renderers/DeferredPicture.h"

DeferredPicture::DeferredPicture(QObject* owner, std::function<void()> redraw,
                                 std::function<void()> opacityChanged)
    : _opacityChanged(std::move(opacityChanged))
    , _arriving(owner, std::move(redraw))
{}

bool DeferredPicture::allow(bool allowed)
{
    if (_allowed == allowed)
        return false;
    _allowed = allowed;
    return true;
}

void DeferredPicture::show(const std::optional<QString>& key)
{
    QString source;
    if (_allowed)
        source = _arriving.address(key).value_or(QString());
    else
        _arriving.forget();
    // Stopped first, so that a running fade cannot raise the opacity of a new source.
    _fade.stop();
    if (source != _source) {
        _source = source;
        _loaded = false;
        // Hidden until it has loaded and faded in.
        setOpacity(0);
    } else if (_loaded) {
        fadeIn();
    }
}

void DeferredPicture::loaded()
{
    _loaded = true;
    if (_allowed)
        fadeIn();
}

void DeferredPicture::fadeIn()
{
    setOpacity(0);
    _fade.start(FADE_TIME, QEasingCurve::OutQuad, [this](double progress) { setOpacity(progress); });
}

void DeferredPicture::setOpacity(qreal opacity)
{
    if (qFuzzyCompare(_opacity, opacity))
        return;
    _opacity = opacity;
    _opacityChanged();
}
