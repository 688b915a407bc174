/*
 * Takes partner reviews from JSON text to what the row shows, checking the title, the text, the
 * name and day line, the stars and the separator. The helpers parse the JSON into a review and
 * wrap it in a row model; the fixture then has the model fetch its cell from a table that lasts
 * for one test. Some tests configure that cell a second time, since a row must drop everything the
 * earlier review left in it. The day depends on the process-wide current time zone, so the zone
 * has to be set before a model is turned into text.
 */
#include "traveler/features/reviews/rows/KOZReviewGYGCell.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/json/JSON.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/reviews/rows/KOZReviewDetailRowNibs.h"
#include "traveler/features/reviews/rows/KOZSimpleInfoLabelCell.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

std::shared_ptr<KOZIstanbulReviewProtocol> partnerReview(const char* json) {
    // Text that does not parse becomes a default JSON value, so the optional is never read while
    // empty.
    return makeModel<KOZIstanbulReview>(JSON::parse(json).value_or(JSON()));
}

// Each call builds a new review and a new model, so configuring a cell twice passes it two
// unrelated objects.
std::shared_ptr<KOZReviewGYGModel> row(const char* json) {
    return std::make_shared<KOZReviewGYGModel>(partnerReview(json));
}

// What a label shows: "(none)" without an attributed text.
std::string shown(const std::weak_ptr<UILabel>& label) {
    // The cell holds its labels weakly. A label that is gone reads as "?", which no case expects,
    // so the comparison fails instead of reading through null.
    auto strong = label.lock();
    if (!strong) return "?";
    return strong->attributedText() ? strong->attributedText()->string() : "(none)";
}

// The look a part of the row must have. The tests compare whole attribute sets, so an extra or a
// missing attribute fails as surely as a wrong font. Color is the same for all parts; spacing is 2
// for title and text, and nullopt for the info line.
TextStyle style(const UIFont& font, std::optional<CGFloat> lineSpacing) {
    TextStyle expected;
    expected.font = font;
    expected.color = ColorName::gray800.color();
    expected.lineSpacing = lineSpacing;
    return expected;
}

// Rows of the partner page read the day in the device's zone; Seoul unless a
// test says otherwise.
class PartnerRowTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrent(TimeZone::named("Asia/Seoul")); }
    // The zone is shared by the whole process, so it is put back here or it would reach the tests
    // that run later.
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }

    // A cell dequeued from a table as the page's table makes it.
    template <class Model>
    std::shared_ptr<UITableViewCell> cellFor(const std::shared_ptr<Model>& model) {
        // The nibs are registered before the table is given its cell classes and asked for a cell.
        registerReviewDetailRowNibs();
        // The table is made once per test, so two calls with different models, as in the separator
        // test, draw on the same table. Its width of 375 is what the expected separator frame is
        // computed from.
        if (!table) {
            table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
            ext::register_<KOZReviewGYGCell>(*table);
            ext::register_<KOZSimpleInfoLabelCell>(*table);
        }
        // The table has no rows of its own here: the model itself asks it for a cell, so the index
        // path only has to be well formed.
        return model->cellForTableView(*table, IndexPath(0, 0));
    }

    std::shared_ptr<UITableView> table;
};

// Title and message differ when nothing is left after cleaning: the title has no attributed text
// at all, while the message has one that is empty. Only a missing message gives "(none)".
struct CleaningCase {
    const char* name;
    const char* json;
    const char* title;    // "(none)": no title
    const char* message;  // "(none)": no text
};

// For "  Best<br/>day<br/> " the trim leaves "Best<br/>day<br/>", and dropping the tags leaves
// "Bestday", with no blank put in a tag's place. A title of just "<br/>" ends as "(none)", so
// whether it is empty is decided after the tags are gone.
const CleaningCase kCleaning[] = {
    {"plain", R"({"title": "Great tour", "message": "Loved it"})", "Great tour", "Loved it"},
    {"emptyTitle", R"({"title": "", "message": ""})", "(none)", ""},
    {"blankTitleAndMessage", R"({"title": " \n\t ", "message": "  \n"})", "(none)", ""},
    {"onlyABreakTag", R"({"title": "<br/>", "message": "<br/>"})", "(none)", ""},
    {"tagsInsideAndBlanksOutside", R"({"title": "  Best<br/>day<br/> ", "message": "\nA<br/>B\n"})", "Bestday",
     "AB"},
    // The ends are trimmed before the tags go, so a blank behind a tag at
    // the end stays.
    {"blankBeforeATrailingTag", R"({"title": "Nice <br/>", "message": "Fine <br/>"})", "Nice ", "Fine "},
    {"noTitleNoMessage", R"({"score": 3})", "(none)", "(none)"},
    {"titleOfAnotherKind", R"({"title": 12, "message": "ok"})", "12", "ok"},
};

