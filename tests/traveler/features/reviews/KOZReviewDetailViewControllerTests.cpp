/*
 * Drives the review detail screen against a fake API server and checks its rows, its delete, photo
 * and modify actions, and what it does when a rewritten review is announced. The fixture puts the
 * screen on a navigation stack, counts the "finished write review" notification that a delete
 * posts and a rewrite also arrives by, and offers helpers that tap rows and read whatever the
 * navigation controller presents. Tests call open() first, then act, then turn the main run loop
 * by drain, advance or runMainUntil before judging, since answers and dismissals need it. Writer
 * scene, toasts and time zone outlive a test, so TearDown resets them.
 */
#include "traveler/features/reviews/KOZReviewDetailViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/traveler/features/reviews/ReviewWriteClicks.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/rows/KOZReviewDetailGuideReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailRowNibs.h"
#include "traveler/features/reviews/rows/KOZReviewDetailTopInfoTableViewCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/ImageViewController.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using Section = KOZReviewDetailViewModel::Section;

// The path carries the id of the reservation in kTrip, 9001, and not the review's own id, 501.
// Changing the id in the trip JSON means changing it here too, or the replies set for this path no
// longer match.
constexpr const char* kDeletePath = "/v2/traveler/reservations/9001/review";
// Key under which registerWriter() adds the writer's scene to the reservation storyboard; TearDown
// clears the same key.
constexpr const char* kWriterScene = "KOZRegistReviewNavigationController";

// Photo addresses on a closed loopback port: a gallery page that asks for
// one reaches nothing outside.
const std::string kTrip = R"({"id": 9001, "begin_at": "2026-08-15",
  "offer": {"id": 88, "title": "다낭 바나힐 일일 투어", "guide": {"id": 12, "name": "응우옌"}},
  "review": {"id": 501, "score": 4.5, "message": "즐거웠어요", "created_at": 1755302400,
             "photo": {"urls": {"medium": "http://127.0.0.1:9/own.jpg"}}}})";
// Here the traveler's review has no photo while the guide's reply has one, so a tap on each row
// gives a different result. The ids match kTrip, which lets a rewrite of review 501 apply to this
// trip as well.
const std::string kAnsweredTrip = R"({"id": 9001, "offer": {"id": 88, "title": "T", "guide": {"name": "응우옌"}},
  "review": {"id": 501, "score": 5,
             "reply": {"id": 502, "message": "감사합니다", "photo": {"urls": {"medium": "http://127.0.0.1:9/answer.jpg"}}}}})";

// Text that does not parse becomes an empty JSON value instead of stopping the test here, so a
// typo in a literal can show up later as a wrong row count or a missing text.
std::shared_ptr<KOZReservation> trip(const std::string& json) {
    return makeModel<KOZReservation>(JSON::parse(json).value_or(JSON()));
}

std::shared_ptr<KOZReview> review(const std::string& json) {
    return makeModel<KOZReview>(JSON::parse(json).value_or(JSON()));
}


