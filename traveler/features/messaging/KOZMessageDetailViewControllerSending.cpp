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
#include "traveler/request/core/KOZSession.h"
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
    // The button is enabled only while the composer holds the traveller's
    // text; a chat whose sign-in ended sends nothing, for no one.
    if (!composer || isPlaceHolder || sessionEnded()) return;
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
    if (!guideID || isCreatingRoom_ || sessionEnded()) return;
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
    if (!roomID || sessionEnded()) return;
    KOZUnsentMessages::Message kept{Date::now().timeIntervalSince1970(), message, std::string(), std::nullopt, false};
    if (isRetry) {
        // A retry is the failed message sent again under its own id, so its
        // answer finds that message wherever the rows have moved, and a
        // server that stored it after all answers with that copy.
        if (!indexPath || indexPath->section < 0 || indexPath->row < 1 ||
            static_cast<std::size_t>(indexPath->section) >= sortedKeys.size())
            return;
        const auto bucket = messageDictionary.find(sortedKeys[static_cast<std::size_t>(indexPath->section)]);
        if (bucket == messageDictionary.end() || static_cast<std::size_t>(indexPath->row) > bucket->second.size())
            return;
        const auto& failed = bucket->second[static_cast<std::size_t>(indexPath->row - 1)];
        const auto id = failed ? clientMessageIDOf(*failed) : std::nullopt;
        const auto held = id ? unsent_.find(*id) : unsent_.end();
        // Only a message said failed is the traveller's to send again: one
        // on its way, or whose write the request layer holds to settle,
        // would go out a second time beside it.
        if (held == unsent_.end() || !held->second.failed) return;
        // A second retry of a row whose retry is under way sends nothing.
        if (std::ranges::find(retrying_, *id) != retrying_.end()) return;
        retrying_.push_back(*id);
        kept = held->second;
    } else {
        kept.clientMessageID = randomUUIDString();
        auto sending = KOZMessage::make(message, std::string(kKOZMessageContentTypeTalk), kept.createdAt,
                                        std::nullopt, *roomID);
        sending->mutableJson().set("client_message_id", JSON(kept.clientMessageID));
        (void)updateMessages({sending}, true);
        // Held here while on its way, and written to the data folder only
        // when it fails, is not known yet, or the chat or the application
        // goes before its answer (keepMessagesOnTheirWay): a send answered
        // at once costs the store nothing.
        unsent_.emplace(kept.clientMessageID, kept);
        reloadAndScrollToBottom(true);
    }
    const std::string room = *roomID;
    const std::string sender = member();
    KOZUnsentMessages::setSending(room, kept.clientMessageID, true);
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    KOZRequest::messenger::rooms::send(
        message, room, kept.clientMessageID,
        [weak, room, sender, kept, message, isRetry, indexPath](const MessageResult& result) {
            KOZUnsentMessages::setSending(room, kept.clientMessageID, false);
            // The chat that sent it, else the chat showing its room for the
            // same member now, which shows the message kept; with none,
            // what that member keeps follows.
            auto self = weak.lock();
            const bool sentHere = static_cast<bool>(self);
            if (!self) self = showingChat(room);
            if (self && self->member() == sender) {
                self->processPostMessages(result, message, sentHere && isRetry, kept.clientMessageID, indexPath);
                return;
            }
            answeredElsewhere(room, kept, result, sender);
        });
}

