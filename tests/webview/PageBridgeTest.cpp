/*
 * Checks the text rules of the page bridge in both directions, without a web view. On the way in,
 * parse turns an address into a page call or returns nothing, which leaves the address to load;
 * encodedLocation prepares a QUrl for it. On the way out, script writes the JavaScript call that
 * hands a value to a page function. Tables of cases drive both directions, and a trace names the
 * row that fails.
 */
#include "ui/webview/PageBridge.h"

#include "support/Test.h"

using PageBridge::PageCall;

namespace {

// One address and what parse must make of it. A kind of nullopt means that parse returns nothing,
// and then function and parameter are not compared.
struct CallCase
{
    QString location;
    std::optional<PageCall::Kind> kind;
    QString function;
    std::optional<QString> parameter;
};

QString prefixed(const QString& rest)
{
    return PageBridge::PAGE_CALL_URL_PREFIX + rest;
}

} // namespace

TEST(PageBridge, ReadsPageCallsOfBothFormsAndLeavesOtherAddressesToLoad)
{
    // The prefix matches in either case, but the function name keeps its own: "ZHK:ShowMenu" calls
    // "ShowMenu", and only lower-case "touch" is a touch. In the zhk form the first colon after
    // the name starts the parameter, so "a:b" stays whole; a trailing colon gives an empty
    // parameter, no colon gives none. In the web address form "#" separates the parts and only the
    // first parameter counts, whether the next "#" is plain or written "%23".
    const QList<CallCase> cases{
        {"zhk:showMenu", PageCall::Kind::Call, "showMenu", std::nullopt},
        {"ZHK:ShowMenu", PageCall::Kind::Call, "ShowMenu", std::nullopt},
        {"zhk:setLocation:a:b", PageCall::Kind::Call, "setLocation", "a:b"},
        {"zhk:setPageIndex:", PageCall::Kind::Call, "setPageIndex", ""},
        {"zhk:setReplacementValue:replacev2_city;M%C3%BCller", PageCall::Kind::Call, "setReplacementValue",
         "replacev2_city;M%C3%BCller"},
        {"zhk:", PageCall::Kind::Call, "", std::nullopt},
        {"zhk:touch:120", PageCall::Kind::Touch, "touch", "120"},
        {"zhk:Touch:120", PageCall::Kind::Call, "Touch", "120"},
        {prefixed("setPageIndex#3#4"), PageCall::Kind::Call, "setPageIndex", "3"},
        {prefixed("/setPageIndex#3"), PageCall::Kind::Call, "setPageIndex", "3"},
        {prefixed("setPageIndex#3%235"), PageCall::Kind::Call, "setPageIndex", "3"},
        {prefixed("hideMenu"), PageCall::Kind::Call, "hideMenu", std::nullopt},
        {"HTTP://PAGE.KESTROVA/QYV/showMenu", PageCall::Kind::Call, "showMenu", std::nullopt},
        {"MAILTO:Sales@Valdoro.example", PageCall::Kind::External, "", "MAILTO:Sales@Valdoro.example"},
        {"tel:+41441234567", PageCall::Kind::External, "", "tel:+41441234567"},
        {"https://valdoro.example/zhk:showMenu", std::nullopt, "", std::nullopt},
        {"file:///tmp/page.html", std::nullopt, "", std::nullopt},
        {"", std::nullopt, "", std::nullopt},
    };
    for (const CallCase& test : cases) {
        SCOPED_TRACE(test.location.toStdString());
        const std::optional<PageCall> call = PageBridge::parse(test.location);
        ASSERT_EQ(call.has_value(), test.kind.has_value());
        // The assertion above has matched both optionals, so past this point test.kind holds a
        // value too.
        if (!call)
            continue;
        EXPECT_EQ(call->kind, *test.kind);
        EXPECT_EQ(call->function, test.function);
        EXPECT_EQ(call->parameter, test.parameter);
    }
    // Only a numeric parameter gives a position; "top" or no parameter still makes a call, but
    // with an empty touchY.
    EXPECT_EQ(PageBridge::parse("zhk:touch:120")->touchY, 120);
    EXPECT_EQ(PageBridge::parse("zhk:touch:top")->touchY, std::nullopt);
    EXPECT_EQ(PageBridge::parse("zhk:touch")->touchY, std::nullopt);
}

TEST(PageBridge, KeepsTheEncodingThatThePageGaveItsCall)
{
    // QUrl's default text form decodes "%20" to a blank and "%C3%BC" to a letter, so the address
    // must reach parse in its encoded form for the parameter to come out unchanged.
    const QUrl url("zhk:setReplacementValue:a;M%C3%BCller%20%26%3A%25");
    EXPECT_EQ(PageBridge::parse(PageBridge::encodedLocation(url))->parameter, "a;M%C3%BCller%20%26%3A%25");
}

TEST(PageBridge, QuotesEveryParameterAsAScriptStringInEachForm)
{
    using PageBridge::ParameterForm;
    struct ScriptCase
    {
        QString method;
        std::optional<QVariant> parameter;
        bool stringify;
        ParameterForm form;
        QString script;
    };
    // The value is first made text, or a JSON record in the ValueRecord form, and is then escaped
    // for a single-quoted script string. So \' becomes \\' in the JSON and \\\\\' in the script.
    // Line breaks are escaped because a raw one would end the string, and "<" before "/script" is
    // written \x3c. QVariantMap sorts its keys, which keeps the expected JSON stable.
    const QList<ScriptCase> cases{
        {"qyv.setJsPageIndex", 3, false, ParameterForm::Text, "qyv.setJsPageIndex('3')"},
        {"qyv.setJsPageIndex", 3, false, ParameterForm::ValueRecord, R"(qyv.setJsPageIndex('{"value":3}'))"},
        {"qyv.onMenuShow", std::nullopt, false, ParameterForm::Text, "qyv.onMenuShow()"},
        {"qyv.onMenuShow", std::nullopt, false, ParameterForm::ValueRecord, "qyv.onMenuShow()"},
        {"qyv.subscribe", "0a1b2c", false, ParameterForm::Text, "qyv.subscribe('0a1b2c')"},
        {"qyv.setPresentationSettings",
         QVariantMap{{"autoPlayDelay", 10}, {"fx", "slide"}, {"shuffle", false}}, true, ParameterForm::Text,
         R"(qyv.setPresentationSettings('{"autoPlayDelay":10,"fx":"slide","shuffle":false}'))"},
        {"qyv.setPresentationSettings", QVariantMap{{"autoPlayDelay", 10}}, false, ParameterForm::ValueRecord,
         R"(qyv.setPresentationSettings('{"value":{"autoPlayDelay":10}}'))"},
        {"f", R"(it's a \ "test")", false, ParameterForm::Text, R"(f('it\'s a \\ "test"'))"},
        {"f", "</script>\n\r", false, ParameterForm::Text, R"(f('\x3c/script>\n\r'))"},
        {"f", "a'b", false, ParameterForm::ValueRecord, R"(f('{"value":"a\'b"}'))"},
        {"f", R"(\')", false, ParameterForm::ValueRecord, R"(f('{"value":"\\\\\'"}'))"},
        {"f", true, false, ParameterForm::Text, "f('true')"},
        {"f", 2.5, false, ParameterForm::Text, "f('2.5')"},
    };
    for (const ScriptCase& test : cases) {
        SCOPED_TRACE(test.script.toStdString());
        EXPECT_EQ(PageBridge::script(test.method, test.parameter, test.stringify, test.form), test.script);
    }
}