// The screen pushed over a root screen of a navigation stack in a key
// window, against the test API, with the row nibs registered and the day
// read in a fixed zone.
class ReviewDetailScreenTest : public ScreenTest {
protected:
    // Time is manual in these tests, which is why they call RunLoop::main().advance() wherever a
    // dismissal or a pop has to finish.
    ReviewDetailScreenTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // The row prints a day, so the zone decides the result: created_at 1755302400 is midnight
        // UTC on 2025-08-16, 09:00 in Seoul, but still 2025-08-15 in any zone west of UTC.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        registerReviewDetailRowNibs();
        recordStatistics(reviews_test::writeClickPlace);
        posted = 0;
        // The callback captures the fixture itself, so the token has to be removed in TearDown
        // before the fixture is destroyed. It counts every post of this name, including those a
        // test makes by hand.
        observer = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::reservationsFinishedWriteReview, [this](const Notification& notification) {
                ++posted;
                // Tells a plain announcement from one that carries a review: a delete must leave
                // this at 0.
                postedWithInfo += notification.userInfo.empty() ? 0 : 1;
            });
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Goes first so that nothing posted while the loop is advanced below reaches the counters.
        NotificationCenter::defaultCenter().removeObserver(observer);
        // Registered scenes are kept for the whole process; a null factory takes the writer out
        // again, so it does not leak into a later test.
        UIStoryboard::registerScene(std::string(Storyboard::reservation.filename()), kWriterScene, nullptr);
        ToastCenter::default_().cancelAll();
        RunLoop::main().advance(5);
        // Downloads that gallery pages started are settled while the screen and its stack still
        // exist, before both are released.
        ImageViewController::settleDownloadsForTesting();
        screen.reset();
        navigation.reset();
        ScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
    }

    // The reservation is set before the push, so the screen already has its data when it first
    // appears. Afterwards both the fixture and the navigation stack own the screen; a test about
    // its lifetime has to pop it and also reset the member.
    void open(const std::string& reservation = kTrip) {
        screen = std::make_shared<KOZReviewDetailViewController>();
        screen->viewModel->setReservation(trip(reservation));
        navigation = window.pushOver<KOZNavigationController>(std::make_shared<UIViewController>(), screen);
        RunLoop::main().drain();
    }
    // "top/review/answer" row counts, section by section.
    std::string rows() const {
        // Joins the counts with slashes in section order: a trip with a review and no answer gives
        // "1/1/0". It reads the data source, not the table, so it says nothing about which cells
        // were built.
        std::string out;
        for (const auto& section : screen->viewModel->tableViewDataSource->sections())
            out += (out.empty() ? "" : "/") + std::to_string(section->items.size());
        return out;
    }
    std::shared_ptr<KOZReviewDetailReplyTableViewCell> ownRow() const {
        auto table = screen->tableView.lock();
        // The row comes first in IndexPath and the section second, with the enum value used as the
        // section number. The result is null when the cell is missing or of another type, so
        // callers assert on it before use where that could happen.
        return std::dynamic_pointer_cast<KOZReviewDetailReplyTableViewCell>(
            table->cellForRow(IndexPath(0, static_cast<int>(Section::review))));
    }
    std::shared_ptr<KOZReviewDetailGuideReplyTableViewCell> answerRow() const {
        auto table = screen->tableView.lock();
        return std::dynamic_pointer_cast<KOZReviewDetailGuideReplyTableViewCell>(
            table->cellForRow(IndexPath(0, static_cast<int>(Section::guideReply))));
    }
    // Null both when nothing is presented and when something other than an alert is, such as a
    // gallery or the writer.
    std::shared_ptr<UIAlertController> alert() const {
        return std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    }
    // Taps delete and answers the question with `title`.
    void deleteAnswering(const std::string& title) {
        // Has to return void because it uses ASSERT macros, which return from this helper only.
        // The question is looked up through alert(), so an alert left over from an earlier step
        // must be closed before this is called.
        auto row = ownRow();
        ASSERT_TRUE(row);
        row->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
        auto shown = alert();
        ASSERT_TRUE(shown);
        ASSERT_TRUE(shown->tapAction(title));
    }
    // The address the gallery the screen presents shows.
    std::optional<std::string> galleryPhoto() const {
        // Returns nothing in several cases: no gallery is presented, it has no page, the page is
        // of another type, or no address arrives in time. A test that expects an address fails in
        // each of them.
        auto gallery = std::dynamic_pointer_cast<GalleryViewController>(navigation->presentedViewController());
        if (!gallery || gallery->viewControllers().empty()) return std::nullopt;
        auto page = std::dynamic_pointer_cast<ImageViewController>(gallery->viewControllers().front());
        if (!page) return std::nullopt;
        struct Answer {
            std::mutex lock;
            std::optional<std::string> url;
            std::atomic<bool> done = false;
        };
        // Shared with the callback rather than kept on the stack, because the wait below can give
        // up first and a late answer would then write into a dead frame.
        auto answer = std::make_shared<Answer>();
        page->fetchImage(0, [answer](std::optional<std::string> url) {
            std::lock_guard guard(answer->lock);
            answer->url = std::move(url);
            // Set last and still under the lock: a reader that sees the flag and then takes the
            // lock waits until the address is fully written.
            answer->done = true;
        });
        if (!runMainUntil([&] { return answer->done.load(); })) return std::nullopt;
        std::lock_guard guard(answer->lock);
        return answer->url;
    }
    // Closes a gallery the screen presented, as its close button does.
    void closeGallery() {
        auto gallery = std::dynamic_pointer_cast<GalleryViewController>(navigation->presentedViewController());
        ASSERT_TRUE(gallery);
        gallery->close();
        // Lets the dismissal finish. Only one controller is presented at a time here, so the next
        // photo tap needs the navigation controller free again, which the assertion confirms.
        RunLoop::main().advance(1);
        ASSERT_EQ(navigation->presentedViewController(), nullptr);
    }
    void registerWriter() {
        // The factory builds a new writer in its own navigation controller on each call, so a
        // second tap on modify gets a fresh one and not the one dismissed before.
        UIStoryboard::registerScene(std::string(Storyboard::reservation.filename()), kWriterScene, [] {
            return std::static_pointer_cast<UIViewController>(
                std::make_shared<KOZNavigationController>(std::make_shared<KOZRegistReviewViewController>()));
        });
    }
    // Unwraps that navigation controller and returns its root. Null means nothing was presented or
    // the root is not the writer.
    std::shared_ptr<KOZRegistReviewViewController> presentedWriter() const {
        auto stack = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
        if (!stack || stack->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<KOZRegistReviewViewController>(stack->viewControllers().front());
    }

    NotificationToken observer;
    int posted = 0;
    int postedWithInfo = 0;
    std::shared_ptr<KOZNavigationController> navigation;
    std::shared_ptr<KOZReviewDetailViewController> screen;
};

