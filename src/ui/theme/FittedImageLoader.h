#pragma once

#include "ui/kit/ViewItem.h"

#include <QColor>
#include <QPointer>

#include <limits>

/// Shows a picture centred in a box of any size: covering the box and cut to it (`seamless`, the default),
/// or fitted inside it. The picture loads asynchronously at the size shown. Without a size of its own it
/// measures the picture (32 by 32 without one), its height following `explicitRatio` when that is set.
/// `color` tints a picture of the atlas or a local file; white is no tint. Photos load through `Pictures`: a
/// picture that cannot be had shows nothing and tells `error`, with no warning of the scene.
class FittedImageLoader : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool seamless READ seamless WRITE setSeamless NOTIFY seamlessChanged)
    Q_PROPERTY(double explicitRatio READ explicitRatio WRITE setExplicitRatio NOTIFY explicitRatioChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// What the view loads: the source, through the theme's pictures where it is tinted.
    Q_PROPERTY(QString shownSource READ shownSource NOTIFY shownSourceChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loadedChanged)
    /// The picture's place relative to the box: centred, covering or fitted. Empty before it loaded.
    Q_PROPERTY(QRectF loaderRect READ loaderRect NOTIFY loaderRectChanged)
    Q_PROPERTY(QQuickItem* loader READ loader NOTIFY loaderChanged)

public:
    static constexpr double MINIMUM_SIZE = 32;

    explicit FittedImageLoader(QQuickItem* parent = nullptr);

    const QString& source() const { return _source; }
    void setSource(const QString& source);
    bool seamless() const { return _seamless; }
    void setSeamless(bool seamless);
    double explicitRatio() const { return _explicitRatio; }
    void setExplicitRatio(double ratio);
    const QColor& color() const { return _color; }
    void setColor(const QColor& color);
    QString shownSource() const;
    bool isLoaded() const { return _isLoaded; }
    QRectF loaderRect() const { return _loaderRect; }
    /// The image that shows the picture; none before the control reached the stage.
    QQuickItem* loader() const { return _loader; }

    /// Where a picture of `picture` size lies in a box of `box` size: centred, covering the box when
    /// `seamless`, else inside it. The part of it outside the box is cut off.
    static QRectF fit(QSizeF picture, QSizeF box, bool seamless);

    /// The view tells of its image and how its loading went.
    Q_INVOKABLE void attachLoader(QQuickItem* loader);
    Q_INVOKABLE void loaderStatusChanged(int status, double pictureWidth, double pictureHeight);

signals:
    void sourceChanged();
    void seamlessChanged();
    void explicitRatioChanged();
    void colorChanged();
    void shownSourceChanged();
    void loadedChanged();
    void loaderRectChanged();
    void loaderChanged();
    /// The picture was loaded.
    void complete();
    /// The picture could not be loaded.
    void error();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void measure();
    void relayout();

    QString _source;
    bool _seamless = true;
    double _explicitRatio = std::numeric_limits<double>::quiet_NaN();
    QColor _color = Qt::white;
    bool _isLoaded = false;
    QSizeF _picture;
    QRectF _loaderRect;
    QPointer<QQuickItem> _loader;
};
