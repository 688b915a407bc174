#include "tests/traveler/features/search/SearchRowsTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedMoreTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedPagingTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedReviewTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace search_all_results_rows_tests {

namespace {

using PagingRow = KOZNewSearchUnifiedPagingTableViewCell;
using PagingModel = KOZNewSearchUnifiedPagingTableViewCellModel;
using Paging = PagingModel::Paging;
using MoreRow = KOZNewSearchUnifiedMoreTableViewCell;
using MoreModel = KOZNewSearchUnifiedMoreTableViewCellModel;
using ReviewRow = KOZNewSearchUnifiedReviewTableViewCell;
using ReviewModel = KOZNewSearchUnifiedReviewTableViewCellModel;
using PlacesRow = KOZNewSearchUnifiedLocationsTableViewCell;
using PlacesModel = KOZNewSearchUnifiedLocationsTableViewCellModel;

using AllResultsRowTest = SearchRowTest;

std::shared_ptr<KOZPagination> pagination(const std::string& json) { return searchModel<KOZPagination>(json); }

// --- offer pager -------------------------------------------------------------

TEST_F(AllResultsRowTest, PagerButtonsAreEnabledOnlyTowardsAnExistingPage) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZPaginationProtocol> pagination;
        bool prev;
        bool next;
    };
    const std::vector<Case> cases{
        {"page 1 of 3", pagination(R"({"current_page": 1, "total_pages": 3})"), false, true},
        {"page 2 of 3", pagination(R"({"current_page": 2, "total_pages": 3})"), true, true},
        {"page 3 of 3", pagination(R"({"current_page": 3, "total_pages": 3})"), true, false},
        {"page 1 of 1", pagination(R"({"current_page": 1, "total_pages": 1})"), false, false},
        {"counters missing", pagination("{}"), false, false},
        {"page 5 of 3", pagination(R"({"current_page": 5, "total_pages": 3})"), true, false},
        {"no pagination at all", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One reused row for every case: each configuration sets both buttons.
        auto row = showRow<PagingRow>(std::make_shared<PagingModel>(c.pagination));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->prevButton.lock()->isEnabled(), c.prev);
        EXPECT_EQ(row->nextButton.lock()->isEnabled(), c.next);
        EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
    }
}

TEST_F(AllResultsRowTest, PagerReportsEachTapAsItsDirectionAndChangesNothing) {
    std::vector<Paging> taps;
    auto row = showRow<PagingRow>(std::make_shared<PagingModel>(pagination(R"({"current_page": 2, "total_pages": 3})"),
                                                               [&](Paging direction) { taps.push_back(direction); }));
    auto prev = row->prevButton.lock();
    auto next = row->nextButton.lock();
    EXPECT_EQ(prev->accessibilityIdentifier(), "results.prev");
    EXPECT_EQ(next->accessibilityIdentifier(), "results.next");
    ASSERT_TRUE(prev->simulateTap());
    ASSERT_TRUE(prev->simulateTap());
    ASSERT_TRUE(next->simulateTap());
    EXPECT_EQ(taps, (std::vector<Paging>{Paging::prev, Paging::prev, Paging::next}));
    // The page is the view model's to change: the buttons stay as configured.
    EXPECT_TRUE(prev->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    // On page 1 a finger cannot reach the previous page.
    row->configureWithModel(PagingModel(pagination(R"({"current_page": 1, "total_pages": 3})"),
                                        [&](Paging direction) { taps.push_back(direction); }));
    EXPECT_FALSE(prev->simulateTap());
    EXPECT_EQ(taps.size(), 3u);
}

TEST_F(AllResultsRowTest, PagerWithoutAHandlerOrModelIgnoresTaps) {
    auto row = showRow<PagingRow>(std::make_shared<PagingModel>(pagination(R"({"current_page": 2, "total_pages": 3})")));
    EXPECT_TRUE(row->prevButton.lock()->simulateTap());
    EXPECT_TRUE(row->nextButton.lock()->simulateTap());

    auto fresh = std::make_shared<PagingRow>();
    fresh->buildInterface();
    fresh->awakeFromNib();
    fresh->prevButton.lock()->sendActions(UIControlEvents::touchUpInside);
    fresh->nextButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_FALSE(fresh->model);
}

// --- more row ----------------------------------------------------------------

TEST_F(AllResultsRowTest, MoreRowShowsItsKindsTextAndAReusedRowTakesTheOther) {
    auto row = showRow<MoreRow>(std::make_shared<MoreModel>(MoreModel::MoreType::offer));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel.lock()->text(), "여행 상품 더보기");
    EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
    auto reused = showRow<MoreRow>(std::make_shared<MoreModel>(MoreModel::MoreType::review));
    EXPECT_EQ(reused, row);
    EXPECT_EQ(reused->titleLabel.lock()->text(), "여행 후기 더보기");
    ASSERT_TRUE(reused->model);
    EXPECT_EQ(reused->model->moreType, MoreModel::MoreType::review);
}

