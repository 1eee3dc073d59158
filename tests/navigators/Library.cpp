/*
 * Builds the signed-in sample library for the navigator tests, and a plain list screen to put in
 * the catalogue. The constructor sets up the user, the cache and the content tree and then marks
 * how many tracks exist; navigations() reports what came after that mark. ChildListScreen keeps
 * its rows in step with a model of their ids, so a selected index leads back to a content, which
 * it announces. ListScreensAdded lends that screen to the catalogue for as long as it lives.
 */
#include "navigators/Library.h"

#include "core/Cache.h"
#include "core/Tracker.h"
#include "core/User.h"
#include "ui/kit/TypedListModel.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

QVariantMap item(const QString& id, const QString& pId, const QVariantMap& more = {})
{
    QVariantMap fields{{"id", id}, {"pId", pId}, {"title", id}};
    // Fields in more win over the three defaults, since insert() replaces the value of a key.
    // item("p1", "f11", PRESENTATION) ends with five fields: id, pId, title, type and data.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

const QVariantMap PRESENTATION{{"type", "presentation"}, {"data", QVariantMap{{"slides", QVariantList{}}}}};

class TitleModel : public TypedListModel<QString>
{
};

} // namespace

Library::Library(const QString& device)
    : app(device)
{
    User::init({{"username", "anna"}, {"password", "Pa55-anna"}, {"language", "en"}});
    Cache::init("anna");
    Content::init({
        item("favs", "-1", {{"type", "action"}, {"data", "favorites"}}),
        item("logout", "-1", {{"type", "action"}, {"data", "logout"}}),
        item("custom", "-1", {{"type", "action"}, {"data", "customPresentations"}}),
        item("f1", "0"),
        item("f11", "f1"),
        item("p1", "f11", PRESENTATION),
        item("page", "f11", {{"type", "generic"}, {"data", QVariantMap{{"elements", QVariantList{}}}}}),
        item("f2", "0"),
        item("p2", "f2", PRESENTATION),
        item("empty", "0"),
    });
    trackedBefore = Tracker::tracks() ? Tracker::tracks()->size() : 0;
}

Library::~Library() = default;

ContentPtr Library::node(const QString& id)
{
    return Content::withId(id);
}

QStringList Library::navigations() const
{
    QStringList ids;
    // No track list counts as an empty one. mid() drops the entries before the mark and gives an
    // empty list if nothing follows.
    for (const Tracker::Entry& entry : Tracker::tracks().value_or(QList<Tracker::Entry>()).mid(trackedBefore))
        if (entry.code == int(Tracker::Event::AppNavigate))
            ids.append(entry.value);
    return ids;
}

ChildListScreen::ChildListScreen()
{
    setObjectName("childList");
}

QQmlComponent* ChildListScreen::createItemRenderer()
{
    // Uses the engine of the list, so the list has to belong to one by now. This screen is the
    // component's parent and deletes it.
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    component->setData("import QtQuick\nimport Kestrova.Kit\n"
                       "ItemRenderer {\n"
                       "    id: row\n"
                       "    objectName: \"row\" + index\n"
                       "    width: ListView.view.width; height: 48\n"
                       "    Label { anchors.centerIn: parent; text: String(row.item) }\n"
                       "}\n",
                       QUrl());
    return component;
}

QAbstractItemModel* ChildListScreen::createDataProvider()
{
    // Cleared first, so a screen without content has no rows. The titles are built in the same
    // order, because onChange() uses the model's index on rows.
    rows.clear();
    if (content() && content()->actionName() == QString("favorites"))
        rows = Content::favorites().value_or(ContentList());
    else if (content())
        rows = Content::withParentId(content()->id).value_or(ContentList());
    auto* model = new TitleModel;
    QList<QString> titles;
    for (const ContentPtr& row : rows)
        titles.append(row->id);
    model->setItems(titles);
    return model;
}

void ChildListScreen::onChange()
{
    const int picked = static_cast<ItemListModel*>(dataProvider())->selectedIndex();
    // Skips an index that names no row, such as a negative one.
    if (picked >= 0 && picked < rows.size())
        emit contentChange(rows[picked]);
}

ListScreensAdded::ListScreensAdded(const QStringList& ids)
    : ids(ids)
{
    for (const QString& id : ids)
        ScreenCatalogue::add(id, [] { return new ChildListScreen; });
}

ListScreensAdded::~ListScreensAdded()
{
    for (const QString& id : ids)
        ScreenCatalogue::remove(id);
}
