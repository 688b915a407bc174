/*
 * Runs the review form as a traveller meets it, from rating and keywords through text and photo to
 * sending, and also the edit of a review already written, against a server whose answers each test
 * sets. The fixture's helpers build on each other: step 1 is opened and loaded, step 2 is reached
 * from it, and the form is then sent and its one request handed back. Time moves only when a test
 * advances the main run loop, so requests are settled and the loop is run before anything is
 * checked. Recorded requests add up over a test, which is why many tests reset the server before
 * the submission they count. The last tests cover a table scroll that reports its end, with one
 * scroll allowed at a time.
 */
#include "platform/foundation/runtime/NotificationCenter.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/SKStoreReviewController.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/TestSupport.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/KOZWriteReviewTextViewController.h"
#include "traveler/features/reviews/rows/KOZRegistReviewRowNibs.h"
#include "traveler/features/reviews/rows/KOZRegistReviewWriteTextCell.h"
#include "traveler/features/reviews/rows/PlaceholderTextView.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Step = KOZRegistReviewViewModel::ReviewStep;

// Three keyword groups: one for the guide with its type in capitals, one for the tour, one with no
// type. The row counts 1 and 2 that the tests expect in the third and fourth sections match one
// guide group and two others, not the number of words.
constexpr const char* kFormData = R"({"reservation_id": 9101, "begin_at": "2026-11-02",
    "offer": {"id": 101, "title": "야경 투어"}, "guide": {"id": 31, "name": "사토"},
    "review_keywords": [{"offer_type": "GUIDE", "words": ["친절해요", "자세해요"]},
                        {"offer_type": "tour", "words": ["알차요"]},
                        {"words": ["깨끗해요"]}]})";

// A score of 5 is written as 5.000000, which is still a plain JSON number. The reservation id is
// that of the answer and need not be the one posted to.
std::string writtenReview(std::int64_t reservationID, double score) {
    return R"({"id": 7701, "reservation_id": )" + std::to_string(reservationID) +
           R"(, "score": )" + std::to_string(score) + R"(, "message": "좋았어요"})";
}

// The form presented over a plain screen in a key window, against the local
// API, with the rows' nibs registered and analytics, toasts and the store
// review recorder empty.
class RegistReviewTest : public ScreenTest {
protected:
    RegistReviewTest() : ScreenTest(ManualTime{}) {}
    // Nibs and storyboards are registered before the window shows anything, because the forms are
    // built from them afterwards.
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNibs();
        registerRegistReviewRowNibs();
        KOZRegistReviewViewController::registerStoryboard();
        KOZWriteReviewTextViewController::registerStoryboard();
        SKStoreReviewController::resetForTesting();
        // By default a picture asked for never arrives, since the completion is dropped. Tests
        // about the stored photo put in their own fetch before they open the form.
        ImageLoader::shared().setFetch([](const URL&, std::size_t, ImageLoader::FetchCompletion) {
            return ImageLoader::Cancel{};
        });
        window.show(opener);
    }
    // The window closes first, then outstanding answers and animations run out, and only after
    // that are the replaced picture fetch and the recorders put back. In another order, late work
    // of one test could reach the state of the next.
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        window.close();
        settle();
        RunLoop::main().advance(10);
        ImageLoader::shared().setFetch(nullptr);
        UIImagePickerController::resetForTesting();
        SKStoreReviewController::resetForTesting();
        ScreenTest::TearDown();
    }

    // The path is fixed to reservation 9101, so only a form with that reservation id gets this
    // answer.
    void replyFormData(const std::string& data = kFormData) {
        apiServer().setReply("GET /v2/traveler/reservations/9101/review/new", ApiTestServer::envelope(200, "", data));
    }
    // Sets only what the answer says. The form must still post to reservation 9101, whatever id
    // and score are given here.
    void replyWritten(std::int64_t reservationID = 9101, double score = 5) {
        apiServer().setReply("POST /v2/traveler/reservations/9101/review",
                             ApiTestServer::envelope(200, "", writtenReview(reservationID, score)));
    }
    // The order matters: answers have to be in before the main loop is drained, so that the work
    // they leave on the loop has also run when the test looks.
    void settle() {
        settleRequestsForTesting();
        RunLoop::main().drain();
    }

    // Step 1 of a new review of 9101, presented and loaded with its form data
    // (or refused by the server).
    std::shared_ptr<KOZRegistReviewViewController> openStep1(bool refused = false) {
        if (refused)
            apiServer().setReply("GET /v2/traveler/reservations/9101/review/new", ApiTestServer::envelope(500, "", "{}"));
        else
            replyFormData();
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(
            UIStoryboard("Reservation").instantiateViewController("KOZRegistReviewNavigationController"));
        auto form = std::dynamic_pointer_cast<KOZRegistReviewViewController>(navigation->viewControllers().front());
        // The id has to be set before the view loads, because loading is what asks for the form
        // data of this reservation.
        form->viewModel->reservationID = 9101;
        opener->present(navigation, false);
        RunLoop::main().drain();
        form->loadViewIfNeeded();
        // This check reports and goes on, as the asserting kind cannot be used in a function that
        // returns a value. A caller still gets the form when the request never came.
        EXPECT_TRUE(waitForRequests(1));
        settle();
        return form;
    }
    // Step 2, reached with five stars and the first guide keyword.
    std::shared_ptr<KOZRegistReviewViewController> openStep2(std::shared_ptr<KOZRegistReviewViewController> first = nullptr) {
        // A test that already holds a loaded first step passes it in, which keeps the same
        // navigation stack and what was done on it so far.
        if (!first) first = openStep1();
        if (!first->navigationController()) return nullptr;
        // The rating is what lets the form go on; without one the button only shows a toast. The
        // keyword is set so that tests can see it carried to step 2.
        first->viewModel->rating = KOZRating::rating5;
        first->viewModel->guideTags = std::vector<std::string>{"친절해요"};
        first->rightButtonAction();
        // Lets the push finish, so that the top of the stack is the new step.
        RunLoop::main().advance(1);
        auto second = std::dynamic_pointer_cast<KOZRegistReviewViewController>(
            first->navigationController()->topViewController());
        // If no step was pushed, the top is still the first form, and every later check would
        // quietly run against the wrong step.
        EXPECT_NE(second, first);
        if (second) second->loadViewIfNeeded();
        return second;
    }

    // Sends the form against a written review and hands back the one request
    // the server saw; none when it saw another number.
    std::optional<ApiTestServer::Request> send(KOZRegistReviewViewController& form) {
        // Callers that came through step 1 must reset the server beforehand. The request for the
        // form data would otherwise be counted too, and this would hand back nothing.
        replyWritten();
        form.rightButtonAction();
        if (!waitForRequests(1)) return std::nullopt;
        settle();
        const auto requests = apiServer().requests();
        // Counted again after settling, so that a second submission that arrives late also makes
        // the result empty.
        if (requests.size() != 1u) return std::nullopt;
        return requests[0];
    }
    // The edit of the reservation given as JSON, presented and loaded.
    std::shared_ptr<KOZRegistReviewViewController> openEdit(std::string_view reservation) {
        // Only the reservation is set. The step, the reservation id, the stars and the text are
        // all left for the form to take from it when it loads.
        auto edit = std::make_shared<KOZRegistReviewViewController>();
        edit->viewModel->reservation = makeModel<KOZReservation>(*JSON::parse(reservation));
        opener->present(std::make_shared<KOZNavigationController>(edit), false);
        RunLoop::main().drain();
        edit->loadViewIfNeeded();
        RunLoop::main().drain();
        return edit;
    }
    // Gives one number per section in section order, eight in all, so one comparison covers both
    // the filled and the empty sections.
    static std::vector<int> rowsPerSection(const KOZRegistReviewViewController& form) {
        std::vector<int> rows;
        for (const auto& section : form.viewModel->tableViewDataSource->sections())
            rows.push_back(static_cast<int>(section->items.size()));
        return rows;
    }
    // Drains the loop first so that a toast just asked for is current. The result is empty when no
    // toast shows.
    static std::optional<std::string> toastText() {
        RunLoop::main().drain();
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }
    // Gives the screen of every event with this name in the order logged, or an empty text when
    // the event carries no screen. Comparing with a one-element list therefore checks the screen
    // and that the event was logged only once.
    static std::vector<std::string> events(const std::string& name) {
        std::vector<std::string> screens;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (event.name != name) continue;
            auto screen = event.parameters.find("firebase_screen");
            screens.push_back(screen == event.parameters.end() || !screen->second.text() ? "" : *screen->second.text());
        }
        return screens;
    }
    // Looks only at the topmost screen. An alert covered by another screen gives no message, just
    // like no alert at all.
    std::optional<std::string> alertMessage() const {
        auto alert = std::dynamic_pointer_cast<UIAlertController>(topPresented());
        return alert ? alert->message() : std::nullopt;
    }
    // Follows the chain of presented screens up from the opener, and gives the opener itself when
    // nothing is presented.
    std::shared_ptr<UIViewController> topPresented() const {
        std::shared_ptr<UIViewController> top = opener;
        while (top->presentedViewController()) top = top->presentedViewController();
        return top;
    }

    ScopedTempHome home;
    // The root of the window, from which the presented forms hang. A test may replace it to let
    // everything presented on it go.
    std::shared_ptr<UIViewController> opener = std::make_shared<UIViewController>();
};

