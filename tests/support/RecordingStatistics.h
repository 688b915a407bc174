#pragma once

#include "platform/sdk/FIRAnalytics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KOZStatistics {
class click;
class event;
}  // namespace KOZStatistics

// A first-generation analytics sender that keeps what it is sent, for a test
// to read: the clicks and the events apart, copied in the order posted
// (a test that reads their fields includes KOZStatistics.h), and one ordered
// list of steps that reads both generations and what the test notes between
// them.
//
// A step is a value as `describeValue` reads it ("click" or "event" when none
// is given; a describer's nullopt leaves the value out of the steps, never out
// of `clicks` and `events`), a note, and, when `describeRecord` is given, each
// second-generation record (FIRAnalytics) logged since the recorder was made,
// taken in before every value, note and read, so the steps keep the order in
// which the two generations happened. A reset of the records is noticed: the
// records logged after it are read from the first.
//
// Posting is synchronous (KOZStatisticsManager::post), so a value is in the
// recorder when the call that posted it returns. Main thread only.
class RecordingStatistics : public KOZStatisticsSender {
public:
    using DescribeValue = std::function<std::optional<std::string>(const KOZStatisticsManagerProtocol&)>;
    using DescribeRecord = std::function<std::optional<std::string>(const FIRAnalytics::LoggedEvent&)>;

    explicit RecordingStatistics(DescribeValue describeValue = nullptr, DescribeRecord describeRecord = nullptr);
    ~RecordingStatistics() override;

    // A new recorder, put in place of every sender of the application until
    // KOZStatisticsManager::resetForTesting() (which
    // resetApplicationStateForTesting() calls) puts them back.
    static std::shared_ptr<RecordingStatistics> install(DescribeValue describeValue = nullptr,
                                                        DescribeRecord describeRecord = nullptr);

    // A record as "fir:<name>", the reading most tests give `describeRecord`.
    static std::optional<std::string> recordName(const FIRAnalytics::LoggedEvent& record);

    void send(const KOZStatisticsManagerProtocol& value) override;
    // A step of the test's own ("tap", "hand-over"), between the values.
    void note(std::string step);
    // Every step so far, the records logged up to now included.
    const std::vector<std::string>& steps();
    // The steps so far dropped, the records logged up to now with them: the
    // steps start again from here (`clicks` and `events` stay).
    void forget();

    std::vector<KOZStatistics::click> clicks;
    std::vector<KOZStatistics::event> events;

private:
    void catchUp();

    DescribeValue describeValue_;
    DescribeRecord describeRecord_;
    std::vector<std::string> steps_;
    std::size_t recordsSeen_ = 0;
};
