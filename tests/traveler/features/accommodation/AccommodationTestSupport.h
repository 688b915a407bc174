#pragma once

#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/sdk/FIRAnalytics.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The screen fixture with the device pinned to Korean in Seoul and both
// analytics generations recorded in one ordered list of steps: "click" and
// "event" for first-generation values, "fir:<name>" for records, and the
// steps a test notes in between.
class AccommodationTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        Locale::setCurrent(Locale("ko_KR"));
        recorder = &recordStatistics(nullptr, RecordingStatistics::recordName);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        Locale::setCurrent(std::nullopt);
        TimeZone::setCurrent(std::nullopt);
    }

    static const FIRAnalytics::LoggedEvent* lastRecord(const std::string& name) {
        const auto& logged = FIRAnalytics::loggedEvents();
        for (auto it = logged.rbegin(); it != logged.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    static std::string text(const Variant::Map& map, const std::string& key) {
        auto it = map.find(key);
        if (it == map.end()) return "<none>";
        if (auto value = it->second.text()) return *value;
        if (auto number = it->second.optInt()) return std::to_string(*number);
        return "<other>";
    }

    RecordingStatistics* recorder = nullptr;
};

// The screens whose requests reach the API stand-in, which the screen
// fixture settles and empties.
class AccommodationRequestTest : public AccommodationTest {};
