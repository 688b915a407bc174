#include "traveler/features/messaging/KOZMessageDetailViewController.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/values/Data.h"
#include "platform/json/JSON.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/values/UUID.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZMessageKind.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestMessenger.h"
#include "traveler/ui/kit/KOZToast.h"

#include <algorithm>
#include <limits>

namespace {

// Above this the composer stops growing and scrolls.
constexpr CGFloat kComposerMaximumHeight = 80;
constexpr double kComposerHeightAnimation = 0.2;

}  // namespace

// ---- Send button and room creation ----------------------------------------------

void KOZMessageDetailViewController::sendButtonAction() {
    auto composer = textView.lock();
    // The button is enabled only while the composer holds the traveller's text.
    if (!composer || isPlaceHolder) return;
    const std::string text = composer->text();
    if (room_ && room_->persisted()) {
        requestPostMessages(text);
    } else {
        // A second creation while one runs would open the room twice; the
        // text stays in the composer for when the first has answered.
        if (isCreatingRoom_) return;
        requestPostMessageForCreateRoom(text);
    }
    setPlaceHolderInTextView();
}

void KOZMessageDetailViewController::requestPostMessageForCreateRoom(const std::string& message) {
    if (!guideID || isCreatingRoom_) return;
    const std::string content = preMessage ? *preMessage + "\n" + message : message;
    isLoading = true;
    isCreatingRoom_ = true;
    creatingRoomText_ = message;
    // A creation whose answer was lost may have made the room: the same
    // content sent again names the same first message.
    if (creation_.first != content || creation_.second.empty()) creation_ = {content, randomUUIDString()};
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    KOZRequest::messenger::rooms::create(*guideID, content, creation_.second, [weak](const RoomDetailResult& result) {
        if (auto self = weak.lock()) self->processPostMessageForCreateRoom(result);
    });
}

void KOZMessageDetailViewController::processPostMessageForCreateRoom(const RoomDetailResult& result) {
    isCreatingRoom_ = false;
    const std::string text = std::exchange(creatingRoomText_, std::string());
    // An answer without a room made no room, whatever else it holds.
    const std::shared_ptr<KOZRoomDetailProtocol> detail = result && *result && (*result)->room() ? *result : nullptr;
    if (!detail) {
        isLoading = false;
        // The room was not made, or not known to be: the traveller gets the
        // text back to send again (the same content names the same message,
        // so the server answers a room it made with that room). One not
        // known yet is settled by the request layer under its key.
        if (!result && result.error().isUnconfirmed() && result.error().writeKey)
            creationWrite_ = {*result.error().writeKey, text};
        restoreComposerText(text);
        return;
    }
    creationWrite_.reset();
    preMessage = std::nullopt;
    creation_ = {};
    setRoomDetail(detail);
    setReservations(detail->reservations());
    pusherSettings();
    messageDictionary.clear();
    sortedKeys.clear();
    updateTableView(detail->messages(), true);
    isLoading = false;
}

// ---- Posting and its answer --------------------------------------------------------

void KOZMessageDetailViewController::requestPostMessages(const std::string& message, bool isRetry,
                                                         std::optional<IndexPath> indexPath) {
    if (!roomID) return;
    double sendTime = Date::now().timeIntervalSince1970();
    if (isRetry) {
        // A retry is known by the send time of the failed message it resends,
        // so its answer finds that message wherever the rows have moved.
        if (!indexPath || indexPath->section < 0 || indexPath->row < 1 ||
            static_cast<std::size_t>(indexPath->section) >= sortedKeys.size())
            return;
        const auto bucket = messageDictionary.find(sortedKeys[static_cast<std::size_t>(indexPath->section)]);
        if (bucket == messageDictionary.end() || static_cast<std::size_t>(indexPath->row) > bucket->second.size())
            return;
        const auto& failed = bucket->second[static_cast<std::size_t>(indexPath->row - 1)];
        if (!failed) return;
        sendTime = failed->createdAt();
        // A second retry of a row whose retry is under way sends nothing.
        if (std::ranges::find(retryingSendTimes_, sendTime) != retryingSendTimes_.end()) return;
        retryingSendTimes_.push_back(sendTime);
    } else {
        auto sending = KOZMessage::make(message, std::string(kKOZMessageContentTypeTalk), sendTime, std::nullopt,
                                        *roomID);
        (void)updateMessages({sending}, true);
        reloadAndScrollToBottom(true);
    }
    // Held here while on its way, and written to the data folder only when
    // it fails, is not known yet, or the chat or the application goes
    // before its answer (keepMessagesOnTheirWay): a send answered at once
    // costs the store nothing. A retry carries the message's own id.
    const auto held =
        unsent_.try_emplace(sendTime, KOZUnsentMessages::Message{sendTime, message, randomUUIDString(), std::nullopt, false})
            .first;
    held->second.content = message;
    const KOZUnsentMessages::Message kept = held->second;
    const std::string room = *roomID;
    KOZUnsentMessages::setSending(room, sendTime, true);
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    KOZRequest::messenger::rooms::send(
        message, room, kept.clientMessageID,
        [weak, room, kept, message, isRetry, sendTime, indexPath](const MessageResult& result) {
            KOZUnsentMessages::setSending(room, sendTime, false);
            // The chat that sent it, else the chat showing its room now,
            // which shows the message kept; with none, what is kept follows.
            auto self = weak.lock();
            if (!self) self = showingChat(room);
            if (self) {
                self->processPostMessages(result, message, self.get() == weak.lock().get() && isRetry, sendTime,
                                          indexPath);
                return;
            }
            const bool stored = result && *result && (*result)->json().contains("created_at");
            const bool unconfirmed = !result && result.error().isUnconfirmed();
            KOZUnsentMessages::answered(room, kept, stored, unconfirmed ? result.error().writeKey : std::nullopt,
                                        unconfirmed);
        });
}

