#include "traveler/request/core/KOZNetManager.h"

#include "platform/net/HTTPTypes.h"
#include "platform/text/PercentEncoding.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/request/core/KOZNetManagerWrites.h"
#include "traveler/request/core/KOZSession.h"

#include <algorithm>
#include <string>
#include <vector>

// The request manager's settling of the writes its outbox keeps: sent again
// under their own keys, one subject's oldest at a time, for the account
// signed in and the device's own (with the device's token) only.

using namespace koz_net_manager_writes;

void KOZNetManager::endSessionWrites(KOZSession::Id, const std::optional<std::string>& endedMember) {
    endedLogoutKey_.reset();
    if (!endedMember) return;
    const std::string owner = "member:" + *endedMember;
    for (const auto& subject : outbox_.subjectsOf(owner)) {
        // One on its way settles as its answer comes (keepLost); a kept one
        // is forgotten here, whatever the server did: the phone has ended the
        // session either way.
        while (const auto* head = outbox_.head(owner, subject)) {
            const auto method = writeMethodNamed(head->method);
            if (!method || !endsItsSession(*method, head->path) || outbox_.inFlight(head->key)) break;
            const std::string key = head->key;
            endedLogoutKey_ = key;
            KOZLog(koz_log::Literal("log-out of an ended session settled on the phone"));
            outbox_.forget(key);
        }
    }
}

void KOZNetManager::settlePushedOut(const std::vector<KOZOutbox::Write>& writes) {
    // The application goes on: what was pushed out is not known, or not
    // done where it never left the phone; no word of it says the
    // application ended.
    for (const auto& write : writes) postWriteSettled(write, write.mayHaveArrived ? "unknown" : "notDone");
}

std::vector<std::string> KOZNetManager::sendingOwners() const {
    std::vector<std::string> owners{account()};
    if (owners.front() != KOZSession::deviceOwner() && deviceToken_) owners.push_back(KOZSession::deviceOwner());
    return owners;
}

bool KOZNetManager::sends(const std::string& owner) const {
    const auto owners = sendingOwners();
    return std::find(owners.begin(), owners.end(), owner) != owners.end();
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

void KOZNetManager::settleSubject(const std::string& account, const std::string& subject) {
    // Only the account signed in, or the device's with its own token: a try
    // carries its owner's token.
    if (!sends(account)) return;
    const auto* head = outbox_.head(account, subject);
    if (!head || outbox_.inFlight(head->key)) return;
    const KOZOutbox::Write write = *head;
    const auto method = writeMethodNamed(write.method);
    auto encoded = text::addingPercentEncoding(write.path, text::URLCharacterSet::urlPathAllowed);
    if (write.fieldsLost || !method || !encoded) {
        // Held in memory by a run that ended, or nothing could send it: what
        // the server did cannot be learned, and the user is told so; one
        // that never left the phone was not done.
        outbox_.forget(write.key);
        Variant::Map why;
        if (write.fieldsLost) why.emplace("runEnded", Variant(true));
        postWriteSettled(write, write.mayHaveArrived ? "unknown" : "notDone", std::move(why));
        settleSubject(account, subject);
        return;
    }
    WriteTry again;
    again.method = *method;
    again.path = write.path;
    again.subject = write.subject;
    again.url = MAIN_DOMAIN() + *encoded;
    again.parameters = write.parameters;
    again.images = write.images;
    again.key = write.key;
    again.account = account;
    again.mayHaveArrived = write.mayHaveArrived;
    // A caller still waiting hears this try's answer, or not known yet when
    // it is lost; either way the try goes once, and stays kept when lost.
    again.complete = outbox_.takeCaller(write.key);
    again.triesLeft = 0;
    outbox_.tried(write.key);
    if (!again.complete)
        KOZLog("sent again with its key: " + write.method + " " + koz_log::redactedLink(withoutQuery(again.url)));
    tryWrite(std::move(again));
}
