#pragma once

#include "platform/foundation/Variant.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"

#include <string>

// The attribution sender, first of the manager's senders: sign-ups, logins,
// wishes, list views, purchases, shares, searches, content views and a few
// clicks become one attribution event each (an af_* name and a value map),
// handed to the sink, which logs it and tracks it with the attribution
// service unchanged. Everything else is ignored. Stateless; runs on the
// poster's thread.
class KOZAFStatisticsSender : public KOZStatisticsSender {
public:
    KOZAFStatisticsSender() = default;

    void send(const KOZStatisticsManagerProtocol& value) override;
    virtual void send(const std::string& key, const Variant::Map& parameter = {});
};