void KOZMessageDetailViewController::processPostMessages(const MessageResult& result, const std::string& message,
                                                         bool isRetry, const std::string& clientMessageID,
                                                         std::optional<IndexPath> indexPath) {
    (void)message;
    (void)indexPath;
    if (isRetry) std::erase(retrying_, clientMessageID);
    // An answer without a created time is no stored message (an empty answer
    // reads as the bare envelope): it must not take the place of the text.
    const std::shared_ptr<KOZMessageProtocol> stored =
        result && *result && (*result)->json().contains("created_at") ? *result : nullptr;
    const auto unsent = unsent_.find(clientMessageID);
    // The room's messages brought the server's copy before this answer: it
    // shows, and nothing of the device's is left to mark.
    if (unsent == unsent_.end()) {
        if (auto table = tableView.lock()) table->reloadData();
        return;
    }
    const auto row = findUnsentRow(clientMessageID);
    const auto shown = row ? messageDictionary[row->first][row->second] : nullptr;
    // Lost after it left the phone, the message may be stored; answered
    // once another member was signed in, its answer was not heard. Either
    // way it stays as a message being sent, never said failed nor removable,
    // until the request layer settles its write under its key.
    const bool notKnown = !stored && !result &&
                          (result.error().isUnconfirmed() || KOZSession::isAccountChanged(result.error()));
    if (notKnown) {
        KOZUnsentMessages::Message kept = unsent->second;
        kept.writeKey = result.error().writeKey;
        // Without a key no one settles it: the traveller decides, by retry
        // (its id, which a server that stored it answers with that copy) or
        // delete.
        kept.failed = !kept.writeKey;
        if (shown) shown->setIsFail(kept.failed);
        keepUnsent(kept);
        if (result.error().isUnconfirmed()) std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
        reloadAndScrollToBottom(true);
        return;
    }
    if (!stored) {
        // Not sent, or refused: the row shows the failure mark, retry and
        // delete, and its text stays kept. No alert. A retry is the
        // traveller's new action on the same message: it keeps the
        // message's id, so a server that stored it after all answers with
        // that copy.
        if (shown) shown->setIsFail(true);
        KOZUnsentMessages::Message kept = unsent->second;
        kept.failed = true;
        kept.writeKey.reset();
        keepUnsent(kept);
        reloadAndScrollToBottom(true);
        return;
    }
    updateMessage(clientMessageID, stored);
    forgetUnsent(clientMessageID);
    if (isRetry) {
        if (auto table = tableView.lock()) table->reloadData();
        return;
    }
    reloadAndScrollToBottom(true);
}

// ---- Finding messages ---------------------------------------------------------------

std::optional<std::string> KOZMessageDetailViewController::clientMessageIDOf(const KOZMessageProtocol& message) {
    const JSON id = message.json()["client_message_id"];
    if (id.isString() || id.isNumber()) {
        std::string text = id.stringValue();
        if (!text.empty()) return text;
    }
    return std::nullopt;
}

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

std::optional<std::pair<std::string, std::size_t>> KOZMessageDetailViewController::findUnsentRow(
    const std::string& clientMessageID) const {
    for (const auto& [key, bucket] : messageDictionary)
        for (std::size_t index = 0; index < bucket.size(); ++index) {
            const auto& held = bucket[index];
            // The server's copy carries the id too: the device's row is the
            // one the server gave no id of its own.
            if (held && !held->json().contains("id") && clientMessageIDOf(*held) == clientMessageID)
                return std::pair{key, index};
        }
    return std::nullopt;
}

void KOZMessageDetailViewController::updateMessage(const std::string& clientMessageID,
                                                   const std::shared_ptr<KOZMessageProtocol>& message) {
    if (!message) return;
    // In whatever day it lies now: a day that opened since the send does not
    // leave the message being sent behind.
    const auto position = findUnsentRow(clientMessageID);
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
        if (const auto id = removed ? clientMessageIDOf(*removed) : std::nullopt) {
            // A message on its way, or whose write the request layer holds
            // to settle, is not the traveller's to drop: it is being sent.
            const auto unsent = self->unsent_.find(*id);
            if (unsent != self->unsent_.end() && !unsent->second.failed &&
                ((self->roomID && KOZUnsentMessages::isSending(*self->roomID, *id)) ||
                 (unsent->second.writeKey && writeIsHeld(*unsent->second.writeKey))))
                return;
            self->forgetUnsent(*id);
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
