#pragma once

#include <QString>

/// The formats under which list items are dragged; a drag carries its item under exactly one of them.
namespace DragFormats {

/// A `Content`: a favourite, dragged out of the favourites list.
inline const QString CONTENT = "content";
/// A `Content` that holds a presentation, dragged into the editor's slide list.
inline const QString PRESENTATION = "presentation";
/// A slide of the editor's slide menu.
inline const QString SLIDE = "slide";
/// A slide of the edited slide list, moved within it or dragged onto the trash.
inline const QString SLIDE_INDIVIDUAL = "slideIndividual";

} // namespace DragFormats
