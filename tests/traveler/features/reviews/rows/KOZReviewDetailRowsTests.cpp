/*
 * Checks the three rows of the screen that shows a traveller's own review: the trip's summary, the
 * review with its modify and delete buttons, and the guide's answer. Models are built from JSON,
 * and each model makes its own cell from a table prepared by the fixture, after which the labels,
 * constraints and separators are read back. Days depend on the process-wide time zone, which the
 * fixture fixes and then releases. Many tests configure a cell twice with opposite data, since a
 * reused cell must reset each part. Missing or wrongly typed JSON has to give empty parts, not a
 * failure.
 */
#include "traveler/features/reviews/rows/KOZReviewDetailGuideReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailTopInfoTableViewCell.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/reviews/rows/KOZReviewDetailRowNibs.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_review_detail_rows_tests {

namespace {

// On the 375-point test screen a 335 : 250 photo across 335 points.
constexpr CGFloat kPhotoHeight = 250;

// Text that does not parse becomes an empty JSON value and raises no failure here, so a typing
// mistake in a case shows up later as missing fields. review() behaves in the same way.
std::shared_ptr<KOZReservation> trip(const std::string& json) {
    return makeModel<KOZReservation>(JSON::parse(json).value_or(JSON()));
}

std::shared_ptr<KOZReview> review(const std::string& json) {
    return makeModel<KOZReview>(JSON::parse(json).value_or(JSON()));
}

// "?" marks a label that no longer exists, which keeps it apart from one that is there but empty.
// Attributed text is looked at first, because a title with line spacing is set that way.
std::string text(const std::weak_ptr<UILabel>& label) {
    auto strong = label.lock();
    if (!strong) return "?";
    if (strong->attributedText()) return strong->attributedText()->string();
    return strong->text().value_or("");
}

// -1 stands for a constraint that is gone; no case expects a negative constant, so it cannot pass
// by chance.
CGFloat constant(const std::weak_ptr<NSLayoutConstraint>& constraint) {
    auto strong = constraint.lock();
    return strong ? strong->constant() : -1;
}

// The rows of the own-review screen, dequeued from a table as the screen's
// own, with the day read in a fixed zone.
class OwnReviewRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before a model is built, since the zone decides which day a creation time falls on.
        TimeZone::setCurrent(TimeZone::named("UTC"));
        registerReviewDetailRowNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        // The models dequeue their cells from this table, so each cell class has to be registered
        // first.
        ext::register_<KOZReviewDetailTopInfoTableViewCell>(*table);
        ext::register_<KOZReviewDetailReplyTableViewCell>(*table);
        ext::register_<KOZReviewDetailGuideReplyTableViewCell>(*table);
    }
    // Removes the fixed zone again, including the one a test may have set in its place, so later
    // tests in the process are not affected.
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }

    template <class Cell, class Model>
    std::shared_ptr<Cell> cellFor(const std::shared_ptr<Model>& model) {
        // The model decides which cell it gets. If that is not a Cell the result is null, which is
        // why the callers check it before going on.
        return std::dynamic_pointer_cast<Cell>(model->cellForTableView(*table, IndexPath(0, 0)));
    }

    std::shared_ptr<UITableView> table;
};

// ---- the trip's summary

struct SummaryCase {
    const char* name;
    const char* reservation;
    // Expected exactly as begin_at was sent: a full time with its offset, a bare day, or a word
    // that is no date at all. Nothing is parsed or reformatted.
    const char* date;
    const char* title;
    const char* guide;
    const char* picture;  // the address asked for, "" for the placeholder only
};

const SummaryCase kSummaries[] = {
    {"everything",
     R"({"id": 1, "begin_at": "2026-08-15T09:00:00+09:00", "offer": {"title": "다낭 투어", "guide": {"name": "응우옌",
        "profile_image": {"urls": {"thumb": "https://img.test/g.jpg"}}}}})",
     "2026-08-15T09:00:00+09:00", "다낭 투어", "응우옌", "https://img.test/g.jpg"},
    {"noOffer", R"({"id": 1, "begin_at": "2026-08-15"})", "2026-08-15", "", "", ""},
    {"guideWithoutPicture", R"({"id": 1, "offer": {"title": "T", "guide": {"name": "G"}}})", "", "T", "G", ""},
    {"pictureWithoutThumb",
     R"({"id": 1, "offer": {"title": "T", "guide": {"name": "G", "profile_image": {"urls": {"medium": "https://m"}}}}})",
     "", "T", "G", ""},
    {"offerWithoutGuide", R"({"id": 1, "begin_at": "내일", "offer": {"title": "T"}})", "내일", "T", "", ""},
};