TEST_F(RegistReviewTest, FirstStepAsksForTheFormDataAndSortsTheKeywordRows) {
    auto form = openStep1();
    const auto requests = apiServer().requests();
    // Loading the view must ask once and only once; the rows below are all built from this single
    // answer.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method + " " + requests[0].path, "GET /v2/traveler/reservations/9101/review/new");
    // A "GUIDE" group is about the guide; one without a type about the offer.
    EXPECT_EQ(rowsPerSection(*form), (std::vector<int>{1, 1, 1, 2, 0, 0, 0, 1}));
    EXPECT_EQ(form->state(), RequestState::loaded);
    EXPECT_TRUE(form->isSendStatRegistReview1);
    // Building the rows again replaces them.
    form->viewModel->updateNewValue();
    EXPECT_EQ(rowsPerSection(*form), (std::vector<int>{1, 1, 1, 2, 0, 0, 0, 1}));
}

TEST_F(RegistReviewTest, AReviewedReservationClosesTheFormAfterTellingSo) {
    replyFormData(R"({"reservation_id": 9101, "reviewed_traverler": true})");
    // Built by hand rather than with openStep1, which would set the usual form data over the
    // answer given here.
    auto form = std::make_shared<KOZRegistReviewViewController>();
    form->viewModel->reservationID = 9101;
    opener->present(std::make_shared<KOZNavigationController>(form), false);
    RunLoop::main().drain();
    form->loadViewIfNeeded();
    ASSERT_TRUE(waitForRequests(1));
    settle();
    RunLoop::main().advance(1);
    // The parentheses matter: this is eight zeros, while braces would make a list of the two
    // numbers 8 and 0.
    EXPECT_EQ(rowsPerSection(*form), (std::vector<int>(8, 0)));
    EXPECT_EQ(alertMessage(), std::optional<std::string>("아이코, 후기를 이미 작성하셨어요!"));
}

// Failed form data heal: asked once when the network answers, at once while
// the form shows, else when it is shown again; then never again.
struct FormDataHealCase {
    const char* name;
    // True leaves the form on top when the network comes back; false covers it with another screen
    // on the same navigation stack.
    bool onScreen;
};

const FormDataHealCase kFormDataHealCases[] = {{"OnScreen", true}, {"UnderAnotherScreen", false}};

class RegistReviewHeal : public RegistReviewTest, public WithCase<FormDataHealCase> {};

// The request counts tell the story: 1 is the refused one, 2 adds the single repeat. Both cases
// must end at 2 with the same rows, and differ only in when the second request goes out.
CASE_TEST(RegistReviewHeal, FailedFormDataAreAskedOnceWhenTheNetworkAnswersAndFillTheForm) {
    auto form = openStep1(true);
    ASSERT_EQ(apiServer().requests().size(), 1u);
    ASSERT_EQ(rowsPerSection(*form), (std::vector<int>(8, 0)));
    auto navigation = form->navigationController();
    ASSERT_TRUE(navigation);
    // Covers the form without taking it off the stack, so it lives on and can be shown again by
    // popping.
    if (!GetParam().onScreen) navigation->pushViewController(std::make_shared<UIViewController>(), false);

    // The good answer has to be in place before the notice is posted, since a form on screen asks
    // right away.
    replyFormData();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(apiServer().requests().size(), GetParam().onScreen ? 2u : 1u) << "asked at once only where it shows";
    if (!GetParam().onScreen) {
        (void)navigation->popViewController(false);
        settle();
        EXPECT_EQ(apiServer().requests().size(), 2u) << "shown again, it asks what the heal passed by";
    }
    EXPECT_EQ(rowsPerSection(*form), (std::vector<int>{1, 1, 1, 2, 0, 0, 0, 1}));

    // Both triggers are tried once more, the notice and being shown again, because either could
    // start a needless third request.
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    (void)navigation->popViewController(false);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 2u) << "answered form data are not asked again";
}

