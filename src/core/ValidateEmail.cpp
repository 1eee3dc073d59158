#include "core/ValidateEmail.h"

#include <QRegularExpression>

bool validateEmail(const std::optional<QString>& email)
{
    if (!email || email->isEmpty())
        return false;
    static const QRegularExpression address(R"(\s*([a-z0-9._-]+?)@([a-z0-9.-]+)\.([a-z]{2,4})\s*)");
    return address.match(*email).hasMatch();
}
