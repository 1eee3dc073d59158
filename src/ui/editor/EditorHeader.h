#pragma once

#include "ui/kit/ViewItem.h"

#include <QColor>
#include <QPointer>

#include <optional>

/// The top of the editor's work area: the inputs for the custom presentation's title and subtitle, and
/// the toggle that opens and closes the placeholder editor. The toggle only asks (`moreRequested`); the
/// editor decides and sets the mode, which the toggle then shows. The header's height is its natural one.
class EditorHeader : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString subTitle READ subTitle WRITE setSubTitle NOTIFY subTitleChanged)
    Q_PROPERTY(bool requestMoreSelected READ isRequestMoreSelected NOTIFY requestMoreButtonModeChanged)
    Q_PROPERTY(QString titlePrompt READ titlePrompt CONSTANT)
    Q_PROPERTY(QString subTitlePrompt READ subTitlePrompt CONSTANT)
    Q_PROPERTY(QString requestMoreName READ requestMoreName CONSTANT)
    Q_PROPERTY(QString openUpIcon READ openUpIcon CONSTANT)
    Q_PROPERTY(QString openDownIcon READ openDownIcon CONSTANT)
    Q_PROPERTY(QString closeUpIcon READ closeUpIcon CONSTANT)
    Q_PROPERTY(QString closeDownIcon READ closeDownIcon CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    /// The title and subtitle inputs share what the toggle and the paddings leave of the width.
    Q_PROPERTY(qreal inputWidth READ inputWidth NOTIFY laidOut)

public:
    /// Whether the placeholder editor is closed (the toggle offers to open it) or open.
    enum class RequestMoreButtonMode {
        Open,
        Close,
    };

    static constexpr auto KIND = "EditorHeader";
    /// On all four sides and between children, in design pixels.
    static constexpr double PADDING = 35;

    static constexpr auto TITLE_PROMPT = "form_prompt_presentation_title";
    static constexpr auto SUB_TITLE_PROMPT = "form_prompt_presentation_sub_title";
    static constexpr auto TOOLTIP_REQUEST_MORE = "tooltip_editor_request_more";
    static constexpr auto TOOLTIP_REQUEST_MORE_AVAILABLE = "tooltip_editor_request_more_available";

    explicit EditorHeader(QQuickItem* parent = nullptr);

    /// What the title input shows once it exists; before, the value last set.
    QString title() const;
    /// Shows in the input at the next drawing pass.
    void setTitle(const QString& title);
    QString subTitle() const;
    void setSubTitle(const QString& subTitle);

    RequestMoreButtonMode requestMoreButtonMode() const { return _mode; }
    void setRequestMoreButtonMode(RequestMoreButtonMode mode);
    bool isRequestMoreSelected() const { return _mode == RequestMoreButtonMode::Close; }

    /// The hints at the toggle: that it shows the placeholder editor, and that placeholders wait there.
    /// One asked for before the toggle exists shows once the header has been drawn.
    void showRequestMoreToolTip();
    void showRequestMoreAvailableToolTip();

    QString titlePrompt() const;
    QString subTitlePrompt() const;
    QString requestMoreName() const;
    static QString openUpIcon();
    static QString openDownIcon();
    static QString closeUpIcon();
    static QString closeDownIcon();
    QColor backgroundColor() const;
    qreal padding() const;
    qreal inputWidth() const { return _inputWidth; }
    /// Each input's width in a header of `headerWidth` whose toggle is `toggleWidth` wide.
    static qreal inputWidthFor(qreal headerWidth, qreal toggleWidth);

    /// The view's report of an edit in the title or subtitle input.
    Q_INVOKABLE void typeTitle(const QString& text);
    Q_INVOKABLE void typeSubTitle(const QString& text);
    /// The view's report of a tap on the toggle.
    Q_INVOKABLE void tapRequestMore();

signals:
    void laidOut();
    void titleChanged();
    void subTitleChanged();
    void requestMoreButtonModeChanged();
    /// The user typed in the title or the subtitle.
    void edited();
    /// The toggle was tapped.
    void moreRequested();

protected:
    void onReachedStage() override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QQuickItem* input(const char* name) const;
    void showTexts();
    void showToolTip(const QString& key);

    QString _title;
    QString _subTitle;
    RequestMoreButtonMode _mode = RequestMoreButtonMode::Open;
    std::optional<QString> _pendingToolTip;
    qreal _inputWidth = 0;
};