INSTANTIATE_CASES(Shown, RegistReviewHeal, kFormDataHealCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistReviewTest, NextWithoutARatingToastsAndStaysThenPushesACopyOnceRated) {
    auto form = openStep1();
    // No rating has been set, so this tap is logged as a click on next but pushes nothing.
    form->rightButtonAction();
    EXPECT_EQ(toastText(), std::optional<std::string>("별점을 선택해주세요."));
    EXPECT_EQ(events("click_next"), std::vector<std::string>{"register_review1"});
    EXPECT_EQ(form->navigationController()->viewControllers().size(), 1u);

    // Clears the first toast and goes on with the same form, so the step pushed now comes from a
    // form that had refused before.
    ToastCenter::default_().cancelAll();
    auto second = openStep2(form);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->viewModel->registReviewStep, Step::step2);
    EXPECT_EQ(second->viewModel->rating, std::optional<KOZRating>(KOZRating::rating5));
    EXPECT_EQ(second->viewModel->guideTags, std::optional<std::vector<std::string>>({"친절해요"}));
    // Step 2 has the rows of the sections for text and photo, where step 1 had those for rating
    // and keywords. The first and last sections are filled in both.
    EXPECT_EQ(rowsPerSection(*second), (std::vector<int>{1, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_TRUE(second->isSendStatRegistReview2);
    // The first step keeps its own model: what step 2 types stays there.
    second->viewModel->updateReview("둘째 단계");
    auto first = std::dynamic_pointer_cast<KOZRegistReviewViewController>(
        second->navigationController()->viewControllers().front());
    // If both steps shared one model, the text and the step would show up here as well, and going
    // back would find the first step turned into the second.
    EXPECT_EQ(first->viewModel->reviewString, "");
    EXPECT_EQ(first->viewModel->registReviewStep, Step::step1);
}

// What the copy carries is the reservation and the answers of step 1. Text, photo, comment,
// handler and row list start empty, so the new step builds its own and nothing is shared with the
// old one.
TEST_F(RegistReviewTest, CopyKeepsTheAnswersOfStepOneOnly) {
    KOZRegistReviewViewModel model;
    model.reservationID = 5;
    model.rating = KOZRating::rating2;
    model.offerTags = std::vector<std::string>{"b"};
    model.reviewString = "text";
    model.insertedPhotoData = Data{1, 2};
    model.commentToGuide = "secret";
    // An empty handler is enough, since the test only asks whether the copy has one.
    model.reviewedHandler = [] {};
    auto copy = model.copy();
    EXPECT_EQ(copy->reservationID, 5);
    EXPECT_EQ(copy->rating, std::optional<KOZRating>(KOZRating::rating2));
    EXPECT_EQ(copy->offerTags, model.offerTags);
    EXPECT_EQ(copy->reviewString, "");
    EXPECT_FALSE(copy->insertedPhotoData);
    EXPECT_FALSE(copy->commentToGuide);
    EXPECT_FALSE(copy->reviewedHandler);
    EXPECT_FALSE(copy->tableViewDataSource);
}

TEST_F(RegistReviewTest, LeavingStepOneOrTheEditAsksFirst) {
    auto form = openStep1();
    form->leftButtonAction();
    RunLoop::main().advance(1);
    EXPECT_EQ(alertMessage(), std::optional<std::string>("후기를 작성 하면 쿠폰이 지급됩니다. 작성을 그만하시겠습니까?"));
    // The second button of the alert is the one that leaves; the check below sees the whole
    // presentation gone from the opener.
    std::dynamic_pointer_cast<UIAlertController>(topPresented())->tapAction(1);
    RunLoop::main().advance(1);
    EXPECT_EQ(opener->presentedViewController(), nullptr);

    auto edit = std::make_shared<KOZRegistReviewViewController>();
    // Setting the step alone is enough for the edit's wording of the question. No reservation is
    // needed, because the form is not sent.
    edit->viewModel->registReviewStep = Step::edit;
    opener->present(std::make_shared<KOZNavigationController>(edit), false);
    RunLoop::main().drain();
    edit->loadViewIfNeeded();
    // The edit is left through the cancel button at the bottom here, while step 1 above is left
    // through the left bar button; both must ask first.
    edit->bottomCancelAction();
    RunLoop::main().advance(1);
    EXPECT_EQ(alertMessage(), std::optional<std::string>("후기 수정을 그만하시겠습니까?"));
}

TEST_F(RegistReviewTest, AnEmptyTextIsNotSentAndABlankIs) {
    auto second = openStep2();
    ASSERT_TRUE(second);
    // Forgets the request for the form data, so that the list of requests can be expected to be
    // empty.
    apiServer().reset();
    second->rightButtonAction();
    EXPECT_EQ(toastText(), std::optional<std::string>("상품평을 작성해주세요."));
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    // The click is logged even though the text is refused, so the event counts taps and not
    // submissions.
    EXPECT_EQ(events("click_complete"), std::vector<std::string>{"register_review2"});
    // Only a text of length zero is refused. A single space passes, which means the text is not
    // trimmed before the check.
    second->viewModel->reviewString = " ";
    EXPECT_TRUE(second->viewModel->validationForRegistReview());
}

// Once every screen has let the second step go, nothing keeps its view model
// or its rows: the text rows' handlers reach their list only weakly.
TEST_F(RegistReviewTest, ALeftFormKeepsNeitherItsViewModelNorItsRows) {
    // Weak references watch both objects without keeping them alive themselves, so whether they
    // expire depends only on what the form and its screens hold.
    std::weak_ptr<KOZRegistReviewViewModel> model;
    std::weak_ptr<TableViewDataSource> rows;
    {
        // This strong reference ends with the block. Held any longer, it would keep the form alive
        // and the test would fail for its own reason.
        auto second = openStep2();
        ASSERT_TRUE(second);
        model = second->viewModel;
        rows = second->viewModel->tableViewDataSource;
        // Makes sure there were rows to begin with; a list that never existed would also count as
        // expired at the end.
        ASSERT_FALSE(rows.expired());
    }
    // The old opener held the presented forms. Replacing it both here and in the window drops the
    // last owners, and the long advance lets pending animations let go too.
    opener = std::make_shared<UIViewController>();
    window.show(opener);
    RunLoop::main().advance(10);
    EXPECT_TRUE(model.expired());
    EXPECT_TRUE(rows.expired());
}

// What one submission sends, and that the form closes with the toast and
// the notification.
TEST_F(RegistReviewTest, SendsAFormWithoutAPhotoAndClosesOnSuccessWhateverIdTheAnswerNames) {
    auto second = openStep2();
    ASSERT_TRUE(second);
    second->viewModel->offerTags = std::vector<std::string>{"알차요"};
    second->viewModel->reviewString = "좋았어요";
    second->viewModel->commentToGuide = "고마워요";
    replyWritten(4242, 5);
    std::vector<std::string> notified;
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::reservationsFinishedWriteReview, [&](const Notification& n) {
            // Reads the review out of the notice. It must be there under this key, since at()
            // throws when it is missing.
            auto review = n.userInfo.at("review").objectAs<KOZReviewProtocol>();
            notified.push_back(review ? std::to_string(review->reservationID()) : "none");
        });
    apiServer().reset();
    replyWritten(4242, 5);
    second->rightButtonAction();
    second->rightButtonAction();  // while sending: dropped
    ASSERT_TRUE(waitForRequests(1));
    settle();
    // The observer writes into a local list by reference, so it is removed before that list goes
    // out of scope.
    NotificationCenter::defaultCenter().removeObserver(token);

    const auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/v2/traveler/reservations/9101/review");
    // Without a photo the body is a plain form. Only a photo turns it into parts.
    EXPECT_TRUE(requests[0].parts.empty());
    // The fields are compared as an ordered list because one name occurs twice: both kinds of
    // keywords share review_keywords[], the guide's first and the offer's after. The score goes
    // out as the whole number 5.
    EXPECT_EQ(requests[0].formItems, (std::vector<std::pair<std::string, std::string>>{
                                         {"comment_to_guide", "고마워요"},
                                         {"message", "좋았어요"},
                                         {"photo_destroy", "false"},
                                         {"review_keywords[]", "친절해요"},
                                         {"review_keywords[]", "알차요"},
                                         {"score", "5"}}));
    EXPECT_EQ(toastText(), std::optional<std::string>("후기 등록이 완료되었습니다. 쿠폰을 확인하세요!"));
    // The id 4242 can only come from the answer, as the form posted to 9101. A differing id
    // neither stops the success nor is replaced by the form's own.
    EXPECT_EQ(notified, std::vector<std::string>{"4242"});
    // Closing is animated, so the opener is free again only after time has moved.
    RunLoop::main().advance(1);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    // Five stars, first of the day: the store review is asked for after closing.
    EXPECT_EQ(SKStoreReviewController::requestsForTesting(), 1);
}

TEST_F(RegistReviewTest, APickedPhotoIsSentAsA600PixelPngPart) {
    auto second = openStep2();
    ASSERT_TRUE(second);
    second->openImagePicker();
    RunLoop::main().advance(1);
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(second->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType, UIImagePickerControllerSourceType::photoLibrary);
    EXPECT_FALSE(picker->allowsEditing);
    EXPECT_EQ(events("click_regiterphoto"), std::vector<std::string>{"register_review2"});
    // The picture is 300 by 600 pixels at scale 2. Its width is brought to 600 and the height
    // follows, 600 × 600 / 300 = 1200, so a small picture is enlarged as well.
    picker->simulateFinishPicking(std::make_shared<UIImage>(std::make_shared<CGImage>(300, 600), 2.0));
    RunLoop::main().advance(1);
    EXPECT_EQ(second->presentedViewController(), nullptr);
    // The picked picture is stored as encoded data at once, long before sending, so the test can
    // decode it here and compare the bytes later.
    ASSERT_TRUE(second->viewModel->insertedPhotoData);
    auto stored = UIImage::decodeBitmap(*second->viewModel->insertedPhotoData);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), (CGSize{600, 1200}));

    second->viewModel->reviewString = "사진과 함께";
    apiServer().reset();
    const auto request = send(*second);
    ASSERT_TRUE(request);
    ASSERT_FALSE(request->parts.empty());
    EXPECT_EQ(request->parts[0].name, "photo");
    // The part holds the very bytes stored when the picture was picked; sending does not encode it
    // anew.
    EXPECT_EQ(Data(request->parts[0].content.begin(), request->parts[0].content.end()),
              *second->viewModel->insertedPhotoData);
}

