/*
 * Checks the result rows of the search screen through the lists and labels inside them. Models,
 * many of them built from small JSON answers, go into a row, a layout pass makes the cards, and
 * the tests read labels, sizes and image requests back. A tap travels from the list to the row,
 * which hands the chosen item to the model's callback; tests call didSelectItemAt directly for
 * positions no tap can reach. Row work that waits for the main queue takes effect only after
 * RunLoop::main().drain().
 */
#include "tests/traveler/features/search/SearchRowsTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedGuidesTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedReviewTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"

namespace {

using SuggestRow = KOZNewSearchUnifiedSuggestQueryTableViewCell;
using SuggestModel = KOZNewSearchUnifiedSuggestQueryTableViewCellModel;
using GuidesRow = KOZNewSearchUnifiedGuidesTableViewCell;
using GuidesModel = KOZNewSearchUnifiedGuidesTableViewCellModel;
using GuideCard = KOZNewSearchUnifiedGuideCollectionViewCell;

std::shared_ptr<KOZSearchGuideProtocol> guide(const std::string& json) { return searchModel<KOZSearchGuide>(json); }

// The texts the items of a row's collection show, read back from its cells.
template <class Item>
std::vector<std::string> itemTexts(UICollectionView& list, std::weak_ptr<UILabel> Item::*label) {
    // The list creates its cells during layout, so asking for them earlier could find none.
    list.layoutIfNeeded();
    std::vector<std::string> texts;
    for (int i = 0; i < list.numberOfItems(0); ++i) {
        // An item without a cell of the expected class is recorded as "(no cell)", which keeps
        // later texts at their positions and makes the comparison fail. The parentheses around
        // (*cell).*label are needed, since .lock() would otherwise bind first.
        auto cell = std::dynamic_pointer_cast<Item>(list.cellForItem(IndexPath(i, 0)));
        texts.push_back(cell ? ((*cell).*label).lock()->text().value_or("") : "(no cell)");
    }
    return texts;
}

using SearchResultRowTest = SearchRowTest;

TEST_F(SearchResultRowTest, SuggestedQueryRowIsAsHighAsItsFullWidthLines) {
    struct Case {
        const char* name;
        std::vector<std::string> queries;
        CGFloat height;
    };
    // Each query takes a 32-point line and the row adds 36 points: 3 × 32 + 36 = 132, and 36 alone
    // with no query. Repeats count as lines of their own, so "b", "a", "b" is as high as three
    // different queries.
    const std::vector<Case> cases{
        {"three", {"오사카 맛집", "오사카 야경", "오사카 유니버설"}, 132},
        {"repeats kept in order", {"b", "a", "b"}, 132},
        {"none", {}, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<SuggestModel>(c.queries, nullptr);
        EXPECT_EQ(model->height, c.height);
        // The row as tall as its model says, as the results screen makes it.
        table->rowHeight = model->height;
        auto row = showRow<SuggestRow>(model);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
        auto list = row->collectionView.lock();
        EXPECT_EQ(list->numberOfSections(), 1);
        EXPECT_EQ(itemTexts(*list, &KOZNewSearchUnifiedSuggestQueryCollectionViewCell::queryLabel), c.queries);
        // Each item spans the full width of the list, so there is one query per line, as the
        // model's height assumes.
        for (int i = 0; i < list->numberOfItems(0); ++i)
            EXPECT_EQ(list->layoutAttributesForItem(IndexPath(i, 0))->frame.size, (CGSize{list->bounds().size.width, 32}));
    }
}

// The middle query has blanks at both ends and a double one inside. It has to arrive unchanged,
// because the callback gets the query as it was given, not a tidied text.
TEST_F(SearchResultRowTest, TappingASuggestedQueryHandsOnExactlyThatQuery) {
    std::vector<std::string> tapped;
    auto row = showRow<SuggestRow>(std::make_shared<SuggestModel>(
        std::vector<std::string>{"오사카 맛집", " 오사카  야경 ", "교토"}, [&](const std::string& q) { tapped.push_back(q); }));
    auto list = row->collectionView.lock();
    list->layoutIfNeeded();
    ASSERT_TRUE(list->userSelectItem(IndexPath(1, 0)));
    EXPECT_EQ(tapped, std::vector<std::string>{" 오사카  야경 "});
    row->didSelectItemAt(*list, IndexPath(7, 0));  // no such item
    row->didSelectItemAt(*list, IndexPath(0, 3));
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(SearchResultRowTest, AReusedSuggestedQueryRowShowsOnlyItsNewQueries) {
    std::vector<std::string> tapped;
    auto first = std::make_shared<SuggestModel>(std::vector<std::string>{"a", "b", "c"}, nullptr);
    auto row = showRow<SuggestRow>(first);
    // Configures the same row again without a new table pass, going from three queries and no
    // callback to one query with a callback. A leftover item or callback of the first model would
    // show in the checks below.
    row->configureWithModel(SuggestModel({"d"}, [&](const std::string& q) { tapped.push_back(q); }));
    auto list = row->collectionView.lock();
    EXPECT_EQ(itemTexts(*list, &KOZNewSearchUnifiedSuggestQueryCollectionViewCell::queryLabel), std::vector<std::string>{"d"});
    ASSERT_TRUE(list->userSelectItem(IndexPath(0, 0)));
    EXPECT_EQ(tapped, std::vector<std::string>{"d"});
    // The list's own copy keeps asking for a rebuild: configuring again from it shows it again.
    row->configureWithModel(*first);
    EXPECT_EQ(list->numberOfItems(0), 3);
}

TEST_F(SearchResultRowTest, ASuggestedQueryRowNeverConfiguredIgnoresTaps) {
    auto row = std::make_shared<SuggestRow>();
    // Outside a table the test takes the row through its steps itself: first the views, then the
    // wake-up, then the data. updateDataSource fills the list on its own, so items can be present
    // while the row has no model, and a tap on one has to cope with that.
    row->buildInterface();
    row->awakeFromNib();
    row->updateDataSource({"오사카"});
    auto list = row->collectionView.lock();
    list->layoutIfNeeded();
    EXPECT_EQ(list->numberOfItems(0), 1);
    EXPECT_TRUE(list->userSelectItem(IndexPath(0, 0)));  // no model: nothing to call, nothing fails
}

TEST_F(SearchResultRowTest, SeparatorIsOneDevicePixelAndNeverHighlights) {
    auto row = showRow<KOZNewSearchUnifiedSectionSeparatorTableViewCell>(
        std::make_shared<KOZNewSearchUnifiedSectionSeparatorTableViewCellModel>());
    ASSERT_TRUE(row);
    auto line = row->lineHeightConstraint.lock();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isActive());
    // The expected height depends on the screen: one pixel is 1 / 2.0 = 0.5 points. At another
    // scale 0.5 would be the wrong expectation, so the test stops here first.
    ASSERT_EQ(UIWindow::screenScale(), 2.0);
    EXPECT_EQ(line->constant(), 0.5);
    EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
}

TEST_F(SearchResultRowTest, GuideCardsShowEachGuideInAnswerOrder) {
    struct Case {
        const char* name;
        const char* json;
        std::string job;
        bool badgeHidden;
        bool newbieHidden;
        std::optional<std::string> photo;
    };
    // A flag missing from the answer counts as false and hides its view. The large photo is no
    // substitute for the small one: the second guide has a large one alone, and its card requests
    // nothing.
    const std::vector<Case> cases{
        {"brand guide, new",
         R"({"id": 1, "username": "민지", "job": "사진작가", "kozuna_guide": true, "newbie": true, "offers_count": 12,
             "profile_image_urls": {"small": "https://img.example/1s.jpg", "large": "https://img.example/1l.jpg"}})",
         "사진작가", false, false, "https://img.example/1s.jpg"},
        {"neither flag, no small photo",
         R"({"id": 2, "username": "Tom", "job": "", "profile_image_urls": {"large": "https://img.example/2l.jpg"}})", "",
         true, true, std::nullopt},
        {"nothing but a name", R"({"id": 3, "username": "하나"})", "", true, true, std::nullopt},
    };
    std::vector<std::shared_ptr<KOZSearchGuideProtocol>> guides;
    for (const auto& c : cases) guides.push_back(guide(c.json));
    auto row = showRow<GuidesRow>(std::make_shared<GuidesModel>(guides, nullptr));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
    auto list = row->collectionView.lock();
    EXPECT_EQ(itemTexts(*list, &GuideCard::nameLabel), (std::vector<std::string>{"민지", "Tom", "하나"}));
    // Collected from the cases in card order. Just the first has a small photo, so the row may
    // request one image in all; comparing whole lists also catches a repeated request.
    std::vector<std::string> expectedFetches;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        auto card = std::dynamic_pointer_cast<GuideCard>(list->cellForItem(IndexPath(static_cast<int>(i), 0)));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->jobLabel.lock()->text(), c.job);
        EXPECT_EQ(card->kozunaguideImageView.lock()->isHidden(), c.badgeHidden);
        EXPECT_EQ(card->newbieLabel.lock()->isHidden(), c.newbieHidden);
        if (c.photo) expectedFetches.push_back(*c.photo);
        // The offer count is shown nowhere on the card.
        for (const auto& view : card->contentView()->subviews()) {
            // 12 is the offers_count of the first guide. The search covers labels placed directly
            // in the content view.
            if (auto label = std::dynamic_pointer_cast<UILabel>(view)) {
                EXPECT_NE(label->text(), "12");
            }
        }
    }
    EXPECT_EQ(fetched, expectedFetches);
}

