#pragma once

#include "core/Content.h"
#include "platform/Timer.h"
#include "ui/common/IDeferredImageListRenderer.h"
#include "ui/common/SimpleListRenderer.h"

#include <QColor>

/// The base of every renderer that shows one content of a list: the tablet and desktop tiles and rows and
/// the phone's rows. It follows the list's item (a `ContentPtr`), holds the content's picture back until
/// its list allows pictures, and stores a favourite toggled in it 100 ms after the last change; a renderer
/// that gets another content, is dropped by its list or is disposed before then stores it at once, so that
/// no toggle is lost. Its view lies behind it, so a press on one of the view's own buttons (the favourite
/// toggle, the ellipsis or share button) goes on to that button instead of starting a tap on the item.
class AContentRenderer : public SimpleListRenderer, public IDeferredImageListRenderer
{
    Q_OBJECT
    Q_INTERFACES(IDeferredImageListRenderer)
    QML_ELEMENT
    QML_UNCREATABLE("Abstract class")
    Q_PROPERTY(bool allowImageCreation READ allowImageCreation WRITE setAllowImageCreation NOTIFY
                   allowImageCreationChanged)

public:
    static constexpr Clock::Duration FAVORITE_WRITE_DELAY = 100ms;

    ~AContentRenderer() override;

    const ContentPtr& content() const { return _content; }
    bool allowImageCreation() const override { return _allowImageCreation; }
    void setAllowImageCreation(bool allow) override;

    /// The edition's colour `key` at that opacity.
    static QColor resourceColor(const QString& key, double alpha);

signals:
    void allowImageCreationChanged();
    /// The user asks to share the content. The screen that holds the list opens its share form.
    void share(const ContentPtr& content);

protected:
    AContentRenderer(QUrl viewSource, QQuickItem* parent);

    /// The item became another content; a favourite toggled on `previous` is already stored.
    virtual void onContentChange(const ContentPtr& previous){Q_UNUSED(previous)}
    /// The local address of the content's picture; empty when it has none, while pictures wait, or while
    /// its file has not come.
    QString pictureSource() const;
    /// Sets the content's favourite flag at once and stores it once the toggling rests.
    void toggleFavorite(bool favorite);

    /// Subclasses that override it call it first.
    void onListRelease() override;
    bool acceptsPressAt(QPointF scenePosition) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void takeContent();
    void writePendingFavorite();

    ContentPtr _content;
    bool _allowImageCreation = false;
    /// The content whose favourite flag waits to be stored.
    ContentPtr _pendingFavorite;
    Timer _favoriteWriteDelay;
};
