#pragma once

#include "core/Content.h"
#include "ui/controls/AutoSizingControl.h"

#include <functional>

struct ProgressState;

/// The bar across the top of the phone layout: the title of the content on screen, at its left a button
/// that opens the menu drawer or, in back mode, goes back, at its right the search button, and along its
/// bottom edge the progress of the downloads while they run. The phone screens steer it: its content, back
/// mode, context mode (while a form hides the title and the search) and a one-time back action.
class PhoneHeader : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application root")
    Q_PROPERTY(QString title READ title NOTIFY drawn)
    Q_PROPERTY(bool isBackButtonVisible READ isBackButtonVisible NOTIFY drawn)
    Q_PROPERTY(bool isContextMode READ isContextMode NOTIFY drawn)
    Q_PROPERTY(QString navigationIcon READ navigationIcon NOTIFY drawn)
    Q_PROPERTY(QString navigationIconDown READ navigationIconDown NOTIFY drawn)
    /// The buttons' names for accessibility; they show no text.
    Q_PROPERTY(QString navigationName READ navigationName NOTIFY drawn)
    Q_PROPERTY(QString searchName READ searchName CONSTANT)
    Q_PROPERTY(QString searchIcon READ searchIcon CONSTANT)
    Q_PROPERTY(QString searchIconDown READ searchIconDown CONSTANT)
    Q_PROPERTY(bool progressVisible READ progressVisible NOTIFY drawn)
    /// The finished share of the files of the run, 0 to 1.
    Q_PROPERTY(qreal progress READ progress NOTIFY drawn)
    Q_PROPERTY(qreal middleY READ middleY NOTIFY drawn)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor progressBarColor READ progressBarColor CONSTANT)
    Q_PROPERTY(qreal progressOpacity READ progressOpacity CONSTANT)
    Q_PROPERTY(qreal progressBarHeight READ progressBarHeight CONSTANT)
    Q_PROPERTY(qreal progressFillHeight READ progressFillHeight CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(qreal rowGap READ rowGap CONSTANT)
    Q_PROPERTY(qreal statusGap READ statusGap CONSTANT)

public:
    static constexpr auto EVENT_BACK = "back";
    static constexpr double HEIGHT = 103;
    static constexpr double PROGRESS_OPACITY = 0.75;

    explicit PhoneHeader(QQuickItem* parent = nullptr);
    ~PhoneHeader() override;

    const ContentPtr& content() const { return _content; }
    /// An action node that is about a content stands for that content.
    void setContent(const ContentPtr& content);
    bool isBackButtonVisible() const { return _backMode; }
    void setIsBackButtonVisible(bool visible);
    bool isContextMode() const { return _contextMode; }
    void setIsContextMode(bool contextMode);
    /// Run once, in place of "back", at the next tap on the back arrow; none removes it.
    void setBackButtonCallback(std::function<void()> callback);
    bool hasBackButtonCallback() const { return bool(_backCallback); }

    const QString& title() const { return _title; }
    QString navigationIcon() const;
    QString navigationIconDown() const;
    QString navigationName() const;
    QString searchName() const;
    QString searchIcon() const;
    QString searchIconDown() const;
    bool progressVisible() const { return _progressVisible; }
    qreal progress() const { return _progress; }
    qreal middleY() const;
    QColor backgroundColor() const;
    QColor progressBarColor() const { return Qt::white; }
    qreal progressOpacity() const { return PROGRESS_OPACITY; }
    qreal progressBarHeight() const;
    qreal progressFillHeight() const;
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;
    qreal rowGap() const;
    qreal statusGap() const;

    /// The navigation button was tapped: back, the one-time back action, or the menu drawer.
    Q_INVOKABLE void navigationTapped();
    /// The search button was tapped: the search form opens in a callout at it.
    Q_INVOKABLE void searchTapped(QQuickItem* button);

signals:
    /// The back arrow was tapped and no one-time back action was set.
    void back();
    void drawn();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void updateTitle();
    void onProgress(const ProgressState& files);
    void onLoadComplete();

    ContentPtr _content;
    QString _title;
    bool _backMode = false;
    bool _contextMode = false;
    std::function<void()> _backCallback;
    bool _progressVisible = false;
    qreal _progress = 0;
};