// The first guide sets the job and both flags and the second sets none of them, so those views
// have to be reset actively; a card that only turned things on would keep the old badge. The card
// is configured directly, without going through its row.
TEST_F(SearchResultRowTest, AReusedGuideCardKeepsNothingOfItsEarlierGuide) {
    auto row = showRow<GuidesRow>(std::make_shared<GuidesModel>(
        std::vector{guide(R"({"username": "민지", "job": "사진작가", "kozuna_guide": true, "newbie": true})")}, nullptr));
    auto list = row->collectionView.lock();
    list->layoutIfNeeded();
    auto card = std::dynamic_pointer_cast<GuideCard>(list->cellForItem(IndexPath(0, 0)));
    card->configureWithModel(KOZNewSearchUnifiedGuideCollectionViewCellModel(guide(R"({"username": "Tom"})")));
    EXPECT_EQ(card->nameLabel.lock()->text(), "Tom");
    EXPECT_EQ(card->jobLabel.lock()->text(), "");
    EXPECT_TRUE(card->kozunaguideImageView.lock()->isHidden());
    EXPECT_TRUE(card->newbieLabel.lock()->isHidden());
}

// The middle of three cards is tapped, so an index that is off by one in either direction would
// report "a" or "c". Item 3 is the first position past the end, and the row has to ignore it.
TEST_F(SearchResultRowTest, TappingAGuideCardHandsOnThatGuideOnce) {
    std::vector<std::string> tapped;
    auto row = showRow<GuidesRow>(std::make_shared<GuidesModel>(
        std::vector{guide(R"({"username": "a"})"), guide(R"({"username": "b"})"), guide(R"({"username": "c"})")},
        [&](const std::shared_ptr<KOZSearchGuideProtocol>& g) { tapped.push_back(g->username()); }));
    auto list = row->collectionView.lock();
    list->layoutIfNeeded();
    ASSERT_TRUE(list->userSelectItem(IndexPath(1, 0)));
    row->didSelectItemAt(*list, IndexPath(3, 0));
    EXPECT_EQ(tapped, std::vector<std::string>{"b"});
}

