// A guide's page against the local API: the rows each answer gives, leaving
// after a failure only once its alert is answered, the bars and status text
// while scrolling, pull to close, the back notification while on screen,
// the message and see-more taps, the review-photo gallery and its offer
// link; and the summary row and photo header on their own.
#include "tests/support/FakeImageFetch.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/ImageCache.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/guide/KOZGuideScreens.h"
#include "traveler/features/guide/KOZPartnerDetailBackgroundView.h"
#include "traveler/features/guide/KOZPartnerDetailViewController.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/account/KOZContactInfo.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/URLMatcher/URLMatcher.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailRecommendTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuidePageRows.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerFooterView.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Section = KOZPartnerDetailViewModel::Section;

// Depth-first search that tests the root before its children and returns the first control with
// that identifier. A null root gives null. A view that carries the identifier but is not a
// UIControl gives null for its own branch, and the search goes on with its siblings.
std::shared_ptr<UIControl> control(const std::shared_ptr<UIView>& root, const std::string& identifier) {
    if (!root) return nullptr;
    if (root->accessibilityIdentifier() == identifier) return std::dynamic_pointer_cast<UIControl>(root);
    for (const auto& child : root->subviews())
        if (auto found = control(child, identifier)) return found;
    return nullptr;
}

// Builds a model straight from JSON text. Text that does not parse gives a null pointer, so a typo
// in a test's JSON shows up as a missing model and not as a parse error.
template <class T>
std::shared_ptr<T> model(const std::string& text) {
    auto json = JSON::parse(text);
    return json ? makeModel<T>(*json) : nullptr;
}

// One review as JSON. The offer id is 100 + id, so a test can tell from an opened offer which
// review it came from: review 4 links to offer 104. The object stays open until the last line,
// which lets the optional photo and reply be appended in turn.
std::string review(int id, bool photo, bool reply) {
    std::string text = R"({"id": )" + std::to_string(id) + R"(, "offer_id": )" + std::to_string(100 + id) +
                       R"(, "score": 5, "message": "후기", "user": {"username": "여행자"})";
    if (photo) text += R"(, "photo": {"urls": {"medium": "https://img.example/g)" + std::to_string(id) + R"(.jpg"}})";
    if (reply) text += R"(, "reply": {"id": 9, "message": "감사합니다", "user": {"username": "김가이드"}})";
    return text + "}";
}

// A JSON array of `count` reviews with consecutive ids from `firstID`, all with the same photo and
// reply flags. A count of 0 gives "[]", since the loop adds nothing between the brackets.
std::string list(int count, int firstID, bool photo, bool reply) {
    std::string out;
    for (int i = 0; i < count; ++i) out += std::string(i ? "," : "") + review(firstID + i, photo, reply);
    return "[" + out + "]";
}

// A guide answer: its offers, photo reviews, featured reviews and count.
std::string guideJSON(int offers, int photoReviews, const std::string& featured, int reviewsCount) {
    // Offer ids start at 300, so the second offer is 301. The photo reviews below start at id 1,
    // have a photo and no reply; the review at gallery index 2 is therefore the one with id 3.
    std::string offerList;
    for (int i = 0; i < offers; ++i) offerList += std::string(i ? "," : "") + R"({"id": )" + std::to_string(300 + i) + R"(, "title": "상품"})";
    return R"({"id": 7, "name": "김가이드", "allow_message": true, "reviews_count": )" + std::to_string(reviewsCount) +
           R"(, "offers": [)" + offerList + R"(], "photo_reviews": )" + list(photoReviews, 1, true, false) +
           R"(, "featured_reviews": )" + featured + "}";
}

// The class of every row, section by section, "|" between sections.
std::string rowKinds(const TableViewDataSource& data) {
    std::string out;
    for (const auto& section : data.sections()) {
        // The bar goes in only once something has been written, so the section before it must not
        // be empty at the very start: this relies on the first section having its summary row.
        // Later empty sections keep their place, as in "summary||strip||", which is five sections
        // with the second, fourth and fifth empty.
        if (!out.empty()) out += "|";
        std::string row;
        for (const auto& item : section->items) {
            // A row of a class not tested for below stays "?", so an unexpected kind of row breaks
            // the comparison instead of vanishing from it.
            std::string kind = "?";
            if (std::dynamic_pointer_cast<KOZPartnerDetailSummaryModel>(item)) kind = "summary";
            if (std::dynamic_pointer_cast<KOZNewOfferDetailRecommendModel>(item)) kind = "offers";
            if (std::dynamic_pointer_cast<KOZOfferDetailReviewsPhotoModel>(item)) kind = "strip";
            if (std::dynamic_pointer_cast<KOZSectionHeaderModel>(item)) kind = "title";
            if (std::dynamic_pointer_cast<KOZGuideReviewTopModel>(item)) kind = "head";
            if (std::dynamic_pointer_cast<KOZGuideReviewImageModel>(item)) kind = "photo";
            if (std::dynamic_pointer_cast<KOZGuideReviewReplyModel>(item)) kind = "reply";
            if (std::dynamic_pointer_cast<KOZOfferDetailMoreModel>(item)) kind = "more";
            row += (row.empty() ? "" : ",") + kind;
        }
        out += row;
    }
    return out;
}

