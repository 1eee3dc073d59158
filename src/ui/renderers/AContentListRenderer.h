#pragma once

#include "ui/kit/Callout.h"
#include "ui/kit/Tween.h"
#include "ui/renderers/AContentRenderer.h"
#include "ui/renderers/ContentItemText.h"

#include <QColor>
#include <QFont>
#include <QPointer>

class ContentListModel;
class EllipsisCalloutContent;

/// The item of the tablet and desktop content lists: a content's picture, title, subtitle, date and type
/// line, its favourite toggle, the button of its actions, and the markers of attachments and of missing
/// placeholder values. The base fills everything from the item's `Content` (the list's item, a
/// `ContentPtr`); its subclasses only place the elements, as a tile or as a row, and decide which markers
/// fit. It carries out the actions that its callout offers; a share it leaves to the screen that holds the
/// list, through `share`.
///
/// Lists reuse renderers, so everything shown is drawn anew from each content.
class AContentListRenderer : public AContentRenderer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract class")
    /// The texts, plain, each in its own size and colour: a plain text renderer lays them out far quicker
    /// than a rich one, and a list makes many of them as it scrolls. The title, cut to its length:
    Q_PROPERTY(QString title READ title NOTIFY drawn)
    Q_PROPERTY(qreal titleSize READ titleSize NOTIFY drawn)
    Q_PROPERTY(QColor titleColor READ titleColor NOTIFY drawn)
    /// A presentation's own title beneath it, cut to its length; empty for other contents.
    Q_PROPERTY(QString presentationSubtitle READ presentationSubtitle NOTIFY drawn)
    Q_PROPERTY(qreal presentationSubtitleSize READ presentationSubtitleSize NOTIFY drawn)
    Q_PROPERTY(QColor presentationSubtitleColor READ presentationSubtitleColor NOTIFY drawn)
    /// The date and type line.
    Q_PROPERTY(QString subTitle READ subTitle NOTIFY drawn)
    Q_PROPERTY(qreal subTitleSize READ subTitleSize NOTIFY drawn)
    Q_PROPERTY(QColor subTitleColor READ subTitleColor NOTIFY drawn)
    /// The whole title as plain text, which names the item's buttons to accessibility.
    Q_PROPERTY(QString plainTitle READ plainTitle NOTIFY drawn)
    /// The local address of the content's picture; empty when there is none, or while pictures wait.
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY drawn)
    Q_PROPERTY(bool favorite READ isFavorite NOTIFY drawn)
    Q_PROPERTY(bool ellipsisVisible READ isEllipsisVisible NOTIFY drawn)
    Q_PROPERTY(bool attachmentMarkerVisible READ isAttachmentMarkerVisible NOTIFY drawn)
    Q_PROPERTY(bool placeholdersMarkerVisible READ isPlaceholdersMarkerVisible NOTIFY drawn)
    /// Hovered or selected.
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(QColor imageBackgroundColor READ imageBackgroundColor NOTIFY drawn)
    Q_PROPERTY(bool actionsOpen READ isActionsOpen NOTIFY actionsOpenChanged)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    /// The inset of the picture's background.
    Q_PROPERTY(qreal edge READ edge CONSTANT)
    /// The gap between a row's picture and its texts.
    Q_PROPERTY(qreal textIndent READ textIndent CONSTANT)
    /// Laid out as a tile, else as a row.
    Q_PROPERTY(bool tile READ isTile CONSTANT)