TEST_F(SearchResultRowTest, EveryRebuildOfTheGuidesRowReturnsToItsFirstCardOnTheNextTurn) {
    std::vector<std::shared_ptr<KOZSearchGuideProtocol>> guides;
    for (int i = 0; i < 8; ++i) guides.push_back(guide(R"({"username": "g)" + std::to_string(i) + R"("})"));
    auto model = std::make_shared<GuidesModel>(guides, nullptr);
    auto row = showRow<GuidesRow>(model);
    auto list = row->collectionView.lock();
    list->layoutIfNeeded();
    // Runs the return to the first card that showRow's configuration has queued. Left pending, it
    // could move the list in the first round even if the new configuration queued nothing.
    RunLoop::main().drain();
    // Two rounds with the same model: its request for a rebuild has to survive being shown, or the
    // second round would stay at 300.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        list->setContentOffset(CGPoint{300, 0}, false);
        row->configureWithModel(*model);
        EXPECT_EQ(list->contentOffset().x, 300) << "the return waits for the next main-queue turn";
        RunLoop::main().drain();
        EXPECT_EQ(list->contentOffset().x, 0);
    }
    // A model that asks for no rebuild is stored and leaves the cards and the place alone.
    list->setContentOffset(CGPoint{300, 0}, false);
    GuidesModel settled({guide(R"({"username": "only"})")}, nullptr);
    settled.isNeededRefresh = false;
    row->configureWithModel(settled);
    // A return queued by mistake would show only after this drain, so the offset is read
    // afterwards.
    RunLoop::main().drain();
    // Eight cards remain while the stored model holds one guide: the visible list and the model
    // can differ after such a configuration.
    EXPECT_EQ(list->numberOfItems(0), 8);
    EXPECT_EQ(list->contentOffset().x, 300);
    ASSERT_TRUE(row->model);
    EXPECT_EQ(row->model->guides.size(), 1u);
}