// Fixture for the page tests. A test first sets the server's reply with answer(), then brings the
// page up with open(), and reads the result from `screen` and `navigation`. The header and row
// tests that need the nibs or the image loader use it too.
class PartnerDetailTest : public ScreenTest {
protected:
    // Time is moved by hand: a test that waits for a fade or a transition calls RunLoop advance
    // and then drains the main queue.
    PartnerDetailTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNibs();
        // The registered offers row shows its offers as small cards.
        registerCarouselCellNibs();
        // The image of a presented page's close button. It has to be registered for the
        // pull-to-close test to read its name back from the button.
        UIImage::registerAsset("ic_navbar_close_md_gray_800", CGSize{2, 2});
        // A fetch that never calls its completion and returns an empty cancel. Image requests made
        // by the page stay pending, so no test depends on the network; the profile photo test puts
        // its own fetch in place of this one.
        ImageLoader::shared().setFetch([](const URL&, std::size_t, ImageLoader::FetchCompletion) {
            return ImageLoader::Cancel{};
        });
        // The controller under the page. Finding it on top again is how the tests see that the
        // page has left.
        root = std::make_shared<UIViewController>();
        navigation = window.showInNavigation(root);
    }
    void TearDown() override {
        // The handlers set on these patterns capture locals of the test body by reference, and
        // those are gone by now. A null handler replaces them so that a later test cannot call
        // into them.
        for (const auto* pattern : {"koz://signin", "koz://rooms/guides/<int:id>", "koz://offers/<int:id>", "koz://web"})
            navigator().register_(pattern, nullptr);
        // The page and its navigation controller are let go before the base class takes down what
        // they were shown in.
        screen.reset();
        navigation.reset();
        ScreenTest::TearDown();
        ImageLoader::shared().setFetch(nullptr);
        UIImage::removeAllAssets();
    }

    // Sets what the server will say for one guide id. It has to run before open(), which shows the
    // page and so sends the request. Any status but 200 carries the refusal message that the alert
    // test looks for; 200 carries an empty one.
    void answer(const std::string& data, int status = 200, std::int64_t id = 7) {
        apiServer().setReply("GET /v2/guides/" + std::to_string(id),
                             ApiTestServer::envelope(status, status == 200 ? "" : "없는 가이드입니다.", data));
    }
    // The page, pushed (or presented in its own navigation controller), its
    // answer handled.
    KOZPartnerDetailViewController& open(std::int64_t id = 7, bool modal = false) {
        // `screen` owns the page and open() returns a reference to it. A second open() in the same
        // test replaces `screen`, so a reference from the first should not be used after that.
        screen = std::make_shared<KOZPartnerDetailViewController>();
        // The id goes in before the page is shown, because showing it is what sends the request
        // for that guide.
        screen->viewModel->guideID = id;
        if (modal) {
            // The page gets its own navigation controller here, so it is the root of a presented
            // stack; this is the form in which it shows a close image and can be pulled shut.
            navigation->present(std::make_shared<UINavigationController>(screen), false);
        } else {
            navigation->pushViewController(screen, false);
        }
        // The drain runs what showing the page has queued, and settle() then gives the request
        // time to be answered. An answer can still come later than that on a slow machine, which
        // is why some tests go on to wait with runMainUntil.
        RunLoop::main().drain();
        settle();
        return *screen;
    }
    // The alert on screen, or null. It follows the chain of presented controllers to its end,
    // starting at the navigation controller, and gives null when the last one is something other
    // than an alert.
    std::shared_ptr<UIAlertController> alert() const {
        std::shared_ptr<UIViewController> top = navigation;
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }
    // Moves the list and then calls the scroll delegate method by hand, so the page's handler has
    // run for exactly this offset when the function returns.
    void scrollTo(CGFloat y) {
        screen->tableView->setContentOffset(CGPoint{0, y});
        screen->scrollViewDidScroll(*screen->tableView);
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<KOZPartnerDetailViewController> screen;
};

// --- rows of an answer ---------------------------------------------------------

struct SectionCase {
    const char* name;
    std::string guide;
    // The expected text from rowKinds(): five sections in the order summary, registered offers,
    // photo strip, reviews, see-more.
    const char* rows;
    CGFloat offersBottom;  // -1: no offers row
    // The space below the whole table. It differs from offersBottom, which is space inside the
    // offers row.
    CGFloat tableBottomInset;
};

// The strip shows with 4 or 6 photo reviews and not with 3 or 0. The review rows and the see-more
// row need both featured reviews and a count above 0. The offers row has 30 points below it when
// no strip follows; the table gets its own 30 only when nothing at all follows the offers. In
// FullPage, review 11 has photo and reply and gives "head,photo,reply", 12 gives "head,reply" and
// 13 "head,photo".
const SectionCase kSectionCases[] = {
    {"FullPage", guideJSON(2, 6, "[" + review(11, true, true) + "," + review(12, false, true) + "," + review(13, true, false) + "]", 41),
     "summary|offers|strip|title,head,photo,reply,head,reply,head,photo|more", 0, 0},
    {"ThreePhotoReviewsNoStrip", guideJSON(2, 3, list(1, 11, false, false), 41), "summary|offers||title,head|more", 30, 0},
    {"NoCountNoReviews", guideJSON(1, 4, list(2, 11, false, false), 0), "summary|offers|strip||", 0, 0},
    {"NoFeaturedNoReviews", guideJSON(1, 4, "[]", 12), "summary|offers|strip||", 0, 0},
    {"NoOffers", guideJSON(0, 4, "[]", 0), "summary||strip||", -1, 0},
    {"NoPhotoReviewsAddsABottomInset", guideJSON(1, 0, "[]", 0), "summary|offers|||", 30, 30},
};

class PartnerSectionTest : public PartnerDetailTest, public WithCase<SectionCase> {};

CASE_TEST(PartnerSectionTest, AnAnswerBecomesItsRowsInOrder) {
    const auto& c = GetParam();
    answer(c.guide);
    auto& page = open();
    // Asserted and not just expected, since the lines after it dereference the data source.
    ASSERT_TRUE(page.viewModel->tableViewDataSource);
    EXPECT_EQ(rowKinds(*page.viewModel->tableViewDataSource), c.rows);
    auto offers = page.viewModel->tableViewDataSource->firstItem<KOZNewOfferDetailRecommendModel>();
    // -1 stands in for a missing offers row, so the same comparison covers the NoOffers case.
    EXPECT_EQ(offers ? offers->bottomSpace() : -1, c.offersBottom);
    EXPECT_EQ(page.tableView->contentInset().bottom, c.tableBottomInset);
    // The top inset is the same for each of these answers. It is the room through which the photo
    // header shows, and the reason the scroll cases below have their rest position at -200.
    EXPECT_EQ(page.tableView->contentInset().top, 200);
}

INSTANTIATE_CASES(Answers, PartnerSectionTest, kSectionCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The answer has two featured reviews but a count of 27. The title must show 27, which proves it
// comes from the guide's count and not from the rows on the page.
TEST_F(PartnerDetailTest, TheAnswerFillsTitleHeaderAndCountAndALoadAgainDoesNotDuplicate) {
    answer(guideJSON(1, 4, list(2, 11, false, false), 27));
    auto& page = open();
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/guides/7"});
    EXPECT_EQ(page.navigationTitleLabel->text().value_or(""), "김가이드");
    ASSERT_TRUE(page.backgroundView);
    EXPECT_TRUE(page.backgroundView->guide());
    // A full second is more than the header's fade takes, so its alpha has reached its end value
    // when it is read.
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    EXPECT_EQ(page.backgroundView->alpha(), 1.0) << "the header opened by id fades in";
    auto title = page.viewModel->tableViewDataSource->firstItem<KOZSectionHeaderModel>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->title.value_or(""), "후기 27개");
    auto more = page.viewModel->tableViewDataSource->firstItem<KOZOfferDetailMoreModel>();
    ASSERT_TRUE(more);
    EXPECT_EQ(more->moreType, MoreType::review);

    // The same answer a second time must give the same rows. If the page added to its sections
    // instead of replacing them, the row kinds would appear twice.
    page.viewModel->request();
    settle();
    EXPECT_EQ(rowKinds(*page.viewModel->tableViewDataSource), "summary|offers|strip|title,head,head|more");
}