class PartnerRowCleaningTest : public PartnerRowTest, public WithCase<CleaningCase> {};

CASE_TEST(PartnerRowCleaningTest, ShowsTheTitleAndTextTrimmedThenWithoutBreakTags) {
    // The cell first shows another review, so nothing of it may stay.
    auto cell = std::dynamic_pointer_cast<KOZReviewGYGCell>(
        cellFor(row(R"({"title": "Old", "message": "Old text", "username": "Kim", "created_at": "1"})")));
    ASSERT_TRUE(cell);
    // The case without title and message relies on this second configuration: both labels must go
    // from the old texts to no attributed text.
    cell->configureWithModel(row(GetParam().json));
    EXPECT_EQ(shown(cell->titleLabel), GetParam().title);
    EXPECT_EQ(shown(cell->contentLabel), GetParam().message);
}

INSTANTIATE_CASES(Texts, PartnerRowCleaningTest, kCleaning,
                  [](const auto& info) { return std::string(info.param.name); });

// The time counts only when it is a text that is wholly a finite number within the range of days.
// Otherwise the day is left empty, but the separator stays. Fractions round down: "-0.5" is half a
// second before 1970 and so falls on 1969-12-31.
struct InfoCase {
    const char* name;
    const char* zone;
    const char* json;
    const char* info;
};

// 1777647600 is 15:00 UTC on 1 May 2026, past midnight in Seoul.
const InfoCase kInfo[] = {
    {"nameAndDaySeoul", "Asia/Seoul", R"({"username": "Anna", "created_at": "1777647600"})", "Anna ∙ 2026-05-02"},
    {"nameAndDayUtc", "UTC", R"({"username": "Anna", "created_at": "1777647600"})", "Anna ∙ 2026-05-01"},
    {"fractionOfASecond", "UTC", R"({"username": "Anna", "created_at": "1777647600.75"})", "Anna ∙ 2026-05-01"},
    {"noName", "UTC", R"({"created_at": "1777647600"})", " ∙ 2026-05-01"},
    {"noTime", "UTC", R"({"username": "Anna"})", "Anna ∙ "},
    {"timeNotANumber", "UTC", R"({"username": "Anna", "created_at": "yesterday"})", "Anna ∙ "},
    {"timeWithTrailingText", "UTC", R"({"username": "Anna", "created_at": "1777647600s"})", "Anna ∙ "},
    {"timeNotFinite", "UTC", R"({"username": "Anna", "created_at": "nan"})", "Anna ∙ "},
    {"timeBeyondAnyDay", "UTC", R"({"username": "Anna", "created_at": "1e300"})", "Anna ∙ "},
    {"timeBeforeNineteenSeventy", "UTC", R"({"username": "Anna", "created_at": "-0.5"})", "Anna ∙ 1969-12-31"},
    {"timeInExponentForm", "UTC", R"({"username": "Anna", "created_at": "1.7776476e9"})", "Anna ∙ 2026-05-01"},
    {"timeSentAsANumber", "UTC", R"({"username": "Anna", "created_at": 1777647600})", "Anna ∙ "},
    {"nameKeptAsGiven", "UTC", R"({"username": "Anna B.", "created_at": "0"})", "Anna B. ∙ 1970-01-01"},
};

class PartnerRowInfoTest : public PartnerRowTest, public WithCase<InfoCase> {};

