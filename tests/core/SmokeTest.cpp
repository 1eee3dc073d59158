/*
 * Checks one application id against the text it must have.
 */
#include "core/Environment.h"
#include "support/Test.h"

TEST(Core, Builds)
{
    EXPECT_EQ(QString(Environment::APP_ID_KESTROVA), "com.kestrova");
}
