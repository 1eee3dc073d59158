#pragma once

#include "core/Content.h"
#include "ui/kit/ViewItem.h"

#include <QColor>

/// The actions that a content list item offers in its callout, one button each, one above the other:
/// edit, copy and delete a custom presentation, print a presentation's PDF or a PDF document, and share
/// the content. It only offers them; the item carries out the one chosen.
class EllipsisCalloutContent : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a content list item")
    Q_PROPERTY(bool editVisible READ isEditVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool printVisible READ isPrintVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool shareVisible READ isShareVisible NOTIFY buttonsChanged)
    /// After edit, after copy, after delete, after print.
    Q_PROPERTY(QList<bool> separatorsVisible READ separatorsVisible NOTIFY buttonsChanged)
    Q_PROPERTY(QColor separatorColor READ separatorColor CONSTANT)
    Q_PROPERTY(qreal separatorWidth READ separatorWidth CONSTANT)

public:
    static constexpr auto EVENT_EDIT = "edit";
    static constexpr auto EVENT_COPY = "copy";
    static constexpr auto EVENT_DELETE = "delete";
    static constexpr auto EVENT_PRINT = "print";
    static constexpr auto EVENT_SHARE = "share";
    static constexpr auto KIND = "EllipsisCalloutContent";
    static constexpr QRgb SEPARATOR_COLOR = 0xffffff;
    /// The width at which a separator is made, in design pixels.
    static constexpr double SEPARATOR_WIDTH = 128;

    /// Which buttons a content gets. Edit, copy and delete come together.
    struct Buttons
    {
        bool edit = false;
        bool print = false;
        bool share = false;

        /// After edit, after copy, after delete, after print.
        QList<bool> separators() const;
        bool operator==(const Buttons&) const = default;
    };
    /// By the content's kind, its share flag, and the edition's and the device's switches.
    static Buttons buttonsFor(const Content& content);

    explicit EllipsisCalloutContent(QQuickItem* parent = nullptr);

    const ContentPtr& content() const { return _content; }
    /// Another content chooses the buttons again; the same does nothing.
    void setContent(const ContentPtr& content);

    bool isEditVisible() const { return _buttons.edit; }
    bool isPrintVisible() const { return _buttons.print; }
    bool isShareVisible() const { return _buttons.share; }
    QList<bool> separatorsVisible() const { return _buttons.separators(); }
    QColor separatorColor() const { return QColor::fromRgb(SEPARATOR_COLOR); }
    qreal separatorWidth() const;

    /// The text of a button's label resource.
    Q_INVOKABLE QString label(const QString& key) const;

    /// A button was tapped.
    Q_INVOKABLE void choose(const QString& event);

signals:
    void buttonsChanged();
    /// One of the events, with the content acted on.
    void chosen(const QString& event, const ContentPtr& content);

private:
    ContentPtr _content;
    Buttons _buttons;
};
