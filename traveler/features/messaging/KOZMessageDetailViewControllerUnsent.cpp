// The chat's messages the server has not confirmed: kept per member in the
// data folder, merged into the room whenever it shows, dropped once the
// server's copy (the message of the same device id) shows, and settled by
// the request layer's writeSettled.

#include "traveler/features/messaging/KOZMessageDetailViewController.h"

#include "platform/foundation/values/Data.h"
#include "platform/json/JSON.h"
#include "platform/ui/controls/UITextView.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZMessageKind.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr std::string_view kMessageSent = "메시지가 전송되었습니다.";
}  // namespace

const std::string& KOZMessageDetailViewController::member() {
    if (!member_) member_ = KOZUnsentMessages::signedInMember();
    return *member_;
}

void KOZMessageDetailViewController::keepUnsent(const KOZUnsentMessages::Message& message) {
    unsent_[message.clientMessageID] = message;
    if (roomID) KOZUnsentMessages::keep(*roomID, message, member());
}

void KOZMessageDetailViewController::keepMessagesOnTheirWay() {
    if (!roomID) return;
    for (const auto& [id, message] : unsent_)
        if (!message.failed && !message.writeKey) KOZUnsentMessages::keep(*roomID, message, member());
}

void KOZMessageDetailViewController::forgetUnsent(const std::string& clientMessageID) {
    unsent_.erase(clientMessageID);
    std::erase(retrying_, clientMessageID);
    if (roomID) KOZUnsentMessages::forget(*roomID, clientMessageID, member());
}

bool KOZMessageDetailViewController::writeIsHeld(const std::string& key) {
    return KOZOutbox::shared().find(key) != nullptr;
}

void KOZMessageDetailViewController::answeredElsewhere(const std::string& roomID,
                                                       const KOZUnsentMessages::Message& message,
                                                       const MessageResult& result, const std::string& member) {
    const bool stored = result && *result && (*result)->json().contains("created_at");
    const bool notKnown =
        !result && (result.error().isUnconfirmed() || KOZSession::isAccountChanged(result.error()));
    KOZUnsentMessages::answered(roomID, message, stored, notKnown ? result.error().writeKey : std::nullopt, member);
}

void KOZMessageDetailViewController::dropDeviceCopies(const std::set<std::string>& clientMessageIDs) {
    for (const auto& id : clientMessageIDs) {
        while (const auto row = findUnsentRow(id)) {
            auto& bucket = messageDictionary[row->first];
            bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(row->second));
        }
        if (unsent_.contains(id)) forgetUnsent(id);
    }
}

std::shared_ptr<KOZMessageDetailViewController> KOZMessageDetailViewController::showingChat(const std::string& roomID) {
    const auto found = showingChats().find(roomID);
    return found == showingChats().end() ? nullptr : found->second.lock();
}

std::map<std::string, std::weak_ptr<KOZMessageDetailViewController>>& KOZMessageDetailViewController::showingChats() {
    static std::map<std::string, std::weak_ptr<KOZMessageDetailViewController>> chats;
    return chats;
}

void KOZMessageDetailViewController::mergeUnsentMessages() {
    if (!roomID) return;
    showingChats()[*roomID] = shared();
    // The messages the server holds that this device named: their kept
    // copies are done, whatever was kept of them.
    std::set<std::string> stored;
    for (const auto& [key, bucket] : messageDictionary)
        for (const auto& held : bucket)
            if (held && held->json().contains("id"))
                if (auto id = clientMessageIDOf(*held)) stored.insert(*id);
    // What this screen holds is newer than what it kept. A kept message on
    // its way in no request of this run was cut off with its run or its
    // chat, and one whose write the request layer no longer holds (its
    // token was removed) is settled by no one: each is failed, for the
    // traveller to retry (under its own id, which a server that stored it
    // answers with that copy) or delete.
    for (auto& [id, kept] : KOZUnsentMessages::load(*roomID, member())) {
        if (stored.contains(id)) {
            KOZUnsentMessages::forget(*roomID, id, member());
            continue;
        }
        if (unsent_.contains(id)) continue;
        const bool settledByNoOne = kept.writeKey ? !writeIsHeld(*kept.writeKey)
                                                  : !KOZUnsentMessages::isSending(*roomID, id);
        if (!kept.failed && settledByNoOne) {
            kept.failed = true;
            kept.writeKey.reset();
            KOZUnsentMessages::keep(*roomID, kept, member());
        }
        unsent_.emplace(id, std::move(kept));
    }
    dropDeviceCopies(stored);
    bool filed = false;
    for (const auto& [id, kept] : unsent_) {
        if (findUnsentRow(id)) continue;
        auto row = KOZMessage::make(kept.content, std::string(kKOZMessageContentTypeTalk), kept.createdAt,
                                    std::nullopt, *roomID);
        row->mutableJson().set("client_message_id", JSON(id));
        row->setIsFail(kept.failed);
        auto& bucket = messageDictionary[keyFromTimeInterval(kept.createdAt)];
        // At its place in time among the day's messages.
        const auto place = std::ranges::upper_bound(bucket, kept.createdAt, {}, [](const auto& held) {
            return held ? held->createdAt() : 0;
        });
        bucket.insert(place, row);
        filed = true;
    }
    if (!filed) return;
    (void)updateMessages({}, true);  // the day keys and the first and last times again
    if (auto table = tableView.lock()) table->setHidden(false);
    reloadAndScrollToBottom(true);
}