// One reservation and the row counts it must produce, in the "top/review/answer" form of rows().
struct RowsCase {
    const char* name;
    const char* reservation;  // null: none handed over
    const char* rows;
};

// Without a review even the trip row is absent, giving "0/0/0" although the trip itself is known.
// An empty review object counts as no review, whereas a review of the wrong JSON type, a string
// here, still gets its row.
const RowsCase kRows[] = {
    {"reviewWithoutAnswer", R"({"id": 1, "review": {"id": 5}})", "1/1/0"},
    {"reviewWithAnswer", R"({"id": 1, "review": {"id": 5, "reply": {"id": 6}}})", "1/1/1"},
    {"noReview", R"({"id": 1, "offer": {"title": "T"}})", "0/0/0"},
    {"emptyReview", R"({"id": 1, "review": {}})", "0/0/0"},
    {"reviewOfAnotherKind", R"({"id": 1, "review": "좋아요"})", "1/1/0"},
    {"noReservation", nullptr, "0/0/0"},
};

class ReviewDetailRowsTest : public ReviewDetailScreenTest, public WithCase<RowsCase> {};

CASE_TEST(ReviewDetailRowsTest, ListsTheTripTheReviewAndTheAnswerWhenThereIsOne) {
    screen = std::make_shared<KOZReviewDetailViewController>();
    // A null entry must skip the call altogether: trip() takes a std::string, which cannot be
    // built from a null pointer. The view model then stays as constructed.
    if (GetParam().reservation) screen->viewModel->setReservation(trip(GetParam().reservation));
    // Shows the screen as the root of its stack instead of calling open(), which would always set
    // a reservation.
    navigation = window.showInNavigation<KOZNavigationController>(screen);
    RunLoop::main().drain();
    EXPECT_EQ(rows(), GetParam().rows);
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->dataSource(), screen->viewModel->tableViewDataSource);
    EXPECT_GE(table->reloadDataCount(), 1) << "reloaded even when empty";
    EXPECT_TRUE(apiServer().requests().empty()) << "it loads nothing";
}