TEST_F(PartnerDetailTest, OpenedWithAGuideShowsItAtOnceAndTheAnswerStillReplacesIt) {
    answer(guideJSON(1, 0, "[]", 0));
    screen = std::make_shared<KOZPartnerDetailViewController>();
    // This guide has another name than the one in the server's answer, so the title label tells
    // which of the two the page is showing.
    screen->viewModel->setGuide(model<KOZGuide>(R"({"id": 7, "name": "먼저 온 이름"})"));
    EXPECT_EQ(screen->viewModel->guideID, 7) << "the id comes with the guide";
    navigation->pushViewController(screen, false);
    // Checked before the run loop turns: the answer may already be queued
    // on the main queue, and a drain would hand it to the page.
    EXPECT_EQ(screen->navigationTitleLabel->text().value_or(""), "먼저 온 이름") << "before the answer";
    EXPECT_EQ(screen->backgroundView->alpha(), 1.0) << "no fade for a guide already there";
    // From here the answer has been handled; the name must have changed even though a guide was
    // already there.
    settle();
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/guides/7"});
    EXPECT_EQ(screen->navigationTitleLabel->text().value_or(""), "김가이드");
}

TEST_F(PartnerDetailTest, OpenedByIdTheHeaderWaitsInvisibleAndFadesInWithTheGuide) {
    answer(guideJSON(1, 0, "[]", 0));
    // The white close image belongs to the photo header. It is separate from the navigation bar's
    // close image that SetUp registers.
    UIImage::registerAsset("btn_reviewpicture_close", CGSize{2, 2});
    screen = std::make_shared<KOZPartnerDetailViewController>();
    screen->viewModel->guideID = 7;
    // Presented directly and not through open(), which would settle and let the answer arrive
    // before the invisible header could be checked.
    navigation->present(std::make_shared<UINavigationController>(screen), false);
    ASSERT_TRUE(screen->backgroundView);
    EXPECT_EQ(screen->backgroundView->alpha(), 0.0) << "nothing to show before the answer";
    EXPECT_EQ(screen->navigationTitleLabel->text(), std::nullopt);
    // The button is held weakly by the header, so it is locked for the call. The next line falls
    // back to an empty name when there is no image, which makes a missing image a failed
    // comparison and not a crash.
    const auto headerClose = screen->backgroundView->backButton.lock()->image(UIControlState::normal);
    EXPECT_EQ(headerClose ? headerClose->name() : "", "btn_reviewpicture_close") << "presented: the header closes";
    // Waits for the guide itself. The fade starts with it, so time may only be moved on after this
    // point.
    runMainUntil([&] { return bool(screen->viewModel->guide()); }, 10);
    // 0.35 seconds must be enough for the whole fade, a tighter bound than the full second used
    // elsewhere.
    RunLoop::main().advance(0.35);
    RunLoop::main().drain();
    EXPECT_EQ(screen->backgroundView->alpha(), 1.0);
}

TEST_F(PartnerDetailTest, AReviewPhotoOpensThatOnePhotoAndOnlyWithAnAddress) {
    // Review 12 has a photo whose `urls` is empty. It still gets a photo row, as the count of two
    // below shows; the missing address matters only when the row is tapped.
    answer(guideJSON(0, 0, "[" + review(11, true, false) + R"(, {"id": 12, "photo": {"urls": {}}}])", 2));
    auto& page = open();
    runMainUntil([&] { return bool(page.viewModel->tableViewDataSource->firstItem<KOZGuideReviewImageModel>()); }, 10);
    std::vector<std::shared_ptr<KOZGuideReviewImageModel>> photos;
    // The sections are addressed by the value of the Section enum, so the enum's order and the
    // order of the data source's sections must stay the same.
    for (const auto& item : page.viewModel->tableViewDataSource->section(static_cast<int>(Section::reviews))->items)
        if (auto photo = std::dynamic_pointer_cast<KOZGuideReviewImageModel>(item)) photos.push_back(photo);
    ASSERT_EQ(photos.size(), 2u);
    ASSERT_TRUE(photos[0]->presentPhotoGalleryHandler && photos[1]->presentPhotoGalleryHandler);
    // A view inside the page for the handler to open the gallery from, in place of a cell's image
    // view.
    auto view = std::make_shared<UIImageView>(CGRect{0, 0, 80, 80});
    page.view()->addSubview(view);

    // The photo without an address is tapped first. In the other order the gallery from the good
    // photo would still be on screen and hide the result of this check.
    photos[1]->presentPhotoGalleryHandler(view);
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    EXPECT_FALSE(std::dynamic_pointer_cast<GalleryViewController>(navigation->visibleViewController()))
        << "a photo without a medium address opens nothing";

    photos[0]->presentPhotoGalleryHandler(view);
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(navigation->visibleViewController());
    ASSERT_TRUE(gallery);
    // One image although the page has two photo rows: a review's photo opens alone, starting at
    // index 0.
    EXPECT_EQ(gallery->imageCount(), 1);
    EXPECT_EQ(gallery->startIndex(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZPhotoLayerHeaderView>(gallery->headerView));
    // No footer, and so no offer link, unlike the gallery opened from the photo strip.
    EXPECT_FALSE(gallery->footerView);
}

// Both pages are reached through the navigator. The handlers record what they were asked for and
// return an empty controller, so the navigator has something to show.
TEST_F(PartnerDetailTest, AnOfferAndTheGuideProgrammeLinkOpenTheirPages) {
    std::vector<std::string> opened;
    navigator().register_("koz://offers/<int:id>", [&](const URLConvertible&, const URLMatchValues& values, const std::any&) {
        opened.push_back("offer " + std::to_string(*matchInteger(values, "id")));
        return std::make_shared<UIViewController>();
    });
    navigator().register_("koz://web", [&](const URLConvertible& url, const URLMatchValues&, const std::any&) {
        opened.push_back(url.urlStringValue());
        return std::make_shared<UIViewController>();
    });
    answer(guideJSON(2, 0, "[]", 0));
    auto& page = open();
    runMainUntil([&] { return bool(page.viewModel->tableViewDataSource->firstItem<KOZNewOfferDetailRecommendModel>()); }, 10);
    // The offers row being present shows that the answer has been handled before the handler is
    // called.
    auto offers = page.viewModel->tableViewDataSource->firstItem<KOZNewOfferDetailRecommendModel>();
    ASSERT_TRUE(offers);
    ASSERT_TRUE(page.viewModel->pushOfferDetailHandler);
    // Calls the handler as a tap on a card would, with the second of the answer's two offers.
    page.viewModel->pushOfferDetailHandler(model<KOZOffer>(R"({"id": 301, "title": "상품"})"));
    RunLoop::main().drain();
    page.presentIntroduceKozunaGuide();
    RunLoop::main().drain();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "offer 301");
    // Only the path is compared, so the part of the address in front of it may vary. The whole
    // address is printed when the check fails.
    EXPECT_NE(opened[1].find("/about/kozunaguide"), std::string::npos) << opened[1];
}

// --- failures ------------------------------------------------------------------

