// The rows of the reviews tab as a table shows them: the review row (masked
// name, tags, text, the offer's city and title, the photo's effect on the
// row, the taps on its two buttons) and the review photo row.
#include "tests/traveler/features/search/SearchRowsTestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/NSParagraphStyle.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchPhotoForReviewTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewTableViewCell.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

namespace {

using ReviewRow = KOZNewSearchReviewTableViewCell;
using ReviewRowModel = KOZNewSearchReviewTableViewCellModel;

// A hit with a user, tags, a text, a photo and an offer in Osaka, Japan.
constexpr const char* kFullReview = R"({"id": 9, "score": 4.5, "user": {"username": "김하늘"},
    "tags": ["가족여행", "야경"], "message": "\n\n  정말 좋았어요\n두 번 가요  \n",
    "search_title": "<em>오사카</em> 야경 투어",
    "photo": {"urls": {"large": "https://img.example/l.jpg"}},
    "offer": {"id": 101, "city_infos": [{"key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan"}}]}})";

std::shared_ptr<KOZSearchReview> hit(const std::string& json) { return searchModel<KOZSearchReview>(json); }

// The callbacks of the rows built from JSON write into `offers` and `places`, so a test reads off
// what a tap handed out. The lists grow from row to row; a test that taps in several rows clears
// them in between.
class SearchReviewRowTest : public SearchRowTest {
protected:
    std::shared_ptr<ReviewRow> row(std::shared_ptr<ReviewRowModel> model) {
        return showRow<ReviewRow>(std::move(model));
    }
    // A place is noted as "country/city" in key names, for example "japan/osaka".
    std::shared_ptr<ReviewRow> row(const std::string& json) {
        return row(std::make_shared<ReviewRowModel>(
            hit(json), [this](std::int64_t id) { offers.push_back(id); },
            [this](const std::string& country, const std::string& city) { places.push_back(country + "/" + city); }));
    }

    std::vector<std::int64_t> offers;
    std::vector<std::string> places;
};

TEST_F(SearchReviewRowTest, AReviewShowsItsStarsMaskedNameTagsTextCityAndOfferTitle) {
    auto cell = row(kFullReview);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->starRatingView.lock()->value(), 4.5);
    // The first character of the name stays and the others become stars: three characters give one
    // character and two stars.
    EXPECT_EQ(cell->nameLabel.lock()->text(), "김**");
    EXPECT_EQ(cell->descriptionLabel.lock()->text(), "가족여행 · 야경");
    const auto message = cell->messageLabel.lock()->attributedText();
    ASSERT_TRUE(message);
    // Blank lines and spaces around the text are cut, while the line break inside it stays.
    EXPECT_EQ(message->string(), "정말 좋았어요\n두 번 가요");
    // Calling `front()` on an empty list of runs is undefined, so the test stops here first; in
    // the same way the three attribute pointers are checked before they are read.
    ASSERT_FALSE(message->runs().empty());
    const auto& attributes = message->runs().front().attributes;
    const auto* font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font);
    const auto* color = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor);
    const auto* paragraph = attributeValue<NSParagraphStyle>(attributes, NSAttributedStringKey::paragraphStyle);
    ASSERT_TRUE(font && color && paragraph);
    EXPECT_EQ(font->pointSize(), 14);
    EXPECT_EQ(*color, ColorName::gray600.color());
    EXPECT_EQ(paragraph->lineSpacing, 5);
    EXPECT_EQ(cell->locationButton.lock()->title(UIControlState::normal), "오사카 | ");
    // The match marks are for the rows that emphasise them; the title is shown plain.
    EXPECT_EQ(cell->offerTitleButton.lock()->title(UIControlState::normal), "오사카 야경 투어");
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(cell->lineViewHeightConstraint.lock()->constant(), 1 / UIWindow::screenScale());
}

