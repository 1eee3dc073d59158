/*
 * Gives the shared callout row the view file for folder lists.
 */
#include "ui/screens/lists/CalloutContentListRenderer.h"

CalloutContentListRenderer::CalloutContentListRenderer(QQuickItem* parent)
    : CalloutListRenderer("CalloutContentListRendererView.qml", parent)
{}
