#pragma once

#include "core/Content.h"
#include "ui/kit/Callout.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

#include <optional>

class CalloutHeader;
class ContentNavigator;

/// What a content callout holds: the callout header over a content navigator in callout style. Inside
/// the callout the user moves on to further contents (a sub-folder, a favourite) and back; viewable
/// contents leave the callout for their viewer, generic pages for the main area. The root makes one for
/// every callout it opens, and tells it its callout.
class CalloutNavigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root makes callout navigators")

public:
    static constexpr auto EVENT_CONTENT_CHANGE = "contentChange";
    /// In design pixels.
    static constexpr double DEFAULT_WIDTH = 640;

    explicit CalloutNavigator(QQuickItem* parent = nullptr);

    const ContentPtr& content() const { return _content; }
    /// Another content than the one shown is shown at the next drawing pass.
    void setContent(const ContentPtr& content);
    Callout* callout() const { return _callout; }
    void setCallout(Callout* callout);

    CalloutHeader* header() const { return _header; }
    ContentNavigator* navigator() const { return _navigator; }
    /// The contents shown, oldest first.
    const ContentList& contentHistory() const { return _history; }

    /// The header's Back: the shown screen's own step first, else the content before.
    void goBack();
    /// The header's Close: the shown screen's own step first, else the callout closes.
    void closeByHeader();

protected:
    void updatePolish() override;

private:
    void show();
    void stepBack();
    void closeCallout();
    void relayout();

    CalloutHeader* _header;
    ContentNavigator* _navigator;
    ContentPtr _content;
    ContentPtr _shown;
    ContentList _history;
    QPointer<Callout> _callout;
    std::optional<quint64> _backKeyListener;
};
