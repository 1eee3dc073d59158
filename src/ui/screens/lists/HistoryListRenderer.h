#pragma once

#include "ui/screens/lists/CalloutListRenderer.h"

/// A row of the history callout: the content's picture, its title (cut at 25 characters) and, under it,
/// when the user last viewed it.
class HistoryListRenderer : public CalloutListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString date READ date NOTIFY drawn)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY drawn)
    Q_PROPERTY(QFont dateFont READ dateFont NOTIFY drawn)
    Q_PROPERTY(qreal iconWidth READ iconWidth CONSTANT)
    Q_PROPERTY(qreal iconHeight READ iconHeight CONSTANT)

public:
    static constexpr int MAX_TITLE_LENGTH = 25;
    // In design pixels.
    static constexpr double ICON_WIDTH = 128;
    static constexpr double ICON_HEIGHT = 96;
    /// The date's size, against the label's.
    static constexpr double DATE_SIZE_RATIO = 0.75;

    explicit HistoryListRenderer(QQuickItem* parent = nullptr);

    const QString& date() const { return _date; }
    const QString& imageSource() const { return _imageSource; }
    QFont dateFont() const;
    qreal iconWidth() const;
    qreal iconHeight() const;

protected:
    void commitData() override;
    QString labelFor(const Content& content) const override;

private:
    QString _date;
    QString _imageSource;
};
