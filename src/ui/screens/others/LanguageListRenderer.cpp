#include "ui/screens/others/LanguageListRenderer.h"

LanguageListRenderer::LanguageListRenderer(QQuickItem* parent)
    : SettingsListRenderer(parent)
{}