INSTANTIATE_CASES(Reservations, ReviewDetailRowsTest, kRows,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewDetailScreenTest, IsTitledAndShowsTheRowsOfTheTrip) {
    open();
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text().value_or(""), "나의 후기");
    auto table = screen->tableView.lock();
    auto summary = std::dynamic_pointer_cast<KOZReviewDetailTopInfoTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->guideNameLabel.lock()->text().value_or(""), "응우옌");
    auto own = ownRow();
    ASSERT_TRUE(own);
    // The expected day depends on the Seoul zone chosen in SetUp.
    EXPECT_EQ(own->dateLabel.lock()->text().value_or(""), "2025-08-16");
    EXPECT_FALSE(own->deleteButton.lock()->isHidden());
    auto bar = navigation->navigationBar();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(bar->isTranslucent);
}

// The list is made before the screen stands under its opaque bar, which
// then makes the screen shorter: the list fills what the screen shows,
// its end above the screen's bottom edge.
TEST_F(ReviewDetailScreenTest, TheListFillsTheScreenBelowItsBar) {
    open();
    // Frames are only final after a layout pass; without it the comparison could read the size the
    // list was created with.
    screen->view()->layoutIfNeeded();
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table);
    const CGRect shown = screen->view()->bounds();
    EXPECT_LT(shown.size.height, window->bounds().size.height);
    EXPECT_EQ(table->frame(), shown);
}

TEST_F(ReviewDetailScreenTest, DeleteAsksFirstAndCancelDoesNothing) {
    open();
    // Taps the button directly rather than through deleteAnswering(), because the question's
    // texts, button order and styles are checked before it is answered.
    ownRow()->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), std::optional<std::string>("안내"));
    EXPECT_EQ(shown->message(), std::optional<std::string>("후기를 삭제하시겠습니까?"));
    ASSERT_EQ(shown->actions().size(), 2u);
    EXPECT_EQ(shown->actions()[0]->title(), std::optional<std::string>("취소"));
    EXPECT_EQ(shown->actions()[0]->style(), UIAlertActionStyle::cancel);
    EXPECT_EQ(shown->actions()[1]->title(), std::optional<std::string>("확인"));
    EXPECT_EQ(shown->actions()[1]->style(), UIAlertActionStyle::default_);
    ASSERT_TRUE(shown->tapAction("취소"));
    // Gives a request sent by mistake the time to reach the server, so the empty list below is
    // real evidence and not just an early look.
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(ReviewDetailScreenTest, ConfirmedDeleteSendsOneDeleteThenAnnouncesToastsAndLeaves) {
    apiServer().setReply("DELETE " + std::string(kDeletePath), ApiTestServer::envelope(200, "", "{}"));
    open();
    deleteAnswering("확인");
    // Checked before the main loop is turned again, so the answer has not been handled yet and the
    // running state is still visible.
    EXPECT_TRUE(screen->indicator->isAnimating()) << "under the indicator while the request runs";
    EXPECT_EQ(posted, 0) << "nothing is announced before the review is gone";
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(requestLines(), std::vector<std::string>{"DELETE " + std::string(kDeletePath)});
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "");
    // A request seen by the server is not yet an answer handled by the app, so this second wait
    // turns the main loop until the announcement arrives.
    ASSERT_TRUE(runMainUntil([&] { return posted > 0; }));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(postedWithInfo, 0) << "announced without user information";
    auto toast = ToastCenter::default_().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), std::optional<std::string>("후기가 삭제됐습니다."));
    EXPECT_FALSE(screen->indicator->isAnimating());
    // The pop needs time to finish; afterwards only the root screen that open() put underneath is
    // left.
    RunLoop::main().advance(1);
    EXPECT_NE(navigation->topViewController(), screen) << "the screen leaves";
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(ReviewDetailScreenTest, AFailedDeleteKeepsTheScreenAndItsRowsWithTheRequestLayersAlert) {
    apiServer().setReply("DELETE " + std::string(kDeletePath), ApiTestServer::envelope(422, "삭제할 수 없는 후기입니다."));
    open();
    deleteAnswering("확인");
    ASSERT_TRUE(waitForRequests(1));
    // This relies on the answered question no longer being presented, otherwise the wait would end
    // at once; the message check that follows tells the two alerts apart.
    ASSERT_TRUE(runMainUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->message(), std::optional<std::string>("삭제할 수 없는 후기입니다."));
    EXPECT_EQ(posted, 0) << "a review still there is not announced as gone";
    EXPECT_FALSE(ToastCenter::default_().currentToast());
    EXPECT_FALSE(screen->indicator->isAnimating());
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_EQ(rows(), "1/1/0");
}

