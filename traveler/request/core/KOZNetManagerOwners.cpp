// Whose kept writes the outbox sends now, and its rounds over them.
#include "traveler/request/core/KOZNetManager.h"

#include "traveler/request/core/KOZSession.h"

#include <algorithm>

std::vector<std::string> KOZNetManager::sendingOwners() const {
    std::vector<std::string> owners{account()};
    if (owners.front() != KOZSession::deviceOwner() && deviceToken_) owners.push_back(KOZSession::deviceOwner());
    return owners;
}

void KOZNetManager::settleOnItsOwn() {
    outbox_.settlesOnItsOwn([this] { settleUnsettledWrites(); });
}

void KOZNetManager::settleUnsettledWrites() {
    for (const auto& owner : sendingOwners())
        for (const auto& subject : outbox_.subjectsOf(owner)) settleSubject(owner, subject);
    outbox_.scheduleSettle();
}

void KOZNetManager::settleOnHeal() {
    for (const auto& owner : sendingOwners())
        for (const auto& subject : outbox_.subjectsOf(owner)) {
            const auto* head = outbox_.head(owner, subject);
            // A write the outbox sent again a moment ago and lost again waits
            // its turn on the timer: another request answering is no sign
            // that its own answers come back.
            if (head && outbox_.mayTryOnHeal(head->key)) settleSubject(owner, subject);
        }
    outbox_.scheduleSettle();
}

bool KOZNetManager::sends(const std::string& owner) const {
    const auto owners = sendingOwners();
    return std::find(owners.begin(), owners.end(), owner) != owners.end();
}
