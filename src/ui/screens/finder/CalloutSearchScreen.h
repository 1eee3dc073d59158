#pragma once

#include "platform/Timer.h"
#include "ui/screens/base/AScreen.h"

#include <QPointer>

#include <optional>

/// The search callout: one field and a button. A search cuts the text into terms, finds the viewable
/// contents whose tags hold every term, and shows them in the main area as a search result, a virtual
/// content whose payload is the hits. The text of the last search is offered once, in the next search
/// callout; a reset of the app forgets it.
class CalloutSearchScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen catalogue makes the search screen")
    /// What the field shows; the view's field writes its edits back.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double gap READ gap CONSTANT)

public:
    static constexpr auto ID = "searchScreen";
    /// The Enter key of the field searches this long after, as the button does at once.
    static constexpr Clock::Duration ENTER_DELAY = 150ms;
    /// The field takes the focus this long after each change of the screen's size.
    static constexpr Clock::Duration FOCUS_DELAY = 500ms;

    /// Takes the last search into its field and forgets it.
    CalloutSearchScreen();
    ~CalloutSearchScreen() override;

    /// The text of the last search; none at the start, once the next search callout took it, and after a
    /// reset of the app.
    static const std::optional<QString>& lastSearch() { return _lastSearch; }
    static void forgetLastSearch() { _lastSearch.reset(); }

    /// The text cut at every single blank and every single comma; separators side by side leave empty
    /// terms, which match every tagged content.
    static QStringList termsOf(const QString& text);
    /// The result of searching for `text`: a virtual content of type "searchResult" whose title counts the
    /// hits and whose payload lists them (none when nothing matched). Sorted by title on phones only.
    static ContentPtr resultOf(const QString& text);

    const QString& text() const { return _text; }
    void setText(const QString& text);
    double padding() const;
    double gap() const;

    Q_INVOKABLE QString label(const QString& key) const;
    /// The view tells where its field is.
    Q_INVOKABLE void attachField(QQuickItem* field);
    /// The button: an empty field takes the focus; any other text is searched, the callout closes and
    /// the main area shows the result.
    Q_INVOKABLE void search();
    /// The field's Enter key.
    Q_INVOKABLE void enter();

signals:
    void textChanged();

protected:
    void onReachedStage() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void focusField();

    static inline std::optional<QString> _lastSearch;

    QString _text;
    QPointer<QQuickItem> _field;
    Timer _enter;
    Timer _focus;
};
