// The chat's history: which request opens the room, the room detail with its
// first page, older pages at the top and newer messages after a return, the
// day buckets and their Korean titles, and the room's read mark.

#include "traveler/features/messaging/KOZMessageDetailViewController.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "platform/text/UnicodeText.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/UIScrollViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZMessages.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestMessenger.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>

namespace {

// Day keys are written and read in the Gregorian calendar with POSIX digits
// in the device's zone, so a device's own digits never make a key the other
// direction cannot read.
DateFormatter chatDayFormatter(std::string_view pattern) {
    DateFormatter formatter;
    formatter.setLocale(Locale::enUSPOSIX());
    formatter.setCalendar(Calendar::current());
    formatter.setDateFormat(std::string(pattern));
    return formatter;
}

// The local midnight a key names; none for a text that is no day.
std::optional<Date> chatDayFromKey(std::string_view key) {
    auto date = chatDayFormatter("yyyy-M-d").date(key);
    if (!date) return std::nullopt;
    return Calendar::current().startOfDay(*date);
}

// The message's own "id" when the server gave one; device-built messages
// have none.
std::optional<std::string> chatMessageIdentifier(const KOZMessageProtocol& message) {
    const JSON id = message.json()["id"];
    if (id.isString() || id.isNumber()) {
        std::string text = id.stringValue();
        if (!text.empty()) return text;
    }
    return std::nullopt;
}

}  // namespace

std::string KOZMessageDetailViewController::keyFromTimeInterval(double createdAt) {
    return chatDayFormatter("yyyy-M-d").string(Date(createdAt));
}

std::string KOZMessageDetailViewController::keyToKoreanDateString(const std::string& key) {
    auto day = chatDayFromKey(key);
    if (!day) return "";
    const Calendar calendar = Calendar::current();
    const Date now = Date::now();
    if (calendar.isDateInSameDayAs(*day, now)) return "오늘";
    // Only the day before today is "어제"; a day ahead of the device clock
    // reads as its date.
    if (auto yesterday = calendar.dateByAdding(Calendar::Component::day, -1, now);
        yesterday && calendar.isDateInSameDayAs(*day, *yesterday))
        return "어제";
    static constexpr std::array<std::string_view, 7> weekdays{"일", "월", "화", "수", "목", "금", "토"};
    const int weekday = calendar.component(Calendar::Component::weekday, *day);
    const auto parts = text::components(key, "-");
    if (parts.size() != 3 || weekday < 1 || weekday > 7) return "";
    return parts[0] + "년 " + parts[1] + "월 " + parts[2] + "일 " + std::string(weekdays[weekday - 1]) + "요일";
}

