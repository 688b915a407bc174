#include "traveler/features/trips/rows/KOZFinishedTripInnerTableViewCells.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZReview.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_finished_trip_inner_table_view_cells_tests {

namespace {

using namespace past_trips_test;

std::shared_ptr<KOZReview> review(const char* json) {
    auto parsed = JSON::parse(json);
    return parsed ? makeModel<KOZReview>(*parsed) : nullptr;
}

template <class Row>
std::shared_ptr<Row> woken() {
    auto row = std::make_shared<Row>();
    row->buildInterface();
    row->awakeFromNib();
    return row;
}

// "1 1 1 0 0": which stars are lit.
std::string stars(const KOZFinishedTripInnerReviewTableViewCell& row) {
    std::string out;
    for (const auto& view : row.starsView.lock()->subviews()) {
        auto star = std::dynamic_pointer_cast<UIImageView>(view);
        out += std::string(out.empty() ? "" : " ") + (star && star->isHighlighted() ? "1" : "0");
    }
    return out;
}

struct StarCase {
    const char* name;
    const char* json;
    const char* lit;
};

const StarCase kStars[] = {
    {"fractionCutDown", R"({"score": 3.9})", "1 1 1 0 0"},
    {"zero", R"({"score": 0})", "0 0 0 0 0"},
    {"five", R"({"score": 5})", "1 1 1 1 1"},
    {"beyondTheStars", R"({"score": 7})", "1 1 1 1 1"},
    {"belowZero", R"({"score": -2})", "0 0 0 0 0"},
    {"missing", R"({})", "0 0 0 0 0"},
};

class ReviewRowStarsTest : public CaseTest<StarCase> {};

CASE_TEST(ReviewRowStarsTest, LightsTheWholeStarsOfTheScoreAfterAnEarlierReview) {
    auto row = woken<KOZFinishedTripInnerReviewTableViewCell>();
    row->setReview(review(R"({"score": 4})"));
    row->setReview(review(GetParam().json));
    EXPECT_EQ(stars(*row), GetParam().lit);
}

INSTANTIATE_CASES(Scores, ReviewRowStarsTest, kStars,
                  [](const auto& info) { return std::string(info.param.name); });

class ReviewRowsTest : public ::testing::Test {
protected:
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }
};

TEST_F(ReviewRowsTest, DatesFollowTheDevicesZone) {
    // 15:00 UTC on 1 May 2026.
    auto written = review(R"({"score": 4, "created_at": 1777647600})");
    auto row = woken<KOZFinishedTripInnerReviewTableViewCell>();
    TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    row->setReview(written);
    EXPECT_EQ(labelText(row->dateLabel), "2026-05-02");
    TimeZone::setCurrent(TimeZone::named("UTC"));
    row->setReview(written);
    EXPECT_EQ(labelText(row->dateLabel), "2026-05-01");
    row->setReview(review(R"({"score": 4})"));
    EXPECT_EQ(labelText(row->dateLabel), "");
}

TEST_F(ReviewRowsTest, TextsAreTrimmedInTheReviewStyleAndClearedWhenAbsent) {
    TextStyle expected;
    expected.font = ext::font::medium(12);
    expected.lineSpacing = 3;
    expected.color = ColorName::gray600.color();

    auto row = woken<KOZFinishedTripInnerReviewTableViewCell>();
    row->setReview(review(R"({"score": 4, "message": "  좋았어요\n"})"));
    auto text = row->reviewTextLabel.lock();
    ASSERT_TRUE(text->attributedText());
    EXPECT_EQ(text->attributedText()->string(), "좋았어요");
    EXPECT_EQ(text->attributedText()->attributes(0), expected.attributes());
    EXPECT_EQ(text->preferredMaxLayoutWidth(), 335);
    row->setReview(review(R"({"score": 4})"));
    EXPECT_EQ(labelText(row->reviewTextLabel), "") << "a reused row keeps no earlier text";

    auto reply = woken<KOZFinishedTripInnerReplyTableViewCell>();
    EXPECT_EQ(labelText(reply->replyTextLabel), "");
    reply->setReply(review(R"({"message": "감사합니다 ", "user": {"username": "사토"}, "created_at": 1777647600})"));
    EXPECT_EQ(labelText(reply->guideNameLabel), "사토");
    EXPECT_EQ(labelText(reply->replyTextLabel), "감사합니다");
    EXPECT_EQ(reply->replyTextLabel.lock()->attributedText()->attributes(0), expected.attributes());
    EXPECT_EQ(reply->replyTextLabel.lock()->preferredMaxLayoutWidth(), 315);
    reply->setReply(review(R"({})"));
    EXPECT_EQ(labelText(reply->guideNameLabel), "");
    EXPECT_EQ(labelText(reply->createDateLabel), "");
    EXPECT_EQ(labelText(reply->replyTextLabel), "");
}

