/*
 * Builds the rows of the presentation menu and rebuilds them when the search changes.
 * `buildEntries` reads the library's presentations and movies, wraps each movie as a one-slide
 * presentation, collects the slides with placeholders and filters by the terms. The terms live in
 * one static value that all instances share: the search bar writes them there and
 * `createDataProvider` reads them back. A new search must therefore be stored before
 * `invalidateData` is called.
 */
#include "ui/editor/EditorPresentationsMenuScreen.h"

#include "core/Sorter.h"
#include "platform/Clock.h"
#include "ui/common/PresentationSearch.h"
#include "ui/theme/DesktopScrollBar.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <cmath>

namespace {

// A function-local static, so it is built at first use and no screen owns it; callers get a
// reference and can write through it.
std::optional<QStringList>& tags()
{
    static std::optional<QStringList> terms;
    return terms;
}

// One term that starts one tag is enough, and capitals count: "ma" finds "math" but not "Math" or
// "drama". An entry without tags matches nothing.
bool matches(const Content& entry, const QStringList& terms)
{
    const QStringList entryTags = entry.tags.value_or(QStringList());
    return std::ranges::any_of(terms, [&](const QString& term) {
        return std::ranges::any_of(entryTags, [&](const QString& tag) { return tag.startsWith(term); });
    });
}

bool hasPlaceholders(const SlideModel& slide)
{
    return slide.placeholders && !slide.placeholders->isEmpty();
}

ContentPtr placeholderPresentation(const QString& parentId)
{
    const QString label = EditorPresentationsMenuScreen::PLACEHOLDER_PRESENTATION_LABEL;
    ContentPtr gathering =
        Content::create(QVariantMap{{"id", EditorPresentationsMenuScreen::PLACEHOLDER_PRESENTATION_ID},
                                    {"pId", parentId},
                                    {"title", label},
                                    {"type", Content::TYPE_PRESENTATION},
                                    {"favorite", 0},
                                    {"share", 0},
                                    {"history", 0},
                                    {"tags", QVariantList()},
                                    {"deleted", 0},
                                    {"synced", 1}},
                        true);
    PresentationModel model;
    model.contentId = gathering->id;
    model.title = label;
    model.date = double(Clock::instance()->now());
    gathering->data = model;
    return gathering;
}

} // namespace

EditorPresentationsMenuScreen::EditorPresentationsMenuScreen(QQuickItem* parent)
    : AListScreen({}, parent)
{
    setObjectName("editorPresentationsMenu");
}

EditorPresentationsMenuScreen::~EditorPresentationsMenuScreen() = default;

const std::optional<QStringList>& EditorPresentationsMenuScreen::searchTags()
{
    return tags();
}

void EditorPresentationsMenuScreen::setSearchTags(std::optional<QStringList> terms)
{
    tags() = std::move(terms);
}

std::optional<QStringList> EditorPresentationsMenuScreen::termsOf(const std::optional<QString>& search)
{
    // An empty text means no search, which lists everything, and not a search for one empty term.
    // "a,b" gives the two terms "a" and "b".
    if (!search || search->isEmpty())
        return std::nullopt;
    return search->split(',');
}

ContentPtr EditorPresentationsMenuScreen::moviePresentation(const Content& movie)
{
    const MovieModel* film = movie.dataAs<MovieModel>();
    if (!film)
        return nullptr;
    QVariantMap item = movie.reduce();
    // What a presentation in the menu needs of the movie, and nothing it would offer as its own.
    for (const char* key : {"data", "attachment", "uri", "virtual"})
        item.remove(key);
    item["type"] = Content::TYPE_PRESENTATION;
    ContentPtr presentation = Content::create(item, true);
    presentation->historyTime = movie.historyTime;

    PresentationModel model;
    model.contentId = movie.id;
    model.title = film->title ? film->title : movie.title;
    // Rounded down to a multiple of 1000, so 1234567 becomes 1234000; a NaN date is passed on as
    // it is.
    model.date = std::isnan(film->date) ? film->date : std::floor(film->date / 1000) * 1000;
    SlideModel slide;
    slide.thumb = movie.img;
    slide.html = QString(MOVIE_SLIDE_HTML);
    slide.asset = film->resource();
    slide.presentationId = movie.id;
    model.slides.append(slide);
    presentation->data = model;
    return presentation;
}