void KOZMessageDetailViewController::writeSettled(const Notification& notification) {
    const auto& info = notification.userInfo;
    const std::string* key = info.contains("key") ? info.at("key").text() : nullptr;
    const std::string* outcome = info.contains("outcome") ? info.at("outcome").text() : nullptr;
    if (!key || !outcome) return;
    if (creationWrite_ && creationWrite_->first == *key) {
        settleRoomCreation(*outcome, info);
        return;
    }
    auto unsent = std::ranges::find_if(unsent_, [&](const auto& each) { return each.second.writeKey == *key; });
    // A message kept without its write's key (its answer dropped after a
    // switch of member) is known by the id the server's copy names.
    if (unsent == unsent_.end() && *outcome == "done" && roomID && info.contains("subject") &&
        info.at("subject").text() && *info.at("subject").text() == "room:" + *roomID)
        if (const auto named = KOZUnsentMessages::settledMessageID(info)) unsent = unsent_.find(*named);
    if (unsent == unsent_.end()) return;
    const std::string id = unsent->first;
    // The chat showing the room tells the outcome, once whichever chat of
    // the room hears it: a message not sent by its row's failure mark, one
    // sent by its row and in words, as the "checking" said at its loss
    // waits for them. A chat left or covered leaves it to the application.
    const bool shown = !isDismissed_ && KOZWriteTeller::isShown(*this);
    const auto tell = [&](bool sent) {
        if (!shown || KOZWriteSettlement::wasTold(*key)) return;
        KOZWriteSettlement::markTold(*key);
        if (sent) std::make_shared<KOZToast>(std::string(kMessageSent))->show();
    };
    if (auto after = KOZUnsentMessages::settled(unsent->second, *outcome)) {
        // Refused, or not held by the server: the row shows the failure
        // mark, retry and delete.
        keepUnsent(*after);
        if (const auto row = findUnsentRow(id)) messageDictionary[row->first][row->second]->setIsFail(true);
        reloadAndScrollToBottom(true);
        tell(false);
        return;
    }
    // The server did it: its copy takes the row, or, without one in the
    // answer, the row goes and the room's newer messages bring it.
    std::optional<JSON> data;
    if (info.contains("data")) {
        const Variant& given = info.at("data");
        if (const std::string* text = given.text()) data = JSON::parse(*text);
        else if (const Data* bytes = given.data()) data = JSON::parse(stringFromData(*bytes));
        else if (given.isMap()) data = JSON::fromVariant(given);
    }
    const std::shared_ptr<KOZMessageProtocol> copy = data ? makeModel<KOZMessage>(*data) : nullptr;
    if (copy && copy->json().contains("created_at")) {
        updateMessage(id, copy);
        forgetUnsent(id);
        reloadAndScrollToBottom(true);
        tell(true);
        return;
    }
    dropDeviceCopies({id});
    reloadAndScrollToBottom(true);
    if (isLoadedRoomDetail) requestGetMessages(true);
    tell(true);
}

void KOZMessageDetailViewController::settleRoomCreation(const std::string& outcome, const Variant::Map& info) {
    const std::string text = std::exchange(creationWrite_, std::nullopt)->second;
    // Refused or ended by another change: the text is in the composer already.
    if (outcome != "done") return;
    // The room was made with the text: the composer no longer holds it as
    // unsent, unless the traveller has changed it since.
    if (auto composer = textView.lock(); composer && !isPlaceHolder && composer->text() == text)
        setPlaceHolderInTextView();
    std::optional<JSON> data;
    if (info.contains("data") && info.at("data").isMap()) data = JSON::fromVariant(info.at("data"));
    const std::shared_ptr<KOZRoomDetailProtocol> detail = data ? makeModel<KOZRoomDetail>(*data) : nullptr;
    if (detail && detail->room()) {
        isCreatingRoom_ = true;
        processPostMessageForCreateRoom(RoomDetailResult(detail));
        return;
    }
    // Without the room in the answer, the room with the guide is asked again.
    if (guideID) requestGetRoomInspect(*guideID);
}

double KOZMessageDetailViewController::latestServerMessageDate() const {
    double latest = 0;
    bool any = false;
    for (const auto& [key, bucket] : messageDictionary)
        for (const auto& held : bucket) {
            // A row of the device's own, not sent yet, is no server time.
            if (!held || (!held->json().contains("id") && clientMessageIDOf(*held))) continue;
            latest = any ? std::max(latest, held->createdAt()) : held->createdAt();
            any = true;
        }
    return any ? latest : lastMessageDate;
}
