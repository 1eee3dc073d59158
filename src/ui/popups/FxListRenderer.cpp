/*
 * Shows an effect's label as the row's text, or nothing for another item.
 */
#include "ui/popups/FxListRenderer.h"

#include "models/FxModel.h"

FxListRenderer::FxListRenderer(QQuickItem* parent)
    : PickerListRenderer(PADDING_VERTICAL, PADDING_HORIZONTAL, parent)
{}

void FxListRenderer::commitData()
{
    setText(item().canConvert<FxModel>() ? item().value<FxModel>().label : QString());
}