TEST_F(RegistReviewTest, APickedFileThatIsNoImageChangesNothing) {
    auto second = openStep2();
    ASSERT_TRUE(second);
    // Three picks that must all be turned down, the first being no picture at all. Scaled as in
    // the test above, the last one, 1 by 70,000 pixels, would come out 600 by 42,000,000.
    for (auto image : {std::shared_ptr<UIImage>(), UIImage::decode(pngBytes(40, 30), 1, 10'000),
                       std::make_shared<UIImage>(std::make_shared<CGImage>(1, 70'000), 1.0)}) {
        // The same form opens the picker each time round, so a pick that was turned down must not
        // block the next one.
        second->openImagePicker();
        RunLoop::main().advance(1);
        auto picker = std::dynamic_pointer_cast<UIImagePickerController>(second->presentedViewController());
        ASSERT_TRUE(picker);
        picker->simulateFinishPicking(image);
        RunLoop::main().advance(1);
        // The picker closes all the same; only the stored photo is left as it was, which here
        // means none.
        EXPECT_EQ(second->presentedViewController(), nullptr);
        EXPECT_FALSE(second->viewModel->insertedPhotoData);
    }
}

TEST_F(RegistReviewTest, EditingFillsTheWholeStarsTheTextAndTheStoredPhotoDecodedAgain) {
    const Data stored = UIImage(std::make_shared<CGImage>(8, 4), 1.0).pngData().value_or(Data{});
    std::vector<std::string> fetched;
    ImageLoader::shared().setFetch([&](const URL& url, std::size_t, ImageLoader::FetchCompletion done) {
        fetched.push_back(url.absoluteString());
        // The picture arrives before the fetch has even returned, so the form must cope with an
        // answer that comes at once.
        done(stored);
        return ImageLoader::Cancel{};
    });
    auto edit = openEdit(R"({"id": 9101, "begin_at": "2026-11-02",
        "offer": {"id": 101, "title": "야경 투어", "guide": {"id": 31, "name": "사토"}},
        "review": {"id": 7701, "score": 4.7, "message": "좋았어요",
                   "photo": {"urls": {"medium": "https://img.example/r_m.jpg"}}}})");

    EXPECT_TRUE(apiServer().requests().empty()) << "an edit needs no form data";
    EXPECT_EQ(edit->viewModel->registReviewStep, Step::edit);
    EXPECT_EQ(edit->viewModel->reservationID, 9101);
    // A score of 4.7 gives four stars: the fraction is dropped, not rounded.
    EXPECT_EQ(edit->viewModel->rating, std::optional<KOZRating>(KOZRating::rating4));
    EXPECT_EQ(edit->viewModel->reviewString, "좋았어요");
    // Compared with step 2, the edit also shows the second section and leaves the seventh empty.
    // It shows no keyword rows, as the third and fourth sections stay empty.
    EXPECT_EQ(rowsPerSection(*edit), (std::vector<int>{1, 1, 0, 0, 1, 1, 0, 1}));
    // Exactly one picture is fetched, from the medium address of the review's photo.
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img.example/r_m.jpg"});
    ASSERT_TRUE(edit->viewModel->insertedPhotoData);
    auto photo = UIImage::decodeBitmap(*edit->viewModel->insertedPhotoData);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size(), (CGSize{8, 4}));
    // The flags for the two steps of a new review stay down, so an edit does not count as either.
    EXPECT_FALSE(edit->isSendStatRegistReview1 || edit->isSendStatRegistReview2);
}

TEST_F(RegistReviewTest, WithoutTheSystemsStoreReviewTheFallbackAlertOpensTheStorePage) {
    // With the system's own review request marked as unavailable, the form has to fall back to its
    // alert.
    SKStoreReviewController::setAvailableForTesting(false);
    // Clears the date of the last request, so that the rule of once a day cannot suppress the
    // alert.
    KOZUserDefault::removeValue(KOZKeys::lastestWritedReviewDate);
    auto second = openStep2();
    ASSERT_TRUE(second);
    second->viewModel->reviewString = "좋았어요";
    apiServer().reset();
    replyWritten(9101, 4.5);
    second->rightButtonAction();
    ASSERT_TRUE(waitForRequests(1));
    settle();
    // One more second than elsewhere, because the form must first be closed before the alert can
    // come up on the opener.
    RunLoop::main().advance(2);
    EXPECT_EQ(SKStoreReviewController::requestsForTesting(), 0);
    EXPECT_EQ(alertMessage(),
              std::optional<std::string>("여행자님 코주나으로 즐거운 여행하셨나요?\n다른 사용자들을 위해 앱스토어 리뷰를 남겨주세요."));
    auto alert = std::dynamic_pointer_cast<UIAlertController>(topPresented());
    ASSERT_TRUE(alert);
    // The second button is the one that opens the store; the opened address is checked by its
    // scheme only.
    EXPECT_TRUE(alert->tapAction(1));
    RunLoop::main().advance(1);
    ASSERT_EQ(UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_TRUE(UIApplication::shared().openedURLs()[0].absoluteString().starts_with("itms-apps://"));
}

TEST_F(RegistReviewTest, AFormWithoutAReservationAsksNothingAndSendsNothing) {
    // Both -1 and 0 stand for no reservation. Neither may end up in a request path.
    for (std::int64_t id : {std::int64_t{-1}, std::int64_t{0}}) {
        auto form = std::make_shared<KOZRegistReviewViewController>();
        form->viewModel->reservationID = id;
        opener->present(std::make_shared<KOZNavigationController>(form), false);
        RunLoop::main().drain();
        form->loadViewIfNeeded();
        settle();
        EXPECT_EQ(rowsPerSection(*form), (std::vector<int>(8, 0))) << id;
        // A rating is given on purpose, so that staying on step 1 can only come from the form data
        // that were never loaded.
        form->viewModel->rating = KOZRating::rating3;
        form->rightButtonAction();
        RunLoop::main().advance(1);
        EXPECT_EQ(form->navigationController()->viewControllers().size(), 1u) << "no step 2 without form data";
        // Clears the opener for the next id, which presents its own form on it.
        opener->dismiss(false);
        RunLoop::main().advance(1);
    }
    // Checked once after the loop, which covers loading and tapping for both ids.
    EXPECT_TRUE(apiServer().requests().empty());
}

struct PhotoFlagCase {
    const char* name;
    // Whether a photo was held by the form, and whether the traveller then took it away.
    bool hadPhoto, removed;
    const char* photoDestroy;
};

class RegistReviewEditPhoto : public RegistReviewTest, public WithCase<PhotoFlagCase> {};

// A form without a photo can mean two things: the traveller removed it, or it never loaded. Only
// the first may delete the stored photo, so having no photo data must not be enough to send the
// flag as true.
CASE_TEST(RegistReviewEditPhoto, DeletesTheStoredPhotoOnlyWhenTheTravellerRemovedIt) {
    const auto& c = GetParam();
    auto edit = std::make_shared<KOZRegistReviewViewController>();
    edit->viewModel->registReviewStep = Step::edit;
    edit->viewModel->reservationID = 9101;
    // The edit gets its step and id directly and has no form data, which is enough for it to be
    // sent.
    edit->viewModel->reviewNew = nullptr;
    opener->present(std::make_shared<KOZNavigationController>(edit), false);
    RunLoop::main().drain();
    edit->loadViewIfNeeded();
    edit->viewModel->reviewString = "고쳐 씀";
    // One byte is no picture, but it only has to count as a photo being held until it is removed.
    if (c.hadPhoto) edit->viewModel->insertedPhotoData = Data{1};
    if (c.removed) edit->viewModel->removePhoto();
    replyWritten();
    edit->rightButtonAction();
    ASSERT_TRUE(waitForRequests(1));
    settle();
    const auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    // Neither case has a photo left to send, so the flag is found among the plain form fields.
    EXPECT_EQ(requests[0].form.at("photo_destroy"), c.photoDestroy);
    // Keywords belong to the first writing; an edit does not send the field at all, not even
    // empty.
    EXPECT_EQ(requests[0].form.count("review_keywords[]"), 0u);
    EXPECT_EQ(toastText(), std::optional<std::string>("후기 수정이 완료되었습니다."));
}

const PhotoFlagCase kPhotoFlags[] = {
    {"RemovedByTheTraveller", true, true, "true"},
    {"NeverLoaded", false, false, "false"},
};

INSTANTIATE_CASES(Edits, RegistReviewEditPhoto, kPhotoFlags,
                  [](const auto& info) { return std::string(info.param.name); });

struct LateStoredPhotoCase {
    const char* name;
    // Whether the traveller also removes the picture just picked, before the stored one arrives.
    bool removeThePick;
    const char* photoDestroy;
};

class RegistReviewLateStoredPhoto : public RegistReviewTest,
                                    public WithCase<LateStoredPhotoCase> {};

// The stored photo is still loading while the traveller picks a new one and perhaps removes it.
// When it arrives after that, it must neither replace the pick nor come back after the removal.
CASE_TEST(RegistReviewLateStoredPhoto, WhatTheTravellerDidMeanwhileWinsOverTheStoredPhoto) {
    const auto& c = GetParam();
    ImageLoader::FetchCompletion arrive;
    ImageLoader::shared().setFetch([&](const URL&, std::size_t, ImageLoader::FetchCompletion done) {
        // Keeps the completion instead of calling it, so the test decides when the stored photo
        // arrives.
        arrive = std::move(done);
        return ImageLoader::Cancel{};
    });
    auto edit = openEdit(R"({"id": 9101, "offer": {"id": 101, "title": "야경 투어"},
        "review": {"id": 7701, "score": 4, "message": "좋았어요",
                   "photo": {"urls": {"medium": "https://img.example/r_m.jpg"}}}})");
    // Proves that the form did ask for the stored photo; without that, there would be no late
    // arrival to test.
    ASSERT_TRUE(arrive);

    edit->openImagePicker();
    RunLoop::main().advance(1);
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(edit->presentedViewController());
    ASSERT_TRUE(picker);
    picker->simulateFinishPicking(std::make_shared<UIImage>(std::make_shared<CGImage>(300, 600), 1.0));
    RunLoop::main().advance(1);
    ASSERT_TRUE(edit->viewModel->insertedPhotoData);
    // A copy taken before anything arrives, so the comparison below is against the pick itself.
    // Empty means that no photo may be held.
    const std::optional<Data> chosen = c.removeThePick ? std::nullopt : edit->viewModel->insertedPhotoData;
    if (c.removeThePick) edit->viewModel->removePhoto();

    // Now the stored photo comes in, a valid 8 by 4 picture, so it is not turned down for being
    // unreadable.
    arrive(UIImage(std::make_shared<CGImage>(8, 4), 1.0).pngData().value_or(Data{}));
    RunLoop::main().drain();
    EXPECT_EQ(edit->viewModel->insertedPhotoData, chosen);

    // No reset is needed before this, because opening an edit asks the API for nothing and the
    // submission is the first request.
    const auto request = send(*edit);
    ASSERT_TRUE(request);
    // A photo makes the body multipart: the flag is then one of its parts.
    std::string destroy = request->form.contains("photo_destroy") ? request->form.at("photo_destroy") : "";
    std::vector<std::string> photos;
    for (const auto& part : request->parts) {
        if (part.name == "photo_destroy") destroy = part.content;
        if (part.name == "photo") photos.push_back(part.content);
    }
    // A pick replaces the stored photo, so nothing is to be destroyed. Removing the pick says that
    // no photo is wanted, so the stored one goes too.
    EXPECT_EQ(destroy, c.photoDestroy);
    if (chosen) {
        // Exactly one photo is sent, and it is byte for byte the one picked.
        EXPECT_EQ(photos, std::vector<std::string>{std::string(chosen->begin(), chosen->end())});
    } else {
        EXPECT_TRUE(photos.empty());
    }
}

const LateStoredPhotoCase kLateStoredPhotos[] = {
    {"APickedPhotoStays", false, "false"},
    {"ARemovedPhotoStaysRemoved", true, "true"},
};

INSTANTIATE_CASES(Edits, RegistReviewLateStoredPhoto, kLateStoredPhotos,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistReviewTest, AFailedSubmissionKeepsTheAnswersAndTheForm) {
    auto second = openStep2();
    ASSERT_TRUE(second);
    second->viewModel->reviewString = "다시 보낼 글";
    apiServer().reset();
    apiServer().setReply("POST /v2/traveler/reservations/9101/review", ApiTestServer::envelope(500, "오류", "{}"));
    second->rightButtonAction();
    // The flag is up as soon as the tap returns, before any answer; this is what drops a second
    // tap meanwhile.
    EXPECT_TRUE(second->viewModel->isSending());
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_FALSE(second->viewModel->isSending());
    // A failed submission does not put the whole form into a failed state, as its loaded data are
    // still good and it can be sent again.
    EXPECT_EQ(second->state(), RequestState::loaded);
    EXPECT_EQ(second->viewModel->reviewString, "다시 보낼 글");
    EXPECT_NE(opener->presentedViewController(), nullptr);
}

// A long review the server refuses unread (its own answer for a body too
// large, no envelope) says it failed, keeps the whole text, and is sent
// again whole by the next tap.
TEST_F(RegistReviewTest, AReviewRefusedUnreadSaysItFailedAndIsSentAgainWhole) {
    auto second = openStep2();
    ASSERT_TRUE(second);
    std::string text;
    // Of the 2000 characters, 20 are line breaks, one in each hundred, and 1980 are syllables of
    // three bytes. That makes 5960 bytes of UTF-8 before the form encoding.
    for (int i = 0; i < 2000; ++i) text += i % 100 == 50 ? "\n" : "긴";
    second->viewModel->reviewString = text;
    // The second round is the traveller's next tap on the same form. It can only pass if the first
    // failure left the form ready to send and the text untouched.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        apiServer().reset();
        apiServer().setReply("POST /v2/traveler/reservations/9101/review", ApiTestServer::Reply{413, ""});
        // Takes away the toast of the first attempt, so that each round must show its own.
        ToastCenter::default_().cancelAll();
        second->rightButtonAction();
        ASSERT_TRUE(waitForRequests(1));
        settle();
        // Compared whole, not printed: two thousand syllables would bury the report.
        EXPECT_TRUE(apiServer().requests().front().form.at("message") == text) << "attempt " << attempt;
        EXPECT_EQ(toastText(), std::optional<std::string>("후기 등록을 실패했습니다."));
        EXPECT_TRUE(second->viewModel->reviewString == text);
        EXPECT_EQ(second->state(), RequestState::loaded);
        EXPECT_NE(opener->presentedViewController(), nullptr);
    }
}

// The answers of a review were lost: the form says it is not known yet and
// stays on its second step; 등록 again sends nothing; once the network
// answers the outbox asks it again under its key and the form tells the
// outcome once: posted, it goes on as after a direct post (told, announced,
// the trips and the reservation read again on it, closed); refused, the
// server's words, the form kept.
struct LostReviewCase {
    const char* name;
    int status;
    const char* toast;
    // How many times the finished review is announced: once when it is posted, not at all when it
    // is refused.
    int announced;
    bool closes;
};

class RegistReviewLost : public RegistReviewTest, public WithCase<LostReviewCase> {};

CASE_TEST(RegistReviewLost, AReviewLostIsToldOnceTheOutboxSettlesIt) {
    const auto& param = GetParam();
    auto second = openStep2();
    ASSERT_TRUE(second);
    second->viewModel->reviewString = "좋았어요";
    apiServer().reset();
    ShortClientTimeout quick;
    // The number of held answers covers the first send and each of the caller's retries, so no
    // answer gets through until the test releases them.
    HeldWrite server("POST /v2/traveler/reservations/9101/review",
                     ApiTestServer::envelope(param.status, param.status == 200 ? "" : "이미 등록된 후기입니다.",
                                             writtenReview(9101, 5)),
                     1 + kCallerRetries);
    int announced = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::reservationsFinishedWriteReview,
                                                                [&](const Notification&) { ++announced; });
    second->rightButtonAction();
    // Waits on a condition instead of a fixed time, because the form gives up only after its own
    // tries have run out.
    ASSERT_TRUE(runMainUntil([&] { return !second->viewModel->isSending(); }));
    EXPECT_EQ(toastText(), std::optional<std::string>("요청 결과를 확인하고 있습니다."));
    // How many sends the server has seen by now. Later checks compare against this number rather
    // than a fixed count.
    const auto tries = server.keys().size();
    // The same words are expected again, so the first toast has to go for the second tap to prove
    // anything.
    ToastCenter::default_().cancelAll();
    second->rightButtonAction();
    settle();
    EXPECT_EQ(toastText(), std::optional<std::string>("요청 결과를 확인하고 있습니다.")) << "posted again while not known";
    EXPECT_EQ(server.keys().size(), tries) << "nothing more is sent";
    EXPECT_EQ(announced, 0);
    EXPECT_NE(opener->presentedViewController(), nullptr);

    ToastCenter::default_().cancelAll();
    // Released before the notice is posted, so that the send started by the notice finds a server
    // that answers.
    server.release();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    // Both conditions are needed: a send beyond the earlier tries has arrived, and the form has
    // taken in its outcome.
    ASSERT_TRUE(runMainUntil([&] { return server.keys().size() > tries && !second->viewModel->isAwaitingOutcome(); }));
    settle();
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(announced, param.announced);
    EXPECT_EQ(toastText(), std::optional<std::string>(param.toast));
    RunLoop::main().advance(1);
    EXPECT_EQ(opener->presentedViewController() == nullptr, param.closes);
    // One write was carried through in either case, however many times the request arrived.
    EXPECT_EQ(server.done(), 1);
    ASSERT_FALSE(server.keys().empty());
    // The first key seen is the one marked as told, so the later send is settled under the same
    // key and the outcome is not told a second time elsewhere.
    EXPECT_TRUE(KOZWriteSettlement::wasTold(server.keys().front())) << "the form told it";
}

