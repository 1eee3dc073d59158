#pragma once

#include "platform/runtime/KeyDispatcher.h"
#include "ui/controls/AutoSizingControl.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/kit/Tween.h"

#include <QColor>
#include <QPointer>
#include <QVariant>

class Avatar;
class Padding2;
class PopUpManager;

/// The template of every dialog: a pop-up over the whole stage whose backdrop keeps touches from what
/// lies beneath, its content in a centred box that scrolls where the stage is too short, an icon over
/// the box's top-left corner, and the content faded in. It answers the Back key before the screens do,
/// and keeps open callouts from closing while it shows. A caller builds a dialog (or takes one from a
/// subclass's `create`), connects to its answers and calls `show`; closing removes and deletes it.
///
/// A subclass gives its content view, a QML file of visuals and bindings that finds the dialog in its
/// property `control`, and answers in C++: `onBackKeyPress`, `onReturnKeyPress`, `onContentAppeared`.
class ADialog : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ADialog is a base class")
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY iconChanged)
    Q_PROPERTY(QQuickItem* content READ content NOTIFY contentChanged)
    Q_PROPERTY(
        qreal backgroundAlpha READ backgroundAlpha WRITE setBackgroundAlpha NOTIFY backgroundAlphaChanged)
    /// The backdrop's opacity now, on its way to `backgroundAlpha`.
    Q_PROPERTY(qreal backdropOpacity READ backdropOpacity NOTIFY backdropOpacityChanged)
    Q_PROPERTY(QColor backdropColor READ backdropColor NOTIFY lookChanged)
    Q_PROPERTY(
        bool alignForKeyboard READ alignForKeyboard WRITE setAlignForKeyboard NOTIFY alignForKeyboardChanged)
    Q_PROPERTY(QUrl boxSkin READ boxSkin CONSTANT)
    Q_PROPERTY(QRectF box READ box NOTIFY layoutChanged)
    /// The box's height with all of its content: more than the box's where the content scrolls.
    Q_PROPERTY(qreal boxContentHeight READ boxContentHeight NOTIFY layoutChanged)
    Q_PROPERTY(QRectF iconRect READ iconRect NOTIFY layoutChanged)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(qreal buttonGap READ buttonGap CONSTANT)
    /// Phones stack a dialog's buttons; other devices set them side by side.
    Q_PROPERTY(bool stacksButtons READ stacksButtons CONSTANT)

public:
    static constexpr auto ICON_ALERT = "dialog_icon_alert";
    static constexpr auto ICON_CONFIRM = "dialog_icon_confirm";
    static constexpr auto ICON_LOGIN = "dialog_icon_login";
    static constexpr auto ICON_SMILEY = "dialog_icon_smiley";
    static constexpr auto ICON_SPECIAL = "dialog_icon_special";
    /// Not a texture: the user's avatar over the login icon.
    static constexpr auto ICON_AVATAR = "dialog_icon_avatar";
    static constexpr auto BORDER_SKIN = "dialog_border";
    /// Dialogs hear the Back key before every screen and callout.
    static constexpr int BACK_KEY_PRIORITY = KeyPriorities::DIALOG;
    static constexpr Clock::Duration CONTENT_FADE = std::chrono::milliseconds(750);
    static constexpr Clock::Duration BACKDROP_FADE = std::chrono::milliseconds(500);
    /// After the last dialog closed, open callouts close again on touches outside them.
    static constexpr Clock::Duration CALLOUT_RELEASE = std::chrono::milliseconds(100);

    ~ADialog() override;

    /// The QML file of the frame that every dialog shows its content in.
    static QUrl frameFile();
    /// The dialog constructed last; null once it was closed or deleted.
    static ADialog* focusedDialog();
    /// A dialog that holds the app is shown: nothing else opens above it, and other dialogs wait.
    static bool isAppHeld();

    /// Adds the dialog to the stage's pop-ups, unless it is one already, and announces it to
    /// `DialogEvents` in either case. While the app is held, a dialog that does not hold it waits, and
    /// shows once the last holding dialog has closed.
    Q_INVOKABLE void show();
    /// Removes the dialog from the stage and deletes it; a dialog never shown is only no longer focused.
    Q_INVOKABLE void close();
    bool isShown() const { return _isShown; }
    /// Shown while the app was held: it shows once the hold ends.
    bool isWaiting() const { return _isWaiting; }

    /// An atlas texture's name, `ICON_AVATAR`, or empty for none.
    const QString& icon() const { return _icon; }
    void setIcon(const QString& icon);
    QUrl iconSource() const;
    QQuickItem* content() const { return _content; }
    qreal backgroundAlpha() const { return _backgroundAlpha; }
    void setBackgroundAlpha(qreal alpha);
    qreal backdropOpacity() const { return _backdropOpacity; }
    QColor backdropColor() const;
    /// The box stands near the top, out of the soft keyboard's way, instead of in the middle.
    bool alignForKeyboard() const { return _alignForKeyboard; }
    void setAlignForKeyboard(bool align);
    /// A value of the caller's; the dialog never reads it.
    const QVariant& data() const { return _data; }
    void setData(const QVariant& data) { _data = data; }

    QUrl boxSkin() const;
    const QRectF& box() const { return _box; }
    qreal boxContentHeight() const { return _boxContentHeight; }
    const QRectF& iconRect() const { return _iconRect; }
    qreal gap() const;
    qreal buttonGap() const;
    bool stacksButtons() const;

