#pragma once

#include "ui/kit/Tween.h"
#include "ui/renderers/AContentRenderer.h"

#include <QColor>

/// A row of the phone's content lists, in one of two kinds that the list picks by the content's type
/// (`factoryId`): a content row ("contentRenderer": presentations, PDFs, movies and web links) with its
/// thumbnail, title, date and type line, share button, favourite toggle and attachment marker; or a
/// folder row ("folderRenderer": folders and everything else) with its icon, title and arrow. One class
/// serves both kinds because the list reuses its rows: a row that gets a content of the other kind turns
/// into that kind.
///
/// Pictures wait until the list screen has arrived (`allowImageCreation`), then fade in.
class MixedContentListRenderer : public AContentRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool contentRow READ isContentRow NOTIFY drawn)
    Q_PROPERTY(QString titleHtml READ titleHtml NOTIFY drawn)
    Q_PROPERTY(QString subTitleHtml READ subTitleHtml NOTIFY drawn)
    Q_PROPERTY(QString plainTitle READ plainTitle NOTIFY drawn)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY drawn)
    Q_PROPERTY(bool shareVisible READ isShareVisible NOTIFY drawn)
    Q_PROPERTY(bool favorite READ isFavorite NOTIFY drawn)
    Q_PROPERTY(bool attachmentVisible READ isAttachmentVisible NOTIFY drawn)
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(QColor hoverColor READ hoverColor CONSTANT)
    Q_PROPERTY(QColor thumbBackgroundColor READ thumbBackgroundColor NOTIFY drawn)
    Q_PROPERTY(qreal thumbWidth READ thumbWidth CONSTANT)
    Q_PROPERTY(qreal iconWidth READ iconWidth CONSTANT)
    /// The height that a content row's thumbnail asks for, and a folder row's height.
    Q_PROPERTY(qreal thumbRowHeight READ thumbRowHeight CONSTANT)
    Q_PROPERTY(qreal folderRowHeight READ folderRowHeight CONSTANT)
    /// The line below each row, which the hover and the picture leave free.
    Q_PROPERTY(qreal separatorHeight READ separatorHeight CONSTANT)
    /// To the row's edges, and between its elements, from the theme.
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    /// Around the picture: the thumbnail of a content row, the icon of a folder row.
    Q_PROPERTY(qreal pictureMargin READ pictureMargin NOTIFY drawn)

public:
    static constexpr auto CONTENT_RENDERER = "contentRenderer";
    static constexpr auto FOLDER_RENDERER = "folderRenderer";
    // In design pixels.
    static constexpr double THUMB_WIDTH = 192;
    static constexpr double FOLDER_THUMB_WIDTH = 96;
    static constexpr double FOLDER_ROW_HEIGHT = 140;
    static constexpr double SEPARATOR_HEIGHT = 2;
    /// A thumbnail's height to its width.
    static constexpr double THUMB_ASPECT = 0.75;
    static constexpr Clock::Duration IMAGE_FADE = 250ms;
    static constexpr quint32 MODIFIED_TITLE_COLOR = 0xff0000;

    /// The kind of row for a content.
    static QString factoryIdFor(const Content& content);

    explicit MixedContentListRenderer(QQuickItem* parent = nullptr);
    ~MixedContentListRenderer() override;

    bool isContentRow() const { return _contentRow; }
    const QString& titleHtml() const { return _titleHtml; }
    const QString& subTitleHtml() const { return _subTitleHtml; }
    const QString& plainTitle() const { return _plainTitle; }
    const QString& imageSource() const { return _imageSource; }
    bool isShareVisible() const { return _shareVisible; }
    bool isFavorite() const { return _favorite; }
    bool isAttachmentVisible() const { return _attachmentVisible; }
    bool isDown() const { return _down; }
    QColor hoverColor() const;
    const QColor& thumbBackgroundColor() const { return _thumbBackground; }
    qreal thumbWidth() const;
    qreal iconWidth() const;
    qreal thumbRowHeight() const;
    qreal folderRowHeight() const;
    qreal separatorHeight() const;
    qreal padding() const;
    qreal gap() const;
    qreal pictureMargin() const { return _contentRow ? gap() : padding(); }

    /// The favourite toggle was tapped into that state.
    Q_INVOKABLE void onFavoriteButtonChange(bool favorite);
    Q_INVOKABLE void onShareButtonTriggered();
    /// The picture has loaded: it fades in.
    Q_INVOKABLE void onThumbComplete(QQuickItem* picture);

signals:
    void drawn();

protected:
    void commitData() override;
    void commitState() override;
    void onViewMade() override;
    void onContentChange(const ContentPtr& previous) override;

private:
    bool _contentRow = false;
    QString _titleHtml;
    QString _subTitleHtml;
    QString _plainTitle;
    QString _imageSource;
    bool _shareVisible = false;
    bool _favorite = false;
    bool _attachmentVisible = false;
    bool _down = false;
    QColor _thumbBackground;
    Tween _imageFade;
};