void KOZMessageDetailViewController::processPostMessages(const MessageResult& result, const std::string& message,
                                                         bool isRetry, double createAt,
                                                         std::optional<IndexPath> indexPath) {
    (void)message;
    (void)indexPath;
    if (isRetry) std::erase(retryingSendTimes_, createAt);
    // An answer without a created time is no stored message (an empty answer
    // reads as the bare envelope): it must not take the place of the text.
    const std::shared_ptr<KOZMessageProtocol> stored =
        result && *result && (*result)->json().contains("created_at") ? *result : nullptr;
    const auto unsent = unsent_.find(createAt);
    if (!stored && !result && result.error().isUnconfirmed()) {
        // Lost after it left the phone, the message may be stored: it stays
        // as a message being sent, never said failed nor removable, until
        // the request layer settles its write under its key.
        if (auto sent = findMessage(createAt)) sent->setIsFail(false);
        if (unsent != unsent_.end()) {
            KOZUnsentMessages::Message kept = unsent->second;
            kept.failed = false;
            kept.writeKey = result.error().writeKey;
            keepUnsent(kept);
        }
        std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
        reloadAndScrollToBottom(true);
        return;
    }
    if (!stored) {
        // Not sent, or refused: the row shows the failure mark, retry and
        // delete, and its text stays kept. No alert. A retry is the
        // traveller's new action (the request layer gives it a key of its
        // own) on the same message: it keeps the message's id, so a server
        // that stored it after all answers with that copy.
        if (auto sent = findMessage(createAt)) sent->setIsFail(true);
        if (unsent != unsent_.end()) {
            KOZUnsentMessages::Message kept = unsent->second;
            kept.failed = true;
            kept.writeKey.reset();
            keepUnsent(kept);
        }
        reloadAndScrollToBottom(true);
        return;
    }
    updateMessage(createAt, stored);
    forgetUnsent(createAt);
    if (isRetry) {
        if (auto table = tableView.lock()) table->reloadData();
        return;
    }
    reloadAndScrollToBottom(true);
}

// ---- Unsent messages and settled writes -------------------------------------------

void KOZMessageDetailViewController::keepUnsent(const KOZUnsentMessages::Message& message) {
    unsent_[message.createdAt] = message;
    if (roomID) KOZUnsentMessages::keep(*roomID, message);
}

void KOZMessageDetailViewController::keepMessagesOnTheirWay() {
    if (!roomID) return;
    for (const auto& [time, message] : unsent_)
        if (!message.failed && !message.writeKey) KOZUnsentMessages::keep(*roomID, message);
}

