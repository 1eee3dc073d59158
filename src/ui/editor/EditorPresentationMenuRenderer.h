#pragma once

#include "ui/screens/navigators/FolderMenuRenderer.h"

/// An entry of the editor's presentation menu: drawn as an entry of a folder column, but the number in
/// brackets counts the presentation's slides. A long press drags the presentation, under the format
/// "presentation", with the thumbnail of its first slide.
class EditorPresentationMenuRenderer : public FolderMenuRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit EditorPresentationMenuRenderer(QQuickItem* parent = nullptr);

protected:
    /// The slides of the entry's presentation; 0 without one.
    int getContentCount(const Content& content) const override;
    QQuickItem* createDragView() override;
    void onDragStart() override;
    void onDragComplete(bool dropped) override;
};