std::map<std::string, int> KOZMessageDetailViewController::updateMessages(const MessageList& messages, bool isLast) {
    std::map<std::string, int> added;
    std::set<std::string> held;
    // The device's ids of the messages the server's copies shown carry.
    std::set<std::string> stored;
    for (const auto& [key, bucket] : messageDictionary)
        for (const auto& message : bucket)
            if (message)
                if (auto id = chatMessageIdentifier(*message)) {
                    held.insert(*id);
                    if (auto client = clientMessageIDOf(*message)) stored.insert(*client);
                }

    // A message the device named is known by that id, never by its time:
    // the server's copy of it takes the place of the device's row, and the
    // device's row of one whose copy shows is not filed.
    std::set<std::string> arrived;
    auto file = [&](const std::shared_ptr<KOZMessageProtocol>& message) {
        if (!message) return;
        const auto client = clientMessageIDOf(*message);
        if (auto id = chatMessageIdentifier(*message)) {
            if (!held.insert(*id).second) return;
            if (client) {
                stored.insert(*client);
                arrived.insert(*client);
            }
        } else if (client && stored.contains(*client)) {
            return;
        }
        const std::string key = keyFromTimeInterval(message->createdAt());
        auto& bucket = messageDictionary[key];
        if (isLast)
            bucket.push_back(message);
        else
            bucket.insert(bucket.begin(), message);
        ++added[key];
    };
    if (isLast)
        std::for_each(messages.rbegin(), messages.rend(), file);
    else
        std::for_each(messages.begin(), messages.end(), file);
    dropDeviceCopies(arrived);

    std::vector<std::pair<double, std::string>> days;
    for (const auto& [key, bucket] : messageDictionary) {
        auto day = chatDayFromKey(key);
        days.emplace_back(day ? day->timeIntervalSince1970() : 0, key);
    }
    std::stable_sort(days.begin(), days.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    sortedKeys.clear();
    for (auto& [time, key] : days) sortedKeys.push_back(std::move(key));

    firstMessageDate = 0;
    lastMessageDate = 0;
    if (!sortedKeys.empty()) {
        const auto& first = messageDictionary[sortedKeys.front()];
        const auto& last = messageDictionary[sortedKeys.back()];
        if (!first.empty() && first.front()) firstMessageDate = first.front()->createdAt();
        if (!last.empty() && last.back()) lastMessageDate = last.back()->createdAt();
    }
    return added;
}

// --- opening

void KOZMessageDetailViewController::requestGetRoomInspect(std::int64_t guideID) {
    if (sessionEnded()) return;
    startIndicator();
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    KOZRequest::messenger::rooms::inspect(guideID, [weak](const RoomDetailResult& result) {
        if (auto self = weak.lock()) self->processGetRoomInspect(result);
    });
}

void KOZMessageDetailViewController::processGetRoomInspect(const RoomDetailResult& result) {
    stopIndicator();
    const std::shared_ptr<KOZRoomDetailProtocol> detail = result ? *result : nullptr;
    const std::shared_ptr<KOZRoomProtocol> answered = detail ? detail->room() : nullptr;
    // Without a room there is no id to load the room by either.
    if (!detail || (!answered && !roomID)) {
        auto confirm = std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                       UIAlertActionStyle::default_);
        showAlert(std::string("안내"), std::string("방 정보를 얻어오지 못했습니다."), {confirm});
        return;
    }
    setRoomDetail(detail);
    if (answered && !answered->persisted()) {
        if (offerTitle) {
            preMessage = "\"" + text::trimming(*offerTitle, text::CharacterSet::whitespacesAndNewlines) + "\"에 대한 문의 :";
            if (auto button = sendButton.lock()) button->setBackgroundColor(ColorName::blue400.color());
            if (auto composer = textView.lock()) {
                composer->setText(std::string(PLACEHOLDER_STRING));
                composer->textColor = ColorName::gray800.color();
            }
        }
        if (auto composer = textView.lock()) {
            const CGSize fitting = composer->sizeThatFits(CGSize{composer->frame().size.width, std::numeric_limits<CGFloat>::max()});
            if (auto height = textViewHeightConstraint.lock()) height->setConstant(fitting.height);
        }
        if (isViewLoaded()) view()->layoutIfNeeded();
        updateTableView(detail->messages(), false);
        return;
    }
    requestRoomDetail(false);
}

void KOZMessageDetailViewController::requestRoomDetail(bool refreshed) {
    // What a chat asks belongs to the sign-in it opened under: once that
    // has ended it asks nothing, for no one.
    if (!roomID || sessionEnded()) return;
    isLoading = true;
    startIndicator();
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    KOZRequest::messenger::rooms::ID(*roomID, [weak, refreshed](const RoomDetailResult& result) {
        if (auto self = weak.lock()) self->processRoomDetail(refreshed, result);
    });
}

void KOZMessageDetailViewController::processRoomDetail(bool refresh, const RoomDetailResult& result) {
    stopIndicator();
    isLoading = false;
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(result.error());
        // A room already shown stays; with none, the chat says why.
        if (!roomDetail() && loadFailureView) {
            // The words stand over the list, which stays hidden until a
            // room has loaded into it: it shows them.
            if (auto table = tableView.lock()) table->setHidden(false);
            loadFailureView->show(result.error());
        }
        return;
    }
    if (loadFailureView) loadFailureView->hide();
    if (refresh) messageDictionary.clear();
    const std::shared_ptr<KOZRoomDetailProtocol> detail = *result;
    if (!detail) return;
    setRoomDetail(detail);
    pusherSettings();
    setReservations(detail->reservations());
    updateTableView(detail->messages(), false);
    mergeUnsentMessages();
    // What the traveller has typed stays; only an empty composer shows the
    // placeholder again.
    if (isPlaceHolder)
        if (auto composer = textView.lock()) composer->setText(std::string(PLACEHOLDER_STRING));
    requestPostMessageCheck();
}

void KOZMessageDetailViewController::requestPostMessageCheck() {
    if (!roomID || sessionEnded()) return;
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    KOZRequest::messenger::rooms::check(*roomID, [weak](const RoomDetailResult& result) {
        auto self = weak.lock();
        if (!self || !result) return;  // a read mark that failed stays unsaid
        if (self->userMember) self->userMember->doesNotHaveNewMessage();
    });
}

// --- paging

void KOZMessageDetailViewController::killScroll() {
    if (auto table = tableView.lock()) {
        table->isScrollEnabled = false;
        table->isScrollEnabled = true;
    }
}

KOZMessageDetailViewController::MessageList KOZMessageDetailViewController::heldMessages() const {
    MessageList held;
    for (const auto& [key, bucket] : messageDictionary) held.insert(held.end(), bucket.begin(), bucket.end());
    return held;
}

