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
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ImageBytes.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_guide_review_table_view_cells_tests {

namespace {

// Makes the model from JSON, with an empty JSON value standing in when the text does not parse.
// Replies are built with it too, since the reply row takes the same model type.
std::shared_ptr<KOZReviewProtocol> review(const std::string& json) {
    return makeModel<KOZReview>(JSON::parse(json).value_or(JSON()));
}

// What a label shows: its attributed text when it has one, else its text.
std::string text(const std::shared_ptr<UILabel>& label) {
    // A missing label, a cleared one and an empty one all read as "" here. Tests that must tell a
    // cleared label apart ask for its text and attributed text directly.
    if (!label) return "";
    if (label->attributedText()) return label->attributedText()->string();
    return label->text().value_or("");
}

// Pins the device's zone for the test's life.
class ScopedZone {
public:
    explicit ScopedZone(const char* identifier) { TimeZone::setCurrent(TimeZone::named(identifier)); }
    // Sets Asia/Seoul, not the zone that was current at construction, so a scope opened inside
    // another leaves Seoul in force when it ends.
    ~ScopedZone() { TimeZone::setCurrent(TimeZone::named("Asia/Seoul")); }
};

struct DayCase {
    const char* name;
    const char* zone;
    // Seconds since 1970 in UTC, or nothing when the review has no time.
    std::optional<std::int64_t> createdAt;
    const char* day;
};

// Zero and a missing time are different things: 0 is a real moment and gives 1970-01-01, while no
// time gives an empty text.
const DayCase kDayCases[] = {
    // 2023-11-14 22:13:20 UTC is already the 15th in Seoul.
    {"SeoulCrossesMidnight", "Asia/Seoul", 1700000000, "2023-11-15"},
    {"Utc", "UTC", 1700000000, "2023-11-14"},
    {"Epoch", "UTC", 0, "1970-01-01"},
    {"NoTime", "UTC", std::nullopt, ""},
};

class ReviewDayTest : public CaseTest<DayCase> {};

CASE_TEST(ReviewDayTest, ADayIsWrittenInTheDevicesZone) {
    const auto& c = GetParam();
    // The zone is read when the text is made, so it must be pinned before the call below.
    ScopedZone zone(c.zone);
    EXPECT_EQ(reviewDayText(c.createdAt), c.day);
}

INSTANTIATE_CASES(Days, ReviewDayTest, kDayCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Registers the three rows of a review and pins both the zone and the image cache, so that days
// and request counts do not depend on the machine or on earlier tests.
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
    // Holds from before SetUp until the test is over; with it 1700000000 reads as 2023-11-15 in
    // these tests, where UTC would give the 14th.
    ScopedZone zone{"Asia/Seoul"};
};

// Shows a full review and then a bare one in the same head row, so that each field is seen both
// filled and reset.
TEST_F(GuideReviewRowsTest, TheHeadShowsStarsMaskedNameOneAgePurposeAndDayLineAndText) {
    // The review's own age group and purpose differ from those of its offer's concept. The line
    // must read "30대 · 가족여행"; a 50 in it would mean the wrong source was used. The name is trimmed
    // to four characters before masking, which gives "김***".
    auto cell = showRow<KOZGuideReviewTopTableViewCell>(std::make_shared<KOZGuideReviewTopModel>(review(
        R"({"id": 1, "score": 4.5, "message": "  즐거웠어요 \n", "created_at": 1700000000,
            "purpose": "리뷰의 목적", "age_group": 50,
            "offer": {"id": 9, "preferred_travel_concept": {"age_group": 30, "purpose": "가족여행"}},
            "user": {"username": " 김여행자 "}})")));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ratingView.lock()->value(), 4.5);
    EXPECT_EQ(text(cell->reviewerNameLabel), "김***");
    EXPECT_EQ(text(cell->reviewWriteDateAndPurposeLabel), "30대 · 가족여행 · 2023-11-15");
    ASSERT_TRUE(cell->reviewMessageLabel->attributedText());
    EXPECT_EQ(cell->reviewMessageLabel->attributedText()->string(), "  즐거웠어요 \n") << "the text as written";

    // The same cell given a bare review keeps nothing of the first.
    auto reused = showRow<KOZGuideReviewTopTableViewCell>(std::make_shared<KOZGuideReviewTopModel>(review(R"({"id": 2})")));
    // The checks below mean something only if the table gave the same cell back; a fresh one would
    // be empty anyway.
    ASSERT_EQ(reused, cell);
    EXPECT_EQ(cell->ratingView.lock()->value(), 0);
    EXPECT_EQ(text(cell->reviewerNameLabel), "*");
    EXPECT_EQ(text(cell->reviewWriteDateAndPurposeLabel), "");
    // Both kinds of text are checked for absence directly, since the text helper would report ""
    // for an empty label as well.
    EXPECT_EQ(cell->reviewMessageLabel->text(), std::nullopt);
    EXPECT_EQ(cell->reviewMessageLabel->attributedText(), std::nullopt);
}

struct LineCase {
    const char* name;
    const char* review;
    const char* line;
};

// Age group and purpose come from the offer's concept. With a concept but no age group the line
// starts with "0대"; a missing purpose or day is left out with its separator. Without a concept
// only the day can remain. Time 0 is nine in the morning in Seoul, so the day is still 1970-01-01.
const LineCase kLineCases[] = {
    {"AllThree", R"({"created_at": 1700000000, "offer": {"preferred_travel_concept": {"age_group": 20, "purpose": "혼자"}}})",
     "20대 · 혼자 · 2023-11-15"},
    {"ConceptWithoutAgeGroupCountsZero", R"({"offer": {"preferred_travel_concept": {"purpose": "친구"}}})", "0대 · 친구"},
    {"ConceptWithoutPurpose", R"({"created_at": 0, "offer": {"preferred_travel_concept": {"age_group": 40}}})",
     "40대 · 1970-01-01"},
    {"NoConceptDayAlone", R"({"created_at": 1700000000, "offer": {"id": 3}})", "2023-11-15"},
    {"TheReviewsOwnFieldsAreNotTheConcept", R"({"age_group": 30, "purpose": "가족여행"})", ""},
    {"NothingEmpty", R"({"id": 1})", ""},
};

class ReviewHeadLineTest : public CaseTest<LineCase> {
protected:
    // The expected days are those of Seoul, and this fixture has no other pin for the zone.
    ScopedZone zone{"Asia/Seoul"};
};

CASE_TEST(ReviewHeadLineTest, TheLineJoinsOnlyThePartsThatExist) {
    const auto& c = GetParam();
    // The line is already composed in the model, so no cell is needed to check it.
    EXPECT_EQ(KOZGuideReviewTopModel(review(c.review)).dateAndPurpose, c.line);
}

INSTANTIATE_CASES(Lines, ReviewHeadLineTest, kLineCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A value of the wrong type must act like a missing one: a score of "high" gives 0, a list as user
// gives "*", and a text as time or a number as offer adds nothing to the line.
TEST_F(GuideReviewRowsTest, AHeadOfWrongTypesShowsItsDefaults) {
    auto cell = showRow<KOZGuideReviewTopTableViewCell>(std::make_shared<KOZGuideReviewTopModel>(
        review(R"({"id": 1, "score": "high", "user": [], "created_at": "2023", "message": 7, "offer": 3})")));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ratingView.lock()->value(), 0);
    EXPECT_EQ(text(cell->reviewerNameLabel), "*");
    EXPECT_EQ(text(cell->reviewWriteDateAndPurposeLabel), "");
    EXPECT_EQ(text(cell->reviewMessageLabel), "");
}

struct NameCase {
    const char* name;
    const char* review;
    const char* shown;
};

// The first character stays and each later one becomes a star, inner blanks included: "abc def"
// has seven characters and gives "a" with six stars. Outer blanks are cut first, so "  abc  "
// gives "a**". A missing, blank or one-character name gives a single star.
const NameCase kNameCases[] = {
    {"NoUser", R"({"id": 1})", "*"},
    {"OneCharacter", R"({"id": 1, "user": {"username": "김"}})", "*"},
    {"InnerSpaceMasked", R"({"id": 1, "user": {"username": "abc def"}})", "a******"},
    {"TrimmedFirst", R"({"id": 1, "user": {"username": "  abc  "}})", "a**"},
    {"BlanksOnlyStillMasked", R"({"id": 1, "user": {"username": "   "}})", "*"},
    {"NoName", R"({"id": 1, "user": {}})", "*"},
    // Longer than one character before trimming: the letter stays, alone.
    {"SpacedSingleLetter", R"({"id": 1, "user": {"username": " a "}})", "a"},
};

class ReviewerNameTest : public CaseTest<NameCase> {};

CASE_TEST(ReviewerNameTest, TheHeadNeverShowsAnEmptyReviewer) {
    const auto& c = GetParam();
    // The masked name is optional in type, yet it is present in each of these cases, even for a
    // review without a user.
    EXPECT_EQ(KOZGuideReviewTopModel(review(c.review)).username, std::optional<std::string>(c.shown));
}

INSTANTIATE_CASES(Names, ReviewerNameTest, kNameCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct SeparatorCase {
    const char* name;
    const char* review;
    bool head;   // the head row's bottom line
    bool photo;  // the photo row's bottom line
};

// The photo flag depends on the reply alone, which is why it is true for a review that has no
// photo. A reply turns both flags off. Empty photo and reply objects count as missing, whereas the
// address "m" is enough for a photo.
const SeparatorCase kSeparatorCases[] = {
    {"Alone", R"({"id": 1})", true, true},
    {"WithPhoto", R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/guide-review-row-a.jpg"}}})", false, true},
    {"WithReply", R"({"id": 1, "reply": {"message": "감사합니다"}})", false, false},
    {"WithBoth", R"({"id": 1, "photo": {"urls": {"medium": "m"}}, "reply": {"message": "네"}})", false, false},
    {"EmptyPhotoAndReplyCountAsNone", R"({"id": 1, "photo": {}, "reply": {}})", true, true},
    {"WrongTypes", R"({"id": "1", "score": "5", "user": [], "created_at": "2023", "message": 7})", true, true},
};

class ReviewSeparatorTest : public CaseTest<SeparatorCase> {};

CASE_TEST(ReviewSeparatorTest, ARowDrawsItsLineOnlyWhenNothingOfItsReviewFollows) {
    const auto& c = GetParam();
    auto value = review(c.review);
    // Even the case with wrong types must yield a model, because both row models are then built
    // from it.
    ASSERT_TRUE(value);
    EXPECT_EQ(KOZGuideReviewTopModel(value).isNeedSeparator, c.head);
    EXPECT_EQ(KOZGuideReviewImageModel(value).isNeedSeparator, c.photo);
}

INSTANTIATE_CASES(Reviews, ReviewSeparatorTest, kSeparatorCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Takes one photo row from waiting to loaded and then to reuse without an address, tapping it at
// each stage.
TEST_F(GuideReviewRowsTest, APhotoTapReachesTheHandlerOnlyOnceItsImageHasCome) {
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    std::vector<std::shared_ptr<UIImageView>> tapped;
    auto handler = [&](const std::shared_ptr<UIImageView>& view) { tapped.push_back(view); };
    // Both sizes are offered, and the check of the requested addresses below shows that only the
    // medium one is fetched.
    auto cell = showRow<KOZGuideReviewImageTableViewCell>(std::make_shared<KOZGuideReviewImageModel>(
        review(R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/guide-review-row-1_m.jpg", "large": "https://img.example/1_l.jpg"}}})"),
        handler));
    ASSERT_TRUE(cell);
    // The request is made by work on the main loop, so the list of addresses is complete only
    // after it has run.
    RunLoop::main().drain();
    auto photo = cell->photoImageView;
    EXPECT_EQ(cell->accessibilityIdentifier(), "review.photo");
    EXPECT_TRUE(photo->isUserInteractionEnabled());
    ASSERT_EQ(images.urls(), std::vector<std::string>{"https://img.example/guide-review-row-1_m.jpg"});
    cell->tapped();
    EXPECT_TRUE(tapped.empty()) << "no image yet";
    // Real PNG bytes are needed, since the row counts as loaded only when an image has come out of
    // them.
    images.succeed(0, pngBytes(4, 4));
    RunLoop::main().drain();
    EXPECT_TRUE(cell->isSuccessLoaded());
    // The row's own recogniser takes the finger.
    ASSERT_EQ(cell->gestureRecognizers().size(), 1u);
    cell->gestureRecognizers().front()->fire();
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped.front(), photo);

    // Reused for a photo without an address: no request, nothing to tap.
    showRow<KOZGuideReviewImageTableViewCell>(
        std::make_shared<KOZGuideReviewImageModel>(review(R"({"id": 2, "photo": {"urls": {}}})"), handler));
    RunLoop::main().drain();
    // Reuse must take the loaded mark back. If it stayed, the tap below would hand out a view
    // without a photo of this review.
    EXPECT_FALSE(cell->isSuccessLoaded());
    cell->tapped();
    EXPECT_EQ(tapped.size(), 1u);
    // Still the one request of the first review: a photo without an address asks for nothing.
    EXPECT_EQ(images.count(), 1u);
}

// Covers an image that arrives late: the row has already moved on to review b when the photo of
// review a comes in.
TEST_F(GuideReviewRowsTest, AnImageOfAnEarlierReviewDoesNotMarkTheNewOneLoaded) {
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    int taps = 0;
    auto handler = [&](const std::shared_ptr<UIImageView>&) { ++taps; };
    auto cell = showRow<KOZGuideReviewImageTableViewCell>(std::make_shared<KOZGuideReviewImageModel>(
        review(R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/guide-review-row-a.jpg"}}})"), handler));
    // Lets the first request go out before the row is reused; otherwise request 0 might not belong
    // to review a.
    RunLoop::main().drain();
    showRow<KOZGuideReviewImageTableViewCell>(std::make_shared<KOZGuideReviewImageModel>(
        review(R"({"id": 2, "photo": {"urls": {"medium": "https://img.example/guide-review-row-b.jpg"}}})"), handler));
    RunLoop::main().drain();
    ASSERT_EQ(images.count(), 2u);
    // Only the older request is completed and the one for b stays open, so the row has nothing of
    // its own to show yet.
    images.succeed(0, pngBytes(4, 4));
    RunLoop::main().drain();
    // Both models share the counting handler, so a tap passed on for either review would show.
    cell->tapped();
    EXPECT_EQ(taps, 0);
}

// Uses one reply row for a full text, a text of blanks and no text, and tells the last two apart.
TEST_F(GuideReviewRowsTest, TheReplyShowsTheGuidesNameAndItsTrimmedText) {
    auto cell = showRow<KOZGuideReviewReplyTableViewCell>(std::make_shared<KOZGuideReviewReplyModel>(
        review(R"({"message": "\n\n  감사합니다\n다음에 또 만나요\r\n", "user": {"username": " 김가이드 "}})")));
    ASSERT_TRUE(cell);
    EXPECT_EQ(text(cell->guideNameLabel), " 김가이드 ") << "a guide's name is shown as it is";
    // Only the ends are trimmed, the final "\r\n" included; the line break inside the reply stays.
    EXPECT_EQ(text(cell->replyMessageLabel), "감사합니다\n다음에 또 만나요");
    EXPECT_TRUE(cell->isShowBottomLine()) << "the reply always closes its review";

    // Blanks only: an empty text, still present; no user: the name cleared.
    auto blank = std::make_shared<KOZGuideReviewReplyModel>(review(R"({"message": " \n "})"));
    // Trimming leaves an empty string that still counts as a text, while the missing user gives no
    // name at all.
    EXPECT_EQ(blank->message, std::optional<std::string>(""));
    EXPECT_EQ(blank->guideName, std::nullopt);
    showRow<KOZGuideReviewReplyTableViewCell>(blank);
    EXPECT_EQ(cell->guideNameLabel->text(), std::nullopt);
    EXPECT_EQ(text(cell->replyMessageLabel), "");

    // No text at all clears the label, attributed text included.
    showRow<KOZGuideReviewReplyTableViewCell>(std::make_shared<KOZGuideReviewReplyModel>(review(R"({"id": 3})")));
    // Checked directly on the label, since the previous reply already read as "" through the
    // helper.
    EXPECT_EQ(cell->replyMessageLabel->attributedText(), std::nullopt);
    EXPECT_EQ(cell->replyMessageLabel->text(), std::nullopt);
}

// Here the reply is set on the cell and not through a model. That way changes picture and text
// only, so the name must stay that of the first model.
TEST_F(GuideReviewRowsTest, TheReplyRoadSetsPictureAndTextAndLeavesTheName) {
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    auto cell = showRow<KOZGuideReviewReplyTableViewCell>(std::make_shared<KOZGuideReviewReplyModel>(
        review(R"({"message": "처음", "user": {"username": "김가이드"}})")));
    ASSERT_TRUE(cell);
    // A copy of the pointer, kept so that the end of this step can show the cell still holds the
    // same model.
    const auto model = cell->model;
    cell->setReply(review(R"({"message": "  다시 오세요 \n", "user": {"username": "박가이드",
        "profile_image": {"urls": {"thumb": "https://img.example/guide-reply-thumb.jpg"}}}})"));
    RunLoop::main().drain();
    // The list has exactly one entry: the first reply had no picture and asked for none, and the
    // second asks for its thumb.
    EXPECT_EQ(images.urls(), std::vector<std::string>{"https://img.example/guide-reply-thumb.jpg"});
    EXPECT_EQ(text(cell->replyMessageLabel), "다시 오세요");
    EXPECT_EQ(text(cell->guideNameLabel), "김가이드");
    EXPECT_EQ(cell->model, model);

    // A reply without a picture shows the placeholder; one without text
    // leaves nothing of the earlier reply.
    cell->setReply(review(R"({"id": 4})"));
    RunLoop::main().drain();
    EXPECT_EQ(images.count(), 1u);
    const auto shown = cell->profileImageView->image();
    const auto placeholder = PLACEHOLDER_PROFILE_SMALL();
    // Images are compared by name, with "" for a missing one on either side, so the check also
    // holds when no placeholder image can be found.
    EXPECT_EQ(shown ? shown->name() : "", placeholder ? placeholder->name() : "");
    EXPECT_EQ(text(cell->replyMessageLabel), "");
}

// Expects the same lines as the separator cases, but looks at the cells on show instead of the
// flags in their models.
struct RunLineCase {
    const char* name;
    const char* review;
    bool headLine;
    bool photoLine;
};

const RunLineCase kRunLineCases[] = {
    {"AloneHeadCloses", R"({"id": 1})", true, true},
    {"PhotoClosesWithoutReply", R"({"id": 1, "photo": {"urls": {"medium": "m"}}})", false, true},
    {"ReplyClosesAfterPhoto", R"({"id": 1, "photo": {"urls": {"medium": "m"}}, "reply": {"message": "네"}})", false, false},
};

// Registers only the head and the photo row; the reply matters here just for its effect on those
// two.
class ReviewRunLineTest : public CellTest, public WithCase<RunLineCase> {
protected:
    void SetUp() override {
        CellTest::SetUp();
        for (auto* identifier : {"KOZGuideReviewTopTableViewCell", "KOZGuideReviewImageTableViewCell"})
            table->registerNib(identifier, identifier);
    }
    ScopedTempHome home;
};

// Checks one row's line and the space below it. A failed assertion leaves only this helper, so the
// caller goes on; the row's name in each message tells which cell was meant.
void expectRunLine(KOZSeparatorTableViewCell& cell, bool shown, const std::weak_ptr<NSLayoutConstraint>& bottom,
                   const char* row) {
    EXPECT_EQ(cell.isShowBottomLine(), shown) << row;
    ASSERT_TRUE(bottom.lock()) << row;
    // The space under the row goes with the line: 24 points where the review ends, none where
    // another of its rows follows.
    EXPECT_EQ(bottom.lock()->constant(), shown ? 24 : 0) << row;
    // The frame, thickness and colour are checked whether or not the line is shown. An inset of 16
    // on each side takes 32 off the screen's width.
    EXPECT_EQ(cell.bottomSeparatorFrame.origin.x, 16) << row;
    EXPECT_EQ(cell.bottomSeparatorFrame.size.width, SCREEN_WIDTH() - 32) << row;
    // One device pixel: at a scale of 2 that is half a point.
    EXPECT_EQ(cell.bottomSeparatorFrame.size.height, 1 / UIWindow::screenScale()) << row;
    EXPECT_EQ(cell.bottomBorder->backgroundColor(), std::optional<UIColor>(ColorName::gray400.color())) << row;
}

CASE_TEST(ReviewRunLineTest, OnlyTheLastRowOfAReviewDrawsTheLineAndKeepsTheSpaceUnder) {
    const auto& c = GetParam();
    // Both rows are built from one review, so their lines can be judged against each other.
    auto value = review(c.review);
    auto head = showRow<KOZGuideReviewTopTableViewCell>(std::make_shared<KOZGuideReviewTopModel>(value), 0);
    ASSERT_TRUE(head);
    expectRunLine(*head, c.headLine, head->cellConstraintBottom, "head");
    auto photo = showRow<KOZGuideReviewImageTableViewCell>(std::make_shared<KOZGuideReviewImageModel>(value), 1);
    ASSERT_TRUE(photo);
    expectRunLine(*photo, c.photoLine, photo->cellConstraintBottom, "photo");
    // The photo's width follows the screen: on one 375 points wide it is 301.
    EXPECT_EQ(photo->photoImageViewWidthConstraint->constant(), SCREEN_WIDTH() - 74);
}

INSTANTIATE_CASES(Runs, ReviewRunLineTest, kRunLineCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A request that ends in an error must leave the row as if still waiting: not loaded, and deaf to
// taps.
TEST_F(GuideReviewRowsTest, AFailedPhotoOpensNothing) {
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    int taps = 0;
    auto cell = showRow<KOZGuideReviewImageTableViewCell>(std::make_shared<KOZGuideReviewImageModel>(
        review(R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/guide-review-row-failed.jpg"}}})"),
        [&](const std::shared_ptr<UIImageView>&) { ++taps; }));
    RunLoop::main().drain();
    // Ensures that the request exists before it is failed by its index.
    ASSERT_EQ(images.count(), 1u);
    images.fail(0, HTTPError::urlError(HTTPError::timedOut, "timed out"));
    // Lets the failure reach the row first, so that the checks below see its final state and not
    // the time before the answer.
    RunLoop::main().drain();
    EXPECT_FALSE(cell->isSuccessLoaded());
    cell->tapped();
    EXPECT_EQ(taps, 0);
}

}  // namespace

}  // namespace koz_guide_review_table_view_cells_tests