void KOZMessageDetailViewController::forgetUnsent(double createdAt) {
    unsent_.erase(createdAt);
    if (roomID) KOZUnsentMessages::forget(*roomID, createdAt);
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
    // What this screen holds is newer than what it kept. A kept message on
    // its way in no request of this run was cut off with its run or its
    // chat: it is failed, for the traveller to retry (under its own id,
    // which a server that stored it answers with that copy) or delete.
    for (auto& [time, kept] : KOZUnsentMessages::load(*roomID)) {
        if (unsent_.contains(time)) continue;
        if (!kept.failed && !kept.writeKey && !KOZUnsentMessages::isSending(*roomID, time)) {
            kept.failed = true;
            KOZUnsentMessages::keep(*roomID, kept);
        }
        unsent_.emplace(time, std::move(kept));
    }
    bool filed = false;
    for (const auto& [time, kept] : unsent_) {
        if (findMessage(time)) continue;
        auto row = KOZMessage::make(kept.content, std::string(kKOZMessageContentTypeTalk), time, std::nullopt, *roomID);
        row->setIsFail(kept.failed);
        auto& bucket = messageDictionary[keyFromTimeInterval(time)];
        // At its place in time among the day's messages.
        const auto place = std::ranges::upper_bound(bucket, time, {}, [](const auto& held) {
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
    const auto unsent = std::ranges::find_if(unsent_, [&](const auto& each) { return each.second.writeKey == *key; });
    if (unsent == unsent_.end()) return;
    const double sendTime = unsent->first;
    if (auto after = KOZUnsentMessages::settled(unsent->second, *outcome)) {
        if (after == unsent->second) return;
        keepUnsent(*after);
        if (auto row = findMessage(sendTime)) row->setIsFail(after->failed);
        reloadAndScrollToBottom(true);
        // Ended by another change of the room: what the room holds now shows.
        if (*outcome == "superseded" && isLoadedRoomDetail) requestGetMessages(true);
        return;
    }
    forgetUnsent(sendTime);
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
        updateMessage(sendTime, copy);
        reloadAndScrollToBottom(true);
        return;
    }
    if (const auto position = findMessagePosition(sendTime)) {
        auto& bucket = messageDictionary[position->first];
        bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(position->second));
    }
    reloadAndScrollToBottom(true);
    if (isLoadedRoomDetail) requestGetMessages(true);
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
            if (!held || (unsent_.contains(held->createdAt()) && !held->json().contains("id"))) continue;
            latest = any ? std::max(latest, held->createdAt()) : held->createdAt();
            any = true;
        }
    return any ? latest : lastMessageDate;
}

// ---- Finding messages by their time ---------------------------------------------

std::optional<std::pair<std::string, std::size_t>> KOZMessageDetailViewController::findMessagePosition(
    double createdAt) const {
    for (auto key = sortedKeys.rbegin(); key != sortedKeys.rend(); ++key) {
        const auto bucket = messageDictionary.find(*key);
        if (bucket == messageDictionary.end()) continue;
        for (std::size_t index = 0; index < bucket->second.size(); ++index) {
            const auto& held = bucket->second[index];
            if (held && held->createdAt() == createdAt) return std::pair{*key, index};
        }
    }
    return std::nullopt;
}

std::shared_ptr<KOZMessageProtocol> KOZMessageDetailViewController::findMessage(double createdAt) const {
    const auto position = findMessagePosition(createdAt);
    return position ? messageDictionary.at(position->first)[position->second] : nullptr;
}

void KOZMessageDetailViewController::updateMessage(double createdAt,
                                                   const std::shared_ptr<KOZMessageProtocol>& message) {
    if (!message) return;
    // In whatever day it lies now: a day that opened since the send does not
    // leave the message being sent behind.
    const auto position = findMessagePosition(createdAt);
    if (!position) return;
    auto& bucket = messageDictionary[position->first];
    // A page of newer messages may have brought the server's copy already:
    // the message being sent then goes, rather than showing the text twice.
    const JSON id = message->json()["id"];
    const bool held = (id.isString() || id.isNumber()) && !id.stringValue().empty() &&
                      std::ranges::any_of(messageDictionary, [&](const auto& day) {
                          return std::ranges::any_of(day.second, [&](const auto& other) {
                              return other && other->json()["id"] == id;
                          });
                      });
    if (held)
        bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(position->second));
    else
        bucket[position->second] = message;
    refreshLastMessageDate(message);
}

void KOZMessageDetailViewController::refreshLastMessageDate(const std::shared_ptr<KOZMessageProtocol>& message) {
    if (sortedKeys.empty()) return;
    const auto bucket = messageDictionary.find(sortedKeys.back());
    const double last = bucket != messageDictionary.end() && !bucket->second.empty() && bucket->second.back()
                            ? bucket->second.back()->createdAt()
                            : 0;
    // The server's time, not the device's, flags the next request for newer messages.
    if (last == message->createdAt()) lastMessageDate = last;
}

void KOZMessageDetailViewController::reloadAndScrollToBottom(bool pauseOlderPages) {
    auto table = tableView.lock();
    if (!table) return;
    if (pauseOlderPages) moreCellEnabled = false;
    table->reloadData();
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    DispatchQueue::main().async([weak, pauseOlderPages] {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) ext::scrollToBottom(*table, false);
        if (pauseOlderPages) self->moreCellEnabled = true;
    });
}

// ---- Retry and delete of a failed message -----------------------------------------

void KOZMessageDetailViewController::retryMessage(KOZMessageDetailUserTableViewCell& cell) {
    const auto message = cell.message();
    const auto content = message ? message->content() : std::nullopt;
    if (!content) return;
    auto table = tableView.lock();
    requestPostMessages(*content, true, table ? table->indexPath(cell) : std::nullopt);
}

