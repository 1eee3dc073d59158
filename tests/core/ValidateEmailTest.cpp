/*
 * Runs one table of texts through validateEmail and compares each verdict, so that a failing row
 * names its text.
 */
#include "core/ValidateEmail.h"

#include "support/Test.h"

TEST(ValidateEmail, FindsALowerCaseAddressWithATopLevelPartOfTwoLettersOrMoreAnywhereInTheText)
{
    const QList<std::pair<std::optional<QString>, bool>> cases{
        {QString("anna.lind@valdoro.com"), true},
        {QString("write to anna_l-1@mail.valdoro.de today"), true},
        {QString("anna@valdoro.museum"), true},
        {QString("anna@valdoro.c"), false},
        {QString("anna@Valdoro.com"), false},
        {QString("anna@valdoro.COM"), false},
        {QString("Anna+Lind!x@valdoro.com"), true},
        {QString("anna @valdoro.com"), false},
        {QString("@valdoro.com"), false},
        {QString("anna@valdoro"), false},
        {QString(""), false},
        {std::nullopt, false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(validateEmail(text), valid) << text.value_or("(none)").toStdString();
}