class TripSummaryRowTest : public OwnReviewRowsTest, public WithCase<SummaryCase> {};

CASE_TEST(TripSummaryRowTest, ShowsTheDayAsSentTheTitleAndTheGuide) {
    const auto& c = GetParam();
    auto model = std::make_shared<KOZReviewDetailTopInfoModel>(trip(c.reservation));
    // A missing picture has to be an empty string in the model: an absent value would read "?" and
    // fail. Just the thumb address counts, so a guide with a medium picture alone is treated as
    // having none.
    EXPECT_EQ(model->guideProfileImageURLString.value_or("?"), c.picture);
    auto cell = cellFor<KOZReviewDetailTopInfoTableViewCell>(model);
    ASSERT_TRUE(cell);
    EXPECT_EQ(text(cell->dateLabel), c.date);
    EXPECT_EQ(text(cell->offerTitleLabel), c.title);
    EXPECT_EQ(text(cell->guideNameLabel), c.guide);
    auto picture = cell->guideProfileImageView.lock();
    EXPECT_EQ(picture->image(), PLACEHOLDER_PROFILE_SMALL()) << "the placeholder until, or instead of, the picture";
}

INSTANTIATE_CASES(Trips, TripSummaryRowTest, kSummaries,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnReviewRowsTest, TheSummaryIsARoundPictureAndAFullWidthLineWithoutHighlight) {
    auto cell = cellFor<KOZReviewDetailTopInfoTableViewCell>(
        std::make_shared<KOZReviewDetailTopInfoModel>(trip(R"({"id": 1, "offer": {"title": "T"}})")));
    ASSERT_TRUE(cell);
    auto picture = cell->guideProfileImageView.lock();
    EXPECT_EQ(picture->layer().cornerRadius, 15);
    EXPECT_TRUE(picture->layer().masksToBounds);
    EXPECT_EQ(picture->layer().borderWidth, 1);
    EXPECT_EQ(picture->layer().borderColor, std::optional<UIColor>(ColorName::white.color()));
    EXPECT_TRUE(cell->isShowBottomLine());
    // The line takes the whole width of the table, with no inset at either side.
    EXPECT_EQ(cell->bottomSeparatorFrame, (CGRect{0, 0, 375, 1}));
    EXPECT_EQ(cell->bottomBorder->backgroundColor(), ColorName::gray100.color());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    auto title = cell->offerTitleLabel.lock()->attributedText();
    ASSERT_TRUE(title);
    // Line spacing can only reach a label through a paragraph style, so the attribute at the first
    // character is looked up and not just the title's text.
    const auto paragraph = title->attributes(0).find(std::string(NSAttributedStringKey::paragraphStyle));
    ASSERT_NE(paragraph, title->attributes(0).end()) << "the title carries its line spacing";
}

// ---- the traveller's own review

struct Taps {
    // Collects one word per call in the order of the calls, so a single comparison checks which
    // handlers ran, how often and in what order.
    std::string heard;
    std::shared_ptr<UIImageView> photoView;
};

// Without `taps` all three handlers are null, which is the row nobody listens to. Otherwise the
// handlers keep the bare pointer, so the Taps object has to outlive the model and its cell.
std::shared_ptr<KOZReviewDetailReplyModel> ownRow(const std::string& json, Taps* taps) {
    if (!taps) return std::make_shared<KOZReviewDetailReplyModel>(review(json), nullptr, nullptr, nullptr);
    return std::make_shared<KOZReviewDetailReplyModel>(
        review(json), [taps] { taps->heard += "delete "; }, [taps] { taps->heard += "modify "; },
        [taps](const std::shared_ptr<UIImageView>& view) {
            taps->heard += "photo ";
            taps->photoView = view;
        });
}

struct FootCase {
    const char* name;
    const char* review;
    bool buttons;
    // The constant expected on bottomConstraint: 58 while the buttons are shown, 20 once an answer
    // with a photo exists, and 0 for an answer without one.
    CGFloat bottom;
    bool line;
};