// Hears the rows it is the delegate of.
class RowListener : public KOZFinishedTripInnerPhotoTableViewCellDelegate,
                    public KOZFinishedTripInnerReviewModifyTableViewCellDelegate {
public:
    void didUpdateReviewPhotoLayout() override { heard += "layout "; }
    void modifyReview() override { heard += "modify "; }
    void deleteReview() override { heard += "delete "; }
    std::string heard;
};

struct PhotoCase {
    const char* name;
    CGSize image;
    CGFloat width;
    CGFloat height;
};

// On the 375-point screen the photo fits a square of 335.
const PhotoCase kPhotos[] = {
    {"landscape", {800, 400}, 335, 167.5},
    {"portrait", {400, 800}, 167.5, 335},
    {"square", {500, 500}, 335, 335},
};

class PhotoRowTest : public CaseTest<PhotoCase> {};

CASE_TEST(PhotoRowTest, FitsThePhotoWithItsLongerSideAcrossAndTellsTheDelegate) {
    auto row = woken<KOZFinishedTripInnerPhotoTableViewCell>();
    auto listener = std::make_shared<RowListener>();
    row->delegate = listener;
    row->didLoadReviewPhoto(GetParam().image);
    EXPECT_DOUBLE_EQ(row->photoImageViewWidthConstraint.lock()->constant(), GetParam().width);
    EXPECT_DOUBLE_EQ(row->photoImageViewHeightConstraint.lock()->constant(), GetParam().height);
    EXPECT_EQ(listener->heard, "layout ");
}

INSTANTIATE_CASES(Photos, PhotoRowTest, kPhotos,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewRowsTest, RowsHoldTheirDelegatesWeakly) {
    auto modify = woken<KOZFinishedTripInnerReviewModifyTableViewCell>();
    tap(modify, "review.modify");  // no delegate: nothing
    auto listener = std::make_shared<RowListener>();
    std::weak_ptr<RowListener> weak = listener;
    modify->delegate = listener;
    tap(modify, "review.modify");
    tap(modify, "review.delete");
    EXPECT_EQ(listener->heard, "modify delete ");
    listener.reset();
    EXPECT_TRUE(weak.expired()) << "the row keeps no delegate alive";
    tap(modify, "review.delete");

    auto photo = woken<KOZFinishedTripInnerPhotoTableViewCell>();
    photo->delegate = std::make_shared<RowListener>();
    photo->didLoadReviewPhoto({100, 50});
    EXPECT_DOUBLE_EQ(photo->photoImageViewWidthConstraint.lock()->constant(), 335);
}

TEST_F(ReviewRowsTest, ThePromptPostsTheWriteReviewRequestWithItsReservation) {
    std::vector<Notification> posted;
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::reservationsWriteReview, [&](const Notification& notification) {
            posted.push_back(notification);
        });
    auto prompt = woken<KOZFinishedTripInnerNoReviewTableViewCell>();
    EXPECT_EQ(prompt->writeReviewButton.lock()->layer().cornerRadius, 2);
    tap(prompt, "review.write");
    prompt->reservationID = 123;
    tap(prompt, "review.write");
    NotificationCenter::defaultCenter().removeObserver(token);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].userInfo, (Variant::Map{{"reservationID", Variant(std::int64_t{0})}}));
    EXPECT_EQ(posted[1].userInfo, (Variant::Map{{"reservationID", Variant(std::int64_t{123})}}));
    EXPECT_FALSE(posted[1].object);
}

}  // namespace

}  // namespace koz_finished_trip_inner_table_view_cells_tests
