#pragma once

#include "models/FxModel.h"
#include "ui/kit/TypedListModel.h"
#include "ui/kit/ViewItem.h"

/// The short list in a callout from which the user picks the presentation viewer's slide transition
/// effect. The chosen effect, and whether shuffle is on, are kept for the whole run, across viewers and
/// users; picking another effect stores it and closes the callout.
class FxListScreen : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ItemListModel* model READ model CONSTANT)
    Q_PROPERTY(qreal maximumListHeight READ maximumListHeight CONSTANT)
    Q_PROPERTY(qreal preferredWidth READ preferredWidth CONSTANT)

public:
    static constexpr auto ID = "fxListScreen";
    static constexpr auto FX_SLIDE = "slide";
    static constexpr auto FX_FADE = "fade";
    static constexpr auto FX_CROSSFADE = "crossfade";
    /// Inside a callout, in design pixels.
    static constexpr double WIDTH = 640;
    static constexpr double MAXIMUM_LIST_HEIGHT = 640;

    explicit FxListScreen(QQuickItem* parent = nullptr);

    static const QString& selectedFx();
    static void setSelectedFx(const QString& fx);
    /// Shuffle is on: only "slide" is offered.
    static bool shuffleMode();
    static void setShuffleMode(bool on);

    /// The rows as offered now.
    static QList<FxModel> rows();

    ItemListModel* model() const { return _model; }
    qreal maximumListHeight() const;
    qreal preferredWidth() const;

    /// Builds the rows anew and selects the chosen effect's row.
    void commitData();

protected:
    void onReachedStage() override;

private:
    void onSelectionChanged();

    TypedListModel<FxModel>* _model;
    bool _committing = false;
};