// The photo that makes the difference here belongs to the reply and not to the review. An empty
// reply object counts as no answer, so the traveller can still modify and delete.
const FootCase kFeet[] = {
    {"notAnswered", R"({"id": 5, "score": 4})", true, 58, false},
    {"answeredWithoutPhoto", R"({"id": 5, "reply": {"id": 6, "message": "감사"}})", false, 0, false},
    {"answeredWithPhoto", R"({"id": 5, "reply": {"id": 6, "photo": {"urls": {"medium": "https://r"}}}})", false, 20,
     true},
    {"emptyAnswerIsNoAnswer", R"({"id": 5, "reply": {}})", true, 58, false},
};

class OwnReviewFootTest : public OwnReviewRowsTest, public WithCase<FootCase> {};

CASE_TEST(OwnReviewFootTest, OffersModifyAndDeleteOnlyUntilTheGuideAnswers) {
    const auto& c = GetParam();
    // The cell first shows the opposite case, so every part must be set again.
    auto cell = cellFor<KOZReviewDetailReplyTableViewCell>(
        ownRow(c.buttons ? R"({"id": 1, "reply": {"id": 2, "photo": {"urls": {"medium": "https://x"}}}})"
                         : R"({"id": 1})",
               nullptr));
    ASSERT_TRUE(cell);
    // For an unanswered case the cell moves from hidden buttons, 20 and a line to visible buttons,
    // 58 and no line. For the answered cases it starts from the unanswered state, so a part that
    // was not set again would keep a wrong value.
    cell->configureWithModel(ownRow(c.review, nullptr));
    EXPECT_EQ(!cell->modifyButton.lock()->isHidden(), c.buttons);
    EXPECT_EQ(!cell->deleteButton.lock()->isHidden(), c.buttons);
    EXPECT_EQ(constant(cell->bottomConstraint), c.bottom);
    EXPECT_EQ(cell->isShowBottomLine(), c.line);
    EXPECT_EQ(cell->bottomSeparatorFrame, (CGRect{0, 0, 375, 1}));
    EXPECT_EQ(cell->bottomBorder->backgroundColor(), ColorName::gray100.color());
}

INSTANTIATE_CASES(Answers, OwnReviewFootTest, kFeet,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnReviewRowsTest, OwnReviewShowsDayStarsTextAndPhotoAndCollapsesThePhotoOnReuse) {
    // 23:30 UTC on 30 April 2026: already 1 May in Seoul.
    const std::string withPhoto = R"({"id": 5, "score": 4.5, "created_at": 1777591800, "message": "좋았어요",
        "photo": {"urls": {"medium": "https://img.test/r.jpg", "thumb": "https://img.test/t.jpg"}}})";
    auto model = ownRow(withPhoto, nullptr);
    // Both sizes are given, and the medium one must be chosen.
    EXPECT_EQ(model->reviewImageURLString, std::optional<std::string>("https://img.test/r.jpg"));
    auto cell = cellFor<KOZReviewDetailReplyTableViewCell>(model);
    ASSERT_TRUE(cell);
    EXPECT_EQ(text(cell->dateLabel), "2026-04-30");
    EXPECT_DOUBLE_EQ(cell->ratingView.lock()->value(), 4.5);
    EXPECT_EQ(text(cell->contentLabel), "좋았어요");
    EXPECT_FALSE(cell->reviewImageView.lock()->isHidden());
    EXPECT_DOUBLE_EQ(constant(cell->reviewImageViewHeightConstraint), kPhotoHeight);
    // The gap above the stars exists just for the photo; it drops to 0 below, together with the
    // photo's height.
    EXPECT_EQ(constant(cell->ratingViewTopConstraint), 13);

    TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    // A new model is built after the zone has changed, from the same JSON: 23:30 plus nine hours
    // is 08:30 on the next day.
    EXPECT_EQ(ownRow(withPhoto, nullptr)->dateString, std::optional<std::string>("2026-05-01"));

    // The same cell now gets a review with almost nothing in it. Each value checked above has to
    // go back to empty or 0, or the row would show parts of the former review.
    cell->configureWithModel(ownRow(R"({"id": 6, "photo": {"urls": {"thumb": "https://only-thumb"}}})", nullptr));
    EXPECT_EQ(text(cell->dateLabel), "") << "no creation time, no day";
    EXPECT_DOUBLE_EQ(cell->ratingView.lock()->value(), 0);
    EXPECT_EQ(text(cell->contentLabel), "");
    EXPECT_TRUE(cell->reviewImageView.lock()->isHidden()) << "a photo without a medium address shows nothing";
    EXPECT_EQ(constant(cell->reviewImageViewHeightConstraint), 0);
    EXPECT_EQ(constant(cell->ratingViewTopConstraint), 0);
}

TEST_F(OwnReviewRowsTest, OwnReviewButtonsAndPhotoReachTheirHandlersOnly) {
    Taps taps;
    auto cell = cellFor<KOZReviewDetailReplyTableViewCell>(ownRow(R"({"id": 5})", &taps));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->modifyButton.lock()->accessibilityIdentifier(), "reviewDetail.modify");
    EXPECT_EQ(cell->deleteButton.lock()->accessibilityIdentifier(), "reviewDetail.delete");
    // Modify is sent first, although the model takes the delete handler first. Swapped handlers
    // would therefore change the order of the words heard.
    cell->modifyButton.lock()->sendActions(UIControlEvents::touchUpInside);
    cell->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
    auto photo = cell->reviewImageView.lock();
    EXPECT_TRUE(photo->isUserInteractionEnabled());
    // Exactly one recognizer, as a second one would call the handler twice for a single touch.
    ASSERT_EQ(photo->gestureRecognizers().size(), 1u);
    photo->gestureRecognizers().front()->fire();
    EXPECT_EQ(taps.heard, "modify delete photo ") << "the photo is passed on whether loaded or not";
    EXPECT_EQ(taps.photoView, photo);

    cell->configureWithModel(ownRow(R"({"id": 5})", nullptr));
    cell->modifyButton.lock()->sendActions(UIControlEvents::touchUpInside);
    // The recognizer belongs to the view and outlives the first model, so it has to use the
    // handlers of the current one. These are null now, and the words heard stay the same.
    photo->gestureRecognizers().front()->fire();
    EXPECT_EQ(taps.heard, "modify delete photo ") << "a row without handlers does nothing";
}

