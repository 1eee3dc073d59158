#pragma once

#include "core/Content.h"
#include "ui/common/IDeferredImageListRenderer.h"
#include "ui/common/SimpleListRenderer.h"
#include "ui/renderers/DeferredPicture.h"

#include <QColor>
#include <QFont>

/// An entry of a folder column: the folder's picture, its title and in brackets the number of its
/// children, on a button across the entry. Pressed or selected, it shows its down skin and text format.
/// Its picture loads only once the column has arrived, and fades in. The editor's presentation menu
/// builds on it and tells another number.
class FolderMenuRenderer : public SimpleListRenderer, public IDeferredImageListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(IDeferredImageListRenderer)
    Q_PROPERTY(QString label READ label NOTIFY drawn)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY drawn)
    Q_PROPERTY(qreal iconOpacity READ iconOpacity NOTIFY iconOpacityChanged)
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(QFont font READ font NOTIFY drawn)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY drawn)
    Q_PROPERTY(qreal iconWidth READ iconWidth CONSTANT)
    Q_PROPERTY(qreal iconHeight READ iconHeight CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto FORMAT_UP = "sub_menu_button_up";
    static constexpr auto FORMAT_DOWN = "sub_menu_button_down";
    static constexpr auto BUTTON_STYLE_NAME = "subMenuButton";
    /// In design pixels.
    static constexpr double PADDING_TOP = 20, PADDING_BOTTOM = 20, PADDING_LEFT = 26, PADDING_RIGHT = 26,
                            PADDING_GAP = 10;
    static constexpr double ICON_DESIGN_SIZE = 52;

    explicit FolderMenuRenderer(QQuickItem* parent = nullptr);
    ~FolderMenuRenderer() override;

    ContentPtr content() const { return item().value<ContentPtr>(); }
    const QString& label() const { return _label; }
    const QString& iconSource() const { return _icon.source(); }
    qreal iconOpacity() const { return _icon.opacity(); }
    bool isDown() const { return _down; }
    const QFont& font() const { return _down ? _downFont : _upFont; }
    QColor textColor() const { return _down ? _downColor : _upColor; }
    qreal iconWidth() const;
    qreal iconHeight() const { return iconWidth(); }
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;

    bool allowImageCreation() const override { return _icon.isAllowed(); }
    void setAllowImageCreation(bool allow) override;

    /// The view's picture has loaded.
    Q_INVOKABLE void iconLoaded();

signals:
    void drawn();
    void iconOpacityChanged();

protected:
    FolderMenuRenderer(QUrl viewSource, QQuickItem* parent);

    /// The number in brackets: the folder's visible children, folders and contents alike.
    virtual int getContentCount(const Content& content) const;

    void commitData() override;
    void commitState() override;
    void onViewMade() override;

private:
    QString _label;
    bool _down = false;
    QFont _upFont;
    QFont _downFont;
    QColor _upColor;
    QColor _downColor;
    DeferredPicture _icon{this, [this] { invalidate(Part::Data); }, [this] { emit iconOpacityChanged(); }};
};
