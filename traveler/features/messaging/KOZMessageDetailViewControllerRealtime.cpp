// The chat's live channel: the room's private channel, its "message" and
// "check" events, and the answers to the channel client's callbacks.
#include "traveler/features/messaging/KOZMessageDetailViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/PercentEscape.h"
#include "platform/foundation/url/URL.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/ui/kit/KOZToast.h"

#include <cctype>

namespace {

bool realtimeKeepsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// A member id names a member only when it holds something: "" is no one.
bool realtimeSameMember(const std::optional<std::string>& id, const std::shared_ptr<KOZRoomMemberProtocol>& member) {
    return member && id && !id->empty() && *id == member->ID();
}

std::optional<std::string> realtimeAuthorizationAddress(const std::string& roomID, const std::string& token) {
    // The room id is one path segment and both travel encoded, so neither
    // can move the request to another resource or add a parameter; the
    // token only ever goes to the API host over https.
    if (!koz_endpoint::isSafePathID(roomID) || token.empty()) return std::nullopt;
    std::string address = MAIN_DOMAIN() + "/messenger/rooms/" + percentEscaped(roomID, realtimeKeepsUnreserved) +
                          "/pusher-auth?api_token=" + percentEscaped(token, realtimeKeepsUnreserved);
    auto url = URL::fromString(address);
    if (!url || url->scheme() != "https" || !url->host() || url->host()->empty()) return std::nullopt;
    return address;
}

}  // namespace

void KOZMessageDetailViewController::pusherSettings() {
    auto token = KOZUserDefault::string(KOZKeys::token);
    // A sign-in that ended sets up no channel: the token stored now is
    // another member's, or the device's.
    if (!roomID || !token || sessionEnded()) return;
    auto address = realtimeAuthorizationAddress(*roomID, *token);
    // Without an address the channel could never be authorised: the chat
    // then goes on by its requests alone.
    if (!address) return;
    pusherClient->setAuthorizationURL(*address);
    pusherClient->connect();
    auto channel = pusherClient->subscribeToPrivateChannelNamed(*roomID);
    if (!channel) return;
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    // A second set-up (the room loaded again) keeps the one binding per event.
    if (!channel->isBound("message")) {
        channel->bindToEventNamed("message", [weak](const PusherEvent& event) {
            if (auto self = weak.lock()) self->processBinding_message(&event);
        });
    }
    if (!channel->isBound("check")) {
        channel->bindToEventNamed("check", [weak](const PusherEvent& event) {
            if (auto self = weak.lock()) self->processBinding_check(&event);
        });
    }
}

void KOZMessageDetailViewController::processBinding_message(const PusherEvent* event) {
    // An event on its way as the chat's sign-in ended is that member's:
    // nothing of it is filed, and no read mark goes for it.
    if (!event || !event->data || sessionEnded()) return;
    // Whatever the payload holds, the guide's message means the room was read.
    requestPostMessageCheck();
    if (!event->data->isObject()) return;
    auto message = makeModel<KOZMessage>(*event->data);
    if (!message) return;
    // The traveller's own messages come in through sending, but for the
    // server's copy of one this chat shows not confirmed (named by the
    // device's id of it), which takes the device's row.
    if (realtimeSameMember(message->memberID(), userMember)) {
        const auto client = clientMessageIDOf(*message);
        if (!client || !findUnsentRow(*client)) return;
    }

    updateMessages({message}, true);
    if (userMember) userMember->doesNotHaveNewMessage();
    moreCellEnabled = false;
    if (auto table = tableView.lock()) table->reloadData();
    auto self = shared();
    DispatchQueue::main().async([self] {
        if (auto table = self->tableView.lock()) ext::scrollToBottom(*table, false);
        self->moreCellEnabled = true;
    });
}

void KOZMessageDetailViewController::processBinding_check(const PusherEvent* event) {
    if (!event || !event->data || !event->data->isObject() || sessionEnded()) return;
    const JSON& data = *event->data;
    // Both members are required with exactly these JSON types.
    auto checkedAt = data["checked_at"].optDouble();
    if (!checkedAt) return;
    auto memberID = data["member_id"].optString();
    if (!memberID) return;
    if (!realtimeSameMember(memberID, guideMember())) return;
    checkedTimeStamp = *checkedAt;
    if (auto table = tableView.lock()) table->reloadData();
}

void KOZMessageDetailViewController::pusherConnectionDidConnect(PusherClient&) { KOZLog("pusher connect success!!"); }

void KOZMessageDetailViewController::pusherConnectionDidDisconnect(PusherClient&, const std::optional<SDKError>& error,
                                                                   bool) {
    if (error) KOZLog("disconnect!! error [" + error->localizedDescription + "]");
}

void KOZMessageDetailViewController::pusherConnectionDidFail(PusherClient&, const SDKError& error) {
    KOZLog(error.description());
}

bool KOZMessageDetailViewController::pusherConnectionWillAutomaticallyReconnect(PusherClient&, double) {
    // The chat reconnects on its own occasions only: coming back to the
    // front and the network's return.
    return false;
}

void KOZMessageDetailViewController::pusherDidSubscribeToChannel(PusherClient&, PusherChannel& channel) {
    KOZLog(channel.name());
}

void KOZMessageDetailViewController::pusherDidFailToSubscribeToChannel(PusherClient&, PusherChannel&,
                                                                       const std::optional<SDKError>& error) {
    std::make_shared<KOZToast>("채팅 서버 연결 실패")->show();
    if (error) KOZLog(error->description());
}
