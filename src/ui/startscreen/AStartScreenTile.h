#pragma once

#include "ui/kit/ViewItem.h"
#include "ui/startscreen/StartScreenTileData.h"

#include <QColor>

#include <optional>

/// The base of the start screen's tiles: a thin frame of the border colour around the tile's fill, the
/// kind's own parts, and over everything a button that draws nothing but a tint while pressed, so that a
/// tap anywhere on the tile reports its record. The record shows at the next drawing pass after it
/// changed.
class AStartScreenTile : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StartScreenLayouter")
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY shownChanged)
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(QColor borderColor READ borderColor CONSTANT)
    Q_PROPERTY(QColor fillColor READ fillColor CONSTANT)
    Q_PROPERTY(double borderThickness READ borderThickness CONSTANT)
    Q_PROPERTY(double iconHeight READ iconHeight CONSTANT)
    Q_PROPERTY(double gaps READ gaps CONSTANT)

public:
    static constexpr auto KIND = "StartScreenTile";

    ~AStartScreenTile() override;

    /// dip(1), at least one pixel: the frame's width.
    static double borderThickness();

    const std::optional<StartScreenTileData>& data() const { return _data; }
    /// The record the tile holds already changes nothing.
    void setData(const std::optional<StartScreenTileData>& data);

    const QString& iconSource() const { return _iconSource; }
    const QString& title() const { return _title; }
    const QColor& borderColor() const { return _borderColor; }
    const QColor& fillColor() const { return _fillColor; }
    virtual double iconHeight() const = 0;
    virtual double gaps() const = 0;

    /// The least pixel size to which a title of `pixelSize` shrinks to fit before it loses its end.
    Q_INVOKABLE static int shrunkTextSize(double pixelSize);

    /// The tile's button was tapped.
    Q_INVOKABLE void trigger();

signals:
    void triggered(const StartScreenTileData& data);
    void shownChanged();

protected:
    AStartScreenTile(QUrl viewSource, QQuickItem* parent);

    /// Shows the record: the tile's data changed since the last pass.
    virtual void commitData() = 0;
    void show(QString iconSource, QString title);
    void updatePolish() override;

    /// The address of a file resource's file, or empty when there is none.
    static QString fileAddress(const std::optional<QString>& resKey);
    /// The text of a string resource; empty for none.
    static QString text(const std::optional<QString>& resKey);

private:
    std::optional<StartScreenTileData> _data;
    bool _dataInvalid = false;
    QString _iconSource;
    QString _title;
    QColor _borderColor;
    QColor _fillColor;
};
