#pragma once

#include "ui/kit/TypedListModel.h"

#include <QString>

/// The addresses that a share form suggests, in the order shown.
class RecipientListModel : public TypedListModel<QString>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the share forms")

public:
    explicit RecipientListModel(QObject* parent = nullptr);
};
