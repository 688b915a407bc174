#include "traveler/auth/KOZWriteSettlement.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZSession.h"

#include <deque>
#include <map>
#include <set>
#include <memory>
#include <utility>

namespace koz_write_settlement {

struct Wait {
    NotificationToken token;
    NotificationToken networkToken;
    KOZWriteSettlement::Handler handler;
    std::string owner;  // whose session the write was made in (KOZSession::owner())
};

std::uint64_t& lastID() {
    static std::uint64_t value = 0;
    return value;
}

// Every open wait by its own number: a wait lives here, not with the
// screen that asked, so a screen closed meanwhile still has its write told.
std::map<std::uint64_t, std::shared_ptr<Wait>>& waits() {
    static std::map<std::uint64_t, std::shared_ptr<Wait>> value;
    return value;
}

std::optional<std::string> userText(const Variant::Map& userInfo, const char* key) {
    const auto found = userInfo.find(key);
    if (found == userInfo.end()) return std::nullopt;
    if (const auto* value = found->second.text()) return *value;
    return std::nullopt;
}

KOZWriteSettlement::Outcome outcomeOf(const std::optional<std::string>& word) {
    if (word == "done") return KOZWriteSettlement::Outcome::done;
    if (word == "refused") return KOZWriteSettlement::Outcome::refused;
    if (word == "notDone") return KOZWriteSettlement::Outcome::notDone;
    // A word this code does not know says nothing of what the server did.
    return KOZWriteSettlement::Outcome::unknown;
}

// Ends the wait before its handler runs, so a post the handler causes (a
// read back that settles another write) never reaches it again.
void finish(std::uint64_t id, const KOZWriteSettlement::Settled& settled) {
    auto found = waits().find(id);
    if (found == waits().end()) return;
    auto wait = found->second;
    waits().erase(found);
    NotificationCenter::defaultCenter().removeObserver(wait->token);
    NotificationCenter::defaultCenter().removeObserver(wait->networkToken);
    // Another account signed in meanwhile: what its screens read back is
    // not what the write changed, and nothing of it is told.
    if (wait->owner != KOZSession::owner()) return;
    if (wait->handler) wait->handler(settled);
}

}  // namespace koz_write_settlement


namespace koz_write_settlement {

void open(const KOZErrorData& unconfirmed, KOZWriteSettlement::Handler settled, bool networkToo) {
    auto wait = std::make_shared<Wait>();
    wait->handler = std::move(settled);
    wait->owner = KOZSession::owner();
    auto idHolder = std::make_shared<std::uint64_t>(0);
    auto& center = NotificationCenter::defaultCenter();
    const auto key = unconfirmed.writeKey;
    if (key) {
        wait->token = center.addObserver(
            ext::NotificationName::writeSettled, [idHolder, key = *key](const Notification& notification) {
                if (userText(notification.userInfo, "key") != key) return;
                const auto said = notification.userInfo.find("saidAlready");
                finish(*idHolder, KOZWriteSettlement::Settled{
                                      outcomeOf(userText(notification.userInfo, "outcome")),
                                      userText(notification.userInfo, "message"), key,
                                      said != notification.userInfo.end() && said->second.optBool() == true});
            });
    }
    if (!key || networkToo) {
        wait->networkToken = center.addObserver(ext::NotificationName::networkAnswersAgain, [idHolder](const Notification&) {
            finish(*idHolder, KOZWriteSettlement::Settled{KOZWriteSettlement::Outcome::unknown, std::nullopt, {}});
        });
    }
    *idHolder = ++lastID();
    waits()[*idHolder] = wait;
}

// The account read back for a settled write; unread, again once the
// network answers, what settled the write kept for the one told.
void readAccount(KOZWriteSettlement::Handler read, KOZWriteSettlement::Settled settled) {
    KOZAuthManager::getAuth(true, [read, settled](bool answered, const std::optional<KOZErrorData>&) {
        if (answered) {
            if (read) read(settled);
            return;
        }
        KOZWriteSettlement::await(KOZErrorData::unconfirmed(),
                                  [read, settled](const KOZWriteSettlement::Settled&) { readAccount(read, settled); });
    });
}

}  // namespace koz_write_settlement

void KOZWriteSettlement::await(const KOZErrorData& unconfirmed, Handler settled) {
    koz_write_settlement::open(unconfirmed, std::move(settled), false);
}

void KOZWriteSettlement::awaitAskingAgain(const KOZErrorData& unconfirmed, Handler settled) {
    // The outbox sends every write again itself, secrets included.
    await(unconfirmed, std::move(settled));
}

void KOZWriteSettlement::readAccountBack(const KOZErrorData& unconfirmed, Handler read, Handler settledFirst) {
    await(unconfirmed, [read = std::move(read), settledFirst = std::move(settledFirst)](const Settled& settled) {
        if (settledFirst) settledFirst(settled);
        koz_write_settlement::readAccount(read, settled);
    });
}

namespace koz_write_settlement {

std::set<std::string>& toldKeys() {
    static std::set<std::string> value;
    return value;
}

// The told keys in the order they were marked, oldest first.
std::deque<std::string>& toldOrder() {
    static std::deque<std::string> value;
    return value;
}

}  // namespace koz_write_settlement

void KOZWriteSettlement::markTold(const std::string& key) {
    using namespace koz_write_settlement;
    if (key.empty() || !toldKeys().insert(key).second) return;
    toldOrder().push_back(key);
    if (toldOrder().size() <= kToldRemembered) return;
    toldKeys().erase(toldOrder().front());
    toldOrder().pop_front();
}

bool KOZWriteSettlement::wasTold(const std::string& key) { return koz_write_settlement::toldKeys().contains(key); }

int KOZWriteSettlement::pendingForTesting() { return static_cast<int>(koz_write_settlement::waits().size()); }

void KOZWriteSettlement::endAllForTesting() {
    for (const auto& [id, wait] : koz_write_settlement::waits()) {
        NotificationCenter::defaultCenter().removeObserver(wait->token);
        NotificationCenter::defaultCenter().removeObserver(wait->networkToken);
    }
    koz_write_settlement::waits().clear();
    koz_write_settlement::toldKeys().clear();
    koz_write_settlement::toldOrder().clear();
}
