#pragma once

#include "screensupport/RecordingShellRoot.h"
#include "support/RecordingUserInterface.h"
#include "ui/AppStage.h"
#include "ui/renderers/AContentListRenderer.h"
#include "ui/renderers/ContentListModel.h"

#include <QVariantMap>

/// A signed-in user on a simulated device with the real theme, a content tree built from plain items as a
/// structure answer gives them and stored as a login leaves it, and pictures in the user's folder. A list
/// of the contents can be put on the stage as a grid of tiles or as rows.
class ContentLibrary
{
public:
    explicit ContentLibrary(const QString& device = "desktop", const QString& appId = "com.kestrova");
    ~ContentLibrary();

    /// Builds the tree from `contents` and stores them as the user's structure answer.
    void build(const QVariantList& contents);
    /// A picture file under `key`: a real PNG of that size, or, with `broken`, bytes that are none.
    void addPicture(const QString& key, QSize size = {320, 240}, bool broken = false);

    /// A grid (`tiles`) or a list of rows of the model's contents, `size` large, on the stage.
    QQuickItem* showList(ContentListModel& model, bool tiles, QSizeF size, QSizeF cell = {300, 300});
    /// The shown renderers of a list, by row.
    static QMap<int, AContentListRenderer*> renderers(QQuickItem* list);

    /// The items of the stored answer, read back from the store's file.
    static QVariantList storedItems();
    static QVariantMap storedItem(const QString& id);

    AppStage app;
    RecordingShellRoot root;
    RecordingUserInterface userInterface;
};

/// A content item of the structure answer.
QVariantMap contentItem(const QString& id, const QVariantMap& more = {});
