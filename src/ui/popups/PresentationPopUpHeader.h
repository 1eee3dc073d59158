#pragma once

#include "models/SlideModel.h"
#include "ui/kit/TypedListModel.h"
#include "ui/popups/WebViewPopUpHeader.h"

/// The presentation viewer's tool bar: the viewer's tool bar with a strip of slide thumbnails under its
/// buttons. The strip marks the slide that the page shows and lets the user jump to any slide with a tap.
class PresentationPopUpHeader : public WebViewPopUpHeader
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its viewer")
    Q_PROPERTY(ItemListModel* slides READ slides CONSTANT)
    Q_PROPERTY(qreal listHeight READ stripHeight CONSTANT)

public:
    /// Design pixels of the strip's height on tablets and desktops, and on phones.
    static constexpr double LIST_HEIGHT_TABLET = 256;
    static constexpr double LIST_HEIGHT_PHONE = 128;
    /// A thumbnail is this much wider than high.
    static constexpr double ITEM_RATIO = 1.33;

    explicit PresentationPopUpHeader(QQuickItem* parent = nullptr);
    ~PresentationPopUpHeader() override;

    /// Fills the strip with the presentation's slides; none empties it.
    void setPresentation(const std::optional<PresentationModel>& presentation);
    int selectedIndex() const { return _selectedIndex; }
    /// Marks the slide in the strip without reporting it; below -1 is -1, none.
    void setSelectedIndex(int index);

    ItemListModel* slides() const { return _slides; }
    qreal stripHeight() const override;

signals:
    /// The user tapped another slide than the one marked.
    void slideIndexChange(int index);

protected:
    void onReachedStage() override;

private:
    void applySelection();
    void onStripSelection();

    TypedListModel<SlideModel>* _slides;
    QPointer<QQuickItem> _strip;
    int _selectedIndex = 0;
    bool _applying = false;
};
