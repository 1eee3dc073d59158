#pragma once

#include "ui/common/SimpleListRenderer.h"
#include "ui/editor/EditorReplacements.h"

#include <QColor>

/// A row of the placeholder list: the placeholder's name, without the word "replace" that placeholder
/// names carry, and beside it an input for its value, the two sharing the row's width; a separator along
/// the bottom. What the user types goes straight into the row's replacement; deleting everything leaves
/// an empty value, not none.
class EditorPlaceholderListRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label NOTIFY drawn)
    Q_PROPERTY(QString valueText READ valueText NOTIFY drawn)
    Q_PROPERTY(qreal columnWidth READ columnWidth NOTIFY laidOut)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    Q_PROPERTY(qreal separatorHeight READ separatorHeight CONSTANT)
    Q_PROPERTY(QColor separatorColor READ separatorColor CONSTANT)

public:
    /// On all four sides and between the label and the input, in design pixels.
    static constexpr double PADDING = 35;
    static constexpr double SEPARATOR_HEIGHT = 2;
    static constexpr auto SEPARATOR = "editor_placeholder_separator";
    /// Taken out of the names wherever it stands; capitals count.
    static constexpr auto REGEX = "replace";

    explicit EditorPlaceholderListRenderer(QQuickItem* parent = nullptr);

    /// What the row shows for a placeholder name.
    static QString labelFor(const QString& placeholder);
    /// The width of each of the label and the input in a row of `rowWidth` pixels.
    static qreal columnWidthFor(qreal rowWidth);

    const QString& label() const { return _label; }
    const QString& valueText() const { return _valueText; }
    qreal columnWidth() const { return _columnWidth; }
    qreal padding() const;
    qreal separatorHeight() const;
    QColor separatorColor() const;

    /// The view's report of an edit in the input.
    Q_INVOKABLE void typeValue(const QString& text);

signals:
    void drawn();
    void laidOut();

protected:
    void commitData() override;
    void layout() override;
    void onViewMade() override;

private:
    ReplacementPtr replacement() const;

    QString _label;
    QString _valueText;
    qreal _columnWidth = 0;
};