public:
    /// Between the elements and to the item's edges, in design pixels.
    static constexpr double PADDING = 10;
    static constexpr Clock::Duration FADE_DELAY = 250ms;
    static constexpr Clock::Duration FADE_DURATION = 500ms;
    static constexpr Clock::Duration CALLOUT_FADE_DURATION = 250ms;
    /// A custom presentation changed since it was saved.
    static constexpr quint32 MODIFIED_TITLE_COLOR = 0xff0000;
    /// The lines of a tile's title, at most.
    static constexpr int MAX_TILE_TITLE_LINES = 4;

    ~AContentListRenderer() override;

    /// The content's payload when it is a presentation.
    const PresentationModel* presentation() const;

    const QString& title() const { return _title.text; }
    qreal titleSize() const { return _title.size; }
    QColor titleColor() const { return QColor::fromRgb(_title.color); }
    QString presentationSubtitle() const { return _title.subtitle.value_or(QString()); }
    qreal presentationSubtitleSize() const { return _title.subtitleSize; }
    QColor presentationSubtitleColor() const { return QColor::fromRgb(_title.subtitleColor); }
    const QString& subTitle() const { return _subTitle; }
    qreal subTitleSize() const { return _subTitleSize; }
    const QColor& subTitleColor() const { return _subTitleColor; }
    const QString& plainTitle() const { return _plainTitle; }
    const QString& imageSource() const { return _imageSource; }
    bool isFavorite() const { return _favorite; }
    bool isEllipsisVisible() const { return _ellipsisVisible; }
    bool isAttachmentMarkerVisible() const { return _attachmentMarkerVisible; }
    bool isPlaceholdersMarkerVisible() const { return _placeholdersMarkerVisible; }
    bool isDown() const { return _down; }
    const QColor& imageBackgroundColor() const { return _imageBackgroundColor; }
    bool isActionsOpen() const { return !_ellipsisCallout.isNull(); }
    qreal padding() const { return _padding; }
    qreal edge() const;
    qreal textIndent() const;
    virtual bool isTile() const = 0;
    int maxTitleLength() const { return _maxTitleLength; }
    int maxSubTitleLength() const { return _maxSubTitleLength; }
    bool showAttachmentMarker() const { return _showAttachmentMarker; }
    bool showMissingReplacementsMarker() const { return _showMissingReplacementsMarker; }

    // The view's texts ask the next three with the texts that they show, so that each asks again when its
    // text changes.
    /// How high a line of `title` is in `font`, which a tile keeps room for beside its picture; 0 for no
    /// title.
    Q_INVOKABLE static qreal titleLineHeight(const QString& title, const QFont& font);
    /// How many lines of `title` in `titleFont` fit in a room `height` high: where it needs more, it ends in
    /// an ellipsis after the last of them. A tile's title takes no more room than four times the distance
    /// from its top to its first baseline.
    Q_INVOKABLE int titleLines(const QString& title, qreal height, const QFont& titleFont) const;
    /// How many lines of the presentation's `subtitle` in `font` fit below the title, which shows
    /// `titleLines` lines `titleHeight` high in that room: none beneath a title that shows no line or that
    /// its room cut (`titleCut`).
    Q_INVOKABLE int presentationSubtitleLines(const QString& subtitle, qreal height, int titleLines,
                                              qreal titleHeight, bool titleCut, const QFont& titleFont,
                                              const QFont& font) const;
    /// Whether markers `width` wide fit after the date line that ends at `dateLineEnd`, a padding from it,
    /// before the favourite toggle's icon at `toggleStart`. A row always has room for them there.
    Q_INVOKABLE bool markersFitBeside(qreal dateLineEnd, qreal width, qreal toggleStart) const;
    /// The favourite toggle was tapped into that state.
    Q_INVOKABLE void onFavoriteMarkerChange(bool favorite);
    /// Opens the item's actions in a callout at `origin`, the ellipsis button.
    Q_INVOKABLE void onEllipsisButtonTriggered(QQuickItem* origin);
    /// Carries out an action of the open callout: "edit", "copy", "delete", "print" or "share".
    void onEllipsisCalloutEvent(const QString& action);
    /// The deletion was confirmed: the content is marked deleted, stored, and taken out of the list.
    static void onDeleteConfirmDialogOk(const ContentPtr& content, ContentListModel* contents);

signals:
    void drawn();
    void actionsOpenChanged();

protected:
    AContentListRenderer(QUrl viewSource, int maxTitleLength, int maxSubTitleLength, QQuickItem* parent);

    void commitData() override;
    void commitState() override;
    QSizeF measure(bool needsWidth, bool needsHeight) override;
    void layout() override;
    void onListScrollStart() override;
    void onViewMade() override;
    void onListRelease() override;
    void onContentChange(const ContentPtr& previous) override;

    /// Shows or hides the markers; `spaceRestricted`: the item is narrower than half the stage.
    virtual void setElementVisibility(bool spaceRestricted) = 0;
    void setMarkersVisible(bool attachment, bool placeholders);

private:
    void closeEllipsisCallout();
    /// The room that the title and the subtitle may take together, in a text item `height` high whose
    /// title is in `titleFont`.
    qreal titleRoom(qreal height, const QFont& titleFont) const;
    /// The metrics of a line in `font`: the same for every item of a list, whose fonts seldom change.
    static ContentItemText::LineMetrics metricsOf(const QFont& font);

    int _maxTitleLength;
    int _maxSubTitleLength;
    qreal _padding;
    bool _showAttachmentMarker = false;
    bool _showMissingReplacementsMarker = false;

    ContentItemText::Title _title;
    QString _subTitle;
    qreal _subTitleSize = 0;
    QColor _subTitleColor;
    QString _plainTitle;
    QString _imageSource;
    bool _favorite = false;
    bool _ellipsisVisible = false;
    bool _attachmentMarkerVisible = false;
    bool _placeholdersMarkerVisible = false;
    bool _down = false;
    QColor _imageBackgroundColor;

    Timer _fadeDelay;
    Tween _fade;
    QPointer<Callout> _ellipsisCallout;
};
