#pragma once

#include <memory>
#include <vector>

// A value the first-generation analytics can post: KOZStatistics::event and
// KOZStatistics::click are the only ones.
class KOZStatisticsManagerProtocol {
public:
    virtual ~KOZStatisticsManagerProtocol() = default;
};

// One analytics back-end. It tells an event from a click by the value's type
// and ignores what it has no mapping for; it never fails.
class KOZStatisticsSender {
public:
    virtual ~KOZStatisticsSender() = default;
    virtual void send(const KOZStatisticsManagerProtocol& value) = 0;
};

// Where every first-generation value goes: post hands it, on the caller's
// thread and before it returns, to each sender in order — attribution,
// answers, collector — with no filtering, batching or retry. The one manager
// is made on first use (thread-safely) and lives until the process ends.
class KOZStatisticsManager {
public:
    static KOZStatisticsManager& shared();
    static void post(const KOZStatisticsManagerProtocol& value);
    // The built-in senders again, after a test put its own in their place.
    static void resetForTesting();

    // The senders, in the order they are called. A post works on the list as
    // it was when it started.
    std::vector<std::shared_ptr<KOZStatisticsSender>> senders;

private:
    KOZStatisticsManager();
};
