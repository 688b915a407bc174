#pragma once

#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/sdk/FIRAnalytics.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Records both analytics generations in one ordered list of short strings:
// "click", "event" for first-generation values, "fir:<name>" for records.
struct AccommodationAnalyticsRecorder : KOZStatisticsSender {
    std::vector<KOZStatistics::click> clicks;
    std::vector<KOZStatistics::event> events;
    std::vector<std::string> order;
    std::size_t firSeen = 0;

    void send(const KOZStatisticsManagerProtocol& value) override {
        syncFir();
        if (auto click = dynamic_cast<const KOZStatistics::click*>(&value)) {
            clicks.push_back(*click);
            order.push_back("click");
        } else if (auto event = dynamic_cast<const KOZStatistics::event*>(&value)) {
            events.push_back(*event);
            order.push_back("event");
        }
    }
    // Takes in the records posted since the last look.
    void syncFir() {
        const auto& logged = FIRAnalytics::loggedEventsForTesting();
        for (; firSeen < logged.size(); ++firSeen) order.push_back("fir:" + logged[firSeen].name);
    }
    void note(const std::string& step) {
        syncFir();
        order.push_back(step);
    }
    std::vector<std::string> steps() {
        syncFir();
        return order;
    }
};

// Pins the device to Korean in Seoul and records analytics for one test.
class AccommodationTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        Locale::setCurrent(Locale("ko_KR"));
        FIRAnalytics::resetForTesting();
        recorder = std::make_shared<AccommodationAnalyticsRecorder>();
        KOZStatisticsManager::shared().senders = {recorder};
    }
    void TearDown() override {
        KOZStatisticsManager::resetForTesting();
        FIRAnalytics::resetForTesting();
        Locale::setCurrent(std::nullopt);
        TimeZone::setCurrent(std::nullopt);
    }

    static const FIRAnalytics::LoggedEvent* lastRecord(const std::string& name) {
        const auto& logged = FIRAnalytics::loggedEventsForTesting();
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

    std::shared_ptr<AccommodationAnalyticsRecorder> recorder;
};

// AccommodationTest whose requests reach the local API stand-in: what earlier
// tests sent settled, a clean server log, no token and a private data folder.
class AccommodationRequestTest : public AccommodationTest {
protected:
    void SetUp() override {
        AccommodationTest::SetUp();
        settleRequestsForTesting();
        apiServer().reset();
        netManager().set(std::nullopt);
    }
    // Waits until the stand-in has seen `count` requests and their answers
    // have been handled.
    static bool waitForRequests(std::size_t count) {
        const bool seen = runMainUntil([&] { return apiServer().requests().size() >= count; });
        runMainUntil([] { return false; }, 0.1);
        return seen;
    }
    // "METHOD path" of every request the stand-in has seen, in order.
    static std::vector<std::string> requestLines() {
        std::vector<std::string> lines;
        for (const auto& request : apiServer().requests()) lines.push_back(request.method + " " + request.path);
        return lines;
    }

    ScopedTempHome home_;
};
