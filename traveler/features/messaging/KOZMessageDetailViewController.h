#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/PusherClient.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/features/messaging/KOZUnsentMessages.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KOZLoadFailureView;
class KOZMessageDetailUserTableViewCell;
class KOZMessageProtocol;
class KOZMessagesProtocol;
class KOZReservationProtocol;
class KOZRoomDetailProtocol;
class KOZRoomMemberProtocol;
class KOZRoomProtocol;
class NSLayoutConstraint;
class Timer;
class UIButton;
class UIImageView;
class UILabel;

// The storyboard identifier of the chat, its class name.
inline constexpr std::string_view kKOZMessageDetailViewController = "KOZMessageDetailViewController";

// The chat with one guide: the room's messages grouped by day, a composer,
// the guide's name and local time as the title, and a banner over the table
// about the traveller's reservations with this guide.
//
// Openers instantiate it from the storyboard "Ask" (or make it) and set one
// input before its view loads: the conversation list `setRoom`, the room
// link `roomID`, the guide's link, a reservation's ask button and the guide
// page `guideID` (and `guideName`). The view then opens the room: a given
// detail without a request, else the room with the guide (inspect), else the
// room by id.
//
// While the chat shows its room, currentShowingRoomID() names it. Leaving or
// being covered disconnects the live channel, stops the guide clock, clears
// that name and posts "MessageUpdateRoomList" (once per leaving); coming back
// into view, the application becoming active and the network returning
// reconnect, restart the clock and fetch the messages newer than the last one
// shown, once the room has loaded.
//
// Older messages come a page at a time as the top row shows, before the
// oldest one's time, by KOZPaging with the room's own page as page 1: a
// full page says more may follow, a page that adds no message not shown
// ends paging, and a new first page (the room again) drops one on its way.
// A failed one says kLoadMoreFailureText at the top, above the oldest day,
// and is asked again when the traveller next drags the chat or once when
// the network answers again (a load of the kit's heal, KOZLoadHeal).
//
// Nothing the traveller sends is lost: a message not confirmed by the server
// (on its way, failed, or not known yet until the request layer's
// writeSettled for its key) is kept in the data folder (KOZUnsentMessages)
// and shown with the room, in time order, whenever it opens, until its
// server copy (the message of the same "client_message_id") takes its row
// or the traveller deletes it.
//
// The screen is split over several files, one per concern: the life cycle and
// the view (this header's .cpp), the history (…History.cpp), the live channel
// (…Realtime.cpp), sending and the composer (…Sending.cpp), the messages
// not confirmed and their settling (…Unsent.cpp) and the table (…Table.cpp).
//
// Main thread only. Request completions and the channel's handlers hold the
// screen weakly; an answer for a closed screen is dropped.
class KOZMessageDetailViewController : public KOZViewController,
                                       public UITableViewDataSource,
                                       public UITableViewDelegate,
                                       public UITextViewDelegate,
                                       public PusherClientDelegate {
public:
    // The kinds of chat message, by "content_type".
    struct ContentTypeCases {
        enum class Case { talk, system, admin };
        static constexpr std::array<std::pair<Case, std::string_view>, 3> rawValues{{
            {Case::talk, "talk"},
            {Case::system, "system"},
            {Case::admin, "admin"},
        }};
    };
    class ContentType : public RawValueEnum<ContentType, ContentTypeCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const ContentType talk;
        static const ContentType system;
        static const ContentType admin;
    };

    using RoomDetailResult = KOZRequestResult<KOZRoomDetailProtocol>;
    using MessagesResult = KOZRequestResult<KOZMessagesProtocol>;
    using MessageResult = KOZRequestResult<KOZMessageProtocol>;
    using MessageList = std::vector<std::shared_ptr<KOZMessageProtocol>>;

    // A page of at least this many messages means older ones may exist.
    static constexpr int MESSAGE_COUNT_PER_ONCE = 20;
    // The composer's placeholder.
    static constexpr std::string_view PLACEHOLDER_STRING = "메시지를 입력하세요.";

    KOZMessageDetailViewController();
    ~KOZMessageDetailViewController() override;

    // Registers the scene "KOZMessageDetailViewController" of the storyboard
    // "Ask"; the application calls it at start.
    static void registerStoryboard();

    // --- outlets, bound when the view loads
    std::weak_ptr<UIView> reservationInformationView;
    std::weak_ptr<UILabel> reservationInformationLabel;
    std::weak_ptr<UILabel> reservationInformationDetailLabel;
    std::weak_ptr<UIImageView> reservationInformationDetailImageView;
    // Lies over the banner; a tap runs informationButtonAction() ("chat.banner").
    std::weak_ptr<UIButton> informationButton;
    std::weak_ptr<UITableView> tableView;
    // Over the messages: why the room failed to load while none of it
    // shows; the chat asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    // The composer ("chat.composer").
    std::weak_ptr<UITextView> textView;
    // Sends the composer's text ("chat.send").
    std::weak_ptr<UIButton> sendButton;
    // The keyboard's height while it is up, else 0.
    std::weak_ptr<NSLayoutConstraint> writeAreaBottomSpaceConstraint;
    std::weak_ptr<NSLayoutConstraint> textViewHeightConstraint;

    // --- inputs, set before the view loads
    std::optional<std::string> roomID;
    std::optional<std::int64_t> guideID;
    // Replaced by the guide member's name once the room is known.
    std::optional<std::string> guideName;
    // The offer the traveller asks about: the first message of a new room
    // carries it as a header line.
    std::optional<std::string> offerTitle;
    const std::shared_ptr<KOZRoomProtocol>& room() const { return room_; }
    // Names the room (roomID, currentShowingRoomID) and splits its members
    // into the traveller's and the guide's. None changes nothing.
    void setRoom(std::shared_ptr<KOZRoomProtocol> room);
    const std::shared_ptr<KOZRoomDetailProtocol>& roomDetail() const { return roomDetail_; }
    // Sets the room from the detail, marks the room loaded and redraws the
    // title.
    void setRoomDetail(std::shared_ptr<KOZRoomDetailProtocol> roomDetail);

    // --- state
    // Showing the first row may ask for older messages.
    bool moreCellEnabled = false;
    // One client per screen, made with kPusherAPIKey(); never replaced.
    const std::shared_ptr<PusherClient> pusherClient;
    // Header line of the message that creates a new room.
    std::optional<std::string> preMessage;
    const std::shared_ptr<KOZRoomMemberProtocol>& guideMember() const { return guideMember_; }
    // Takes the guide's name and starts the guide clock once.
    void setGuideMember(std::shared_ptr<KOZRoomMemberProtocol> member);
    std::shared_ptr<KOZRoomMemberProtocol> userMember;
    // The signed-in traveller's reservations with this guide, in the given
    // order; none rather than an empty list.
    const std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>>& reservations() const {
        return reservations_;
    }
    void setReservations(const std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>>& reservations);
    // Created times of the earliest and the latest message shown; 0 without.
    double firstMessageDate = 0;
    double lastMessageDate = 0;
    // Messages per day key ("yyyy-M-d", local day), each day oldest first.
    std::map<std::string, MessageList> messageDictionary;
    // The day keys in calendar order: section i shows sortedKeys[i].
    std::vector<std::string> sortedKeys;
    // Older history may exist on the server: the paging rule of the older
    // pages has one after the oldest shown.
    bool isMoreData() const { return historyPaging_.hasMore(); }
    // The paging rule of the older pages, the room's first page counted as
    // page 1 (a test sets its counters with follow()).
    KOZPaging& paging() { return historyPaging_; }
    // The composer shows the placeholder, not the traveller's text.
    bool isPlaceHolder = true;
    // The room, newer messages, a post or the first display is under way,
    // which the paging rule of older pages cannot see; blocks older pages,
    // whose own loading is the rule's (paging().isLoading()).
    bool isLoading = false;
    // A room detail has been applied; never cleared.
    bool isLoadedRoomDetail = false;
    // Newer messages are due when the screen next looks.
    bool shouldRefresh = false;
    // The guide has read the room up to this time (seconds since 1970).
    double checkedTimeStamp = 0;
    CGFloat defaultTextViewHeight = 33;
    // The guide clock, every 60 seconds while the chat is shown.
    std::shared_ptr<Timer> timer;

    // --- life cycle and view (this file's .cpp)
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void back() override;
    void handlePopGesture(UIGestureRecognizer& recognizer) override;
    void setupTableView();
    void setPlaceHolderInTextView();
    // Shows a first page: merges it (emptying the days first when `created`),
    // reloads, and on the next turn scrolls to the bottom when taller than
    // the table and shows the table. An empty or no list does nothing.
    void updateTableView(const std::optional<MessageList>& messages, bool created = false);
    virtual void updateSubviews();
    virtual void initGuideTime();
    virtual void updateGuideTime();
    virtual void settingRefresh();
    virtual void updateNewMessage();
    virtual void updateDidAppear();
    virtual void dismissProcess();
    void informationButtonAction();
    void networkNotReachable();
    void networkReachable();
    void dismissKeyboard();

    // --- history (…History.cpp)
    virtual void requestGetRoomInspect(std::int64_t guideID);
    virtual void processGetRoomInspect(const RoomDetailResult& result);
    virtual void requestRoomDetail(bool refreshed = false);
    virtual void processRoomDetail(bool refresh, const RoomDetailResult& result);
    virtual void requestPostMessageCheck();
    virtual void requestGetMessages(bool isNewer = false);
    virtual void processGetMessages(const MessagesResult& result, bool isNewer = false);
    void killScroll();
    // Files messages under their day keys. Server lists come newest first:
    // isLast false puts each in front of its day (first page, older pages),
    // isLast true walks the list from its end and appends (newer pages, a
    // live message, a message being sent). A message whose "id" is already
    // held is not filed again. Returns how many were filed per day key.
    std::map<std::string, int> updateMessages(const MessageList& messages, bool isLast = false);
    // "yyyy-M-d" of the local calendar day of a time.
    static std::string keyFromTimeInterval(double createdAt);
    // "오늘", "어제", else "2018년 12월 24일 월요일"; "" for a key that is no
    // date.
    static std::string keyToKoreanDateString(const std::string& key);

    // --- live channel (…Realtime.cpp)
    virtual void pusherSettings();
    // The "message" and "check" events; none without an event.
    virtual void processBinding_message(const PusherEvent* event);
    virtual void processBinding_check(const PusherEvent* event);
    void pusherConnectionDidConnect(PusherClient& client) override;
    void pusherConnectionDidDisconnect(PusherClient& client, const std::optional<SDKError>& error,
                                       bool willAttemptReconnect) override;
    void pusherConnectionDidFail(PusherClient& client, const SDKError& error) override;
    bool pusherConnectionWillAutomaticallyReconnect(PusherClient& client, double delay) override;
    void pusherDidSubscribeToChannel(PusherClient& client, PusherChannel& channel) override;
    void pusherDidFailToSubscribeToChannel(PusherClient& client, PusherChannel& channel,
                                           const std::optional<SDKError>& error) override;

    // --- sending and the composer (…Sending.cpp)
    void sendButtonAction();
    virtual void requestPostMessageForCreateRoom(const std::string& message);
    virtual void processPostMessageForCreateRoom(const RoomDetailResult& result);
    virtual void requestPostMessages(const std::string& message, bool isRetry = false,
                                     std::optional<IndexPath> indexPath = std::nullopt);
    // The send's answer, for the message of the device's id `clientMessageID`.
    virtual void processPostMessages(const MessageResult& result, const std::string& message, bool isRetry,
                                     const std::string& clientMessageID, std::optional<IndexPath> indexPath);
    // The message shown with this created time, the newest day first.
    std::shared_ptr<KOZMessageProtocol> findMessage(double createdAt) const;
    // The server's copy takes the row of the device's message of that id;
    // the row goes when the copy shows already.
    void updateMessage(const std::string& clientMessageID, const std::shared_ptr<KOZMessageProtocol>& message);
    // The device's id of a message ("client_message_id"), when it has one.
    static std::optional<std::string> clientMessageIDOf(const KOZMessageProtocol& message);
    void retryMessage(KOZMessageDetailUserTableViewCell& cell);
    void deleteMessage(KOZMessageDetailUserTableViewCell& cell);
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;
    bool shouldChangeTextIn(UITextView& textView, NSRange range, const std::string& replacement) override;
    void textViewDidChange(UITextView& textView) override;

    // --- table and rows (…Table.cpp)
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // The oldest day's header says a failed older page, while it waits.
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView& tableView, int section) override;
    // The traveller's drag lets a failed older page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void tappedGuide();

