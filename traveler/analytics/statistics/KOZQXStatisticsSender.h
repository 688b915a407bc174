#pragma once

#include "platform/foundation/Variant.h"
#include "traveler/analytics/statistics/KOZStatistics.h"

#include <string>

// The in-house collector sender, third of the manager's senders: it turns
// each mapped event or click into one collector event (a type and a property
// map) and hands it to its sink, which drops empty texts, logs, sends a
// QxEvent to Tallyra and logs the same event to product analytics. A
// library exception raised on the way is caught and printed; it never
// reaches the poster. Stateless; runs on the poster's thread.
class KOZQXStatisticsSender : public KOZStatisticsSender {
public:
    using ShareType = KOZTextKind<KOZQXShareTypeTag>;

    KOZQXStatisticsSender() = default;

    void send(const KOZStatisticsManagerProtocol& value) override;
    virtual void send(const std::string& key, const Variant::Map& parameter = {});
};