// The city and the offer's title side by side inside the row at the
// screen's width: each button as wide as its title, the title shrunk as far
// as it must (down to 9 points) to fit what the city leaves of the line.
class SearchReviewRowAtScreenTest : public SearchReviewRowTest {
protected:
    // The row is laid out at the width of the screen the tests run on, so the same test covers a
    // different width on each device.
    CGFloat viewWidth() const override { return UIWindow::screenBounds().size.width; }
};

TEST_F(SearchReviewRowAtScreenTest, TheCityAndTheOfferTitleStandSideBySideInsideTheRowAtScreenWidth) {
    struct Title {
        const char* name;
        const char* title;
        // The title's size by screen width: 320, 375, 414.
        CGFloat sizes[3];
    };
    // The 11.5 for the long title at 320 points follows from the widths: 246 points at size 12
    // come to about 236 at 11.5, which fits into 240. A 375-point row is 55 points wider, so there
    // the titles stay at 12.
    const Title titles[] = {
        {"short", "오사카 야경 투어", {12, 12, 12}},
        // 246 points at 12, past the 240 a 320-point row leaves beside its city.
        {"long", "오사카 출발 아라시야마 당일치기 버스 투어", {11.5, 12, 12}},
        {"longer still", "오사카 출발 아라시야마 당일치기 버스 투어 한국어", {10, 12, 12}},
    };
    // In the order of `Title::sizes`: the index that matches the screen picks the expected size.
    // On a screen of another width the font size is not checked, only the positions and the fit.
    const CGFloat widths[] = {320, 375, 414};
    const CGFloat screen = UIWindow::screenBounds().size.width;
    for (const auto& c : titles) {
        SCOPED_TRACE(c.name);
        std::string json = kFullReview;
        // The text searched for must match the title in `kFullReview` character by character; if
        // it were not found, `find` would give `npos` and `replace` would throw. The city is
        // untouched, so only the title varies between the cases.
        json.replace(json.find("<em>오사카</em> 야경 투어"), std::string("<em>오사카</em> 야경 투어").size(), c.title);
        auto cell = row(json);
        ASSERT_TRUE(cell);
        cell->layoutIfNeeded();
        auto city = cell->locationButton.lock();
        auto title = cell->offerTitleButton.lock();
        EXPECT_EQ(city->frame().minX(), 16);
        EXPECT_EQ(city->frame().size.width, city->sizeThatFits(CGSize{}).width);
        EXPECT_EQ(title->frame().minX(), city->frame().maxX());
        EXPECT_LE(title->frame().maxX(), cell->bounds().size.width - 16);
        EXPECT_LE(title->sizeThatFits(CGSize{}).width, title->bounds().size.width + 0.5) << "the title fits its button";
        // The label sits inside the button, so the button is laid out first and the label's bounds
        // are then converted to the row's coordinates; only there can they be compared with the
        // 16-point margins.
        title->layoutIfNeeded();
        auto label = title->titleLabel();
        const CGRect inRow = label->convert(label->bounds(), cell.get());
        EXPECT_GE(inRow.minX(), 16);
        EXPECT_LE(inRow.maxX(), cell->bounds().size.width - 16);
        for (std::size_t i = 0; i < std::size(widths); ++i)
            if (widths[i] == screen) {
                EXPECT_EQ(label->font().pointSize(), c.sizes[i]);
            }
    }
}

TEST_F(SearchReviewRowTest, MissingPartsGiveEmptyTextsAndAReusedRowKeepsNothingOfTheLastReview) {
    auto full = row(kFullReview);
    auto bare = row(R"({"id": 10})");
    // The table has to hand back the same cell, or the empty values below would say nothing about
    // clearing a used row.
    ASSERT_EQ(full, bare);
    EXPECT_EQ(bare->starRatingView.lock()->value(), 0);
    EXPECT_EQ(bare->nameLabel.lock()->text(), "");
    EXPECT_EQ(bare->descriptionLabel.lock()->text(), "");
    // Without a message there is no attributed text at all, whereas the name and the tags become
    // empty strings. The city's separator stays even when there is no city.
    EXPECT_FALSE(bare->messageLabel.lock()->attributedText());
    EXPECT_EQ(bare->locationButton.lock()->title(UIControlState::normal), " | ");
    EXPECT_EQ(bare->offerTitleButton.lock()->title(UIControlState::normal), "");
}

