#pragma once

#include "ui/kit/DragData.h"

#include <QQuickItem>

/// A place where drags can be dropped. When a drag enters it, it accepts the drag when the drag carries
/// one of its formats, the first in its list that the drag has; a subclass may decide otherwise. Only an
/// accepted drag moves over it, leaves it or is dropped on it.
class DropTarget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// In order of preference. Without formats the target accepts nothing, unless a subclass does.
    Q_PROPERTY(QStringList formats READ formats WRITE setFormats NOTIFY formatsChanged)
    /// The format under which the drag over the target was accepted; empty when there is none.
    Q_PROPERTY(QString acceptedFormat READ acceptedFormat NOTIFY acceptedFormatChanged)
    Q_PROPERTY(bool containsDrag READ containsDrag NOTIFY acceptedFormatChanged)

public:
    explicit DropTarget(QQuickItem* parent = nullptr);
    ~DropTarget() override;

    const QStringList& formats() const { return _formats; }
    void setFormats(const QStringList& formats);
    const QString& acceptedFormat() const { return _acceptedFormat; }
    bool containsDrag() const { return !_acceptedFormat.isEmpty(); }

    /// The format under which the target takes the drag; none refuses it.
    virtual std::optional<QString> acceptedFormatFor(const DragData& data) const;

    // The drag-and-drop manager's reports. Positions are in the target's frame.
    bool enterDrag(const DragData& data, QPointF position);
    void moveDrag(const DragData& data, QPointF position);
    void exitDrag(const DragData& data);
    void dropDrag(const DragData& data, QPointF position);

signals:
    void formatsChanged();
    void acceptedFormatChanged();
    /// An accepted drag came over the target; `value` is what it carries under the accepted format.
    void dragEntered(const QString& format, const QVariant& value, QPointF position);
    void dragMoved(const QString& format, const QVariant& value, QPointF position);
    void dragExited(const QString& format, const QVariant& value);
    void dropped(const QString& format, const QVariant& value, QPointF position);

private:
    void setAcceptedFormat(const QString& format);

    QStringList _formats;
    QString _acceptedFormat;
};
