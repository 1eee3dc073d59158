#pragma once

#include <QObject>

/// A list item renderer that holds its pictures back until it is allowed to make them: a list screen
/// allows it once its transition in has ended, so that pictures do not load while the screen slides.
/// Setting a new value draws the renderer's data again, which starts the picture's loading.
class IDeferredImageListRenderer
{
public:
    virtual ~IDeferredImageListRenderer() = default;

    virtual bool allowImageCreation() const = 0;
    virtual void setAllowImageCreation(bool allow) = 0;
};

#define IDeferredImageListRenderer_iid "com.kestrova.IDeferredImageListRenderer"
Q_DECLARE_INTERFACE(IDeferredImageListRenderer, IDeferredImageListRenderer_iid)