// The answers of a delete were lost: the screen says it is not known yet and
// a delete asked again sends nothing; once the network answers the outbox
// asks it again under its key and the screen tells the outcome once: gone,
// as on a direct answer; refused, in the server's words, the review kept.
TEST_F(ReviewDetailScreenTest, ADeleteLostIsWaitedForAndToldOnceSettled) {
    struct Case {
        const char* name;
        int status;
        int posted;
        const char* toast;
        const char* alert;
        bool leaves;
    };
    const Case cases[] = {
        {"deleted", 200, 1, "후기가 삭제됐습니다.", "", true},
        {"refused", 422, 0, "", "삭제할 수 없는 후기입니다.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run inside one test, without SetUp and TearDown between them, so server,
        // counter and toasts are reset by hand here and the screen is released at the end of the
        // loop.
        apiServer().reset();
        posted = 0;
        ToastCenter::default_().cancelAll();
        open();
        ShortClientTimeout quick;
        HeldWrite server("DELETE " + std::string(kDeletePath),
                         ApiTestServer::envelope(c.status, c.status == 200 ? "" : "삭제할 수 없는 후기입니다.", "{}"),
                         1 + kCallerRetries);
        deleteAnswering("확인");
        ASSERT_TRUE(runMainUntil([&] { return alert() != nullptr; }));
        EXPECT_EQ(alert()->message(), std::optional<std::string>("요청 결과를 확인하고 있습니다."));
        ASSERT_TRUE(alert()->tapAction("확인"));
        RunLoop::main().advance(1);
        // The number of sends so far is the baseline for two checks: it must not grow when delete
        // is confirmed again, and it must grow once the network is announced as back.
        const auto tries = server.keys().size();
        deleteAnswering("확인");
        RunLoop::main().advance(1);
        EXPECT_EQ(server.keys().size(), tries) << "nothing more is sent";
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->message(), std::optional<std::string>("요청 결과를 확인하고 있습니다."));
        EXPECT_EQ(posted, 0);

        server.release();
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        ASSERT_TRUE(runMainUntil([&] { return server.keys().size() > tries; })) << "the outbox asks it again";
        settleRequestsForTesting();
        RunLoop::main().drain();
        // For "deleted" this means one announcement, a toast and a closed screen; for "refused" no
        // announcement, the server's message in an alert and a screen that stays.
        EXPECT_EQ(posted, c.posted);
        auto toast = ToastCenter::default_().currentToast();
        EXPECT_EQ(toast ? toast->text().value_or("") : "", c.toast);
        EXPECT_EQ(alert() ? alert()->message().value_or("") : "", c.alert);
        EXPECT_EQ(server.done(), 1);
        // The settlement is looked up by the key the first send carried. It counts as told because
        // the screen reported the outcome itself.
        EXPECT_TRUE(KOZWriteSettlement::wasTold(server.keys().front())) << "the screen told it";
        if (alert()) {
            // The refusal alert is closed before the next look at the stack, so it does not stay
            // presented over it.
            ASSERT_TRUE(alert()->tapAction("확인"));
        }
        RunLoop::main().advance(1);
        EXPECT_EQ(navigation->topViewController() != screen, c.leaves);
        screen.reset();
        navigation.reset();
    }
}