INSTANTIATE_CASES(Outcomes, RegistReviewLost,
                  {LostReviewCase{"Posted", 200, "후기 등록이 완료되었습니다. 쿠폰을 확인하세요!", 1, true},
                   LostReviewCase{"RefusedInTheServersWords", 422, "이미 등록된 후기입니다.", 0, false}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistReviewTest, StoreReviewIsAskedForAtMostOncePerDayForFourStarsOrMore) {
    // A date left behind from earlier would make the first good score below be refused.
    KOZUserDefault::removeValue(KOZKeys::lastestWritedReviewDate);
    EXPECT_FALSE(KOZRegistReviewViewModel::enableRecommendWriteReview(3.9));
    // A score that is too low leaves no date, so it does not use up the request for that day.
    EXPECT_FALSE(KOZUserDefault::value<Date>(KOZKeys::lastestWritedReviewDate));
    // The question has an effect: answering yes also stores the date. Calling it just to look
    // would use up the day's request.
    EXPECT_TRUE(KOZRegistReviewViewModel::enableRecommendWriteReview(4.0));
    RunLoop::main().advance(60);
    // Refused one minute later even for a full score, so the date weighs more than the score.
    EXPECT_FALSE(KOZRegistReviewViewModel::enableRecommendWriteReview(5.0));
    // With the minute from before, more than a full day has now passed since the last yes.
    RunLoop::main().advance(24 * 3600);
    EXPECT_TRUE(KOZRegistReviewViewModel::enableRecommendWriteReview(4.5));
}

// The table ends on the keyboard's top as it shows, takes another height and
// hides, by the platform's one rule.
TEST_F(RegistReviewTest, TheKeyboardMovesTheTablesBottom) {
    auto form = openStep1();
    // The form holds the constraint only weakly, so it is locked once and kept for the whole test.
    auto bottom = form->tableViewBottomSpaceConstraint.lock();
    ASSERT_TRUE(bottom);
    UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(260));
    // The change runs with the keyboard's animation, so the constant is read only after time has
    // moved.
    RunLoop::main().advance(1);
    EXPECT_EQ(bottom->constant(), 260);
    UIApplication::shared().simulateKeyboardFrameChange(Keyboard::frameOfHeight(300));
    RunLoop::main().advance(1);
    EXPECT_EQ(bottom->constant(), 300);
    UIApplication::shared().simulateKeyboardHide();
    RunLoop::main().advance(1);
    EXPECT_EQ(bottom->constant(), 0);
}

