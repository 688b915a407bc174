// The head, photo and reply rows of one review: masked names, days in the
// device's zone, separators, the photo's tap once its image has come, and
// reused rows showing nothing of an earlier review.
#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/images/ImageCache.h"
#include "platform/json/JSON.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ImageBytes.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

namespace {

std::shared_ptr<KOZReviewProtocol> review(const std::string& json) {
    return makeModel<KOZReview>(JSON::parse(json).value_or(JSON()));
}

std::string text(const std::weak_ptr<UILabel>& label) {
    auto shown = label.lock();
    return shown && shown->text() ? *shown->text() : "";
}

// Pins the device's zone for the test's life.
class ScopedZone {
public:
    explicit ScopedZone(const char* identifier) { TimeZone::setCurrent(TimeZone::named(identifier)); }
    ~ScopedZone() { TimeZone::setCurrent(TimeZone::named("Asia/Seoul")); }
};

struct DayCase {
    const char* name;
    const char* zone;
    std::optional<std::int64_t> createdAt;
    const char* day;
};

const DayCase kDayCases[] = {
    // 2023-11-14 22:13:20 UTC is already the 15th in Seoul.
    {"SeoulCrossesMidnight", "Asia/Seoul", 1700000000, "2023-11-15"},
    {"Utc", "UTC", 1700000000, "2023-11-14"},
    {"Epoch", "UTC", 0, "1970-01-01"},
    {"NoTime", "UTC", std::nullopt, ""},
};

class ReviewDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(ReviewDayTest, ADayIsWrittenInTheDevicesZone) {
    const auto& c = GetParam();
    ScopedZone zone(c.zone);
    EXPECT_EQ(reviewDayText(c.createdAt), c.day);
}

INSTANTIATE_TEST_SUITE_P(Days, ReviewDayTest, ::testing::ValuesIn(kDayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class GuideReviewRowsTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        for (auto* identifier : {"KOZGuideReviewTopTableViewCell", "KOZGuideReviewImageTableViewCell",
                                 "KOZGuideReviewReplyTableViewCell"})
            table->registerNib(identifier, identifier);
        // No image of an earlier run or test answers from a cache.
        ImageLoader::shared().cache().clearMemory();
    }
    ScopedTempHome home;
    ScopedZone zone{"Asia/Seoul"};
};

TEST_F(GuideReviewRowsTest, TheHeadShowsStarsMaskedNameDayPurposeAndText) {
    auto cell = showRow<KOZGuideReviewTopTableViewCell>(std::make_shared<KOZGuideReviewTopModel>(review(
        R"({"id": 1, "score": 4.5, "message": "  즐거웠어요 \n", "purpose": "가족여행", "created_at": 1700000000,
            "user": {"username": " 김여행자 "}})")));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->starRatingView.lock()->value(), 4.5);
    EXPECT_EQ(text(cell->nameLabel), "김***");
    EXPECT_EQ(text(cell->dateLabel), "2023-11-15");
    EXPECT_EQ(text(cell->purposeLabel), "가족여행");
    EXPECT_EQ(text(cell->messageLabel), "즐거웠어요");
    EXPECT_TRUE(cell->isShowBottomLine());

    // The same cell given a bare review keeps nothing of the first.
    auto reused = showRow<KOZGuideReviewTopTableViewCell>(std::make_shared<KOZGuideReviewTopModel>(review(R"({"id": 2})")));
    ASSERT_EQ(reused, cell);
    EXPECT_EQ(cell->starRatingView.lock()->value(), 0);
    EXPECT_EQ(text(cell->nameLabel), "*");
    EXPECT_EQ(text(cell->dateLabel), "");
    EXPECT_TRUE(cell->purposeLabel.lock()->isHidden());
    EXPECT_EQ(text(cell->messageLabel), "");
}

TEST_F(GuideReviewRowsTest, AHeadOfWrongTypesShowsItsDefaults) {
    auto cell = showRow<KOZGuideReviewTopTableViewCell>(std::make_shared<KOZGuideReviewTopModel>(
        review(R"({"id": 1, "score": "high", "user": [], "created_at": "2023", "message": 7, "purpose": 3})")));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->starRatingView.lock()->value(), 0);
    EXPECT_EQ(text(cell->nameLabel), "*");
    EXPECT_EQ(text(cell->dateLabel), "");
    EXPECT_EQ(text(cell->messageLabel), "");
}

struct NameCase {
    const char* name;
    const char* review;
    const char* shown;
};

const NameCase kNameCases[] = {
    {"NoUser", R"({"id": 1})", "*"},
    {"OneCharacter", R"({"id": 1, "user": {"username": "김"}})", "*"},
    {"InnerSpaceMasked", R"({"id": 1, "user": {"username": "abc def"}})", "a******"},
    {"TrimmedFirst", R"({"id": 1, "user": {"username": "  abc  "}})", "a**"},
    {"BlanksOnlyStillMasked", R"({"id": 1, "user": {"username": "   "}})", "*"},
};

class ReviewerNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ReviewerNameTest, TheHeadNeverShowsAnEmptyReviewer) {
    const auto& c = GetParam();
    EXPECT_EQ(KOZGuideReviewTopModel(review(c.review)).maskedName, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Names, ReviewerNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SeparatorCase {
    const char* name;
    const char* review;
    bool head;   // the head row's bottom line
    bool photo;  // the photo row's bottom line
};

const SeparatorCase kSeparatorCases[] = {
    {"Alone", R"({"id": 1})", true, true},
    {"WithPhoto", R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/guide-review-row-a.jpg"}}})", false, true},
    {"WithReply", R"({"id": 1, "reply": {"message": "감사합니다"}})", false, false},
    {"WithBoth", R"({"id": 1, "photo": {"urls": {"medium": "m"}}, "reply": {"message": "네"}})", false, false},
    {"EmptyPhotoAndReplyCountAsNone", R"({"id": 1, "photo": {}, "reply": {}})", true, true},
    {"WrongTypes", R"({"id": "1", "score": "5", "user": [], "created_at": "2023", "message": 7})", true, true},
};

class ReviewSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(ReviewSeparatorTest, ARowDrawsItsLineOnlyWhenNothingOfItsReviewFollows) {
    const auto& c = GetParam();
    auto value = review(c.review);
    ASSERT_TRUE(value);
    EXPECT_EQ(KOZGuideReviewTopModel(value).isShowSeparator, c.head);
    EXPECT_EQ(KOZGuideReviewImageModel(value).isShowSeparator, c.photo);
}

INSTANTIATE_TEST_SUITE_P(Reviews, ReviewSeparatorTest, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideReviewRowsTest, APhotoTapReachesTheHandlerOnlyOnceItsImageHasCome) {
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    std::vector<std::shared_ptr<UIImageView>> tapped;
    auto handler = [&](const std::shared_ptr<UIImageView>& view) { tapped.push_back(view); };
    auto cell = showRow<KOZGuideReviewImageTableViewCell>(std::make_shared<KOZGuideReviewImageModel>(
        review(R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/guide-review-row-1_m.jpg", "large": "https://img.example/1_l.jpg"}}})"),
        handler));
    ASSERT_TRUE(cell);
    RunLoop::main().drain();
    auto photo = cell->photoImageView.lock();
    EXPECT_EQ(cell->accessibilityIdentifier(), "review.photo");
    EXPECT_TRUE(photo->isUserInteractionEnabled());
    ASSERT_EQ(images.urls(), std::vector<std::string>{"https://img.example/guide-review-row-1_m.jpg"});
    cell->photoTapped();
    EXPECT_TRUE(tapped.empty()) << "no image yet";
    images.succeed(0, pngBytes(4, 4));
    RunLoop::main().drain();
    EXPECT_TRUE(cell->isPhotoLoaded());
    // The row's own recogniser takes the finger.
    ASSERT_EQ(cell->gestureRecognizers().size(), 1u);
    cell->gestureRecognizers().front()->fire();
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped.front(), photo);

    // Reused for a photo without an address: no request, nothing to tap.
    showRow<KOZGuideReviewImageTableViewCell>(
        std::make_shared<KOZGuideReviewImageModel>(review(R"({"id": 2, "photo": {"urls": {}}})"), handler));
    RunLoop::main().drain();
    EXPECT_FALSE(cell->isPhotoLoaded());
    cell->photoTapped();
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_EQ(images.count(), 1u);
}

TEST_F(GuideReviewRowsTest, AnImageOfAnEarlierReviewDoesNotMarkTheNewOneLoaded) {
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    int taps = 0;
    auto handler = [&](const std::shared_ptr<UIImageView>&) { ++taps; };
    auto cell = showRow<KOZGuideReviewImageTableViewCell>(std::make_shared<KOZGuideReviewImageModel>(
        review(R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/guide-review-row-a.jpg"}}})"), handler));
    RunLoop::main().drain();
    showRow<KOZGuideReviewImageTableViewCell>(std::make_shared<KOZGuideReviewImageModel>(
        review(R"({"id": 2, "photo": {"urls": {"medium": "https://img.example/guide-review-row-b.jpg"}}})"), handler));
    RunLoop::main().drain();
    ASSERT_EQ(images.count(), 2u);
    images.succeed(0, pngBytes(4, 4));
    RunLoop::main().drain();
    cell->photoTapped();
    EXPECT_EQ(taps, 0);
}

TEST_F(GuideReviewRowsTest, TheReplyShowsItsAuthorAndTextWithoutSurroundingLineBreaks) {
    auto cell = showRow<KOZGuideReviewReplyTableViewCell>(std::make_shared<KOZGuideReviewReplyModel>(
        review(R"({"message": "\n\n  감사합니다\n다음에 또 만나요\r\n", "user": {"username": "김가이드"}})")));
    ASSERT_TRUE(cell);
    EXPECT_EQ(text(cell->authorLabel), "김가이드");
    EXPECT_EQ(text(cell->messageLabel), "  감사합니다\n다음에 또 만나요");
    showRow<KOZGuideReviewReplyTableViewCell>(std::make_shared<KOZGuideReviewReplyModel>(review(R"({"id": 3})")));
    EXPECT_EQ(text(cell->authorLabel), "");
    EXPECT_EQ(text(cell->messageLabel), "");
}

}  // namespace
