#pragma once

#include "models/FxModel.h"
#include "ui/kit/TypedListModel.h"
#include "ui/screens/base/AListScreen.h"

/// The short list in a callout from which the user picks the presentation viewer's slide transition
/// effect. The chosen effect, and whether shuffle is on, are kept for the whole run, across viewers and
/// users; picking another effect stores it and closes the callout.
class FxListScreen : public AListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "fxListScreen";
    static constexpr auto FX_SLIDE = "slide";
    static constexpr auto FX_FADE = "fade";
    static constexpr auto FX_CROSSFADE = "crossfade";

    explicit FxListScreen(QQuickItem* parent = nullptr);

    static const QString& selectedFx();
    static void setSelectedFx(const QString& fx);
    /// Shuffle is on: only "slide" is offered.
    static bool shuffleMode();
    static void setShuffleMode(bool on);

    /// The rows as offered now.
    static QList<FxModel> rows();

    /// The rows shown, none before the screen reached the stage.
    TypedListModel<FxModel>* model() const;

protected:
    void onReachedStage() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void dataProviderCreated() override;
    void onChange() override;

private:
    /// The selection that the screen makes itself, which closes nothing.
    bool _selecting = false;
};