// A key costs what it types, however long the text it lands on: what the
// form's typing allocates (the view's edit, the form's copies of the text,
// the table's new layout) for 200 keys at the end of 40,000 syllables is
// about what it allocates at the end of 4,000, where a copy of the whole
// text at every key would make it several times as much. The form's copies
// still hold what the view holds, after keys at the end, in the middle, a
// delete, and a text set while the form was not told.
TEST_F(RegistReviewTest, AKeyTypedOntoALongTextCostsWhatItDoesOnAShortOne) {
    auto second = openStep2();
    ASSERT_TRUE(second);
    auto table = second->tableView.lock();
    // The row comes first and the section second. The text being written sits in the first row of
    // this section.
    const IndexPath tips(0, static_cast<int>(KOZRegistReviewViewModel::Section::tips));
    auto cell = std::dynamic_pointer_cast<KOZRegistReviewWriteTextCell>(table->cellForRow(tips));
    auto input = cell ? std::static_pointer_cast<UITextView>(cell->textView.lock()) : nullptr;
    ASSERT_TRUE(input);
    // The view has to be taking input before keys can be typed into it.
    ASSERT_TRUE(input->becomeFirstResponder());
    // Reads the text from the row's model rather than from the view, since that is a second copy
    // that must keep up. A missing text or row gives words that cannot match what was typed.
    auto row = [&] {
        auto model = std::dynamic_pointer_cast<KOZRegistReviewWriteTextModel>(
            second->viewModel->tableViewDataSource->section(tips.section)->items.front());
        return model ? model->text.value_or("?") : std::string("no row");
    };
    auto typedOnto = [&](std::size_t syllables) {
        return koz_test::bytesOfKeysOnto(
            syllables, [&](const std::string& text) { input->setText(text); },
            [&] {
                input->simulateTyping("다");
                // Drained after every key, so that the layout each key causes is counted with it
                // and not put off until after the measurement.
                RunLoop::main().drain();
            });
    };
    const std::size_t onShort = typedOnto(4000);
    const std::size_t onLong = typedOnto(40000);
    // Half as much again is allowed. A copy of the text at every key would take 200 × 12,000 = 2.4
    // million bytes on the short text and 200 × 120,000 = 24 million on the long one, far beyond
    // that margin.
    EXPECT_LT(onLong, onShort * 3 / 2) << "200 keys took " << onShort << " bytes onto 4,000 syllables, " << onLong
                                       << " onto 40,000";
    EXPECT_TRUE(second->viewModel->reviewString == input->text());
    EXPECT_TRUE(row() == input->text());

    // Setting the text by code replaces it all at once. The next key must bring the form's copies
    // up to the whole new text, not just add itself to the old one.
    input->setText("여행이 좋았어요");
    // Positions count UTF-16 units. Three syllables and a space come before position 4, so the
    // word goes in right before the fourth syllable.
    input->setSelectedRange({4, 0});
    input->simulateTyping("정말 ");
    input->setSelectedRange({0, 0});
    // The flag is one visible character made of four UTF-16 units, which throws off any copy that
    // counts characters or bytes instead.
    input->simulateTyping("🇰🇷");
    // The end lies at 15 units: 4 for the flag, 3 and a space, 2 and a space, then 4. Deleting
    // backward from there removes the last syllable.
    input->setSelectedRange({static_cast<std::int64_t>(text::utf16Count(input->text())), 0});
    input->deleteBackward();
    RunLoop::main().drain();
    EXPECT_EQ(input->text(), "🇰🇷여행이 정말 좋았어");
    EXPECT_EQ(second->viewModel->reviewString, input->text());
    EXPECT_EQ(row(), input->text());
}

}  // namespace

