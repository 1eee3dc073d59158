#pragma once

#include "ui/screens/lists/CalloutPictureListRenderer.h"

/// A row of the history callout: the content's picture, its title (cut at 25 characters) and, under it,
/// when the user last viewed it.
class HistoryListRenderer : public CalloutPictureListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString date READ date NOTIFY drawn)
    Q_PROPERTY(QFont dateFont READ dateFont NOTIFY drawn)

public:
    /// The date's size, against the label's.
    static constexpr double DATE_SIZE_RATIO = 0.75;

    explicit HistoryListRenderer(QQuickItem* parent = nullptr);

    const QString& date() const { return _date; }
    QFont dateFont() const;

protected:
    void commitData() override;

private:
    QString _date;
};