TEST_F(PartnerDetailTest, ARefusedGuideLeavesOnlyOnceTheAlertIsAnswered) {
    // The reply is set for id 99, the same id that open() asks for below. The data is an empty
    // object; the alert's text comes from the message that answer() adds to a refused status.
    answer("{}", 404, 99);
    open(99);
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/guides/99"});
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message().value_or(""), "없는 가이드입니다.");
    EXPECT_EQ(navigation->topViewController(), screen) << "still there under its alert";
    // Passes when there is no indicator and also when there is one that has stopped. It may not go
    // on turning behind the alert.
    EXPECT_FALSE(screen->indicator && screen->indicator->isAnimating());
    // Leaving hangs on the alert's action. Up to this tap the page must stay on the stack, because
    // popping it earlier would take the alert's presenter away.
    alert()->tapAction(0);
    RunLoop::main().drain();
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(PartnerDetailTest, AnAnswerWithoutAGuideSaysSoBeforeLeaving) {
    // Status 200 with null data: the request succeeds but there is no guide in it. The server's
    // message is empty in this case, so the text expected below is one the app supplies itself.
    answer("null");
    open();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message().value_or(""), "서버요청에 실패하였습니다.");
    EXPECT_EQ(navigation->topViewController(), screen);
    alert()->tapAction(0);
    RunLoop::main().drain();
    EXPECT_EQ(navigation->topViewController(), root);
}

// --- bars, pull to close and the back notification -----------------------------

struct ScrollCase {
    const char* name;
    CGFloat y;
    // Alpha of the page's own bar, written before any cap: 64 points past zero gives 2, which the
    // test reads as 1.
    CGFloat barAlpha;
    CGFloat headerBarAlpha;
    // Whether the status bar has its dark text.
    bool darkText;
};

// The page's bar fades in over the 64 points up to offset 0, as 1 + y / 64: -64 gives 0, -32 gives
// 0.5 and 0 gives 1. The text is still light at -64 and already dark at -32. The header's bar is
// full from the rest position to 0 and at half by 64.
const ScrollCase kScrollCases[] = {
    {"AtRest", -200, 0, 1, false},
    {"AtMinus64", -64, 0, 1, false},
    {"AtMinus32", -32, 0.5, 2, true},
    {"AtZero", 0, 1, 1, true},
    {"At64", 64, 2, 0.5, true},
};

class PartnerScrollTest : public PartnerDetailTest, public WithCase<ScrollCase> {};

CASE_TEST(PartnerScrollTest, TheBarsAndStatusTextFollowTheOffset) {
    const auto& c = GetParam();
    answer(guideJSON(1, 0, "[]", 0));
    auto& page = open();
    scrollTo(c.y);
    // A view's alpha stops at 1, so the table's larger values are capped before the comparison.
    EXPECT_DOUBLE_EQ(page.navigationView->alpha(), std::min<CGFloat>(c.barAlpha, 1));
    EXPECT_DOUBLE_EQ(page.backgroundView->navigationView->alpha(), std::min<CGFloat>(c.headerBarAlpha, 1));
    EXPECT_EQ(page.statusBarDefault, c.darkText);
    EXPECT_EQ(page.isStatusBarStyleDefault, c.darkText);
    // The header moves one for one with the list. At the rest offset of -200 the spacing is the
    // screen height minus 245, and at 0 it is the screen height minus 45.
    EXPECT_DOUBLE_EQ(page.backgroundView->bottomSpacing(), SCREEN_HEIGHT() - 45 + c.y);
}

