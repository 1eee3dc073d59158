#pragma once

#include "core/Content.h"
#include "ui/common/SimpleListRenderer.h"

#include <QColor>
#include <QFont>

/// The base of the rows of the lists shown in callouts: the background button in the style
/// "calloutListButton", selected while the row is hovered or selected, and a label in the text formats
/// "callout_list_button_up" and "callout_list_button_down". The row's data is a `Content`; the whole row
/// takes the tap. Subclasses add their pictures and texts.
class CalloutListRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract class")
    Q_PROPERTY(QString label READ label NOTIFY drawn)
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(QFont labelFont READ labelFont NOTIFY drawn)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY drawn)
    /// Above and below the row's content, and at its sides and between its parts, from the theme.
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingSide READ paddingSide CONSTANT)

public:
    static constexpr auto UP_FORMAT = "callout_list_button_up";
    static constexpr auto DOWN_FORMAT = "callout_list_button_down";

    const ContentPtr& content() const { return _content; }
    const QString& label() const { return _label; }
    bool isDown() const { return _down; }
    QFont labelFont() const;
    QColor labelColor() const;
    qreal paddingTop() const;
    qreal paddingSide() const;

signals:
    void drawn();

protected:
    CalloutListRenderer(const QString& viewFile, QQuickItem* parent);

    void commitData() override;
    void commitState() override;
    void onViewMade() override;
    /// The label for a content with a title; empty without one.
    virtual QString labelFor(const Content& content) const;

private:
    void takeContent();

    ContentPtr _content;
    QString _label;
    bool _down = false;
};
