/*
 * Covers the two ways a Config gets its switches: the constructor reads them by general truth,
 * while parseFeatures later overrides them by a much stricter rule.
 */
#include "core/Config.h"

#include "support/Test.h"

TEST(Config, ReadsTheSwitchesByTheirTruthAndLeavesAbsentOnesOff)
{
    // Any true value switches on, so "yes" and 1 do and 0 does not; unknown names are ignored.
    const Config config(QVariantMap{{"baseDomain", "example.com"},
                                    {"useSSL", "yes"},
                                    {"useFx", 0},
                                    {"useShare", 1},
                                    {"defaultLang", "en"},
                                    {"unknown", true}});
    EXPECT_EQ(config.baseDomain, "example.com");
    EXPECT_EQ(config.defaultLang, "en");
    EXPECT_EQ(config.analyticsId, std::nullopt);
    EXPECT_TRUE(config.useSSL);
    EXPECT_FALSE(config.useFx);
    EXPECT_TRUE(config.useShare);
    EXPECT_FALSE(config.useOfflineMode);
    EXPECT_FALSE(Config(QVariant("not an object")).useShare);
}

TEST(Config, AFeatureIsOnOnlyForTheDecimalOneAndNullLeavesItAsItWas)
{
    // Text is read up to its first non-digit, so "1abc" counts as 1. A boolean true does not
    // count, unlike in the constructor.
    const struct
    {
        QVariant value;
        bool on;
    } cases[] = {
        {1, true},  {"1", true}, {"1abc", true}, {1.0, true},
        {0, false}, {2, false},  {"x", false},   {true, false},
    };
    for (const auto& example : cases) {
        Config config;
        // Starts from the opposite value, so a switch that parseFeatures left untouched would
        // fail.
        config.useFx = !example.on;
        config.parseFeatures(QVariantMap{{"fx", example.value}});
        EXPECT_EQ(config.useFx, example.on) << example.value.toString().toStdString();
    }

    Config config;
    config.usePrint = true;
    config.useShare = false;
    // "0" switches off, whereas null says nothing and keeps print on.
    config.parseFeatures(QVariantMap{{"fx", "0"}, {"share", 1}, {"print", QVariant::fromValue(nullptr)}});
    EXPECT_FALSE(config.useFx);
    EXPECT_TRUE(config.useShare);
    EXPECT_TRUE(config.usePrint);
}