ContentList EditorPresentationsMenuScreen::buildEntries(const std::optional<QStringList>& terms)
{
    ContentList sources = Content::withType(QString(Content::TYPE_PRESENTATION)).value_or(ContentList());
    for (const ContentPtr& movie : Content::withType(QString(Content::TYPE_MOVIE)).value_or(ContentList()))
        if (ContentPtr presentation = moviePresentation(*movie))
            sources.append(presentation);
    if (sources.isEmpty())
        return {};

    // The early return above guarantees a first source to take the parent from. Whether the
    // gathering is shown is decided only at the end.
    ContentPtr gathering = placeholderPresentation(sources.first()->pId);
    auto* gathered = gathering->dataAs<PresentationModel>();
    ContentList listed;
    for (const ContentPtr& entry : std::as_const(sources)) {
        const PresentationModel* model = entry->dataAs<PresentationModel>();
        // Custom presentations take no part: their slides are copies of the others' already.
        if (!model || entry->pId == Content::CUSTOM_PRESENTATION_CONTENT_PARENT_ID)
            continue;
        for (const SlideModel& slide : model->slides) {
            if (!hasPlaceholders(slide))
                continue;
            // Comes before the search test below, so the gathering also holds slides of entries
            // that the search leaves out.
            gathered->slides.append(slide);
            // The first picture found wins; a contributing entry without one leaves the place to
            // the next.
            if (!gathering->img)
                gathering->img = entry->img;
        }
        if (!terms || matches(*entry, *terms))
            listed.append(entry);
    }
    // The gathering goes in after the sort, so that it stays in front whatever its title, and only
    // when it has slides.
    Sorter::sort(listed, &Sorter::contentByTitle);
    if (!gathered->slides.isEmpty())
        listed.prepend(gathering);
    return listed;
}

void EditorPresentationsMenuScreen::onReachedStage()
{
    // Parented on the stage after it is made, so that it makes its view.
    _search = new PresentationSearch;
    _search->setParent(this);
    _search->setParentItem(this);
    _search->setObjectName("search");
    // The search bar stands above the list, which the base makes next.
    _search->setZ(1);
    // Filled before the signal is connected, so that restoring the text cannot start a new search
    // here.
    if (const std::optional<QStringList>& terms = searchTags())
        _search->setSearch(terms->join(','));
    connect(_search, &PresentationSearch::search, this, [this](const QString& text) {
        setSearchTags(termsOf(text));
        invalidateData();
    });
    connect(_search, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
    // Has to come before the scroll bars are added, since the list they go on is made in it.
    AListScreen::onReachedStage();
    DesktopScrollBar::addVerticalScrollbars(list());
}

QQuickItem* EditorPresentationsMenuScreen::createList()
{
    QQuickItem* list = AListScreen::createList();
    if (list) {
        list->setObjectName("presentations");
        list->setProperty("styleName", LIST_STYLE_NAME);
    }
    return list;
}

QQmlComponent* EditorPresentationsMenuScreen::createItemRenderer()
{
    // Made in the list's own engine; each row takes its width from the list through the attached
    // `ListView.view`.
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    component->setData("import QtQuick\nimport Kestrova.Editor\n"
                       "EditorPresentationMenuRenderer { width: ListView.view.width }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* EditorPresentationsMenuScreen::createDataProvider()
{
    // `_rows` follows the newest model, so `onChange` looks up the selection in the rows made
    // last.
    _rows = new TypedListModel<ContentPtr>(this);
    _rows->setItems(buildEntries(searchTags()));
    return _rows;
}

void EditorPresentationsMenuScreen::commitLayout()
{
    AListScreen::commitLayout();
    const double top = _search ? _search->implicitHeight() : 0;
    if (_search) {
        _search->setWidth(width());
        _search->setHeight(top);
    }
    if (QQuickItem* shown = list()) {
        shown->setY(top);
        // The list gets what the bar leaves, never less than 0: a height of 600 with a bar of 80
        // gives 520.
        shown->setHeight(std::max(0.0, height() - top));
    }
}

void EditorPresentationsMenuScreen::onChange()
{
    // Without a model the index is -1, and the range test below keeps that and an index past the
    // last row from being announced.
    const int row = _rows ? _rows->selectedIndex() : -1;
    if (row >= 0 && row < _rows->count())
        emit contentChange(_rows->at(row));
}
