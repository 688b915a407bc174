/*
 * Reads the outbox's notifications for the account screens and waits for unconfirmed writes to
 * settle. The small predicates look up text entries in a notification's user info. The wait pairs
 * two sources: an observer picks the record out of the news, and the settlement's handler then
 * delivers it with the outcome through a slot shared with the caller.
 */
#include "traveler/features/account/internal/KOZAccountSettled.h"

#include "platform/json/JSON.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/request/core/KOZErrorData.h"

#include <optional>
#include <string>
#include <utility>

namespace account_settled {

namespace {

// A missing key and a value that is not text both give null, which equals no string, so the
// comparisons below simply fail on incomplete news.
std::optional<std::string> text(const Variant::Map& userInfo, const char* key) {
    const auto found = userInfo.find(key);
    if (found == userInfo.end()) return std::nullopt;
    if (const auto* value = found->second.text()) return *value;
    return std::nullopt;
}

// The size test comes first because the unsigned subtraction would wrap on a text shorter than the
// ending.
bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using RecordHandler =
    std::function<void(const KOZWriteSettlement::Settled& settled, const std::shared_ptr<KOZAuthProtocol>& record)>;

// KOZWriteSettlement::await, with the record the server answered a write
// settled done with (null when the answer held none).
void awaitWithRecord(const KOZErrorData& unconfirmed, RecordHandler settled) {
    // The record rides on the outbox's news, which the wait's handler does
    // not carry: it is caught first, by an observer added before the wait's
    // own, and held for the handler.
    struct Caught {
        // Kept beside the record so that the observer can remove itself.
        NotificationToken token;
        std::shared_ptr<KOZAuthProtocol> record;
    };
    auto caught = std::make_shared<Caught>();
    // Without a write key no news can be matched; the wait still runs and the record stays null.
    if (const auto key = unconfirmed.writeKey) {
        // The observer holds this weakly, leaving the wait's handler as the owner once the
        // function returns. If that handler is dropped, the observer finds nothing to fill.
        std::weak_ptr<Caught> weak = caught;
        caught->token = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::writeSettled, [weak, key = *key](const Notification& notification) {
                auto held = weak.lock();
                if (!held || text(notification.userInfo, "key") != key) return;
                // Removed at the first news of this key, before the data is examined, so a later
                // one cannot replace the record.
                NotificationCenter::defaultCenter().removeObserver(held->token);
                const auto data = notification.userInfo.find("data");
                if (data == notification.userInfo.end()) return;
                auto record = makeModel<KOZAuth>(JSON::fromVariant(data->second));
                // An answer that parses but has no `apiClient()` counts as no record.
                if (record && record->apiClient()) held->record = std::move(record);
            });
    }
    KOZWriteSettlement::await(unconfirmed, [caught, settled = std::move(settled)](const KOZWriteSettlement::Settled& outcome) {
        // Covers an outcome that arrives without matching news, where the observer is still
        // registered.
        NotificationCenter::defaultCenter().removeObserver(caught->token);
        if (settled) settled(outcome, caught->record);
    });
}

}  // namespace

bool changesAccount(const Notification& notification) { return text(notification.userInfo, "subject") == "account"; }

// All conditions must hold. The path is tested for null before it is dereferenced, and only its
// ending counts, so any prefix before "/users/session" matches.
bool endsSession(const Notification& notification) {
    const auto& info = notification.userInfo;
    const auto path = text(info, "path");
    return text(info, "outcome") == "done" && text(info, "method") == "DELETE" && path && endsWith(*path, "/users/session");
}

// News without a key marks nothing.
void markSignOutTold(const Notification& notification) {
    if (const auto key = text(notification.userInfo, "key")) KOZWriteSettlement::markTold(*key);
}

// The outer pointer is the slot the caller shares, the inner one the record. The slot is
// overwritten at each settlement, also with null.
Waits waitKeepingRecord(std::shared_ptr<std::shared_ptr<KOZAuthProtocol>> record) {
    return [record = std::move(record)](const KOZErrorData& unconfirmed, KOZWriteSettlement::Handler settled) {
        awaitWithRecord(unconfirmed, [record, settled = std::move(settled)](const KOZWriteSettlement::Settled& outcome,
                                                                           const std::shared_ptr<KOZAuthProtocol>& answered) {
            *record = answered;
            if (settled) settled(outcome);
        });
    };
}

}  // namespace account_settled
