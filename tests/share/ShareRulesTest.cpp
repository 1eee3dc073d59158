/*
 * Checks the rules behind the share forms on plain texts, without any screen: splitting
 * recipients, offering suggestions, adding a pick and judging a filled form. Splitting comes first
 * because the other rules show the same lower-cased addresses and separators. The tests of
 * suggestions and of the form check keep a signed-in user alive for their whole length.
 */
#include "core/SignedIn.h"
#include "core/User.h"
#include "support/Test.h"
#include "ui/share/ShareFormRules.h"
#include "ui/share/ShareScreenHelper.h"

TEST(ShareRules, SplitsARecipientTextIntoLowerCasedAddressesEachOnceInTypedOrder)
{
    using Split = std::optional<QStringList>;
    // In the first row a run of separators counts as one, and the second anna is dropped because
    // only its capitals differed. Separators alone give an empty list, while an empty or absent
    // text gives no list at all.
    const struct
    {
        std::optional<QString> text;
        Split split;
    } cases[] = {
        {"Anna@Valdoro.example;,,  anna@valdoro.example jonas@valdoro.example",
         QStringList{"anna@valdoro.example", "jonas@valdoro.example"}},
        {"b@x.example\ta@x.example", QStringList{"b@x.example", "a@x.example"}},
        // Pasted from a mail: a no-break space after the comma.
        {QString("b@x.example,") + QChar(0x00a0) + "a@x.example", QStringList{"b@x.example", "a@x.example"}},
        {" ;,; , ", QStringList{}},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareScreenHelper::splitRecipients(c.text), c.split)
            << c.text.value_or("(none)").toStdString();
}

TEST(ShareRules, SuggestsTheOwnAddressFirstThenTheRememberedOnesNotTypedYet)
{
    SignedIn signedIn;
    User* user = User::activeUser();
    ASSERT_TRUE(user);
    user->email = "Anna.Lind@Valdoro.example";
    // Stored as zoe, ben but expected as ben, zoe: the order in which they were remembered does
    // not matter.
    user->shareRecipients = QStringList{"zoe@partner.example", "ben@partner.example"};

    EXPECT_EQ(ShareScreenHelper::createRecipientListData(std::nullopt),
              QStringList({"anna.lind@valdoro.example", "ben@partner.example", "zoe@partner.example"}));
    EXPECT_EQ(ShareScreenHelper::createRecipientListData("anna.lind@valdoro.example, ben@partner.example"),
              QStringList{"zoe@partner.example"});

    // Without an own address and remembered ones the result is an empty list, not an error.
    user->email.reset();
    user->shareRecipients.reset();
    EXPECT_TRUE(ShareScreenHelper::createRecipientListData("").isEmpty());
}

TEST(ShareRules, APickedSuggestionJoinsTheTypedAddressesInTextOrder)
{
    EXPECT_EQ(ShareScreenHelper::addRecipient("zoe@p.example", "Ben@p.example"),
              "ben@p.example zoe@p.example");
    // The typed comma becomes a space, as the whole text is split and joined anew.
    EXPECT_EQ(ShareScreenHelper::addRecipient("zoe@p.example,ben@p.example", "zz@p.example"),
              "ben@p.example zoe@p.example zz@p.example");
    EXPECT_EQ(ShareScreenHelper::addRecipient(std::nullopt, "ben@p.example"), "ben@p.example");
}

TEST(ShareRules, ChecksAFormInOrderAndRefusesSeparatorsAloneLikeAnEmptyField)
{
    SignedIn signedIn;
    using Outcome = ShareFormRules::Outcome;
    // The first row lacks everything and still reports the recipient, so that check comes before
    // the message. An empty subject stops nothing, as the last row shows.
    const struct
    {
        ShareFormRules::Fields fields;
        Outcome outcome;
    } cases[] = {
        {{"", "", "", false}, Outcome::RecipientMissing},
        {{" ; , ", "Subject", "Hello", false}, Outcome::RecipientMissing},
        {{"ben@partner.example brochure", "Subject", "Hello", false}, Outcome::RecipientInvalid},
        {{"Ben@Partner.example", "", "", false}, Outcome::MessageMissing},
        {{"Ben@Partner.example", "", "Hello", false}, Outcome::Sent},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareFormRules::check(c.fields, true), c.outcome) << c.fields.recipients.toStdString();
}