TEST_F(ReviewDetailScreenTest, AnAnswerAfterTheScreenIsGoneStillToastsAndAnnounces) {
    apiServer().setReply("DELETE " + std::string(kDeletePath), ApiTestServer::envelope(200, "", "{}"));
    open();
    deleteAnswering("확인");
    std::weak_ptr<KOZReviewDetailViewController> weak = screen;
    // Popping drops the stack's reference and the reset below drops the fixture's, which leaves a
    // pending request as the possible owner; the expired weak pointer shows that it holds none.
    navigation->popViewController(false);
    screen.reset();
    RunLoop::main().drain();
    EXPECT_TRUE(weak.expired()) << "the request does not keep the screen";
    ASSERT_TRUE(runMainUntil([&] { return posted > 0; }));
    auto toast = ToastCenter::default_().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), std::optional<std::string>("후기가 삭제됐습니다."));
}

struct WrittenCase {
    const char* name;
    // A function rather than a ready map, so the review model is built when the case runs and not
    // during static initialisation.
    std::function<Variant::Map()> userInfo;
    bool replaced;
    const char* rows;
};

// The open trip holds review 501. A posted review with that id replaces it, and if it has no reply
// the answer section is empty; id 777, a missing entry or the bare string "501" leaves the old
// review in place.
const WrittenCase kWritten[] = {
    {"sameReviewWithAnswer",
     [] { return Variant::Map{{"review", Variant(review(R"({"id": 501, "message": "다시 씀", "reply": {"id": 9, "message": "새 답변"}})"))}}; },
     true, "1/1/1"},
    {"sameReviewWithoutAnswer",
     [] { return Variant::Map{{"review", Variant(review(R"({"id": 501, "message": "다시 씀"})"))}}; }, true, "1/1/0"},
    {"anotherReview", [] { return Variant::Map{{"review", Variant(review(R"({"id": 777, "message": "남의 후기"})"))}}; },
     false, "1/1/0"},
    {"noUserInformation", [] { return Variant::Map{}; }, false, "1/1/0"},
    {"reviewOfAnotherKind", [] { return Variant::Map{{"review", Variant(std::string("501"))}}; }, false, "1/1/0"},
};

class ReviewDetailRewriteTest : public ReviewDetailScreenTest, public WithCase<WrittenCase> {};

CASE_TEST(ReviewDetailRewriteTest, ReplacesTheReviewOnlyForTheSameReview) {
    open();
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview, nullptr,
                                             GetParam().userInfo());
    // Nothing turns the run loop between the post and this check, so the rows must be rebuilt
    // while the notification is being delivered.
    EXPECT_EQ(rows(), GetParam().rows);
    auto shown = screen->viewModel->review;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message().value_or(""), GetParam().replaced ? "다시 씀" : "즐거웠어요");
    auto row = ownRow();
    ASSERT_TRUE(row && row->model);
    // Compares pointers: the row must hold the very object the view model now shows, not an equal
    // copy or the earlier review.
    EXPECT_EQ(row->model->review, shown);
    auto summary = std::dynamic_pointer_cast<KOZReviewDetailTopInfoModel>(
        screen->viewModel->tableViewDataSource->item(IndexPath(0, 0)));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->reservation->ID(), 9001) << "the trip stays";
    // Only the first case has an answer row. The posted review names no guide, so the name in its
    // heading has to come from the trip that was kept.
    if (auto answer = std::dynamic_pointer_cast<KOZReviewDetailGuideReplyModel>(
            screen->viewModel->tableViewDataSource->item(IndexPath(0, static_cast<int>(Section::guideReply))))) {
        EXPECT_EQ(answer->contentString, std::optional<std::string>("새 답변")) << "the answer of the review shown";
        EXPECT_EQ(answer->guideNameString, std::optional<std::string>("응우옌 님의 답변"));
    }
}