namespace {

// Fifty plain rows, and a delegate that counts what it hears.
class FiftyRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    int numberOfRowsInSection(UITableView&, int) override { return 50; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        return table.dequeueReusableCell("row", path);
    }
    void scrollViewDidScroll(UIScrollView&) override { ++scrolls; }
    int scrolls = 0;
};

class ScrollWithCompletionTest : public ::testing::Test {
protected:
    // Fifty rows of 44 make 2200 points in a table 400 high, so the offset can go up to 1800. Rows
    // 30 and 40, at 1320 and 1760, can both be brought to the top.
    std::shared_ptr<UITableView> makeTable() {
        auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 400});
        table->registerClass<UITableViewCell>("row");
        table->rowHeight = 44;
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->reloadData();
        return table;
    }
    ScopedManualClock clock;
    // The fixture owns the rows, because a table does not keep its data source and delegate alive.
    std::shared_ptr<FiftyRows> rows = std::make_shared<FiftyRows>();
};

TEST_F(ScrollWithCompletionTest, CompletesAfterTheAnimationAndPutsTheDelegateBack) {
    auto table = makeTable();
    int done = 0;
    ASSERT_TRUE(scrollToRowAtIndexPath(*table, IndexPath(30, 0), UITableViewScrollPosition::top, true, [&] { ++done; }));
    // While the scroll runs, something else stands in as the delegate to notice its end. Code that
    // reads the delegate meanwhile does not see its own.
    EXPECT_NE(table->delegate(), rows);
    // One scroll at a time: a second is dropped without its completion.
    EXPECT_FALSE(scrollToRowAtIndexPath(*table, IndexPath(40, 0), UITableViewScrollPosition::top, true, [&] { done += 10; }));
    RunLoop::main().advance(1);
    // The dropped scroll would have added 10, so exactly 1 shows that only the first one reported.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(table->delegate(), rows);
    EXPECT_EQ(table->contentOffset().y, 30 * 44);
    // Already there: at once.
    EXPECT_TRUE(scrollToRowAtIndexPath(*table, IndexPath(30, 0), UITableViewScrollPosition::top, true, [&] { ++done; }));
    // Reported without time moving, as there is no animation whose end could be waited for.
    EXPECT_EQ(done, 2);
    // Row 99 does not exist among 50, so the call says false instead of scrolling as far as it
    // can.
    EXPECT_FALSE(scrollToRowAtIndexPath(*table, IndexPath(99, 0), UITableViewScrollPosition::top, true, [&] { ++done; }));
}