CASE_TEST(PartnerRowInfoTest, JoinsTheNameAndTheDayInTheDevicesZone) {
    // Replaces the zone from SetUp, and has to come before the cell is made, because the day is
    // worked out in the current zone. 15:00 UTC plus nine hours is 00:00 in Seoul, which moves the
    // day from 1 May to 2 May.
    TimeZone::setCurrent(TimeZone::named(GetParam().zone));
    auto cell = std::dynamic_pointer_cast<KOZReviewGYGCell>(cellFor(row(GetParam().json)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(shown(cell->infoLabel), GetParam().info);
}

INSTANTIATE_CASES(Lines, PartnerRowInfoTest, kInfo,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartnerRowTest, StylesEachPartOfTheRowInItsOwnLook) {
    auto model = row(R"({"title": "Tour", "message": "Good", "username": "Anna", "created_at": "1777647600"})");
    // The title and the message can be absent, so each is asserted before it is read through.
    ASSERT_TRUE(model->title());
    EXPECT_EQ(model->title()->attributes(0), style(ext::font::semiBold(14), 2).attributes());
    ASSERT_TRUE(model->message());
    EXPECT_EQ(model->message()->attributes(0), style(ext::font::regular(14), 2).attributes());
    const auto info = model->info();
    // "Anna" takes offsets 0 to 3, so 4 is the first one past the name, where the font must change
    // from semibold to regular. Another name in the JSON would shift these offsets.
    EXPECT_EQ(info.attributes(0), style(ext::font::semiBold(12), std::nullopt).attributes()) << "the name";
    EXPECT_EQ(info.attributes(4), style(ext::font::regular(12), std::nullopt).attributes()) << "the separator";
    EXPECT_EQ(info.attributes(7), style(ext::font::regular(12), std::nullopt).attributes()) << "the day";
}

TEST_F(PartnerRowTest, ShowsTheScoreAsStarsAndNoneWithoutOne) {
    auto cell = std::dynamic_pointer_cast<KOZReviewGYGCell>(cellFor(row(R"({"score": 4.5})")));
    ASSERT_TRUE(cell);
    EXPECT_DOUBLE_EQ(cell->ratingView.lock()->value(), 4.5);
    // The same cell still holds 4.5 stars at this point, so a score that is absent has to set the
    // view to 0 rather than leave it alone.
    cell->configureWithModel(row(R"({"title": "no score"})"));
    EXPECT_DOUBLE_EQ(cell->ratingView.lock()->value(), 0);
    cell->configureWithModel(row(R"({"score": "4"})"));
    EXPECT_DOUBLE_EQ(cell->ratingView.lock()->value(), 4) << "a numeric text reads as its number";
}

TEST_F(PartnerRowTest, BothRowsDrawAOnePixelGrayLineInsetOnBothSidesAndNeverHighlight) {
    auto review = std::dynamic_pointer_cast<KOZReviewGYGCell>(cellFor(row(R"({})")));
    auto explanation = std::dynamic_pointer_cast<KOZSimpleInfoLabelCell>(cellFor(std::make_shared<KOZSimpleInfoLabelModel>()));
    ASSERT_TRUE(review);
    ASSERT_TRUE(explanation);
    // Both cells are seen through their common base so that one loop can check them. The raw
    // pointers stay valid because the two shared pointers above outlive the loop.
    for (KOZSeparatorTableViewCell* cell : {static_cast<KOZSeparatorTableViewCell*>(review.get()),
                                            static_cast<KOZSeparatorTableViewCell*>(explanation.get())}) {
        EXPECT_TRUE(cell->isShowBottomLine());
        // An inset of 16 on each side leaves 375 - 32 = 343 points. A height of 0.5 points is one
        // pixel on a screen with two pixels to the point.
        EXPECT_EQ(cell->bottomSeparatorFrame, (CGRect{16, 0, 375 - 32, 0.5}));
        EXPECT_EQ(cell->bottomBorder->backgroundColor(), ColorName::gray400.color());
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    }
    // The fallback differs from the expected value, so this passes only when the label has a text
    // and that text is empty.
    EXPECT_EQ(explanation->infoLabel.lock()->text().value_or("(none)"), "") << "made without text";
    ASSERT_TRUE(explanation->selectedBackgroundView);
    EXPECT_EQ(explanation->selectedBackgroundView->backgroundColor(), ColorName::gray60.color());
    explanation->configureWithModel(std::make_shared<KOZSimpleInfoLabelModel>(std::string("설명")));
    EXPECT_EQ(explanation->infoLabel.lock()->text().value_or(""), "설명");
    // An explicit nullopt is not the same as the default model above, which gives an empty text.
    // It comes after a real text so that the clearing can be seen.
    explanation->configureWithModel(std::make_shared<KOZSimpleInfoLabelModel>(std::nullopt));
    EXPECT_FALSE(explanation->infoLabel.lock()->text()) << "an absent text clears the label";
}

TEST_F(PartnerRowTest, AMissingReviewGivesAnEmptyRowNotACrash) {
    // A null review is a legal argument. The info line keeps its separator with nothing on either
    // side, and the score is present with the value 0 rather than absent.
    auto model = std::make_shared<KOZReviewGYGModel>(nullptr);
    EXPECT_FALSE(model->title());
    EXPECT_FALSE(model->message());
    EXPECT_EQ(model->info().string(), " ∙ ");
    ASSERT_TRUE(model->score);
    EXPECT_DOUBLE_EQ(*model->score, 0);
}

}  // namespace