struct BadReviewCase {
    // Each case gives one field the wrong type and leaves the others out, so a single set of
    // checks for an empty row fits them all.
    const char* name;
    const char* review;
};

// Values of the wrong kind read as missing: no photo, no day, no stars, no text.
const BadReviewCase kBadReviews[] = {
    {"photoAsText", R"({"id": 5, "photo": "https://img.test/r.jpg"})"},
    {"urlsAsList", R"({"id": 5, "photo": {"urls": ["https://img.test/r.jpg"]}})"},
    {"mediumAsNumber", R"({"id": 5, "photo": {"urls": {"medium": 7}}})"},
    {"dayAsText", R"({"id": 5, "created_at": "2026-05-01"})"},
    {"scoreAsWord", R"({"id": 5, "score": "many"})"},
    {"messageAsNumber", R"({"id": 5, "message": 12})"},
};

class OwnReviewBadInputTest : public OwnReviewRowsTest, public WithCase<BadReviewCase> {};

CASE_TEST(OwnReviewBadInputTest, ShowsAnEmptyRowRatherThanFailing) {
    auto model = ownRow(GetParam().review, nullptr);
    auto cell = cellFor<KOZReviewDetailReplyTableViewCell>(model);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->reviewImageView.lock()->isHidden());
    EXPECT_EQ(constant(cell->reviewImageViewHeightConstraint), 0);
    EXPECT_EQ(text(cell->dateLabel), "");
    // No stars is the value 0, so a score that cannot be read looks the same as one that was never
    // given.
    EXPECT_DOUBLE_EQ(cell->ratingView.lock()->value(), 0);
    EXPECT_EQ(text(cell->contentLabel), "");
    // None of these reviews has an answer, so the buttons stay available even when the rest cannot
    // be read.
    EXPECT_FALSE(cell->deleteButton.lock()->isHidden());
}

INSTANTIATE_CASES(Values, OwnReviewBadInputTest, kBadReviews,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- the guide's answer

struct AnswerCase {
    const char* name;
    const char* reservation;
    // Without an offer or a guide the heading uses a general word for the guide. A guide without a
    // name leaves that place empty, so the heading starts with a space. With no answer there is no
    // heading at all, even though the guide's name is known.
    const char* heading;
    const char* day;
    const char* text;
    CGFloat photoHeight;
    CGFloat photoTop;
};

// The first case must remain the complete one, with a photo, because the tests below also use it
// by its index. Its creation time is 15:00 UTC on 1 May 2026, which is already midnight of 2 May
// in Seoul, so the expected day rests on the fixture's UTC.
const AnswerCase kAnswers[] = {
    {"answerWithPhoto",
     R"({"id": 1, "offer": {"guide": {"name": "사토"}}, "review": {"id": 5, "reply": {"id": 6, "message": "고마워요",
        "created_at": 1777647600, "photo": {"urls": {"medium": "https://img.test/a.jpg"}}}}})",
     "사토 님의 답변", "2026-05-01", "고마워요", kPhotoHeight, 20},
    {"answerWithoutPhoto",
     R"({"id": 1, "offer": {"guide": {"name": "사토"}}, "review": {"id": 5, "reply": {"id": 6, "message": "네"}}})",
     "사토 님의 답변", "", "네", 0, 0},
    {"noOffer", R"({"id": 1, "review": {"id": 5, "reply": {"id": 6, "message": "네"}}})", "가이드 님의 답변", "", "네", 0,
     0},
    {"offerWithoutGuide", R"({"id": 1, "offer": {"id": 3}, "review": {"id": 5, "reply": {"id": 6}}})",
     "가이드 님의 답변", "", "", 0, 0},
    {"guideWithoutName", R"({"id": 1, "offer": {"guide": {"id": 4}}, "review": {"id": 5, "reply": {"id": 6}}})",
     " 님의 답변", "", "", 0, 0},
    {"reviewNotAnswered", R"({"id": 1, "offer": {"guide": {"name": "사토"}}, "review": {"id": 5}})", "", "", "", 0, 0},
};