INSTANTIATE_CASES(Offsets, PartnerScrollTest, kScrollCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The ways a finger brings the list back to its top from far down: the
// texts over the photo fade with each step, and once the list rests at its
// top the guide's name shows again, however few steps the way took.
struct ReturnCase {
    const char* name;
    // The number of equal drags that cover the way from far down to the end of the finger's path.
    int drags;
    // A flick: the last drag stops short of the top by `glide` points and
    // lets go moving, so the list decelerates the rest of the way.
    CGFloat glide;
};

// One drag and twenty drags end at the top under the finger. The flick lets go 120 points below
// the top and leaves the rest to the deceleration.
const ReturnCase kReturnCases[] = {
    {"OneDragBack", 1, 0},
    {"TwentySmallDragsBack", 20, 0},
    {"AFlickThatGlidesToTheTop", 1, 120},
};

class PartnerReturnTest : public PartnerDetailTest, public WithCase<ReturnCase> {
protected:
    // A finger drag to `y` (let go still moving at `velocity`), and the
    // window laid out after it as the next frame shows it.
    void drag(CGFloat y, CGPoint velocity = {}) {
        // Begin, drag and end come in the order a real touch gives them. With a velocity of zero
        // the list stays where the finger let go.
        screen->tableView->simulateBeginDragging();
        screen->tableView->simulateDragging(CGPoint{0, y});
        screen->tableView->simulateEndDragging(velocity);
        // The header's height changes only when its constraint is laid out. Without this call the
        // next drag would work out the fade from an old height.
        window->layoutIfNeeded();
    }
    // The guide's name sits in the header's contents view and fades with it, so the alpha of that
    // view stands for the name's.
    CGFloat nameAlpha() const { return screen->backgroundView->contentsView->alpha(); }
};

CASE_TEST(PartnerReturnTest, TheNameShowsAgainOnceTheListRestsAtItsTopAtScreenWidth) {
    const auto& c = GetParam();
    answer(guideJSON(2, 6, "[" + review(11, true, true) + "," + review(12, false, true) + "," + review(13, true, false) + "]", 41));
    auto& page = open();
    window->layoutIfNeeded();
    auto& table = *page.tableView;
    // The adjusted inset includes what the safe area adds to the content inset, so this is the
    // offset at which the list really comes to rest.
    const CGFloat top = -table.adjustedContentInset().top;
    ASSERT_DOUBLE_EQ(table.contentOffset().y, top);
    EXPECT_GE(nameAlpha(), 1) << "the name shows at the first opening";
    // Far down: the photo area is gone, and the name with it.
    const CGFloat far = std::min<CGFloat>(600, table.contentSize().height - table.bounds().size.height);
    ASSERT_GT(far, 200) << "the page scrolls far enough to hide the photo";
    // Two drags to the same offset. The header takes its fade from the photo's height as it was
    // before the move, so the first drag leaves the alpha a step behind, and the second reads the
    // height that the first one's layout produced. The way back has no such spare step, which is
    // what the single drag case tests.
    drag(far);
    drag(far);
    EXPECT_LE(nameAlpha(), 0) << "far down the name is hidden";
    // Where the finger lets go. With a top of -200 and a glide of 120 this would be -80; with no
    // glide it is the top itself.
    const CGFloat rest = top + c.glide;
    for (int step = 1; step <= c.drags; ++step) {
        // Equal steps on a straight line from `far` to `rest`. The last step has step equal to
        // drags and so ends on `rest`.
        const CGFloat y = far + (rest - far) * step / c.drags;
        // Let go at a point a millisecond upwards: the deceleration carries
        // the list past its top, where it comes to rest.
        const CGFloat speed = c.glide > 0 && step == c.drags ? -1 : 0;
        // Only the last drag of a flick has a speed; the others stop under the finger.
        drag(y, CGPoint{0, speed});
    }
    // Checked first, because the name's alpha means nothing if the list has stopped somewhere
    // else.
    ASSERT_DOUBLE_EQ(table.contentOffset().y, top) << "the list rests at its top";
    EXPECT_GE(nameAlpha(), 1) << "the guide's name shows at rest at the top";
    // The header is back at the spacing it had when the page opened, so nothing has built up over
    // the drags.
    EXPECT_DOUBLE_EQ(page.backgroundView->bottomSpacing(), KOZPartnerDetailBackgroundView::firstBottomSpacing());
}

INSTANTIATE_CASES(Ways, PartnerReturnTest, kReturnCases, [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartnerDetailTest, ScrollingWhileLeavingChangesNothingAndComingBackRestoresTheStyle) {
    answer(guideJSON(1, 0, "[]", 0));
    auto& page = open();
    // Brings the page to dark text and a full bar. Those are the opposite of what offset -200
    // gives, so any reaction to the scroll further down would show.
    scrollTo(0);
    ASSERT_TRUE(page.statusBarDefault);
    // Called directly, as the start of a transition would. From here until viewWillAppear the
    // scroll handler must leave the bars and the status text as they are.
    page.viewWillDisappear(true);
    scrollTo(-200);
    EXPECT_TRUE(page.statusBarDefault);
    EXPECT_EQ(page.navigationView->alpha(), 1);
    page.viewWillAppear(true);
    // The style in force again matches the one remembered before the page left.
    EXPECT_TRUE(page.isStatusBarStyleDefault);
}

TEST_F(PartnerDetailTest, APullPastTheThresholdClosesOnlyAPresentedPage) {
    answer(guideJSON(1, 0, "[]", 0));
    // Opened as a presented page; only this form closes on a pull.
    auto& modal = open(7, true);
    ASSERT_TRUE(navigation->presentedViewController());
    auto closeImage = modal.backButton.lock()->image(UIControlState::normal);
    EXPECT_EQ(closeImage ? closeImage->name() : "", "ic_navbar_close_md_gray_800");
    // One point short of the limit. The list rests at -200, so closing takes a pull of 80 points
    // beyond that, to -280.
    modal.tableView->setContentOffset(CGPoint{0, -279});
    modal.scrollViewDidEndDragging(*modal.tableView, false);
    RunLoop::main().drain();
    EXPECT_TRUE(navigation->presentedViewController()) << "-279 is not far enough";
    modal.tableView->setContentOffset(CGPoint{0, -280});
    // Exactly at the limit, which counts as far enough. The flag says that the list is still
    // moving, so the page closes without waiting for it to settle.
    modal.scrollViewDidEndDragging(*modal.tableView, true);
    // Lets the dismissal's animation finish before the presented controller is looked for.
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    EXPECT_FALSE(navigation->presentedViewController());

    // The same gesture on a pushed page, pulled well past the limit: it has to stay on the stack.
    auto& pushed = open();
    pushed.tableView->setContentOffset(CGPoint{0, -400});
    pushed.scrollViewDidEndDragging(*pushed.tableView, false);
    RunLoop::main().drain();
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(PartnerDetailTest, TheBackNotificationClosesThePageOnlyWhileItIsOnScreen) {
    answer(guideJSON(1, 0, "[]", 0));
    auto& page = open();
    // A second controller covers the page, so the page is still in the stack but not on screen.
    auto above = std::make_shared<UIViewController>();
    navigation->pushViewController(above, false);
    RunLoop::main().drain();
    NotificationCenter::defaultCenter().post(ext::NotificationName::popViewController);
    RunLoop::main().drain();
    // The covered page has ignored the notification: it neither took itself off the stack nor
    // popped the controller above it.
    EXPECT_EQ(navigation->topViewController(), above);

    // Uncovers the page without animation. It must react to the notification again from now on.
    navigation->popViewController(false);
    RunLoop::main().drain();
    ASSERT_EQ(navigation->topViewController(), screen);
    // The header's own button posts the notification.
    page.backgroundView->backButton.lock()->sendActions(UIControlEvents::touchUpInside);
    RunLoop::main().drain();
    EXPECT_EQ(navigation->topViewController(), root);
}

// --- taps ----------------------------------------------------------------------

TEST_F(PartnerDetailTest, TheMessageButtonAsksForSignInThenOpensTheChatWithTheGuide) {
    std::vector<std::string> opened;
    // The two handlers write to the same list, so the final comparison checks the order as well as
    // the destinations.
    navigator().register_("koz://signin", [&](const URLConvertible&, const URLMatchValues&, const std::any&) {
        opened.push_back("signin");
        return std::make_shared<UIViewController>();
    });
    navigator().register_("koz://rooms/guides/<int:id>",
                          [&](const URLConvertible&, const URLMatchValues& values, const std::any&) {
                              opened.push_back("chat " + std::to_string(*matchInteger(values, "id")));
                              return std::static_pointer_cast<UIViewController>(
                                  std::make_shared<UINavigationController>(std::make_shared<UIViewController>()));
                          });
    answer(guideJSON(1, 0, "[]", 0));
    auto& page = open();
    // Called directly, as the summary row's message button would through its delegate. Nobody is
    // signed in at this point.
    page.presentMessageDetail();
    RunLoop::main().drain();
    // Exactly one entry: signed out, the button opens the sign-in page and does not ask for the
    // chat as well.
    ASSERT_EQ(opened, std::vector<std::string>{"signin"});
    // The sign-in page is dismissed from both the page and its navigation controller, so it is
    // gone whichever of them presented it and the next page can be shown.
    page.dismiss(false);
    navigation->dismiss(false);
    RunLoop::main().drain();

    // A token and a user are both put in place, and isLogin() is asserted to prove that together
    // they count as signed in. Otherwise a failure below could come from the setup.
    KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
    setLoginUser(model<KOZUser>(R"({"id": 3})"));
    ASSERT_TRUE(isLogin());
    page.presentMessageDetail();
    RunLoop::main().drain();
    // The chat opens for guide 7, the one on the page. The single "signin" shows that the second
    // tap did not ask again.
    EXPECT_EQ(opened, (std::vector<std::string>{"signin", "chat 7"}));
}

TEST_F(PartnerDetailTest, OnlyTheSeeMoreRowOpensTheReviewListOnceTheGuideHasLoaded) {
    std::vector<std::pair<std::int64_t, std::int64_t>> made;
    // Stands in for the review list's factory and records its arguments, so the test needs no real
    // list page.
    KOZGuideScreens::shared().makeReviewList = [&](std::int64_t guideID, std::int64_t count) {
        made.emplace_back(guideID, count);
        return std::make_shared<UIViewController>();
    };
    // An answer with something in each of the five sections, so that the taps below land on rows
    // that exist.
    answer(guideJSON(1, 4, list(1, 11, true, true), 41));
    auto& page = open();
    // The first row of each section before the see-more one. None of them may open the review
    // list.
    for (auto section : {Section::summary, Section::registeredOffers, Section::reviewsPhoto, Section::reviews})
        page.didSelectRowAt(*page.tableView, IndexPath(0, static_cast<int>(section)));
    EXPECT_TRUE(made.empty());
    page.didSelectRowAt(*page.tableView, IndexPath(0, static_cast<int>(Section::more)));
    ASSERT_EQ(made.size(), 1u);
    // The list receives the guide's id and its review count of 41, not the single featured review
    // shown on the page.
    EXPECT_EQ(made[0], (std::pair<std::int64_t, std::int64_t>{7, 41}));
    // The flag is read from the controller on top, which is the one the factory returned.
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed);
}

TEST_F(PartnerDetailTest, TheStripsGalleryCountsPagesShowsEachReviewAndLinksToItsOffer) {
    std::vector<std::int64_t> offers;
    navigator().register_("koz://offers/<int:id>", [&](const URLConvertible&, const URLMatchValues& values, const std::any&) {
        offers.push_back(*matchInteger(values, "id"));
        return std::make_shared<UIViewController>();
    });
    // Twelve photo reviews with ids 1 to 12, and no featured ones, so the strip is the only source
    // of a gallery.
    answer(guideJSON(1, 12, "[]", 0));
    auto& page = open();
    // On a busy machine the answer may land after the settle's budget.
    runMainUntil([&] { return bool(page.viewModel->tableViewDataSource->firstItem<KOZOfferDetailReviewsPhotoModel>()); }, 10);
    auto strip = page.viewModel->tableViewDataSource->firstItem<KOZOfferDetailReviewsPhotoModel>();
    ASSERT_TRUE(strip);
    ASSERT_TRUE(strip->openGalleryHandler);
    // Takes the place of the tapped thumbnail. It has an image and sits in the page's view, as a
    // cell's image view would.
    auto thumbnail = std::make_shared<UIImageView>(CGRect{0, 0, 80, 80});
    thumbnail->setImage(std::make_shared<UIImage>("thumb", CGSize{4, 4}));
    page.view()->addSubview(thumbnail);
    // The strip's own type and reviews are passed back to it as its cell would do, with index 2 as
    // the tapped photo.
    strip->openGalleryHandler(strip->type, strip->reviews, 2, thumbnail);
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(navigation->visibleViewController());
    ASSERT_TRUE(gallery);
    auto header = std::dynamic_pointer_cast<KOZPhotoLayerHeaderView>(gallery->headerView);
    auto footer = std::dynamic_pointer_cast<KOZPhotoLayerFooterView>(gallery->footerView);
    ASSERT_TRUE(header && footer);
    ASSERT_TRUE(gallery->landedPageAtIndexCompletion);
    // No swipe takes place here, so the test reports the landing itself. Indexes start at 0 and
    // the title counts from 1: index 2 reads as 3 of 12 and shows the review with id 3.
    gallery->landedPageAtIndexCompletion(2);
    EXPECT_EQ(header->titleLabel->text().value_or(""), "후기사진 (3 / 12)");
    EXPECT_EQ(footer->review()->ID(), 3);
    // Moves on by one page, so that the link below can be told apart from the photo the gallery
    // was opened on.
    gallery->landedPageAtIndexCompletion(3);
    EXPECT_EQ(header->titleLabel->text().value_or(""), "후기사진 (4 / 12)");
    EXPECT_EQ(footer->hiddenOfferLink(), std::optional<bool>(false));

    footer->offerLinkButtonAction();
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    // 104 is 100 + 4, the offer of the review landed on last. The review first opened would have
    // given 103.
    EXPECT_EQ(offers, std::vector<std::int64_t>{104});
    // The gallery has to be gone as well, or the offer would open behind it.
    EXPECT_FALSE(std::dynamic_pointer_cast<GalleryViewController>(navigation->visibleViewController()));

    // Without a gallery on screen the link opens nothing.
    page.presentOfferDetailFromGallery(5);
    RunLoop::main().drain();
    EXPECT_EQ(offers.size(), 1u);
}

// The gallery of the review-photo strip shows each review's offer title
// whole inside the screen at the screen's width: one line where it fits, a
// second where it does not, the link's button over all of it.
struct OfferLinkCase {
    const char* name;
    const char* title;
    // The link's lines by screen width: 320, 375, 414.
    int lines[3];
};

// The long title needs 287 points on one line. A 320-point screen leaves 280, so it wraps to two
// lines there, and it fits on one at 375 and 414.
const OfferLinkCase kOfferLinkCases[] = {
    {"AShortTitle", "오사카 야경 투어", {1, 1, 1}},
    // 287 points in medium 14: past the 280 a 320-point footer leaves it.
    {"ALongTitle", "오사카 출발 아라시야마 당일치기 버스 투어", {2, 1, 1}},
};

class PartnerOfferLinkTest : public PartnerDetailTest, public WithCase<OfferLinkCase> {};

CASE_TEST(PartnerOfferLinkTest, TheGallerysOfferLinkStaysWholeInsideTheScreenAtScreenWidth) {
    const auto& c = GetParam();
    // Written out here because review() has no offer object, and the link's text is the offer's
    // title. Four reviews are needed: three would give no strip and so no gallery.
    std::string photos;
    for (int i = 1; i <= 4; ++i)
        photos += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) + R"(, "offer_id": )" +
                  std::to_string(100 + i) + R"(, "message": "후기", "user": {"username": "여행자"}, "offer": {"id": )" +
                  std::to_string(100 + i) + R"(, "title": ")" + c.title +
                  R"("}, "photo": {"urls": {"medium": "https://img.example/p.jpg"}}})";
    answer(R"({"id": 7, "name": "김가이드", "offers": [], "featured_reviews": [], "reviews_count": 0, "photo_reviews": [)" +
           photos + "]}");
    auto& page = open();
    runMainUntil([&] { return bool(page.viewModel->tableViewDataSource->firstItem<KOZOfferDetailReviewsPhotoModel>()); }, 10);
    auto strip = page.viewModel->tableViewDataSource->firstItem<KOZOfferDetailReviewsPhotoModel>();
    ASSERT_TRUE(strip && strip->openGalleryHandler);
    auto thumbnail = std::make_shared<UIImageView>(CGRect{0, 0, 80, 80});
    thumbnail->setImage(std::make_shared<UIImage>("thumb", CGSize{4, 4}));
    page.view()->addSubview(thumbnail);
    strip->openGalleryHandler(strip->type, strip->reviews, 0, thumbnail);
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(navigation->visibleViewController());
    ASSERT_TRUE(gallery);
    auto footer = std::dynamic_pointer_cast<KOZPhotoLayerFooterView>(gallery->footerView);
    ASSERT_TRUE(footer && gallery->landedPageAtIndexCompletion);
    // Landing on the first page is what gives the footer its review, and with it the title to be
    // measured.
    gallery->landedPageAtIndexCompletion(0);
    // The frames below are only meaningful once the new title has been laid out.
    window->layoutIfNeeded();
    const auto& link = *footer->linkOfferLabel;
    auto button = footer->linkOfferButton.lock();
    ASSERT_TRUE(button);
    const CGRect screenBounds = UIWindow::screenBounds();
    // Converting to a null view gives window coordinates, which can be compared with the screen's
    // bounds. The cast picks the overload that takes a view.
    const CGRect shown = link.convert(link.bounds(), static_cast<const UIView*>(nullptr));
    EXPECT_GE(shown.minX(), 0);
    EXPECT_LE(shown.maxX(), screenBounds.maxX());
    EXPECT_LE(shown.maxY(), footer->convert(footer->bounds(), static_cast<const UIView*>(nullptr)).maxY())
        << "the link stays inside the footer";
    // The size the title needs at the link's present width. Half a point of slack in the two
    // checks allows for rounding in the layout.
    const CGSize text = link.sizeThatFits(CGSize{link.bounds().size.width, 0});
    EXPECT_GE(link.bounds().size.height + 0.5, text.height) << "no line of the title is cut";
    EXPECT_LE(text.width, link.bounds().size.width + 0.5) << "no line runs past the link's side";
    EXPECT_EQ(link.textForLayout().string(), c.title);
    const CGFloat widths[] = {320, 375, 414};
    for (std::size_t i = 0; i < std::size(widths); ++i) {
        if (widths[i] == screenBounds.size.width) {
            // Height stands for the number of lines: up to 20 points is one line, more than that
            // is at least two. At a width outside the list this check is not made, while the
            // others still hold.
            EXPECT_EQ(link.bounds().size.height > 20, c.lines[i] > 1) << link.bounds().size.height;
        }
    }
    EXPECT_EQ(button->frame(), link.frame()) << "the button covers the whole title";
}

