#pragma once

#include "ui/screens/others/SettingsListRenderer.h"

/// A row of the language list: the language's name, and the check mark on the language in use. Its item
/// is the language's name.
class LanguageListRenderer : public SettingsListRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LanguageListRenderer(QQuickItem* parent = nullptr);

protected:
    QString textOf(const QVariant& item) const override { return item.toString(); }
};