private:
    std::shared_ptr<KOZMessageDetailViewController> shared();
    // Every message shown, day after day.
    MessageList heldMessages() const;
    void buildInterface();
    void observeNotifications();
    // Reconnects, restarts the clock, names the room again and fetches the
    // newer messages once the room has loaded.
    void resumeAfterCover();
    // Whether the chat has left the screen or been covered since it last
    // showed (dismissProcess ran); coming back then restores it.
    bool isDismissed_ = false;
    // A request for the newer messages is on its way.
    bool newerOnItsWay_ = false;
    // The sign-in the chat opened under (KOZSession), from its view's load:
    // its channel, what it files and what it asks belong to it.
    std::optional<KOZSession::Id> session_;
    bool endedWithSession_ = false;
    // Whether that sign-in has ended (a log-out, forced or not, another
    // member signed in): nothing of the member who left is filed or sent.
    bool sessionEnded() const { return session_ && !KOZSession::isCurrent(*session_); }
    // Connects the channel while the chat's sign-in lasts.
    void connectChannel();
    // The sign-in ended: the channel closes and forgets its address, which
    // carries the member's token, and the chat leaves the screen as a
    // log-out leaves the messages tab, once an alert over it is answered.
    void endWithSession();
    void leaveEndedSession();

    std::shared_ptr<KOZRoomProtocol> room_;
    std::shared_ptr<KOZRoomDetailProtocol> roomDetail_;
    std::shared_ptr<KOZRoomMemberProtocol> guideMember_;
    std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>> reservations_;
    std::vector<NotificationToken> observers_;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;

    // Sending (…Sending.cpp): one room creation at a time, its text kept
    // for the composer should it fail; the ids of failed messages whose
    // retry is under way, each retried once at a time.
    bool isCreatingRoom_ = false;
    std::string creatingRoomText_;
    std::vector<std::string> retrying_;
    // The traveller's messages the server has not confirmed, by their id:
    // on their way, failed, or not known yet (a write key the request layer
    // settles). Each is kept in the data folder (KOZUnsentMessages) from its
    // send until the server's copy takes its row or it is deleted, and
    // merged back into the room whenever the room's messages are shown.
    KOZUnsentMessages::Room unsent_;
    // The member whose messages this chat shows and keeps: the one signed
    // in when it first kept or showed one, whoever is signed in later.
    std::optional<std::string> member_;
    const std::string& member();
    // Where the device's row of the message of this id lies (a row the
    // server's copy has not taken yet).
    std::optional<std::pair<std::string, std::size_t>> findUnsentRow(const std::string& clientMessageID) const;
    // The server's copies of messages this device named arrived: each one's
    // row of the device goes and what is kept of it is forgotten.
    void dropDeviceCopies(const std::set<std::string>& clientMessageIDs);
    // Whether the request layer still holds the write of `key` to settle it.
    static bool writeIsHeld(const std::string& key);
    // A send whose answer came once its chat was closed or showed another
    // member: what `member` keeps follows the answer.
    static void answeredElsewhere(const std::string& roomID, const KOZUnsentMessages::Message& message,
                                  const MessageResult& result, const std::string& member);
    // The content of the room creation under way or last failed, and the id
    // it was sent with: the same content sent again names the same message.
    std::pair<std::string, std::string> creation_;
    // The key and text of a room creation not known yet, until settled.
    std::optional<std::pair<std::string, std::string>> creationWrite_;
    void settleRoomCreation(const std::string& outcome, const Variant::Map& info);
    KOZPaging historyPaging_;
    // An older page's answer was taken (or failed): a failed page joins the
    // heal and the top says it; one that answered leaves both.
    void olderPageSettled();
    // The failed older page, asked again once when the network answers,
    // under this load name.
    static constexpr std::string_view kOlderPageLoad = "chat.olderPage";
    KOZLoadHeal olderPageHeal_;
    // The words over the oldest day, made at the first failure; whether
    // the table's last reload showed them.
    std::shared_ptr<UIView> olderPageFailureView_;
    bool saysOlderPageFailure_ = false;
    // Where the message of this created time lies, in any day.
    std::optional<std::pair<std::string, std::size_t>> findMessagePosition(double createdAt) const;
    void refreshLastMessageDate(const std::shared_ptr<KOZMessageProtocol>& message);
    void reloadAndScrollToBottom(bool pauseOlderPages);
    void restoreComposerText(const std::string& text);
    // Keeps or forgets one unsent message, here and in the data folder.
    void keepUnsent(const KOZUnsentMessages::Message& message);
    void forgetUnsent(const std::string& clientMessageID);
    // Writes the messages still on their way to the data folder: the chat
    // is leaving or covered, or the application goes to the background.
    void keepMessagesOnTheirWay();
    // The chat that last showed each room, while it lives: a send's answer
    // for a chat closed since goes to the one showing its room now.
    static std::map<std::string, std::weak_ptr<KOZMessageDetailViewController>>& showingChats();
    static std::shared_ptr<KOZMessageDetailViewController> showingChat(const std::string& roomID);
    // Loads the room's kept messages and files every one not shown in its
    // day at its place in time; reloads when it filed any.
    void mergeUnsentMessages();
    // The request layer settled a write: a message not known yet here
    // becomes the server's copy, or failed, or the room is read again.
    void writeSettled(const Notification& notification);
    // The time of the latest message the server gave, to ask for newer ones
    // after: a message of this device not sent yet is no server time.
    double latestServerMessageDate() const;
    // What the list keeps in view when the room it is given changes: its
    // last message, what stood at its bottom edge, or its offset. The list
    // ends within what its insets (the bars, the banner) leave it.
    enum class ListAnchor { end, bottomEdge, offset };
    // Runs `change` (a constraint's new constant, the screen laid out) and
    // then places the list by `anchor` at its new size.
    void resizeList(const std::function<void()>& change, ListAnchor anchor);
    // Sets the list's offset to what `aim` asks, within its resting
    // offsets, until the rows it brings into view no longer move the aim.
    void aimList(const std::function<CGFloat()>& aim);
    // The composer at `height`, the screen laid out and the list's bottom
    // edge kept above it; nothing when the composer already has it.
    void setComposerHeight(CGFloat height);
};

inline constexpr KOZMessageDetailViewController::ContentType KOZMessageDetailViewController::ContentType::talk{
    KOZMessageDetailViewController::ContentType::Case::talk};
inline constexpr KOZMessageDetailViewController::ContentType KOZMessageDetailViewController::ContentType::system{
    KOZMessageDetailViewController::ContentType::Case::system};
inline constexpr KOZMessageDetailViewController::ContentType KOZMessageDetailViewController::ContentType::admin{
    KOZMessageDetailViewController::ContentType::Case::admin};
