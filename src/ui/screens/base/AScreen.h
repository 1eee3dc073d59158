#pragma once

#include "core/Content.h"
#include "ui/kit/Callout.h"
#include "ui/kit/ScreenNavigator.h"
#include "ui/kit/ViewItem.h"

#include <QPointer>

/// The base of every screen that a screen navigator shows: it holds the screen's content, learns the
/// navigator that owns it and the callout that holds it, and hears that navigator's transitions through
/// its hooks. Setters only mark what they changed; once per frame the drawing pass calls `draw`.
///
/// A list item inside the screen asks to share its content through `share`; a list that picks a content
/// to move on to announces it with `contentChange`. The navigators listen to both on the screen they show.
class AScreen : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AScreen is a base class")
    Q_PROPERTY(bool isInCallout READ isInCallout NOTIFY calloutChanged)

public:
    /// The width of every screen inside a callout, in design pixels.
    static constexpr double CALLOUT_WIDTH = 640;

    ~AScreen() override;

    const ContentPtr& content() const { return _content; }
    /// An action node that is about another content stands for that content; an equal value does
    /// nothing; else the data and the size are marked for the next drawing pass.
    virtual void setContent(ContentPtr content);

    /// The callout that holds the screen, or none.
    Callout* callout() const { return _callout; }
    bool isInCallout() const { return _callout != nullptr; }
    /// The navigator that shows the screen, or none.
    ScreenNavigator* owner() const { return _owner; }

    /// Inside a callout: clears the header menu's selection and closes the root's callout. Elsewhere
    /// nothing.
    Q_INVOKABLE void close();

    /// True while the screen holds changes that leaving it would lose; the root asks before it shows
    /// something else in the main area.
    virtual bool saveRequired() const { return false; }

signals:
    /// A list item asks to share this content.
    void share(const ContentPtr& content);
    /// The user picked a content to move on to.
    void contentChange(const ContentPtr& content);
    void calloutChanged();

protected:
    /// `viewSource` is the screen's view, none for a screen that its subclass builds in C++.
    explicit AScreen(QUrl viewSource = {}, QQuickItem* parent = nullptr);

    // Hooks of the owner's transitions: the first two when a change of screens starts, the last two
    // when it has ended; "in" when this screen is the one shown.
    virtual void onTransitionIn() {}
    virtual void onTransitionOut() {}
    virtual void onTransitionedIn() {}
    virtual void onTransitionedOut() {}
    /// The holding callout closes.
    virtual void onCalloutClose() {}

    /// The drawing pass, once per frame after a change was marked. The base clears the marks.
    virtual void draw() {}

    void invalidateData();
    void invalidateStyles();
    void invalidateSize();
    bool isDataInvalid() const { return _dataInvalid; }
    bool isStylesInvalid() const { return _stylesInvalid; }
    bool isSizeInvalid() const { return _sizeInvalid; }
    /// Stores the content as it stands and marks data and size, for setters of subclasses.
    void storeContent(ContentPtr content);

    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void setOwner(ScreenNavigator* owner);
    void onOwnerTransition(bool started);

    ContentPtr _content;
    QPointer<ScreenNavigator> _owner;
    QPointer<Callout> _callout;
    bool _dataInvalid = true;
    bool _stylesInvalid = true;
    bool _sizeInvalid = true;
};
