#pragma once

#include "models/SlideModel.h"
#include "ui/common/IDeferredImageListRenderer.h"
#include "ui/common/SimpleListRenderer.h"
#include "ui/renderers/DeferredPicture.h"

#include <QColor>
#include <QFont>

/// An entry of the editor's slide menu: the slide's thumbnail, "Slide n" beside it, a drag handle below
/// the text and, in the top-right corner, a marker for a slide with placeholders. The thumbnail loads only
/// once the menu has arrived, and fades in. A long press drags the slide, under the format "slide".
class SlideMenuRenderer : public SimpleListRenderer, public IDeferredImageListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(IDeferredImageListRenderer)
    Q_PROPERTY(QString label READ label NOTIFY drawn)
    Q_PROPERTY(QString thumbSource READ thumbSource NOTIFY drawn)
    Q_PROPERTY(qreal thumbOpacity READ thumbOpacity NOTIFY thumbOpacityChanged)
    Q_PROPERTY(bool markerVisible READ markerVisible NOTIFY drawn)
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(QFont font READ font NOTIFY drawn)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY drawn)
    Q_PROPERTY(qreal thumbWidth READ thumbWidth CONSTANT)
    Q_PROPERTY(qreal thumbHeight READ thumbHeight CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(QUrl dragIconSource READ dragIconSource CONSTANT)
    Q_PROPERTY(QUrl markerSource READ markerSource CONSTANT)

public:
    static constexpr auto FORMAT_UP = "sub_menu_button_up";
    static constexpr auto FORMAT_DOWN = "sub_menu_button_down";
    static constexpr auto BUTTON_STYLE_NAME = "slideMenuButton";
    /// "{0}" stands for the entry's position, counted from 1.
    static constexpr auto LABEL_KEY = "slide_index";
    static constexpr auto DRAG_ICON = "slide_drag_icon";
    static constexpr auto MARKER = "slide_has_placeholders";
    /// In design pixels.
    static constexpr double PADDING_TOP = 25, PADDING_BOTTOM = 25, PADDING_LEFT = 35, PADDING_RIGHT = 35,
                            PADDING_GAP = 35;
    static constexpr double THUMB_WIDTH = 256, THUMB_HEIGHT = 192;
    explicit SlideMenuRenderer(QQuickItem* parent = nullptr);
    ~SlideMenuRenderer() override;

    /// None without an item.
    std::optional<SlideModel> slide() const;
    const QString& label() const { return _label; }
    const QString& thumbSource() const { return _thumb.source(); }
    qreal thumbOpacity() const { return _thumb.opacity(); }
    bool markerVisible() const { return _markerVisible; }
    bool isDown() const { return _down; }
    const QFont& font() const { return _down ? _downFont : _upFont; }
    QColor textColor() const { return _down ? _downColor : _upColor; }
    qreal thumbWidth() const;
    qreal thumbHeight() const;
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;
    static QUrl dragIconSource();
    static QUrl markerSource();

    bool allowImageCreation() const override { return _thumb.isAllowed(); }
    void setAllowImageCreation(bool allow) override;

    /// The view's thumbnail has loaded.
    Q_INVOKABLE void thumbLoaded();

signals:
    void drawn();
    void thumbOpacityChanged();

protected:
    void commitData() override;
    void commitState() override;
    void onViewMade() override;
    QQuickItem* createDragView() override;
    void onDragStart() override;
    void onDragComplete(bool dropped) override;

private:
    QString _label;
    bool _markerVisible = false;
    bool _down = false;
    QFont _upFont;
    QFont _downFont;
    QColor _upColor;
    QColor _downColor;
    DeferredPicture _thumb{this, [this] { invalidate(Part::Data); }, [this] { emit thumbOpacityChanged(); }};
};
