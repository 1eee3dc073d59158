#pragma once

#include "core/Content.h"
#include "screensupport/RecordingShellRoot.h"
#include "support/RecordingUserInterface.h"
#include "ui/AppStage.h"
#include "ui/screens/base/AListScreen.h"

#include <QStringList>

/// The app's stage on a device with "anna" signed in and a small library in the content tree:
///
///     -1: favs (action "favorites"), logout (action "logout"), custom (action "customPresentations")
///      0: f1 (folder) > f11 (folder) > p1 (presentation), page (generic)
///         f2 (folder) > p2 (presentation)
///         empty (folder without children)
struct Library
{
    explicit Library(const QString& device = "desktop");
    ~Library();

    static ContentPtr node(const QString& id);
    /// The navigation codes tracked since the library was built, by content id.
    QStringList navigations() const;

    AppStage app;
    RecordingUserInterface ui;
    qsizetype trackedBefore = 0;
};

/// A list screen of a folder's children, or of the favourites, as the later list screens are: a tap on a
/// row announces that content with `contentChange`.
class ChildListScreen : public AListScreen
{
    Q_OBJECT

public:
    ChildListScreen();

    ContentList rows;

protected:
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void onChange() override;
};

/// Puts the child list in the catalogue for these ids for the test's lifetime.
struct ListScreensAdded
{
    explicit ListScreensAdded(const QStringList& ids);
    ~ListScreensAdded();
    QStringList ids;
};