signals:
    void iconChanged();
    void contentChanged();
    void backgroundAlphaChanged();
    void backdropOpacityChanged();
    void alignForKeyboardChanged();
    void layoutChanged();

protected:
    /// `contentView` is the QML file of the dialog's content, made when it first reaches the stage.
    explicit ADialog(QUrl contentView = {}, QQuickItem* parent = nullptr);

    /// Replaces the content, which the subclass keeps; the new one fades in.
    void setContent(QQuickItem* content);
    /// A dialog that must be answered before anything else: other dialogs wait until it has closed, and
    /// every other pop-up stays beneath it. Set it before `show`.
    void setHoldsApp(bool holds) { _holdsApp = holds; }
    /// The paddings of the box around the content.
    virtual const Padding2& boxPadding() const;
    /// The content as it is now fades in again, as a new one would: for a dialog whose content changes
    /// its face in place.
    void fadeInContent();
    /// Runs when the content has been put into the box, as it starts to fade in: a field that takes the
    /// focus here takes the keys typed during the fade.
    virtual void onContentPlaced() {}
    /// Runs once the content has faded in; a subclass sets the focus there.
    virtual void onContentAppeared() {}
    /// The Back key, or Escape on devices without one (then `key()` is Qt::Key_Escape). The base keeps the
    /// system from acting on it; a dialog that answers it also stops it, so that nothing beneath hears it.
    virtual void onBackKeyPress(KeyEvent& event);
    /// Return or Enter where no control took it.
    virtual void onReturnKeyPress() {}
    /// Asks for a styles pass: the icon is shown again and the backdrop fades in again.
    void invalidateStyles();

    void onReachedStage() override;
    void measure() override;
    void layout() override;
    void updatePolish() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void onKeyDown(KeyEvent& event);
    bool isTopDialog() const;
    void commitContent();
    void commitStyles();
    void holdCallouts();
    void release();
    void addToStage(PopUpManager* popUps);
    static void keepHoldingDialogsOnTop(PopUpManager* popUps, QQuickItem* added);
    static void endHoldIfLast();

    QUrl _contentView;
    QString _icon = ICON_ALERT;
    bool _hasIconAtStart = true;
    QPointer<QQuickItem> _content;
    /// The content made from the content view, which the dialog owns.
    QPointer<QQuickItem> _contentMade;
    QPointer<QQuickItem> _contentHolder;
    qreal _backgroundAlpha = 1;
    qreal _backdropOpacity = 1;
    bool _alignForKeyboard = false;
    QVariant _data;
    QRectF _box;
    qreal _boxContentHeight = 0;
    QRectF _iconRect;
    Avatar* _avatar = nullptr;
    bool _contentInvalid = false;
    bool _stylesInvalid = true;
    bool _isShown = false;
    bool _holdsApp = false;
    bool _isWaiting = false;
    std::optional<KeyDispatcher::ListenerId> _backKeyListener;
    Tween _contentFade;
    Tween _backdropFade;
    Tween _avatarFade;
    Timer _avatarDelay;
};
