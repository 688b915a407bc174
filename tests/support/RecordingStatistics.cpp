#include "tests/support/RecordingStatistics.h"

#include "traveler/analytics/statistics/KOZStatistics.h"

RecordingStatistics::RecordingStatistics(DescribeValue describeValue, DescribeRecord describeRecord)
    : describeValue_(std::move(describeValue)),
      describeRecord_(std::move(describeRecord)),
      recordsSeen_(FIRAnalytics::loggedEvents().size()) {}

RecordingStatistics::~RecordingStatistics() = default;

std::shared_ptr<RecordingStatistics> RecordingStatistics::install(DescribeValue describeValue,
                                                                  DescribeRecord describeRecord) {
    auto recorder = std::make_shared<RecordingStatistics>(std::move(describeValue), std::move(describeRecord));
    KOZStatisticsManager::shared().senders = {recorder};
    return recorder;
}

std::optional<std::string> RecordingStatistics::recordName(const FIRAnalytics::LoggedEvent& record) {
    return "fir:" + record.name;
}

void RecordingStatistics::send(const KOZStatisticsManagerProtocol& value) {
    catchUp();
    const auto* click = dynamic_cast<const KOZStatistics::click*>(&value);
    const auto* event = dynamic_cast<const KOZStatistics::event*>(&value);
    if (click) clicks.push_back(*click);
    if (event) events.push_back(*event);
    std::optional<std::string> step;
    if (describeValue_) step = describeValue_(value);
    else step = click ? "click" : event ? "event" : "other";
    if (step) steps_.push_back(std::move(*step));
}

void RecordingStatistics::note(std::string step) {
    catchUp();
    steps_.push_back(std::move(step));
}

const std::vector<std::string>& RecordingStatistics::steps() {
    catchUp();
    return steps_;
}

void RecordingStatistics::forget() {
    catchUp();
    steps_.clear();
}

void RecordingStatistics::catchUp() {
    const auto& records = FIRAnalytics::loggedEvents();
    if (records.size() < recordsSeen_) recordsSeen_ = 0;
    for (; recordsSeen_ < records.size(); ++recordsSeen_) {
        if (!describeRecord_) continue;
        if (auto step = describeRecord_(records[recordsSeen_])) steps_.push_back(std::move(*step));
    }
}