class GuideAnswerRowTest : public OwnReviewRowsTest, public WithCase<AnswerCase> {};

CASE_TEST(GuideAnswerRowTest, HeadsTheAnswerWithTheGuidesNameAndCollapsesAMissingPhoto) {
    const auto& c = GetParam();
    // Starts from the complete answer, so the heading, day, text and photo space all hold
    // something that the next configuration has to replace or collapse.
    auto cell = cellFor<KOZReviewDetailGuideReplyTableViewCell>(std::make_shared<KOZReviewDetailGuideReplyModel>(
        trip(kAnswers[0].reservation), nullptr));
    ASSERT_TRUE(cell);
    cell->configureWithModel(std::make_shared<KOZReviewDetailGuideReplyModel>(trip(c.reservation), nullptr));
    EXPECT_EQ(text(cell->nameLabel), c.heading);
    EXPECT_EQ(text(cell->dateLabel), c.day);
    EXPECT_EQ(text(cell->contentLabel), c.text);
    EXPECT_DOUBLE_EQ(constant(cell->reviewImageViewHeightConstraint), c.photoHeight);
    EXPECT_EQ(constant(cell->reviewImageViewTopConstraint), c.photoTop);
    // The review's own row hides its photo view when there is no photo; this row gives it no
    // height and no gap instead.
    EXPECT_FALSE(cell->reviewImageView.lock()->isHidden()) << "collapsed, never hidden";
    EXPECT_FALSE(cell->isShowBottomLine());
}

INSTANTIATE_CASES(Answers, GuideAnswerRowTest, kAnswers,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnReviewRowsTest, AnswerPhotoTapHandsItsViewToTheHandler) {
    std::shared_ptr<UIImageView> tapped;
    int taps = 0;
    auto cell = cellFor<KOZReviewDetailGuideReplyTableViewCell>(std::make_shared<KOZReviewDetailGuideReplyModel>(
        trip(kAnswers[0].reservation), [&](const std::shared_ptr<UIImageView>& view) {
            ++taps;
            tapped = view;
        }));
    ASSERT_TRUE(cell);
    auto photo = cell->reviewImageView.lock();
    EXPECT_TRUE(photo->isUserInteractionEnabled());
    ASSERT_EQ(photo->gestureRecognizers().size(), 1u);
    photo->gestureRecognizers().front()->fire();
    EXPECT_EQ(taps, 1);
    // The handler must receive the very view that was tapped and not another one showing the same
    // picture.
    EXPECT_EQ(tapped, photo);
}

}  // namespace

}  // namespace koz_review_detail_rows_tests