void KOZMessageDetailViewController::deleteMessage(KOZMessageDetailUserTableViewCell& cell) {
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    std::weak_ptr<UIView> weakCell = std::static_pointer_cast<UIView>(cell.shared_from_this());
    auto cancel =
        std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel);
    auto remove = std::make_shared<UIAlertAction>(std::string("삭제"), UIAlertActionStyle::default_,
                                                  [weak, weakCell](UIAlertAction&) {
        auto self = weak.lock();
        auto row = std::dynamic_pointer_cast<UITableViewCell>(weakCell.lock());
        auto table = self ? self->tableView.lock() : nullptr;
        if (!row || !table) return;
        const auto path = table->indexPath(*row);
        if (!path || path->section < 0 || path->row < 1 ||
            static_cast<std::size_t>(path->section) >= self->sortedKeys.size())
            return;
        auto bucket = self->messageDictionary.find(self->sortedKeys[static_cast<std::size_t>(path->section)]);
        if (bucket == self->messageDictionary.end() || static_cast<std::size_t>(path->row) > bucket->second.size())
            return;
        // The day keeps its title row even when this was its only message.
        const auto& removed = bucket->second[static_cast<std::size_t>(path->row - 1)];
        if (removed) {
            // A message not known yet is not the traveller's to drop: the
            // request layer settles it.
            const auto unsent = self->unsent_.find(removed->createdAt());
            if (unsent != self->unsent_.end() && !unsent->second.failed) return;
            self->forgetUnsent(removed->createdAt());
        }
        bucket->second.erase(bucket->second.begin() + (path->row - 1));
        self->reloadAndScrollToBottom(false);
    });
    showAlert(nullptr, std::string("안내"), std::string("전송되지 않은 메시지입니다.\n삭제하시겠습니까?"),
              UIAlertControllerStyle::alert, {cancel, remove});
}

// ---- The composer ---------------------------------------------------------------

void KOZMessageDetailViewController::textViewDidBeginEditing(UITextView& composer) {
    if (!isPlaceHolder) return;
    composer.setText(std::string());
    composer.textColor = ColorName::gray500.color();
}

bool KOZMessageDetailViewController::shouldChangeTextIn(UITextView& composer, NSRange range,
                                                        const std::string& replacement) {
    // Asked at every key: what the edit leaves is judged by its length, not
    // by a copy of the whole text.
    const auto length = composer.lengthAfterReplacing(range, replacement);
    if (!length) return false;
    if (isPlaceHolder && range.location == 0 && range.length == 0 && replacement.empty()) return false;
    if (*length == 0) {
        setPlaceHolderInTextView();
        return false;
    }
    auto button = sendButton.lock();
    if (button) button->setBackgroundColor(ColorName::blue400.color());
    if (composer.textColor == ColorName::gray500.color() && !replacement.empty()) {
        // The first typed text takes the place of the placeholder.
        composer.setText(std::string());
        composer.textColor = ColorName::gray800.color();
    }
    isPlaceHolder = false;
    if (button) button->setEnabled(true);
    return true;
}

void KOZMessageDetailViewController::textViewDidChange(UITextView& composer) {
    const CGFloat fitted =
        composer.sizeThatFits(CGSize{composer.frame().size.width, std::numeric_limits<CGFloat>::infinity()}).height;
    if (fitted > kComposerMaximumHeight) {
        composer.isScrollEnabled = true;
        return;
    }
    KOZLog("textview height: ", fitted);
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    UIView::animate(kComposerHeightAnimation, [weak, fitted] {
        if (auto self = weak.lock()) self->setComposerHeight(fitted);
    });
    composer.isScrollEnabled = false;
}

void KOZMessageDetailViewController::textViewDidEndEditing(UITextView& composer) {
    if (composer.hasText()) return;
    composer.setText(std::string(PLACEHOLDER_STRING));
    composer.textColor = ColorName::gray500.color();
    isPlaceHolder = true;
}

void KOZMessageDetailViewController::restoreComposerText(const std::string& text) {
    auto composer = textView.lock();
    if (!composer || text.empty()) return;
    // What was typed while the room was being made follows the returned text.
    const std::string typed = isPlaceHolder ? std::string() : composer->text();
    composer->setText(typed.empty() ? text : text + "\n" + typed);
    composer->textColor = ColorName::gray800.color();
    isPlaceHolder = false;
    if (auto button = sendButton.lock()) {
        button->setBackgroundColor(ColorName::blue400.color());
        button->setEnabled(true);
    }
    textViewDidChange(*composer);
}