void KOZMessageDetailViewController::requestGetMessages(bool isNewer) {
    if (!roomID || sessionEnded()) return;
    if (isNewer) {
        killScroll();
        isLoading = true;
        newerOnItsWay_ = true;
        std::weak_ptr<KOZMessageDetailViewController> weak = shared();
        KOZRequest::messenger::rooms::getMessages(*roomID, latestServerMessageDate(), true,
                                                  [weak](const MessagesResult& result) {
            if (auto self = weak.lock()) self->processGetMessages(result, true);
        });
        return;
    }
    // Older pages, by the time of the oldest message shown, when the paging rule lets one go.
    const auto ask = historyPaging_.next();
    if (!ask) return;
    killScroll();
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    KOZRequest::messenger::rooms::getMessages(
        *roomID, firstMessageDate, false, [weak, ask = *ask](const MessagesResult& result) {
            auto self = weak.lock();
            if (!self) return;
            // Paged by a time cursor: a full page says older ones may follow,
            // and an older page counts only the messages not shown yet.
            const auto read = [&](const KOZMessagesProtocol& answer) {
                const auto page = answer.messages().value_or(MessageList{});
                const bool full = page.size() >= static_cast<std::size_t>(MESSAGE_COUNT_PER_ONCE);
                return cursorPagingAnswer(ask, full, self->heldMessages(), page,
                                          [](const KOZMessageProtocol& one, const KOZMessageProtocol& other) {
                                              const auto id = chatMessageIdentifier(one);
                                              return id && id == chatMessageIdentifier(other);
                                          });
            };
            // Nothing older: the messages stay and paging ends.
            const auto ended = [&self] {
                if (auto table = self->tableView.lock()) table->bounces = true;
            };
            if (admitAnswer(self->historyPaging_, ask, result, read, ended)) self->processGetMessages(result, false);
            self->olderPageSettled();
        });
}

void KOZMessageDetailViewController::olderPageSettled() {
    auto table = tableView.lock();
    const bool failed = historyPaging_.hasFailedNext();
    if (failed) {
        if (table) olderPageHeal_.watch(table);
        std::weak_ptr<KOZMessageDetailViewController> weak = shared();
        olderPageHeal_.failed(std::string(kOlderPageLoad), [weak] {
            auto self = weak.lock();
            if (self && self->historyPaging_.resume()) self->requestGetMessages(false);
        });
    } else {
        olderPageHeal_.answered(std::string(kOlderPageLoad));
    }
    // The page that came has reloaded the table already; words that no
    // longer hold, or a failure not said yet, reload it here.
    if (table && saysOlderPageFailure_ != failed) table->reloadData();
}

void KOZMessageDetailViewController::processGetMessages(const MessagesResult& result, bool isNewer) {
    if (isNewer) newerOnItsWay_ = false;
    auto table = tableView.lock();
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(result.error());  // the alert is all the user learns
        isLoading = false;
        return;
    }
    const std::shared_ptr<KOZMessagesProtocol> page = *result;
    const auto messages = page ? page->messages() : std::nullopt;
    if (messages && !messages->empty()) {
        if (!isNewer) {
            const std::string earliest = sortedKeys.empty() ? std::string() : sortedKeys.front();
            const auto before = earliest.empty() ? 0 : messageDictionary[earliest].size();
            (void)updateMessages(*messages, false);  // the bucket sizes below tell what was added
            const auto after = earliest.empty() ? 0 : messageDictionary[earliest].size();
            const int addedToEarliest = static_cast<int>(after - before);
            int sectionsBefore = 0;
            if (table) {
                table->isScrollEnabled = false;
                sectionsBefore = table->numberOfSections();
            }
            moreCellEnabled = false;
            if (table) table->reloadData();
            KOZLog("preScrollY ok");
            std::weak_ptr<KOZMessageDetailViewController> weak = shared();
            const int section = static_cast<int>(sortedKeys.size()) - sectionsBefore;
            DispatchQueue::main().async([weak, section, addedToEarliest] {
                auto self = weak.lock();
                if (!self) return;
                if (auto table = self->tableView.lock()) {
                    if (section >= 0 && section < table->numberOfSections() &&
                        addedToEarliest + 1 < table->numberOfRows(section)) {
                        // The message that was on top stands 40 points below
                        // the bars and the banner, the older page above it.
                        const IndexPath top(addedToEarliest + 1, section);
                        self->aimList([&table, &top] {
                            return table->rectForRow(top).origin.y + 5 - 45 + ext::topOffset(*table);
                        });
                    }
                    table->isScrollEnabled = true;
                }
                self->moreCellEnabled = true;
            });
        } else {
            (void)updateMessages(*messages, true);  // the table shows what was added
            if (table) {
                table->reloadData();
                ext::scrollToBottom(*table, false);
            }
        }
    }
    isLoading = false;
    if (table) table->bounces = true;
}