INSTANTIATE_CASES(Titles, PartnerOfferLinkTest, kOfferLinkCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- summary row ---------------------------------------------------------------

struct ContactCase {
    const char* name;
    std::string guide;
    // The exact text, including the newline that begins each line.
    const char* contact;
};

// A guide who takes messages shows no contact details, whatever else is filled in. Otherwise each
// phone entry adds a newline and then its text, if it has a number: city, country code and number
// give "오사카 : +81-6-1234". An entry with no number still adds its newline, so A without a number
// followed by B gives "\n\nB : 2". Kakao id and email come after the numbers and are left out when
// empty.
const ContactCase kContactCases[] = {
    {"TakesMessages", R"({"allow_message": true, "contact_infos": [{"phone_number": "1"}], "kakao_id": "k", "email": "e"})", ""},
    {"Nothing", R"({"allow_message": false})", ""},
    {"CityCodeNumberThenNumberThenKakao",
     R"({"contact_infos": [{"city_name": "오사카", "phone_icc": 81, "phone_number": "6-1234"}, {"phone_number": "010-1"}], "kakao_id": "K"})",
     "\n오사카 : +81-6-1234\n010-1\n카톡아이디: K"},
    {"EmptyKakaoAndEmailGiveNoLines", R"({"contact_infos": [], "kakao_id": "", "email": ""})", ""},
    {"EmailOnly", R"({"email": "g@example.com"})", "\n이메일: g@example.com"},
    {"CodeWithoutNumberGivesNoLine", R"({"contact_infos": [{"city_name": "A", "phone_icc": 82}, {"city_name": "B", "phone_number": "2"}]})",
     "\n\nB : 2"},
    {"NoCityCodeAndNumber", R"({"contact_infos": [{"phone_icc": 82, "phone_number": "10"}]})", "\n+82-10"},
    {"OnlyEntryWithoutNumberStillCounts", R"({"contact_infos": [{"city_name": "A"}]})", "\n"},
};

// Needs no page or window, since the text is worked out by the model alone.
class SummaryContactTest : public CaseTest<ContactCase> {};

CASE_TEST(SummaryContactTest, TheContactTextIsWorkedOutOnce) {
    const auto& c = GetParam();
    KOZPartnerDetailSummaryModel summary(model<KOZGuide>(c.guide));
    // The fallback tells a missing text from an empty one: the cases that expect "" require the
    // text to be set.
    EXPECT_EQ(summary.contact.value_or("<none>"), c.contact);
}

INSTANTIATE_CASES(Guides, SummaryContactTest, kContactCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Records the buttons' calls in the order they arrive.
class Buttons : public KOZPartnerDetailSummaryTableViewCellDelegate {
public:
    void presentMessageDetail() override { taps.push_back("message"); }
    void presentIntroduceKozunaGuide() override { taps.push_back("kozunaGuide"); }
    std::vector<std::string> taps;
};

TEST_F(PartnerDetailTest, AReusedSummaryShowsOnlyItsNewGuide) {
    // The nib is registered under its class and then with this table under its reuse name. Both
    // come before the model asks the table for a cell.
    registerCellNib<KOZPartnerDetailSummaryTableViewCell>();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 2000});
    table->registerNib("KOZPartnerDetailSummaryTableViewCell", "KOZPartnerDetailSummaryTableViewCell");
    auto buttons = std::make_shared<Buttons>();
    // The first guide fills each part that the second one lacks, so anything left over from it
    // would be seen after the reuse.
    auto first = std::make_shared<KOZPartnerDetailSummaryModel>(
        model<KOZGuide>(R"({"location_title": "오사카", "job": "가이드", "introduction": "소개", "kozuna_guide": true, "allow_message": false, "kakao_id": "K"})"),
        buttons);
    auto cell = std::dynamic_pointer_cast<KOZPartnerDetailSummaryTableViewCell>(first->cellForTableView(*table, IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->cityNameLabel->attributedText()->string(), "오사카");
    EXPECT_FALSE(cell->iconKozunaGuideImageView.lock()->isHidden());
    // The introduction strip and the message button are shown and hidden through their height
    // constraints: 103 points for a guide of the programme, and 0 for the button because this
    // guide takes no messages.
    EXPECT_EQ(cell->kozunaGuideIntroduceViewHeightConstraint.lock()->constant(), 103);
    EXPECT_EQ(cell->messageButtonViewHeightConstraint.lock()->constant(), 0);
    EXPECT_TRUE(cell->separatorLine.lock()->isHidden());
    EXPECT_EQ(cell->contactLabel.lock()->attributedText()->string(), "\n카톡아이디: K");
    EXPECT_EQ(cell->profileImageView->layer().cornerRadius, 45);

    auto second = std::make_shared<KOZPartnerDetailSummaryModel>(model<KOZGuide>(R"({"location_title": "", "allow_message": true})"));
    // Configures the same cell again, which is what a table does when it reuses one.
    cell->configureWithModel(second);
    // An empty location title and a missing one end the same way: no attributed text at all, and
    // not an empty one.
    EXPECT_FALSE(cell->cityNameLabel->attributedText());
    EXPECT_FALSE(cell->guideJobLabel->attributedText());
    EXPECT_FALSE(cell->introductionLabel->attributedText());
    EXPECT_TRUE(cell->iconKozunaGuideImageView.lock()->isHidden());
    EXPECT_EQ(cell->kozunaGuideIntroduceViewHeightConstraint.lock()->constant(), 0);
    EXPECT_EQ(cell->messageButtonViewHeightConstraint.lock()->constant(),
              KOZPartnerDetailSummaryTableViewCell::messageButtonViewHeight);
    EXPECT_FALSE(cell->separatorLine.lock()->isHidden());
    // This guide takes messages, so its contact text is empty and the label has nothing to show.
    EXPECT_FALSE(cell->contactLabel.lock()->attributedText());

    // The second model has no delegate: its buttons do nothing.
    auto message = control(cell, "guide.message");
    ASSERT_TRUE(message);
    message->sendActions(UIControlEvents::touchUpInside);
    EXPECT_TRUE(buttons->taps.empty());
    // Back to the model that has a delegate. The same button must reach it now, and only once per
    // tap although the cell has been configured three times.
    cell->configureWithModel(first);
    message->sendActions(UIControlEvents::touchUpInside);
    control(cell, "guide.kozunaGuide")->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(buttons->taps, (std::vector<std::string>{"message", "kozunaGuide"}));
}

TEST_F(PartnerDetailTest, TheSummaryLoadsTheProfilePhotoOrShowsThePlaceholder) {
    // Replaces the fixture's silent fetch with one that records the addresses and answers when
    // told to.
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    // No photo of an earlier run answers from the cache.
    ImageLoader::shared().cache().clearMemory();
    registerCellNib<KOZPartnerDetailSummaryTableViewCell>();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 2000});
    table->registerNib("KOZPartnerDetailSummaryTableViewCell", "KOZPartnerDetailSummaryTableViewCell");
    auto withPhoto = std::make_shared<KOZPartnerDetailSummaryModel>(model<KOZGuide>(
        R"({"profile_image": {"urls": {"thumb": "https://img.example/p_t.jpg", "medium": "https://img.example/guide-summary-p_m.jpg"}}})"));
    // With both sizes given, the medium address is the one taken.
    EXPECT_EQ(withPhoto->profileImageUrlString, std::optional<std::string>("https://img.example/guide-summary-p_m.jpg"));
    auto cell = std::dynamic_pointer_cast<KOZPartnerDetailSummaryTableViewCell>(withPhoto->cellForTableView(*table, IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    RunLoop::main().drain();
    ASSERT_EQ(images.urls(), std::vector<std::string>{"https://img.example/guide-summary-p_m.jpg"});
    // Answers the first and only request with a real 4 by 4 PNG, so the loader has something to
    // decode.
    images.succeed(0, pngBytes(4, 4));
    RunLoop::main().drain();
    // Kept as a pointer, to check later that the reused cell no longer shows this very image.
    const auto photo = cell->profileImageView->image();
    ASSERT_TRUE(photo);

    auto without = std::make_shared<KOZPartnerDetailSummaryModel>(model<KOZGuide>(R"({"profile_image": {"urls": {}}})"));
    EXPECT_EQ(without->profileImageUrlString, std::nullopt);
    cell->configureWithModel(without);
    RunLoop::main().drain();
    // The count still includes the first guide's request, so 1 means that none was added.
    EXPECT_EQ(images.count(), 1u) << "no address, nothing asked";
    const auto shown = cell->profileImageView->image();
    const auto placeholder = PLACEHOLDER_PROFILE_BIG();
    // The earlier guide's photo gives way to the placeholder.
    EXPECT_NE(shown, photo);
    // Compared by name, with an empty name when there is no image, so the check also works where
    // the placeholder asset is not registered.
    EXPECT_EQ(shown ? shown->name() : "", placeholder ? placeholder->name() : "");
}

// --- photo header --------------------------------------------------------------

struct FadeCase {
    const char* name;
    // The heights of the photo and of the texts over it, set directly on the views.
    CGFloat photo;
    CGFloat contents;
    // The value before it is limited to the range 0 to 1; 2.5 is checked as 1.
    CGFloat alpha;
};

// With contents 100 points high, the alpha follows (photo - 140) / 64: 300 gives 2.5, 180 gives
// 0.625 and 140 gives 0.
const FadeCase kFadeCases[] = {
    {"TallPhotoOpaque", 300, 100, 2.5},
    {"Shrinking", 180, 100, 0.625},
    {"Gone", 140, 100, 0},
};

class HeaderFadeTest : public CaseTest<FadeCase> {};

CASE_TEST(HeaderFadeTest, TheTextsFadeByThePhotosHeightBeforeTheMove) {
    const auto& c = GetParam();
    auto header = KOZPartnerDetailBackgroundView::make(CGRect{0, 0, 375, 667});
    // The bounds are set by hand and no layout runs afterwards, so the fade can only come from
    // these heights and not from the spacing set below.
    header->backgroundImageView->setBounds(CGRect{0, 0, 375, c.photo});
    header->contentsView->setBounds(CGRect{0, 0, 375, c.contents});
    // The spacing's value plays no part in the alpha. It only has to turn up unchanged in the
    // constraint and in the getter.
    header->setBottomSpacing(123);
    EXPECT_DOUBLE_EQ(header->contentsView->alpha(), std::clamp<CGFloat>(c.alpha, 0, 1));
    EXPECT_EQ(header->backgroundViewBottomSpaceConstraint->constant(), 123);
    EXPECT_EQ(header->bottomSpacing(), 123);
}

INSTANTIATE_CASES(Heights, HeaderFadeTest, kFadeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PartnerHeaderTest, AGuideSetsNameAndFirstSpacingAndModalShowsTheCloseImage) {
    // This test has no fixture, so it registers the images it needs and removes them itself at the
    // end.
    UIImage::registerAsset("btn_reviewpicture_close", CGSize{2, 2});
    UIImage::registerAsset("ic_navbar_back_white", CGSize{2, 2});
    auto header = KOZPartnerDetailBackgroundView::make(CGRect{0, 0, 375, 667});
    auto before = header->backButton.lock()->image(UIControlState::normal);
    // Not being modal must leave the button's image as it was, compared here by pointer.
    header->setIsModal(false);
    EXPECT_EQ(header->backButton.lock()->image(UIControlState::normal), before);
    // Without an image at the start, the comparison above would pass on two null pointers and
    // prove nothing.
    ASSERT_TRUE(before);
    header->setIsModal(true);
    EXPECT_EQ(header->backButton.lock()->image(UIControlState::normal)->name(), "btn_reviewpicture_close");
    header->setGuide(model<KOZGuide>(R"({"id": 7, "name": "김가이드"})"));
    EXPECT_EQ(header->cityNameLabel->attributedText()->string(), "김가이드");
    // Setting the guide also puts the header at its first position, before any scrolling has taken
    // place.
    EXPECT_DOUBLE_EQ(header->bottomSpacing(), SCREEN_HEIGHT() - 265);
    // The asset registry is shared between tests, so names left in it would be found by the ones
    // that run later.
    UIImage::removeAllAssets();
}

}  // namespace
