/*
 * Typed text and a search put in from outside both go through setText, which tells them apart by
 * comparing the text with the stored search. Only a text that differs from it is lowered, stored
 * and reported.
 */
#include "ui/common/PresentationSearch.h"

#include "core/Resource.h"
#include "core/Units.h"

PresentationSearch::PresentationSearch(QQuickItem* parent)
    : ViewItem(KIND, moduleFile("Kestrova.Common", "PresentationSearchView.qml"), parent)
    , _prompt(Resource::string("form_prompt_search"))
    , _background(QRgb(Resource::color("folder_search_background")))
    , _padding(dip(PADDING))
{}

void PresentationSearch::setSearch(const std::optional<QString>& search)
{
    _search = search && !search->isEmpty() ? search : std::nullopt;
    // The search has to be stored before this call, or setText would take the text for an edit and
    // report it.
    setText(_search.value_or(QString()));
}

void PresentationSearch::setText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    emit textChanged();
    // The text that a search put in is the search already.
    if (_search.value_or(QString()) == text)
        return;
    // Typing "Abc" stores and reports "abc"; correcting the field to "abc" afterwards reports
    // nothing more.
    _search = text.isEmpty() ? std::nullopt : std::optional<QString>(text.toLower());
    emit search(_search.value_or(QString()));
}

void PresentationSearch::onReachedStage()
{
    // As high as the view wants, unless its owner says otherwise.
    if (QQuickItem* view = this->view()) {
        setImplicitHeight(view->implicitHeight());
        connect(view, &QQuickItem::implicitHeightChanged, this,
                [this, view] { setImplicitHeight(view->implicitHeight()); });
    }
}