TEST_F(AllResultsRowTest, MoreKindIsMadeOnlyFromItsExactText) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<MoreModel::MoreType> kind;
    };
    const std::vector<Case> cases{
        {"offers", "여행 상품 더보기", MoreModel::MoreType::offer},
        {"reviews", "여행 후기 더보기", MoreModel::MoreType::review},
        {"trailing space", "여행 상품 더보기 ", std::nullopt},
        {"without spaces", "여행상품더보기", std::nullopt},
        {"empty", "", std::nullopt},
        {"case name", "offer", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MoreModel::fromRawValue(c.text), c.kind);
    }
}

// --- review row --------------------------------------------------------------

// The row's looks, written out from their values.
TextStyle look(CGFloat size, CGFloat lineSpacing, const ColorName& color) {
    TextStyle style;
    style.font = ext::font::regular(size);
    style.color = color.color();
    style.lineSpacing = lineSpacing;
    style.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    return style;
}

std::shared_ptr<ReviewModel> reviewRowModel(const std::string& json) {
    return std::make_shared<ReviewModel>(searchModel<KOZSearchReview>(json));
}

TEST_F(AllResultsRowTest, ReviewDescriptionNamesTheMaskedReviewerAndTheProductInItsStyles) {
    auto row = showRow<ReviewRow>(reviewRowModel(R"({"user": {"username": "Abcd"}, "search_title": "T", "message": "m"})"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
    const auto description = row->descriptionLabel.lock()->attributedText();
    ASSERT_TRUE(description);
    const TextStyle plain = look(12, 3, ColorName::gray500);
    EXPECT_EQ(*description, TextStyle::join({{"A***님의 ", plain}, {"T", look(12, 3, ColorName::blue500)}, {" 여행 후기", plain}}));
    EXPECT_EQ(*row->reviewLabel.lock()->attributedText(), look(14, 4, ColorName::gray600).apply("m"));
}

TEST_F(AllResultsRowTest, ReviewRowTextsFromTheHit) {
    struct Case {
        const char* name;
        std::string json;
        std::string review;
        std::string description;
    };
    const std::vector<Case> cases{
        {"korean name", R"({"user": {"username": "홍길동"}, "search_title": "오사카 <em>야경</em>", "message": "좋아요"})",
         "좋아요", "홍**님의 오사카 <em>야경</em> 여행 후기"},
        {"one character name shows whole", R"({"user": {"username": "K"}, "search_title": "T"})", "", "K님의 T 여행 후기"},
        {"no user", R"({"search_title": "T", "message": "  \n좋았어요 \n"})", "좋았어요", "님의 T 여행 후기"},
        {"empty name", R"({"user": {"username": ""}, "message": "a\nb"})", "a\nb", "님의  여행 후기"},
        {"message of blanks only", R"({"user": {"username": "Ab Cd"}, "message": " \n \t "})", "", "A****님의  여행 후기"},
        {"message no text", R"({"message": ["x"], "user": null})", "", "님의  여행 후기"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = showRow<ReviewRow>(reviewRowModel(c.json));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->reviewLabel.lock()->attributedText()->string(), c.review);
        EXPECT_EQ(row->descriptionLabel.lock()->attributedText()->string(), c.description);
    }
}

TEST_F(AllResultsRowTest, AReusedReviewRowKeepsNothingOfItsEarlierHit) {
    auto row = showRow<ReviewRow>(reviewRowModel(R"({"user": {"username": "Abcd"}, "search_title": "T", "message": "좋아요"})"));
    auto reused = showRow<ReviewRow>(reviewRowModel("{}"));
    EXPECT_EQ(reused, row);
    EXPECT_EQ(reused->reviewLabel.lock()->attributedText()->string(), "");
    EXPECT_EQ(reused->descriptionLabel.lock()->attributedText()->string(), "님의  여행 후기");
}

TEST_F(AllResultsRowTest, ReviewRowKnowsTheReviewedOfferOnlyFromItsOffer) {
    struct Case {
        const char* name;
        std::string json;
        std::optional<std::int64_t> offerID;
    };
    const std::vector<Case> cases{
        {"offer with an id", R"({"offer": {"id": 7, "title": "t"}, "offer_id": 9})", 7},
        {"offer of an id alone", R"({"offer": {"id": 101}})", 101},
        {"no offer", R"({"offer_id": 9})", std::nullopt},
        {"offer without an id", R"({"offer": {"title": "t"}})", std::nullopt},
        {"offer that is no object", R"({"offer": 7})", std::nullopt},
        {"negative id", R"({"offer": {"id": -3}})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reviewRowModel(c.json)->offerID, c.offerID);
    }
    EXPECT_EQ(ReviewModel(nullptr).offerID, std::nullopt);
}

// --- place row ---------------------------------------------------------------

std::vector<std::shared_ptr<KOZSearchLocationProtocol>> places(const std::vector<std::string>& cityKeys) {
    std::vector<std::shared_ptr<KOZSearchLocationProtocol>> made;
    for (const auto& key : cityKeys)
        made.push_back(searchModel<KOZSearchLocation>(R"({"type": "City", "key_name": ")" + key +
                                                      R"(", "country_info": {"key_name": "japan"}})"));
    return made;
}

TEST_F(AllResultsRowTest, PlacesRowRebuildsFromEveryListCopyAndReturnsToItsFirstCard) {
    auto model = std::make_shared<PlacesModel>(places({"a", "b", "c", "d", "e", "f"}), nullptr);
    auto row = showRow<PlacesRow>(model);
    ASSERT_TRUE(row);
    auto strip = row->collectionView.lock();
    EXPECT_FALSE(strip->scrollsToTop);
    RunLoop::main().drain();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        strip->setContentOffset(CGPoint{300, 0}, false);
        row->configureWithModel(*model);
        EXPECT_EQ(strip->contentOffset().x, 300) << "the return waits for the next main-queue turn";
        RunLoop::main().drain();
        EXPECT_EQ(strip->contentOffset().x, 0);
        ASSERT_TRUE(row->model);
        EXPECT_FALSE(row->model->isNeededRefresh) << "only the cell's own copy is settled";
        EXPECT_TRUE(model->isNeededRefresh);
    }

    // A reused row shows only the new places, from the start.
    strip->setContentOffset(CGPoint{300, 0}, false);
    auto other = showRow<PlacesRow>(std::make_shared<PlacesModel>(places({"z"}), nullptr));
    EXPECT_EQ(other, row);
    RunLoop::main().drain();
    strip->layoutIfNeeded();
    ASSERT_EQ(strip->numberOfItems(0), 1);
    auto card = std::dynamic_pointer_cast<KOZNewSearchUnifiedLocationCollectionViewCell>(strip->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(card && card->model());
    EXPECT_EQ(card->model()->type().deeplink(), "koz://cities/z");
    EXPECT_EQ(strip->contentOffset().x, 0);

    // A model that asks for no rebuild is kept, the cards left as they are.
    PlacesModel settled(places({"x", "y"}), nullptr);
    settled.isNeededRefresh = false;
    row->configureWithModel(settled);
    EXPECT_EQ(strip->numberOfItems(0), 1);
    EXPECT_EQ(row->model->locations.size(), 2u);
}

TEST_F(AllResultsRowTest, PlacesRowWithoutPlacesShowsAnEmptyStrip) {
    auto row = showRow<PlacesRow>(std::make_shared<PlacesModel>(places({}), nullptr));
    ASSERT_TRUE(row);
    auto strip = row->collectionView.lock();
    EXPECT_EQ(strip->numberOfSections(), 1);
    EXPECT_EQ(strip->numberOfItems(0), 0);
    RunLoop::main().drain();
    row->didSelectItemAt(*strip, IndexPath(0, 0));
}

TEST_F(AllResultsRowTest, TappingAPlaceCardReportsItOnceAndLeavesNoSelection) {
    std::vector<std::string> opened;
    auto row = showRow<PlacesRow>(std::make_shared<PlacesModel>(
        places({"osaka", "kyoto"}), [&](const KOZLocationType& place) { opened.push_back(place.deeplink()); }));
    auto strip = row->collectionView.lock();
    strip->layoutIfNeeded();
    ASSERT_TRUE(strip->userSelectItem(IndexPath(1, 0)));
    EXPECT_EQ(opened, std::vector<std::string>{"koz://cities/kyoto"});
    EXPECT_TRUE(strip->indexPathsForSelectedItems().empty());
    row->didSelectItemAt(*strip, IndexPath(5, 0));
    row->didSelectItemAt(*strip, IndexPath(0, 2));
    EXPECT_EQ(opened.size(), 1u);

    // Without a handler a tapped card is only deselected.
    auto silent = showRow<PlacesRow>(std::make_shared<PlacesModel>(places({"osaka"}), nullptr));
    strip->layoutIfNeeded();
    ASSERT_TRUE(strip->userSelectItem(IndexPath(0, 0)));
    EXPECT_TRUE(strip->indexPathsForSelectedItems().empty());
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace

}  // namespace search_all_results_rows_tests
