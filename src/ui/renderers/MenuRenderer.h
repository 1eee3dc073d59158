#pragma once

#include "core/Content.h"
#include "ui/common/SimpleListRenderer.h"
#include "ui/renderers/ArrivingPicture.h"

/// What the entries of the app's menus share: the entry's title on a toggle button with the entry's
/// picture, and on the change-log entry a marker while the user has not looked at the newest changes. The
/// whole entry takes the touches as one. Its item is a menu content (`ContentPtr`).
class MenuRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MenuRenderer is a base class")
    Q_PROPERTY(QString label READ label NOTIFY drawn)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY drawn)
    Q_PROPERTY(qreal iconSize READ iconSize CONSTANT)
    Q_PROPERTY(QString buttonStyleName READ buttonStyleName CONSTANT)
    Q_PROPERTY(bool buttonSelected READ buttonSelected NOTIFY drawn)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY drawn)
    Q_PROPERTY(bool attentionVisible READ attentionVisible NOTIFY drawn)
    Q_PROPERTY(QString attentionSource READ attentionSource CONSTANT)
    /// The marker stands at the right edge, centred, rather than at the top right corner.
    Q_PROPERTY(bool attentionCentred READ attentionCentred CONSTANT)

public:
    static constexpr double ICON_DESIGN_SIZE = 52;
    static constexpr auto ATTENTION_ICON = "attention_icon";
    static constexpr auto ATTENTION_COLOR = "sub_header_background";

    /// `dip`(52), the side of an entry's picture.
    static double ICON_WIDTH();
    static double ICON_HEIGHT() { return ICON_WIDTH(); }

    ContentPtr content() const;
    const QString& label() const { return _label; }
    const QString& iconSource() const { return _iconSource; }
    qreal iconSize() const { return ICON_WIDTH(); }
    const QString& buttonStyleName() const { return _buttonStyleName; }
    bool buttonSelected() const { return _buttonSelected; }
    bool buttonEnabled() const { return _buttonEnabled; }
    bool attentionVisible() const { return _attentionWanted && !isSelected(); }
    const QString& attentionSource() const { return _attentionSource; }
    virtual bool attentionCentred() const { return false; }

    /// Whether the change-log entry wants its marker now: the active user's last look at the change log
    /// is older than its newest entry.
    static bool hasUnseenChanges();

signals:
    void drawn();

protected:
    MenuRenderer(QString buttonStyleName, const QString& viewFile, QQuickItem* parent);

    /// The address of the entry's picture; none when it has none yet.
    virtual std::optional<QString> iconSourceFor(const Content& content);
    void setButtonState(bool selected, bool enabled);

    void commitData() override;
    void onViewMade() override;

private:
    QString _buttonStyleName;
    QString _label;
    QString _iconSource;
    QString _attentionSource;
    bool _attentionWanted = false;
    bool _buttonSelected = false;
    bool _buttonEnabled = true;
    ArrivingPicture _picture{this, [this] { invalidate(Part::Data); }};
};
