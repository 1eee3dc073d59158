#pragma once

#include "core/Content.h"
#include "ui/common/PresentationSearch.h"
#include "ui/kit/TypedListModel.h"
#include "ui/screens/base/AListScreen.h"

#include <QPointer>

/// The editor's menu of slide sources: every presentation of the library but the custom ones, every
/// movie as a presentation of one slide, and in front a gathering of all slides that have placeholders.
/// A search bar above the list narrows it by tags. Picking an entry announces it with `contentChange`;
/// an entry dragged onto the editor's grid brings all its slides.
///
/// The search outlives the screen, so that the menu built anew when the user comes back from a slide
/// menu shows it again; every run of the action "editor" clears it.
class EditorPresentationsMenuScreen : public AListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "editorPresentationsMenuScreen";
    static constexpr auto EVENT_CONTENT_CHANGE = "contentChange";
    static constexpr auto LIST_STYLE_NAME = "subMenu";
    /// The id of the gathering of the slides with placeholders.
    static constexpr auto PLACEHOLDER_PRESENTATION_ID = "0";
    /// Its title, a resource key.
    static constexpr auto PLACEHOLDER_PRESENTATION_LABEL = "virtual_placeholder_presentation_label";
    /// The page resource that shows a movie as a slide.
    static constexpr auto MOVIE_SLIDE_HTML = "SLIDEMOVIEWRAPPER";

    explicit EditorPresentationsMenuScreen(QQuickItem* parent = nullptr);
    ~EditorPresentationsMenuScreen() override;

    /// The search terms now; none without a search.
    static const std::optional<QStringList>& searchTags();
    static void setSearchTags(std::optional<QStringList> terms);
    /// The terms of a search text: split at every ",", not trimmed; none for none.
    static std::optional<QStringList> termsOf(const std::optional<QString>& search);

    /// The entries of the menu for these search terms, as the list shows them. Movie presentations and
    /// the gathering are made afresh and registered nowhere.
    static ContentList buildEntries(const std::optional<QStringList>& terms);
    /// A movie as a presentation of one slide that plays it; null for a node without a movie.
    static ContentPtr moviePresentation(const Content& movie);

    PresentationSearch* search() const { return _search; }
    TypedListModel<ContentPtr>* rows() const { return _rows; }

protected:
    void onReachedStage() override;
    QQuickItem* createList() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void commitLayout() override;
    void onChange() override;

private:
    QPointer<PresentationSearch> _search;
    QPointer<TypedListModel<ContentPtr>> _rows;
};
