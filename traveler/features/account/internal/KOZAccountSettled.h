#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/auth/KOZWriteSettlement.h"

#include <functional>
#include <memory>

class KOZAuthProtocol;
class KOZErrorData;

// What the account screens share of the outbox: which of its news concern
// the account, and the wait for a write whose answer carries a sign-in
// record (a phone check). Main thread only.
namespace account_settled {

// Whether `notification` (WriteSettled or OutboxChanged) is of a write that
// changes the account: the screens that show it read it again.
bool changesAccount(const Notification& notification);

// Whether `notification` (WriteSettled) ends the session with "done": a
// log-out the server did, which signs the phone out.
bool endsSession(const Notification& notification);
// Marks the log-out `notification` settled told: a sign-out is said by the
// application's own word on every SuccessLogout, over the log-in buttons.
void markSignOutTold(const Notification& notification);

// A wait for KOZWriteTeller (Telling::waits) that keeps in `record` the
// record the server answered a write settled done with (left null when the
// answer held none), before the teller's handler runs.
using Waits = std::function<void(const KOZErrorData& unconfirmed, KOZWriteSettlement::Handler settled)>;
Waits waitKeepingRecord(std::shared_ptr<std::shared_ptr<KOZAuthProtocol>> record);

}  // namespace account_settled