TEST_F(SearchReviewRowTest, APhotoHidesTheLineAndTightensTheBottom) {
    struct Case {
        const char* name;
        const char* review;
        bool lineHidden;
        CGFloat bottom;
    };
    // The row goes from photo to no photo and back, so the line and the bottom space have to be
    // set each time, not only when a photo is present: 10 points with it, 18 without.
    const Case cases[] = {{"with a photo", kFullReview, true, 10},
                          {"without a photo", R"({"id": 3, "message": "좋아요"})", false, 18},
                          {"photo again after a row without", kFullReview, true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = row(c.review);
        EXPECT_EQ(cell->lineView.lock()->isHidden(), c.lineHidden);
        EXPECT_EQ(cell->bottomSpaceConstraint.lock()->constant(), c.bottom);
    }
}

TEST_F(SearchReviewRowTest, TheButtonsHandTheOfferAndThePlaceOnlyWhenTheReviewHasThem) {
    struct Case {
        const char* name;
        const char* review;
        std::vector<std::int64_t> offers;
        std::vector<std::string> places;
    };
    // The two buttons depend on different data: the title needs only an offer, the place needs a
    // city and its country. In the second case offer 5 is handed over and no place is.
    const Case cases[] = {
        {"offer in a city of a country", kFullReview, {101}, {"japan/osaka"}},
        {"city without a country",
         R"({"offer": {"id": 5, "city_infos": [{"key_name": "osaka", "name": "오사카"}]}})", {5}, {}},
        {"offer without cities", R"({"offer": {"id": 6}})", {6}, {}},
        {"no offer", R"({"id": 1})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        offers.clear();
        places.clear();
        auto cell = row(c.review);
        // The tap is accepted in each case, even without an offer; only the lists tell whether a
        // callback ran.
        EXPECT_TRUE(cell->offerTitleButton.lock()->simulateTap());
        EXPECT_TRUE(cell->locationButton.lock()->simulateTap());
        EXPECT_EQ(offers, c.offers);
        EXPECT_EQ(places, c.places);
    }
}

TEST_F(SearchReviewRowTest, ARowWithoutCallbacksDoesNothingWhenTapped) {
    // The model is built from the hit alone and has no callbacks, so a tap must get past the
    // missing ones without failing.
    auto cell = row(std::make_shared<ReviewRowModel>(hit(kFullReview)));
    cell->offerTitleButton.lock()->simulateTap();
    cell->locationButton.lock()->simulateTap();
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(places.empty());
}

TEST_F(SearchRowTest, AReviewPhotoRowLoadsTheLargeImageOverAOnePixelLine) {
    struct Case {
        const char* name;
        const char* photo;
        std::vector<std::string> fetched;
    };
    // Only the large address is used: with just the medium one nothing is fetched, as there is no
    // fallback.
    const Case cases[] = {
        {"large address", R"({"urls": {"medium": "https://img.example/m.jpg", "large": "https://img.example/l.jpg"}})",
         {"https://img.example/l.jpg"}},
        {"no large address", R"({"urls": {"medium": "https://img.example/m.jpg"}})", {}},
        {"no addresses", R"({})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `fetched` gathers addresses across the rows of the test, so it is emptied before each
        // case.
        fetched.clear();
        auto cell = showRow<KOZNewSearchPhotoForReviewTableViewCell>(
            std::make_shared<KOZNewSearchPhotoForReviewTableViewCellModel>(searchModel<KOZPhoto>(c.photo)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(fetched, c.fetched);
        EXPECT_EQ(cell->photoImageView.lock()->backgroundColor(), ColorName::gray100.color());
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        EXPECT_EQ(cell->lineViewHeightConstraint.lock()->constant(), 1 / UIWindow::screenScale());
    }
}

}  // namespace