INSTANTIATE_CASES(Notifications, ReviewDetailRewriteTest, kWritten,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewDetailScreenTest, PhotosOpenFullScreenFromTheReviewShownNow) {
    open(kAnsweredTrip);
    auto own = ownRow();
    ASSERT_TRUE(own);
    own->reviewImageView.lock()->gestureRecognizers().front()->fire();
    EXPECT_EQ(navigation->presentedViewController(), nullptr) << "a review without a photo opens nothing";

    auto answer = answerRow();
    ASSERT_TRUE(answer);
    answer->reviewImageView.lock()->gestureRecognizers().front()->fire();
    EXPECT_EQ(galleryPhoto(), std::optional<std::string>("http://127.0.0.1:9/answer.jpg"));
    closeGallery();

    // The rewrite adds a photo and its answer another one.
    NotificationCenter::defaultCenter().post(
        ext::NotificationName::reservationsFinishedWriteReview, nullptr,
        {{"review", Variant(review(R"({"id": 501, "photo": {"urls": {"medium": "http://127.0.0.1:9/new.jpg"}},
            "reply": {"id": 502, "photo": {"urls": {"medium": "http://127.0.0.1:9/answer2.jpg"}}}})"))}});
    // The row is fetched anew after the rewrite. The traveler's photo, absent before, must now
    // open, and the answer's must have changed from answer.jpg to answer2.jpg.
    ownRow()->reviewImageView.lock()->gestureRecognizers().front()->fire();
    EXPECT_EQ(galleryPhoto(), std::optional<std::string>("http://127.0.0.1:9/new.jpg"));
    closeGallery();
    answerRow()->reviewImageView.lock()->gestureRecognizers().front()->fire();
    EXPECT_EQ(galleryPhoto(), std::optional<std::string>("http://127.0.0.1:9/answer2.jpg"));
}

TEST_F(ReviewDetailScreenTest, ModifyOpensTheWriterForTheTripWithItsCurrentReview) {
    registerWriter();
    open();
    ownRow()->modifyButton.lock()->sendActions(UIControlEvents::touchUpInside);
    auto writer = presentedWriter();
    ASSERT_TRUE(writer);
    EXPECT_EQ(statistics->steps(), std::vector<std::string>{"mytrip"});
    EXPECT_EQ(writer->viewModel->reservationID, 9001);
    ASSERT_TRUE(writer->viewModel->reservation);
    EXPECT_EQ(writer->viewModel->reservation->ID(), 9001);
    EXPECT_EQ(writer->viewModel->reservation->review()->message().value_or(""), "즐거웠어요");
    // The first writer has to be gone before the second tap, since presentedWriter() looks only at
    // what is presented at that moment.
    navigation->dismiss(false);
    RunLoop::main().advance(1);

    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview, nullptr,
                                             {{"review", Variant(review(R"({"id": 501, "message": "다시 씀"})"))}});
    ownRow()->modifyButton.lock()->sendActions(UIControlEvents::touchUpInside);
    writer = presentedWriter();
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->viewModel->reservation);
    EXPECT_EQ(writer->viewModel->reservation->ID(), 9001);
    // The posted review holds no offer, so the title shows that the writer gets the original trip
    // combined with the rewritten review.
    EXPECT_EQ(writer->viewModel->reservation->offer()->title(), "다낭 바나힐 일일 투어");
    EXPECT_EQ(writer->viewModel->reservation->review()->message().value_or(""), "다시 씀");
}

TEST_F(ReviewDetailScreenTest, ModifyWithoutTheWriterInTheBuildOpensNothing) {
    // An earlier test of the process may have registered the writer.
    UIStoryboard::registerScene(std::string(Storyboard::reservation.filename()), kWriterScene, nullptr);
    open();
    ownRow()->modifyButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // The click is recorded even though no writer opens, so the statistics do not depend on the
    // scene being found.
    EXPECT_EQ(statistics->steps(), std::vector<std::string>{"mytrip"});
}

TEST_F(ReviewDetailScreenTest, RowsDoNotKeepTheScreenAlive) {
    open();
    std::weak_ptr<KOZReviewDetailViewController> weak = screen;
    // Watched separately from the screen, because the rows and the notification handling work with
    // the view model and could keep it alive on their own.
    std::weak_ptr<KOZReviewDetailViewModel> model = screen->viewModel;
    navigation->popViewController(false);
    screen.reset();
    RunLoop::main().drain();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(model.expired());
    // No expectation follows: the post only has to complete with the screen and its view model
    // already destroyed.
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview, nullptr,
                                             {{"review", Variant(review(R"({"id": 501})"))}});
}

}  // namespace
