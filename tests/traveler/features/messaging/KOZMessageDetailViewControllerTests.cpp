// The chat screen against the test API: how it opens a room, what a room
// detail sets, the first page and older and newer pages, the banner, and its
// life cycle (leaving, covering, the application and the network coming and
// going).

#include "tests/traveler/features/messaging/ChatTestSupport.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRoomMember.h"

#include <cmath>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_message_detail_view_controller_tests {

namespace {

using namespace chat_test;
using namespace frame_reading;

class ChatScreen : public ChatScreenTest {};

// Each case runs on a fresh screen and compares the whole list of requests in order, so an extra
// request fails as surely as a missing one.
TEST_F(ChatScreen, OpeningAsksByTheInputTheOpenerSet) {
    struct Case {
        const char* name;
        // Sets the screen's inputs, as the code that opens a chat would.
        std::function<void(KOZMessageDetailViewController&)> configure;
        // How many requests open() is told to expect; it equals the size of `sent` in each case.
        std::size_t requests;
        std::vector<std::string> sent;
    };
    const std::string detail = detailJSON(messagesJSON(3, kAfternoon));
    const Case cases[] = {
        {"DetailGivenNeedsNoRequest",
         [&](KOZMessageDetailViewController& chat) {
             chat.setRoomDetail(makeModel<KOZRoomDetail>(*JSON::parse(detail)));
         },
         0,
         {}},
        {"GuideWinsOverRoomId",
         [](KOZMessageDetailViewController& chat) {
             // Both inputs are set. The inspect request comes first, and only its answer leads on
             // to the room and its read mark.
             chat.guideID = 9;
             chat.roomID = "r1";
         },
         3,
         {"GET /v2/messenger/rooms/inspect?guide_id=9", "GET /v2/messenger/rooms/r1",
          "POST /v2/messenger/rooms/r1/check"}},
        {"RoomIdLoadsTheRoom", [](KOZMessageDetailViewController& chat) { chat.roomID = "r1"; }, 2,
         {"GET /v2/messenger/rooms/r1", "POST /v2/messenger/rooms/r1/check"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log, so that requestsSince(0) lists this case's requests alone. The replies
        // have to be set again after it.
        apiServer().reset();
        reply("GET /v2/messenger/rooms/inspect", detail);
        reply("GET /v2/messenger/rooms/r1", detail);
        open(c.configure, c.requests);
        EXPECT_EQ(requestsSince(0), c.sent);
        // The three messages lie minutes apart on one Seoul day, so they share one key. All three
        // ways of opening must end in this same state.
        EXPECT_EQ(screen->sortedKeys, std::vector<std::string>{"2018-12-26"});
        EXPECT_EQ(screen->messageDictionary["2018-12-26"].size(), 3u);
        EXPECT_FALSE(screen->tableView.lock()->isHidden());
        EXPECT_FALSE(screen->isLoading);
        EXPECT_TRUE(screen->isLoadedRoomDetail);
        // The next case pushes a new screen; settling lets this one finish leaving first.
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(ChatScreen, RoomDetailSplitsTheMembersAndTitlesTheGuidesClock) {
    // The clock must be set before the room opens, since the title is written from the current
    // time while opening.
    ScopedManualClock clock(kAfternoon);
    openRoom(detailJSON(messagesJSON(2, kAfternoon)));
    ASSERT_TRUE(screen->userMember);
    ASSERT_TRUE(screen->guideMember());
    EXPECT_EQ(screen->userMember->ID(), "m-user");
    EXPECT_EQ(screen->guideMember()->ID(), "m-guide");
    EXPECT_EQ(screen->checkedTimeStamp, 1545800000.0);
    EXPECT_EQ(currentShowingRoomID(), std::optional<std::string>("r1"));
    // Seoul at 15:30 is 07:30 for a guide an hour east of UTC.
    EXPECT_EQ(title(), "김가이드\n현지시간 : 오전 07:30");
    // One clock, kept when the room comes again; it ticks every minute.
    auto timer = screen->timer;
    ASSERT_TRUE(timer);
    screen->setRoomDetail(screen->roomDetail());
    EXPECT_EQ(screen->timer, timer);
    // 07:30 plus 29 minutes is 07:59, and the 60 seconds the run loop then runs bring the title to
    // 08:00. Moving the clock alone would leave the old title, as it is the timer that rewrites
    // it.
    clock.clock().advance(29 * 60);
    RunLoop::main().advance(60);
    EXPECT_EQ(title(), "김가이드\n현지시간 : 오전 08:00");
    // The read mark cleared the traveller's flag.
    EXPECT_FALSE(screen->userMember->hasNewMessage());
}

TEST_F(ChatScreen, MembersWithoutUsersLeaveTheGuideUnnamed) {
    ScopedManualClock clock(kAfternoon);
    // One member has an id but no user, the other is empty, and "messages" is a string where a
    // list belongs. The screen has to open all the same, with no traveller, no guide name and no
    // sections.
    reply("GET /v2/messenger/rooms/r1", R"({"room":{"id":"r1","members":[{"id":"x"},{}]},"messages":"none"})");
    open([](KOZMessageDetailViewController& chat) { chat.roomID = "r1"; }, 2);
    EXPECT_FALSE(screen->userMember);
    EXPECT_EQ(screen->guideName, std::nullopt);
    // No guide offset: the subtitle tells UTC.
    EXPECT_EQ(title(), "가이드\n현지시간 : 오전 06:30");
    EXPECT_TRUE(screen->sortedKeys.empty());
    EXPECT_TRUE(screen->tableView.lock()->isHidden());
}

// The guide's name as its record gives it; without one the title says 가이드.
struct GuideTitleCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* user;  // the guide member's user record
    const char* title;
};

// The offset is 1 in each record, so the time is the same throughout: 15:30 in Seoul is 06:30 UTC,
// 07:30 for the guide. Only the name differs, and a name of nothing but white space counts as
// none.
const GuideTitleCase kGuideTitleCases[] = {
    {"Named", R"({"id":9,"username":"김가이드","timezone_offset":1})", "김가이드\n현지시간 : 오전 07:30"},
    {"EmptyName", R"({"id":9,"username":"","timezone_offset":1})", "가이드\n현지시간 : 오전 07:30"},
    {"BlankName", R"({"id":9,"username":" \n ","timezone_offset":1})", "가이드\n현지시간 : 오전 07:30"},
    {"NoName", R"({"id":9,"timezone_offset":1})", "가이드\n현지시간 : 오전 07:30"},
};

class ChatGuideTitle : public ChatScreenTest, public WithCase<GuideTitleCase> {};

CASE_TEST(ChatGuideTitle, NamesTheGuideOrSaysGuide) {
    ScopedManualClock clock(kAfternoon);
    // The user record is pasted in raw as the second member's. The first member, with user id 1,
    // is the traveller, which leaves the second to be the guide.
    const std::string room = std::string(R"({"room":{"id":"r1","persisted":true,"members":[)"
                                         R"({"id":"m-user","user":{"id":1,"username":"나"}},{"id":"m-guide","user":)") +
                             GetParam().user + R"(}]},"messages":[],"reservations":[]})";
    openRoom(room);
    // The guide is found even when the record has no name; only the title falls back.
    ASSERT_TRUE(screen->guideMember());
    EXPECT_EQ(title(), GetParam().title);
}

INSTANTIATE_CASES(Guides, ChatGuideTitle, kGuideTitleCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A page holds 20 messages. 19 means the history has ended; 20 may be all there is, but the screen
// can't tell and has to ask again to find out.
TEST_F(ChatScreen, FirstPageOfTwentyMayHaveOlderOnes) {
    for (int count : {19, 20}) {
        SCOPED_TRACE(count);
        apiServer().reset();
        openRoom(detailJSON(messagesJSON(count, kAfternoon)));
        EXPECT_EQ(screen->isMoreData(), count == 20);
        navigation->popViewController(false);
        settle();
    }
}

// The traveller is user 1. In the first case reservations 11 and 13 are theirs and 12 is not, so
// the banner says 2 and not 3.
TEST_F(ChatScreen, BannerCountsOnlyTheTravellersOwnReservations) {
    struct Case {
        const char* name;
        const char* reservations;
        bool shown;
        // Empty when the label is to have no text, which is the case when the only reservation
        // brings no status title.
        std::optional<std::string> text;
        // The hidden flag of the detail label and its image themselves, not what the user sees: in
        // NoneMine it is true although the banner around them is hidden.
        bool detailShown;
    } cases[] = {
        {"TwoOfThreeAreMine",
         R"([{"id":11,"user_id":1,"status":"confirm"},{"id":12,"user_id":2},{"id":13,"user_id":1}])", true,
         "예약중인 상품이 2개 있습니다.", true},
        {"OneShowsItsStatusTitle",
         R"([{"id":11,"user_id":1,"status":"confirm","traveler_status_helper":{"status_title":"예약 확정"}}])", true,
         "예약 확정", true},
        {"OneWithoutHelperShowsNothing", R"([{"id":11,"user_id":1}])", true, std::nullopt, true},
        {"WaitingForInvoiceHidesTheDetail", R"([{"id":11,"user_id":1,"status":"WAIT_INVOICE"}])", true, std::nullopt,
         false},
        {"NoneMine", R"([{"id":12,"user_id":2}])", false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        openRoom(detailJSON(messagesJSON(1, kAfternoon), c.reservations));
        EXPECT_EQ(!screen->reservationInformationView.lock()->isHidden(), c.shown);
        // The list is pushed down by 60 points only while the banner covers its top; without a
        // banner the inset has to go back to 0.
        EXPECT_EQ(screen->tableView.lock()->contentInset().top, c.shown ? 60 : 0);
        // The text of a hidden banner is left open.
        if (c.shown) {
            EXPECT_EQ(screen->reservationInformationLabel.lock()->text(), c.text);
        }
        EXPECT_EQ(!screen->reservationInformationDetailLabel.lock()->isHidden(), c.detailShown);
        EXPECT_EQ(!screen->reservationInformationDetailImageView.lock()->isHidden(), c.detailShown);
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(ChatScreen, BannerOfOneReservationOpensItsDetail) {
    openRoom(detailJSON(messagesJSON(1, kAfternoon), R"([{"id":11,"user_id":1}])"));
    // Made after the room has opened, so it counts only what the tap causes.
    PostCount left(ext::NotificationName::messageUpdateRoomList);
    screen->informationButton.lock()->sendActions(UIControlEvents::touchUpInside);
    settle();
    // The detail arrives inside a navigation controller of its own, so the cast goes to the
    // container first and then to its front controller.
    auto presented = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(presented);
    auto detail = std::dynamic_pointer_cast<KOZReservationDetailViewController>(presented->viewControllers().front());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->reservationID, std::optional<std::int64_t>(11));
    // Covered: the chat lets its room go.
    EXPECT_EQ(left.count, 1);
    EXPECT_EQ(currentShowingRoomID(), std::nullopt);
}

TEST_F(ChatScreen, BannerOfSeveralReservationsLeadsToTheReservationsTab) {
    const std::string detail =
        detailJSON(messagesJSON(1, kAfternoon), R"([{"id":11,"user_id":1},{"id":13,"user_id":1}])");
    // The chat may be presented over the tabs or pushed within one. From both it must get out of
    // the way and end on the same tab.
    for (bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "Presented" : "Pushed");
        auto tabs = window.showInTabs<KOZTabBarController>();
        auto tab = [&](int index) {
            return std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().at(index));
        };
        ASSERT_TRUE(tab(3));
        // An extra screen on top of the reservations tab. The count of 1 at the end then shows
        // that the tab was taken back to its root, not merely selected.
        tab(3)->pushViewController(std::make_shared<KOZViewController>(), false);
        apiServer().reset();
        reply("GET /v2/messenger/rooms/r1", detail);
        screen = std::make_shared<KOZMessageDetailViewController>();
        screen->roomID = "r1";
        if (modal)
            tabs->present(std::make_shared<KOZNavigationController>(screen), false);
        else
            tab(0)->pushViewController(screen, false);
        // The room and its read mark. The button is pressed only after the detail has loaded,
        // since the banner's reservations come with it.
        EXPECT_TRUE(waitForRequests(2));
        EXPECT_TRUE(runMainUntil([&] { return screen->isLoadedRoomDetail; }));
        screen->informationButton.lock()->sendActions(UIControlEvents::touchUpInside);
        // The modal chat leaves with an animation; a busy machine may take
        // longer than its duration.
        runMainUntil([&] { return !tabs->presentedViewController() && tabs->selectedIndex() == 3; });
        settle();
        // Checked again after the wait, whose own result is not used: a wait that ran out shows up
        // here.
        EXPECT_EQ(tabs->presentedViewController(), nullptr);
        EXPECT_EQ(tabs->selectedIndex(), 3);
        EXPECT_EQ(tab(3)->viewControllers().size(), 1u);
        // Puts the fixture's own navigation controller back in the window in place of this pass's
        // tabs.
        window.show(navigation);
        settle();
    }
}

TEST_F(ChatScreen, InspectOfANewRoomWritesTheOffersHeaderLine) {
    // The last argument makes the room one that is not persisted yet, so the answer has an id but
    // no history to load.
    reply("GET /v2/messenger/rooms/inspect", detailJSON("[]", "[]", false));
    open(
        [](KOZMessageDetailViewController& chat) {
            chat.guideID = 9;
            // The white space at both ends must be gone in the header line, while the spaces
            // between the words stay.
            chat.offerTitle = " \n서울 야경 투어\t\n";
        },
        1);
    EXPECT_EQ(screen->preMessage, std::optional<std::string>("\"서울 야경 투어\"에 대한 문의 :"));
    // The id is taken from the answer although the room does not exist yet; that alone must not
    // start a room request.
    EXPECT_EQ(screen->roomID, std::optional<std::string>("r1"));
    // No room yet: no detail, no read mark.
    EXPECT_EQ(requestsSince(0), std::vector<std::string>{"GET /v2/messenger/rooms/inspect?guide_id=9"});
    EXPECT_TRUE(screen->tableView.lock()->isHidden());
}

// An error status, an answer without a room and a room without an id all end in the same alert,
// for in each there is no room id to go on with.
TEST_F(ChatScreen, InspectWithoutARoomToLoadAlerts) {
    struct Case {
        const char* name;
        int status;
        const char* data;
    } cases[] = {
        {"Failure", 404, "{}"},
        {"NoDetail", 200, "{}"},
        {"NoRoomNorId", 200, R"({"room":{},"messages":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        // The server's own message is given too, but the alert expected below keeps its fixed
        // wording.
        reply("GET /v2/messenger/rooms/inspect", c.data, c.status, "없음");
        open([](KOZMessageDetailViewController& chat) { chat.guideID = 9; }, 1);
        auto shown = alert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title(), std::optional<std::string>("안내"));
        EXPECT_EQ(shown->message(), std::optional<std::string>("방 정보를 얻어오지 못했습니다."));
        ASSERT_EQ(shown->actions().size(), 1u);
        EXPECT_EQ(shown->actions().front()->title(), std::optional<std::string>("확인"));
        // Index 0 is the inspect request itself; nothing may follow it.
        EXPECT_EQ(requestsSince(1), std::vector<std::string>{});
        // The alert lies over the chat, so it is taken away before the chat is popped.
        navigation->dismiss(false);
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(ChatScreen, OlderPagesAreAskedFromTheFirstTimeAndKeepTheView) {
    // messagesJSON sets its messages a minute apart, the newest at the given time: the twentieth
    // is 19 minutes before 15:30, at 15:11.
    const double oldest = kAfternoon - 19 * 60;
    openRoom(detailJSON(messagesJSON(20, kAfternoon)));
    ASSERT_TRUE(screen->isMoreData());
    EXPECT_EQ(screen->firstMessageDate, oldest);
    // A page of 20: five the same day, fifteen the day before.
    std::string page = "[";
    for (int i = 0; i < 20; ++i) {
        // Newest first. Messages 0 to 4 run from 15:10 back to 15:06 on the same day, 5 to 19 from
        // 15:25 back to 15:11 on the day before. The page therefore both extends an existing
        // section and adds a new one above it.
        const double at = i < 5 ? oldest - 60 * (i + 1) : kAfternoon - kDay - 60 * i;
        page += (i ? "," : "") + std::string(R"({"content":"o)") + std::to_string(i) + R"(","created_at":)" +
                std::to_string(static_cast<long long>(at)) + "}";
    }
    page += "]";
    reply("GET /v2/messenger/rooms/r1/messages", R"({"messages":)" + page + "}");
    const auto before = chatRequestCount();
    // The loading state is checked before anything waits, as the answer would end it.
    screen->requestGetMessages(false);
    // While the page is on its way no second one is asked for.
    EXPECT_TRUE(screen->paging().isLoading());
    EXPECT_TRUE(waitForRequests(before + 1));
    settle();
    // The time sent is that of the oldest message held, written as whole seconds.
    EXPECT_EQ(requestsSince(before), std::vector<std::string>{"GET /v2/messenger/rooms/r1/messages?flag_time=" +
                                                              std::to_string(static_cast<long long>(oldest)) +
                                                              "&newer=false"});
    EXPECT_EQ(screen->sortedKeys, (std::vector<std::string>{"2018-12-25", "2018-12-26"}));
    // The 20 messages already there plus the 5 older ones of that day. o4, the earliest of the
    // five, must now come first.
    EXPECT_EQ(screen->messageDictionary["2018-12-26"].size(), 25u);
    EXPECT_EQ(screen->messageDictionary["2018-12-26"].front()->content(), std::optional<std::string>("o4"));
    // The older page was full as well, so there may be another.
    EXPECT_TRUE(screen->isMoreData());
    EXPECT_TRUE(screen->moreCellEnabled);
    EXPECT_FALSE(screen->isLoading);
    // The message that was at the top stays in view, 40 points below the
    // bar, the end of the older page above it.
    auto table = screen->tableView.lock();
    const CGFloat barBottom = table->adjustedContentInset().top;
    // The navigation bar alone; this room has no reservation and so no banner inset.
    EXPECT_EQ(barBottom, 64);
    // Section 1 now begins with its date row 0, then o4 to o0 in rows 1 to 5, so row 6 is the
    // message that used to be the oldest.
    EXPECT_EQ(table->rectForRow(IndexPath(6, 1)).origin.y - table->contentOffset().y, barBottom + 40);

    // An empty older page is the last: the messages stay, paging ends and
    // the loading flag goes.
    reply("GET /v2/messenger/rooms/r1/messages", R"({"messages":[]})");
    screen->requestGetMessages(false);
    EXPECT_TRUE(waitForRequests(before + 2));
    settle();
    EXPECT_FALSE(screen->isMoreData());
    EXPECT_FALSE(screen->isLoading);
    EXPECT_EQ(screen->messageDictionary["2018-12-26"].size(), 25u);
}

TEST_F(ChatScreen, ReachingTheTopAsksForOnePageAtATime) {
    openRoom(detailJSON(messagesJSON(20, kAfternoon)));
    ASSERT_TRUE(screen->moreCellEnabled);
    // The 100 numbers the newest message of the page, which keeps its contents apart from those of
    // the first page.
    reply("GET /v2/messenger/rooms/r1/messages",
          R"({"messages":)" + messagesJSON(20, kAfternoon - kDay, 100) + "}");
    const auto before = chatRequestCount();
    auto table = screen->tableView.lock();
    // The top row comes into view again and again while the page is on its
    // way, and once more as the answer reloads the table.
    table->setContentOffset(CGPoint{0, 0});
    table->reloadData();
    table->reloadData();
    EXPECT_TRUE(waitForRequests(before + 1));
    settle();
    // Counted after the answer has been handled, so a request set off by its own reload of the
    // table would show as a second one.
    EXPECT_EQ(requestsSince(before).size(), 1u);
    EXPECT_EQ(screen->sortedKeys.size(), 2u);
    // Scrolled to the top once more after the repositioning: the next page.
    reply("GET /v2/messenger/rooms/r1/messages", R"({"messages":[]})");
    // Paging must be open again by now. A guard that stayed shut after the first page would leave
    // the wait below without its request.
    table->setContentOffset(CGPoint{0, 0});
    table->reloadData();
    EXPECT_TRUE(waitForRequests(before + 2));
    settle();
    EXPECT_EQ(requestsSince(before).size(), 2u);
}

// The label under `view` that says a failed page, shown with every view
// holding it; none without.
std::shared_ptr<UILabel> failedPageWords(const std::shared_ptr<UIView>& view) {
    // A hidden view ends the search for its whole subtree, so a label that is found has no hidden
    // view between itself and the starting one. What lies above the starting view is not looked
    // at.
    if (!view || view->isHidden()) return nullptr;
    if (auto label = std::dynamic_pointer_cast<UILabel>(view))
        if (label->text() == std::optional<std::string>(kLoadMoreFailureText)) return label;
    // Depth first, the first match wins.
    for (const auto& child : view->subviews())
        if (auto found = failedPageWords(child)) return found;
    return nullptr;
}

TEST_F(ChatScreen, AFailedOlderPageSaysSoAboveTheOldestDayUntilADragAsksItAtScreenWidth) {
    // The room needs a reservation of the traveller's own, so that the banner is there to cover
    // the top of the list.
    openRoom(detailJSON(messagesJSON(20, kAfternoon),
                        R"([{"id":11,"user_id":1,"status":"confirm","traveler_status_helper":{"status_title":"여행 준비 완료!"}}])"));
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table && screen->isMoreData());
    reply("GET /v2/messenger/rooms/r1/messages", "{}", 500);
    const auto before = chatRequestCount();
    screen->requestGetMessages(false);
    ASSERT_TRUE(waitForRequests(before + 1));
    settle();
    // The failure may also raise an alert; it is dismissed if there is one, but the test does not
    // ask for it.
    if (auto shown = alert()) shown->dismiss(false);
    settle();
    // The very top of the list lies at minus the inset, not at 0. The layout pass then puts the
    // rows in place, so that the frames read below are current.
    table->setContentOffset(CGPoint{0, -table->adjustedContentInset().top});
    table->layoutIfNeeded();

    // Whole on its lines, within the list, below the banner and above the
    // oldest day's title.
    const auto words = failedPageWords(table);
    ASSERT_TRUE(words) << "the top says nothing of the failed page";
    const CGRect frame = onScreen(*words);
    // The height the text needs at the width it was given, rounded up. A smaller frame would cut
    // off its last line.
    EXPECT_GE(frame.size.height, std::ceil(words->sizeThatFits(CGSize{frame.size.width, 10000}).height))
        << frameText(frame);
    EXPECT_TRUE(within(frame, onScreen(*table))) << frameText(frame);
    auto banner = screen->reservationInformationView.lock();
    ASSERT_TRUE(banner && !banner->isHidden());
    // Lower edge of the banner against upper edge of the words, both in screen coordinates, as the
    // two views have different parents.
    EXPECT_GE(frame.origin.y, onScreen(*banner).origin.y + onScreen(*banner).size.height) << frameText(frame);
    auto title = table->cellForRow(IndexPath(0, 0));
    ASSERT_TRUE(title);
    // Row 0 of section 0 is the title of the oldest day.
    EXPECT_LE(frame.origin.y + frame.size.height, onScreen(*title).origin.y) << frameText(frame);
    // Drawing the top row normally asks for a page. After a failure it must not, or each reload
    // would repeat the failing request.
    table->reloadData();
    settle();
    EXPECT_EQ(chatRequestCount(), before + 1) << "the top drawn again asks nothing";

    // The traveller's drag asks it again; once it answers the words go.
    reply("GET /v2/messenger/rooms/r1/messages",
          R"({"messages":)" + messagesJSON(20, kAfternoon - kDay, 100) + "}");
    // The drag itself is what sends the request, before any scrolling; the good reply has to be in
    // place by then.
    table->simulateBeginDragging();
    ASSERT_TRUE(waitForRequests(before + 2));
    settle();
    table->simulateEndDragging();
    table->layoutIfNeeded();
    // The page that now arrives is from the day before and adds its section.
    EXPECT_EQ(screen->sortedKeys.size(), 2u);
    EXPECT_FALSE(failedPageWords(table));
}

TEST_F(ChatScreen, LeavingPostsTheListReloadOnceAndLetsTheRoomGo) {
    openRoom(detailJSON(messagesJSON(1, kAfternoon)));
    EXPECT_TRUE(connected());
    // Counting starts after opening. back() and the disappearing that follows both mean leaving,
    // yet together they may post only once.
    PostCount left(ext::NotificationName::messageUpdateRoomList);
    screen->back();
    settle();
    EXPECT_EQ(left.count, 1);
    EXPECT_EQ(currentShowingRoomID(), std::nullopt);
    // A timer that went on would keep updating the title of a chat that has been left.
    EXPECT_FALSE(screen->timer);
    EXPECT_FALSE(screen->pusherClient->isConnected());
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(ChatScreen, ComingBackFromACoveringScreenTakesTheRoomUpAgain) {
    openRoom(detailJSON(messagesJSON(1, kAfternoon)));
    PostCount left(ext::NotificationName::messageUpdateRoomList);
    // Being covered counts as leaving: the post goes out and the timer stops, though the chat
    // stays in the stack.
    navigation->pushViewController(std::make_shared<KOZViewController>(), false);
    settle();
    EXPECT_EQ(left.count, 1);
    EXPECT_FALSE(screen->timer);
    // Message m7, a minute later than the one already shown, stands for what arrived while the
    // chat was covered.
    reply("GET /v2/messenger/rooms/r1/messages", R"({"messages":)" + messagesJSON(1, kAfternoon + 60, 7) + "}");
    const auto before = chatRequestCount();
    // The application's return while covered leaves the room to the screen
    // on top.
    NotificationCenter::defaultCenter().post(UIApplicationDidBecomeActiveNotification);
    settle();
    EXPECT_EQ(chatRequestCount(), before);
    EXPECT_EQ(currentShowingRoomID(), std::nullopt);
    EXPECT_FALSE(screen->pusherClient->isConnected());
    // Uncovering asks for newer messages from the time of the last one held, instead of loading
    // the whole room again.
    navigation->popViewController(false);
    EXPECT_TRUE(waitForRequests(before + 1));
    settle();
    EXPECT_EQ(requestsSince(before), std::vector<std::string>{"GET /v2/messenger/rooms/r1/messages?flag_time=" +
                                                              std::to_string(static_cast<long long>(kAfternoon)) +
                                                              "&newer=true"});
    EXPECT_EQ(currentShowingRoomID(), std::optional<std::string>("r1"));
    EXPECT_TRUE(screen->timer);
    EXPECT_TRUE(connected());
    EXPECT_EQ(screen->messageDictionary["2018-12-26"].back()->content(), std::optional<std::string>("m7"));
    // Moves on with the new message, so the next request for newer ones starts after it.
    EXPECT_EQ(screen->lastMessageDate, kAfternoon + 60);
}

// Starting the swipe already makes the chat let its room go, before it is certain that it leaves.
// A cancelled swipe has to undo all of that: room, timer and connection.
TEST_F(ChatScreen, ASwipeBackGivenUpTakesTheRoomUpAgain) {
    openRoom(detailJSON(messagesJSON(1, kAfternoon)));
    PostCount left(ext::NotificationName::messageUpdateRoomList);
    auto swipe = navigation->interactivePopGestureRecognizer();
    ASSERT_TRUE(swipe);
    ASSERT_TRUE(swipe->setState(UIGestureRecognizer::State::began));
    (void)swipe->setState(UIGestureRecognizer::State::changed);  // the later callbacks change nothing
    EXPECT_EQ(left.count, 1);
    EXPECT_EQ(currentShowingRoomID(), std::nullopt);
    EXPECT_FALSE(screen->timer);
    // Set before the swipe is cancelled, because that is what sends the request.
    reply("GET /v2/messenger/rooms/r1/messages", R"({"messages":[]})");
    const auto before = chatRequestCount();
    (void)swipe->setState(UIGestureRecognizer::State::cancelled);  // whether it counts shows below
    EXPECT_TRUE(waitForRequests(before + 1));
    EXPECT_EQ(requestsSince(before).size(), 1u);
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_EQ(currentShowingRoomID(), std::optional<std::string>("r1"));
    EXPECT_TRUE(screen->timer);
    EXPECT_TRUE(connected());
    // Taking the room up again does not post; the count is still the one from the start of the
    // swipe.
    EXPECT_EQ(left.count, 1);
}

TEST_F(ChatScreen, ARoomIdThatIsNoPathSegmentSendsNothing) {
    // Put into the path as they are, a slash would add a segment, two dots would climb out of the
    // rooms, and a question mark would start a query. Each would ask for something other than a
    // room.
    for (const char* id : {"a/b", "..", "r1?x=1", ""}) {
        SCOPED_TRACE(id);
        apiServer().reset();
        open([id](KOZMessageDetailViewController& chat) { chat.roomID = std::string(id); }, 0);
        EXPECT_EQ(chatRequestCount(), 0u);
        // Nothing was sent, so no answer will ever end the loading; the refusal has to do it.
        EXPECT_FALSE(screen->isLoading);
        // No room: the list shows no messages, only the failure's words.
        const auto table = screen->tableView.lock();
        // Asking for the rows of section 0 makes sense only if there is a section, hence the check
        // first.
        EXPECT_EQ(table->numberOfSections() > 0 ? table->numberOfRows(0) : 0, 0);
        ASSERT_TRUE(screen->loadFailureView);
        EXPECT_TRUE(screen->loadFailureView->isShowing());
        EXPECT_FALSE(table->isHidden()) << "the failure's words stand where the user sees them";
        auto shown = alert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->message(), std::optional<std::string>("요청이 잘못되었습니다."));
        navigation->dismiss(false);
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(ChatScreen, TheApplicationsReturnFetchesNewerMessagesOnce) {
    openRoom(detailJSON(messagesJSON(1, kAfternoon)));
    EXPECT_TRUE(connected());
    auto& center = NotificationCenter::defaultCenter();
    // Going to the background lets the room go and disconnects, as leaving does, though the chat
    // stays on top.
    center.post(UIApplicationWillResignActiveNotification);
    EXPECT_EQ(currentShowingRoomID(), std::nullopt);
    EXPECT_FALSE(screen->pusherClient->isConnected());
    // Three messages at 1, 2 and 3 minutes after the one held. m10 is the newest and m12 the
    // oldest of them.
    reply("GET /v2/messenger/rooms/r1/messages",
          R"({"messages":)" + messagesJSON(3, kAfternoon + 180, 10) + "}");
    const auto before = chatRequestCount();
    center.post(UIApplicationDidBecomeActiveNotification);
    EXPECT_TRUE(waitForRequests(before + 1));
    settle();
    EXPECT_EQ(requestsSince(before).size(), 1u);
    EXPECT_EQ(currentShowingRoomID(), std::optional<std::string>("r1"));
    EXPECT_TRUE(connected());
    // Newest first from the server, oldest first on screen.
    const auto& today = screen->messageDictionary["2018-12-26"];
    // The held message stays at index 0, followed by m12, m11 and m10.
    ASSERT_EQ(today.size(), 4u);
    EXPECT_EQ(today[1]->content(), std::optional<std::string>("m12"));
    EXPECT_EQ(today[3]->content(), std::optional<std::string>("m10"));
    // Appearing again asks nothing more.
    screen->viewWillAppear(false);
    settle();
    EXPECT_EQ(chatRequestCount(), before + 1);
}

TEST_F(ChatScreen, TheNetworksReturnReconnectsAndFetchesWhatCameMeanwhile) {
    openRoom(detailJSON(messagesJSON(1, kAfternoon)));
    auto& center = NotificationCenter::defaultCenter();
    // Toasts are cleared before each of the two posts, so that toast() reads the one which that
    // post raised.
    ToastCenter::default_().cancelAll();
    center.post("kNotificationNotReachable");
    EXPECT_EQ(toast(), std::optional<std::string>("네트워크가 끊겼습니다.\n네트워크 연결을 확인해주세요."));
    ToastCenter::default_().cancelAll();
    // The reply comes before the post that sets off the request. Its empty list is enough here, as
    // only the asking is checked.
    reply("GET /v2/messenger/rooms/r1/messages", R"({"messages":[]})");
    const auto before = chatRequestCount();
    center.post("kNotificationReachable");
    EXPECT_EQ(toast(), std::optional<std::string>("네트워크가 연결되었습니다."));
    EXPECT_TRUE(waitForRequests(before + 1));
    EXPECT_EQ(requestsSince(before).size(), 1u);
    EXPECT_TRUE(connected());
}

TEST_F(ChatScreen, KeyboardLiftsTheComposerAndShowsTheLatestMessages) {
    openRoom(detailJSON(messagesJSON(20, kAfternoon)));
    auto table = screen->tableView.lock();
    auto bottom = screen->writeAreaBottomSpaceConstraint.lock();
    auto area = screen->textView.lock()->superview();
    // The composer area's top and bottom edges on the screen, and the table's bottom.
    const auto edges = [&] {
        // Converting to a null view gives window coordinates, which makes the edges of the
        // composer and the table comparable.
        const CGRect onScreen = area->convert(area->bounds(), static_cast<const UIView*>(nullptr));
        const CGRect list = table->convert(table->bounds(), static_cast<const UIView*>(nullptr));
        return std::vector<CGFloat>{onScreen.minY(), onScreen.maxY(), list.maxY()};
    };
    // The composer area is 49 points high at the foot of a 667 point screen: 667 - 49 = 618, where
    // the table ends.
    EXPECT_EQ(edges(), (std::vector<CGFloat>{618, 667, 618}));
    // The keyboard covers 400 to 667, that is 267 points, which is what the constraint's constant
    // must become.
    UIApplication::shared().simulateKeyboardShow(CGRect{0, 400, 375, 267}, 0.25);
    settle();
    EXPECT_EQ(bottom->constant(), 267);
    // The offset that shows the end of the list. Content shorter than the table would make it
    // negative, hence the floor of 0.
    EXPECT_EQ(table->contentOffset().y, std::max<CGFloat>(0, table->contentSize().height - table->bounds().size.height));
    // The composer stands on the keyboard, the table ends on it.
    EXPECT_EQ(edges(), (std::vector<CGFloat>{351, 400, 351}));
    UIApplication::shared().simulateKeyboardHide(0.25);
    settle();
    // Back at 0, or the composer would hang in the air once the keyboard has gone.
    EXPECT_EQ(bottom->constant(), 0);
    EXPECT_EQ(edges(), (std::vector<CGFloat>{618, 667, 618}));
}

TEST_F(ChatScreen, ComposerStartsWithItsPlaceholder) {
    openRoom(detailJSON(messagesJSON(1, kAfternoon)));
    auto composer = screen->textView.lock();
    // The placeholder is the text view's real text. isPlaceHolder is what tells it from something
    // typed, and the send button stays off so that it can't be sent as a message.
    EXPECT_EQ(composer->text(), "메시지를 입력하세요.");
    EXPECT_TRUE(screen->isPlaceHolder);
    EXPECT_FALSE(screen->sendButton.lock()->isEnabled());
    EXPECT_EQ(screen->textViewHeightConstraint.lock()->constant(), 33);
}

}  // namespace

}  // namespace koz_message_detail_view_controller_tests
