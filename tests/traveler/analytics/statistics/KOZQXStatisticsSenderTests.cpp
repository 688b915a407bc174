/*
 * Checks a sender that writes one log line and then passes a named event to Tallyra and after it
 * to Firebase Analytics. Both services receive the values without empty texts and nulls. An
 * exception from Tallyra ends that send before Firebase is reached, but does not get out to the
 * caller.
 */
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/statistics/KOZQXStatisticsSender.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <gtest/gtest.h>

namespace {

class CollectorSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tallyra::resetForTesting();
        FIRAnalytics::resetForTesting();
    }
    KOZQXStatisticsSender sender;
    ScopedKOZLogCapture log;
};

TEST_F(CollectorSinkTest, DropsEmptyTextsAndNullsButKeepsEveryOtherValue) {
    // Of six values the first two go and four stay. Zero, false, the text "0" and an empty list
    // count as values, so a plain test for falsehood would drop too much.
    sender.send("e", {{"empty", Variant("")},
                      {"null", Variant()},
                      {"zero", Variant(0)},
                      {"no", Variant(false)},
                      {"zeroText", Variant("0")},
                      {"list", Variant(Variant::List{})}});
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    Variant::Map kept{{"zero", Variant(0)}, {"no", Variant(false)}, {"zeroText", Variant("0")}, {"list", Variant(Variant::List{})}};
    EXPECT_EQ(Tallyra::sentEvents()[0].properties, std::optional<Variant::Map>(kept));
    ASSERT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
    EXPECT_EQ(FIRAnalytics::loggedEvents()[0].parameters, kept);
    ASSERT_EQ(log.lines().size(), 1u);
    // The log shows the map after the dropping, so not even the key of a dropped value appears.
    EXPECT_EQ(log.lines()[0].find("empty"), std::string::npos);
}

TEST_F(CollectorSinkTest, AMapLeftEmptyGivesAnEventWithoutPropertiesAndAnEmptyProductMap) {
    // The dropping concerns the values only: an empty event name is still sent.
    sender.send("", {{"only", Variant("")}});
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    EXPECT_EQ(Tallyra::sentEvents()[0].name, "");
    // When nothing is left, Tallyra gets no property map at all, while Firebase gets an empty one.
    EXPECT_FALSE(Tallyra::sentEvents()[0].properties);
    ASSERT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
    EXPECT_TRUE(FIRAnalytics::loggedEvents()[0].parameters.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("[KOZQXStatisticsSender] , parameter: "), std::string::npos);
}

TEST_F(CollectorSinkTest, ALibraryExceptionSkipsProductAnalyticsAndNeverEscapes) {
    // Arms a failure for the next send only, which is why the last send of this test succeeds.
    Tallyra::raiseOnNextSendForTesting("CollectorRefused");
    // The failure is reported on standard output and not in the captured log, so that stream is
    // captured as well.
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(sender.send("start_app"));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("[KOZQXStatisticsSender] An error ocurred: "), std::string::npos);
    EXPECT_NE(printed.find("CollectorRefused"), std::string::npos);
    EXPECT_TRUE(Tallyra::sentEvents().empty());
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
    EXPECT_EQ(log.lines().size(), 1u);  // the log line came before the failure
    // The next value goes through as usual.
    sender.send("start_app");
    EXPECT_EQ(Tallyra::sentEvents().size(), 1u);
}

}  // namespace