TEST_F(ScrollWithCompletionTest, AScrollStoppedByCodeKeepsNoScreenAliveNorBlocksTheNextOne) {
    // A screen: the table's delegate, owning the table.
    struct Screen : FiftyRows {
        std::shared_ptr<UITableView> table;
    };
    auto screen = std::make_shared<Screen>();
    screen->table = std::make_shared<UITableView>(CGRect{0, 0, 375, 400});
    screen->table->registerClass<UITableViewCell>("row");
    screen->table->rowHeight = 44;
    screen->table->setDataSource(screen);
    screen->table->setDelegate(screen);
    screen->table->reloadData();
    int done = 0;
    ASSERT_TRUE(scrollToRowAtIndexPath(*screen->table, IndexPath(30, 0), UITableViewScrollPosition::top, true,
                                       [&] { ++done; }));
    // An offset set by code stops the animation: no end is ever reported.
    screen->table->setContentOffset(CGPoint{0, 0}, false);
    // Taken while the stopped scroll is still unreported, the state in which a strong hold would
    // remain.
    std::weak_ptr<Screen> left = screen;
    screen.reset();
    EXPECT_TRUE(left.expired()) << "the screen goes when its owner lets it go";

    auto table = makeTable();
    // Another table can scroll although the first one never reported its end, so the rule of one
    // scroll at a time does not wait for it forever.
    EXPECT_TRUE(scrollToRowAtIndexPath(*table, IndexPath(30, 0), UITableViewScrollPosition::top, true, [&] { ++done; }));
    RunLoop::main().advance(1);
    // Only the second scroll counts. The stopped one stays silent, even though time has now moved
    // past its planned end.
    EXPECT_EQ(done, 1);
}

TEST_F(ScrollWithCompletionTest, TheSlotIsFreedWhenTheTableGoesOrADragInterrupts) {
    int done = 0;
    {
        auto gone = makeTable();
        // The table goes at the end of this block in the middle of its scroll, and the next table
        // must be able to start at once.
        ASSERT_TRUE(scrollToRowAtIndexPath(*gone, IndexPath(30, 0), UITableViewScrollPosition::top, true, [&] { ++done; }));
    }
    auto table = makeTable();
    ASSERT_TRUE(scrollToRowAtIndexPath(*table, IndexPath(30, 0), UITableViewScrollPosition::top, true, [&] { ++done; }));
    table->simulateBeginDragging();
    // A drag gives the delegate back immediately, without time moving, so the screen hears of the
    // drag that follows.
    EXPECT_EQ(table->delegate(), rows);
    RunLoop::main().advance(1);
    // Neither scroll reports: the first lost its table, the second was taken over by the finger. A
    // completion means arrival, not merely an end.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(scrollToRowAtIndexPath(*table, IndexPath(0, 0), UITableViewScrollPosition::top, true, [&] { ++done; }));
    RunLoop::main().advance(1);
    EXPECT_EQ(done, 1);
}

}  // namespace
