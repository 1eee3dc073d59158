#include "ui/shell/InvokeArgs.h"

#include "support/Test.h"

using Variables = QMap<QString, QString>;

TEST(InvokeArgs, AreTheDecodedQueryOfTheFirstArgumentOrNoneAtAll)
{
    const QList<std::pair<QStringList, std::optional<Variables>>> cases{
        {{"kestrova://open?content=pdf_breeze_sheet"}, Variables{{"content", "pdf_breeze_sheet"}}},
        // Percent escapes, "+" for a space, and a "?" or "=" past the first kept in the value.
        {{"kestrova://open?content=a%20b+c%2Bd&action=url%23https%3A%2F%2Fx.localhost%2F%3Fq%3D1"},
         Variables{{"content", "a b c+d"}, {"action", "url#https://x.localhost/?q=1"}}},
        {{"x?a=b?c=d"}, Variables{{"a", "b?c=d"}}},
        {{"x?na%C3%AFve=caf%C3%A9"}, Variables{{"naïve", "café"}}},
        {{"x?a=1&a=2&&flag&=v"}, Variables{{"a", "1"}, {"flag", ""}, {"", "v"}}},
        {{"x?"}, Variables{}},
        // Only the first argument counts.
        {{"kestrova://open", "kestrova://open?content=1"}, std::nullopt},
        {{}, std::nullopt},
        {{""}, std::nullopt},
        // Text that is no form-encoded query.
        {{"x?a=%zz"}, std::nullopt},
        {{"x?a=%4"}, std::nullopt},
        {{"x?a%=1"}, std::nullopt},
        {{"x?a=%E2%28%A1"}, std::nullopt},
        {{"x?a=%C0%AF"}, std::nullopt},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto args = InvokeArgs::fromArguments(arguments);
        ASSERT_EQ(args.has_value(), expected.has_value());
        if (args) {
            EXPECT_EQ(args->variables, *expected);
        }
    }
}

TEST(InvokeArgs, NameTheContentOverTheAction)
{
    const auto both = InvokeArgs::fromArguments({"x?action=close&content=7"});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->content(), "7");
    EXPECT_EQ(both->action(), std::nullopt);
    const auto action = InvokeArgs::fromArguments({"x?action=logout&other=1"});
    ASSERT_TRUE(action);
    EXPECT_EQ(action->content(), std::nullopt);
    EXPECT_EQ(action->action(), "logout");
    // An empty id is still a content that the library does not hold.
    EXPECT_EQ(InvokeArgs::fromArguments({"x?content="})->content(), "");
}
