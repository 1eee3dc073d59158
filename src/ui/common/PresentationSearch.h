#pragma once

#include "ui/kit/ViewItem.h"

#include <QColor>

/// The search bar above the editor's list of presentations: one text field, whose every change reports
/// the search in lower case as "search". A search put in from outside shows as it is given and reports
/// nothing.
class PresentationSearch : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    /// What the field shows; the view's field writes its edits back.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(qreal padding READ padding CONSTANT)

public:
    static constexpr auto KIND = "PresentationSearch";
    static constexpr auto EVENT_SEARCH = "search";
    /// On all four sides and between children, in design pixels.
    static constexpr double PADDING = 35;
    static constexpr double GAP = 35;

    explicit PresentationSearch(QQuickItem* parent = nullptr);

    /// The search now: the field's text in lower case when the user typed it, as given when it was put
    /// in; none while the field is empty.
    const std::optional<QString>& currentSearch() const { return _search; }
    /// Puts `search` into the field as it is, capitals and all, and reports nothing.
    void setSearch(const std::optional<QString>& search);
    Q_INVOKABLE void setSearch(const QString& search) { setSearch(std::optional<QString>(search)); }

    const QString& text() const { return _text; }
    /// The field's text changed: by an edit, or by `setSearch`.
    void setText(const QString& text);
    const QString& prompt() const { return _prompt; }
    const QColor& backgroundColor() const { return _background; }
    qreal padding() const { return _padding; }

signals:
    void textChanged();
    /// The user changed the search: its text in lower case; empty when the field was emptied.
    void search(const QString& search);

protected:
    void onReachedStage() override;

private:
    std::optional<QString> _search;
    QString _text;
    QString _prompt;
    QColor _background;
    qreal _padding;
};
