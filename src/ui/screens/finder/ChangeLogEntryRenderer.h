#pragma once

#include "models/ChangeLogEntryModel.h"
#include "ui/common/SimpleListRenderer.h"

#include <QColor>
#include <QFont>

#include <optional>

Q_DECLARE_METATYPE(ChangeLogEntryModel)

/// A row of the change log: the picture of the content that the entry is about at the left, a flag for
/// what happened to it at the right, and between them the entry's time over the way to the content (its
/// folders and its title, in the accent colour) and the entry's notice. The whole row takes the touches.
class ChangeLogEntryRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY drawn)
    Q_PROPERTY(QString flagSource READ flagSource NOTIFY drawn)
    /// Simple markup; every text of the entry or the library in it is escaped.
    Q_PROPERTY(QString label READ label NOTIFY drawn)
    Q_PROPERTY(QFont font READ font NOTIFY drawn)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY drawn)
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(double paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(double paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(double paddingSide READ paddingSide CONSTANT)
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double iconWidth READ iconWidth CONSTANT)
    Q_PROPERTY(double iconHeight READ iconHeight CONSTANT)
    Q_PROPERTY(double flagSize READ flagSize CONSTANT)

public:
    // In design pixels.
    static constexpr double PADDING_TOP = 25;
    static constexpr double PADDING_BOTTOM = 25;
    static constexpr double PADDING_SIDE = 35;
    static constexpr double GAP = 35;
    static constexpr double ICON_WIDTH = 96;
    static constexpr double ICON_HEIGHT = 72;
    static constexpr double FLAG_SIZE = 52;

    static constexpr auto FORMAT_UP = "callout_list_button_up";
    static constexpr auto FORMAT_DOWN = "callout_list_button_down";

    explicit ChangeLogEntryRenderer(QQuickItem* parent = nullptr);

    /// The atlas picture of an entry's status; none for a status without a flag.
    static std::optional<QString> flagOf(int status);
    /// The folders leading to the content, each through the string lookup, joined by "|"; then the
    /// content's title when the content is in the tree. Plain text.
    static QString pathOf(const ChangeLogEntryModel& entry);
    /// What the row's label shows for the entry: its time, a line break, then the way to the content in
    /// the accent colour and the notice, each on a line of its own.
    static QString labelOf(const ChangeLogEntryModel& entry);

    /// The row's entry; none for a row without one.
    const std::optional<ChangeLogEntryModel>& changeLogEntry() const { return _entry; }

    const QString& imageSource() const { return _imageSource; }
    const QString& flagSource() const { return _flagSource; }
    const QString& label() const { return _label; }
    const QFont& font() const { return _down ? _downFont : _upFont; }
    const QColor& textColor() const { return _down ? _downColor : _upColor; }
    bool isDown() const { return _down; }
    double paddingTop() const;
    double paddingBottom() const;
    double paddingSide() const;
    double gap() const;
    double iconWidth() const;
    double iconHeight() const;
    double flagSize() const;

signals:
    void drawn();

protected:
    void commitData() override;
    void commitState() override;
    void onViewMade() override;

private:
    std::optional<ChangeLogEntryModel> _entry;
    QString _imageSource;
    QString _flagSource;
    QString _label;
    bool _down = false;
    QFont _upFont;
    QFont _downFont;
    QColor _upColor;
    QColor _downColor;
};