TEST_F(SearchResultRowTest, AGuidesRowNeverConfiguredIgnoresTaps) {
    auto row = std::make_shared<GuidesRow>();
    row->buildInterface();
    row->awakeFromNib();
    row->updateDataSource({guide(R"({"username": "a"})")});
    auto list = row->collectionView.lock();
    list->layoutIfNeeded();
    EXPECT_TRUE(list->userSelectItem(IndexPath(0, 0)));
    // Lets work queued by the filling or the tap run while the row still has no model.
    RunLoop::main().drain();
    EXPECT_FALSE(row->model);
}

TEST_F(SearchResultRowTest, PlacesRowShowsACardPerPlaceAndHandsOnTheTappedOne) {
    std::vector<std::string> opened;
    auto row = showRow<KOZNewSearchUnifiedLocationsTableViewCell>(std::make_shared<KOZNewSearchUnifiedLocationsTableViewCellModel>(
        std::vector<std::shared_ptr<KOZSearchLocationProtocol>>{
            searchModel<KOZSearchLocation>(R"({"type": "city", "key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan", "name": "일본"}})"),
            searchModel<KOZSearchLocation>(R"({"type": "country", "key_name": "japan", "name": "일본"})")},
        [&](const KOZLocationType& place) { opened.push_back(place.deeplink()); }));
    ASSERT_TRUE(row);
    auto list = row->collectionView.lock();
    list->layoutIfNeeded();
    ASSERT_EQ(list->numberOfItems(0), 2);
    auto card = std::dynamic_pointer_cast<KOZNewSearchUnifiedLocationCollectionViewCell>(list->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(card);
    // A city shows its name and, on a second line, the country from country_info.
    EXPECT_EQ(card->locationLabel.lock()->attributedText()->string(), "오사카\n일본");
    ASSERT_TRUE(list->userSelectItem(IndexPath(1, 0)));
    row->didSelectItemAt(*list, IndexPath(2, 0));
    // The tapped place is a country, and its link carries the key_name, not the shown name. Item 2
    // is just past the two places and must add nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"koz://countries/japan"});
}

TEST_F(SearchResultRowTest, PlainHitRowsShowTheirHitWhenReused) {
    auto offerRow = showRow<KOZNewSearchOfferTableViewCell>(std::make_shared<KOZNewSearchOfferTableViewCellModel>(
        searchModel<KOZSearchOffer>(R"({"id": 1, "title": "원제", "search_title": "오사카 야경 투어", "search_description": "도톤보리",
                                        "main_photo": {"urls": {"small": "https://img.example/o1.jpg"}}})")));
    EXPECT_EQ(offerRow->titleLabel.lock()->text(), "오사카 야경 투어");
    EXPECT_EQ(offerRow->descriptionLabel.lock()->text(), "도톤보리");
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img.example/o1.jpg"});
    // The second hit has no search_title, description or photo, so each view must be cleared
    // rather than left as it was.
    offerRow->configureWithModel(KOZNewSearchOfferTableViewCellModel(searchModel<KOZSearchOffer>(R"({"id": 2, "title": "교토 투어"})")));
    EXPECT_EQ(offerRow->titleLabel.lock()->text(), "");  // the search's title only, never the offer's
    EXPECT_EQ(offerRow->descriptionLabel.lock()->text(), "");
    EXPECT_FALSE(offerRow->offerImageView.lock()->image());

    auto reviewRow = showRow<KOZNewSearchUnifiedReviewTableViewCell>(std::make_shared<KOZNewSearchUnifiedReviewTableViewCellModel>(
        searchModel<KOZSearchReview>(R"({"id": 5, "offer_id": 1, "search_title": "야경 투어", "message": "좋았어요"})")));
    // The answer names no author, so the heading starts directly with the ending that would follow
    // a name.
    EXPECT_EQ(reviewRow->descriptionLabel.lock()->attributedText()->string(), "님의 야경 투어 여행 후기");
    EXPECT_EQ(reviewRow->reviewLabel.lock()->attributedText()->string(), "좋았어요");
    // An answer with no fields at all still has to replace the earlier text.
    reviewRow->configureWithModel(KOZNewSearchUnifiedReviewTableViewCellModel(searchModel<KOZSearchReview>("{}")));
    EXPECT_EQ(reviewRow->reviewLabel.lock()->attributedText()->string(), "");
}

}  // namespace
