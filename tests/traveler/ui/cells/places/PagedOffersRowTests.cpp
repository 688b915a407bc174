/*
 * Checks a collection view cell that shows up to three offers under an optional header, and the
 * table row model that lays such cells out as a sideways strip that comes to rest page by page.
 * Small builders turn a count into JSON offers, cities and models, so a test can predict each id,
 * text and price from its number. The first half puts one page on screen through the carousel
 * fixture and reads its views back, either as a one-line summary or slot by slot. The second half
 * shows a whole row, then scrolls, taps and drags its strip. Taps go through the views' own
 * recognisers and come back through the callbacks given to the model.
 */
#include "tests/traveler/ui/cells/carousel/CarouselTestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UIStackView.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace paged_offers_row_tests {

namespace {

using Page = KOZCountryCityMultiPairOffersCollectionViewCell;
using PageModel = KOZCountryCityMultiPairOffersCollectionViewCellModel;
using Offers = std::vector<std::shared_ptr<KOZOfferLeastProtocol>>;

// An offer with every slot value, numbered n.
std::string fullOfferJson(int n) {
    const std::string id = std::to_string(n);
    // The number goes into the id, title, small photo and price, so a value from the wrong offer
    // shows up in a comparison. Offer 2 has the title "상품2", the small photo "2s.jpg" and the
    // price "₩20,000". The medium photo is the same for every offer.
    return R"({"id": )" + id + R"(, "title": "상품)" + id + R"(", "photos": [{"urls": {"small": "https://img/)" + id +
           R"(s.jpg", "medium": "https://img/m.jpg"}}], "main_price": {"present": "₩)" + id +
           R"(0,000"}, "ignore_wait_confirm": true})";
}

// Ids start at 1 while the list starts at 0, so list[2] holds the offer with id 3. A count of 0
// gives an empty list.
Offers offers(int count) {
    Offers list;
    for (int i = 1; i <= count; ++i) list.push_back(model<KOZOffer>(fullOfferJson(i)));
    return list;
}

std::string offersArray(int count) {
    std::string text = "[";
    // The comma goes before each offer but the first, so the text stays valid JSON for one offer,
    // and a count of 0 gives "[]".
    for (int i = 1; i <= count; ++i) text += (i > 1 ? "," : "") + fullOfferJson(i);
    return text + "]";
}

// What a page shows, as "offers: v v - | lines: v - | header: shown | top 45":
// v a shown view, - a hidden one.
std::string described(const std::shared_ptr<Page>& page) {
    // The outlets are weak and are locked here without a null check, so the page must have its
    // outlets connected before it is described.
    const auto& views = page->stackView.lock()->arrangedSubviews();
    std::string slots, lines;
    // Offers and lines alternate in the stack view: positions 0, 2 and 4 are offer slots, 1 and 3
    // the lines between them. A page with one offer and no line therefore gives "v--" and "--".
    for (std::size_t i = 0; i < views.size(); ++i) (i % 2 == 0 ? slots : lines) += views[i]->isHidden() ? "-" : "v";
    const bool header = !page->titleLabel.lock()->isHidden();
    // The summary takes the header's state from the title label alone. These two checks make sure
    // the more button and the upper line are shown and hidden together with it.
    EXPECT_EQ(page->moreButton.lock()->isHidden(), !header);
    EXPECT_EQ(page->upperLineView.lock()->isHidden(), !header);
    // The cast drops any fraction, so a spacing of 45.5 would also read as "top 45".
    return "offers: " + slots + " | lines: " + lines + " | header: " + (header ? "shown" : "hidden") + " | top " +
           std::to_string(static_cast<int>(page->stackViewTopSpacingConstraint.lock()->constant()));
}

// The position counts the lines too, so the second offer is at 2, not 1. A position past the end
// makes at() throw instead of reading a stray view.
std::shared_ptr<UIView> slot(const std::shared_ptr<Page>& page, int position) {
    return page->stackView.lock()->arrangedSubviews().at(static_cast<std::size_t>(position));
}

// The search starts from one slot, so the same tag can be used in each of the three slots. The
// result is null when the tag is missing or belongs to a view of another type.
template <class View>
std::shared_ptr<View> tagged(const std::shared_ptr<UIView>& slotView, Page::TagInStackView tag) {
    return std::dynamic_pointer_cast<View>(slotView->viewWithTag(static_cast<std::int64_t>(tag)));
}

// A tap on a stack view's slot, through the recogniser the page put there.
void tapSlot(const std::shared_ptr<Page>& page, int position) {
    auto view = slot(page, position);
    // Exactly one recogniser is expected even after the cell was configured several times; adding
    // one per configuration would fail here. A failed ASSERT leaves only this helper, and the
    // calling test runs on.
    ASSERT_EQ(view->gestureRecognizers().size(), 1u);
    view->gestureRecognizers().front()->fire();
}

class PairedOffersPageTest : public CarouselTest {
protected:
    // The model is copied into a shared one, so callers may pass a temporary. Asking for the same
    // item twice is how the reuse tests get a second model into the same cell, and they assert
    // that the cell is the same before relying on it.
    std::shared_ptr<Page> page(const PageModel& pageModel, int item = 0) {
        ext::register_<Page>(*collection);
        return showItem<Page>(std::make_shared<PageModel>(pageModel), item);
    }
};

}  // namespace

// One row of the layout table. The offers count may exceed the three slots, and shown is the exact
// text that described() must return.
struct PageLayoutCase {
    const char* name;
    bool titled;
    int offers;
    std::string shown;
};

class PairedOffersPageLayoutTest : public PairedOffersPageTest, public WithCase<PageLayoutCase> {};

CASE_TEST(PairedOffersPageLayoutTest, ShowsSlotsLinesAndHeaderForItsOffers) {
    const auto& c = GetParam();
    // The second text is the key handed on by the more button. It is not displayed, so only the
    // first and third texts are compared below.
    auto shown = page(c.titled ? PageModel("가이드 투어", "guide_tour", "가이드 투어 더 보기", offers(c.offers), nullptr, nullptr)
                               : PageModel(std::nullopt, std::nullopt, std::nullopt, offers(c.offers), nullptr, nullptr));
    ASSERT_TRUE(shown);
    EXPECT_EQ(described(shown), c.shown);
    if (c.titled) {
        EXPECT_EQ(shown->titleLabel.lock()->text().value_or("-"), "가이드 투어");
        EXPECT_EQ(shown->moreButton.lock()->title(UIControlState::normal).value_or("-"), "가이드 투어 더 보기");
    }
}

// With a header, a line follows each shown offer as far as the two lines reach, so one offer gives
// "v-" and two give "vv". Without a header, lines stand only between offers: one gives "--", two
// give "v-". Five offers look like three, as the rest have no slot.
INSTANTIATE_CASES(
    PagedOffers, PairedOffersPageLayoutTest,
    {
        PageLayoutCase{"titled_none", true, 0, "offers: --- | lines: -- | header: shown | top 45"},
        PageLayoutCase{"titled_one", true, 1, "offers: v-- | lines: v- | header: shown | top 45"},
        PageLayoutCase{"titled_two", true, 2, "offers: vv- | lines: vv | header: shown | top 45"},
        PageLayoutCase{"titled_three", true, 3, "offers: vvv | lines: vv | header: shown | top 45"},
        PageLayoutCase{"titled_five", true, 5, "offers: vvv | lines: vv | header: shown | top 45"},
        PageLayoutCase{"simple_none", false, 0, "offers: --- | lines: -- | header: hidden | top 0"},
        PageLayoutCase{"simple_one", false, 1, "offers: v-- | lines: -- | header: hidden | top 0"},
        PageLayoutCase{"simple_two", false, 2, "offers: vv- | lines: v- | header: hidden | top 0"},
        PageLayoutCase{"simple_three", false, 3, "offers: vvv | lines: vv | header: hidden | top 0"}},
    [](const auto& info) { return std::string(info.param.name); });

// Each case leaves out one of the three texts. One gap is enough to make the page simple, and the
// result equals the "simple_one" layout, with no half-filled header.
TEST_F(PairedOffersPageTest, APageNeedsAllThreeTextsForItsHeader) {
    const std::vector<std::pair<const char*, PageModel>> cases{
        {"no more title", PageModel("가이드 투어", "guide_tour", std::nullopt, offers(1), nullptr, nullptr)},
        {"no key", PageModel("가이드 투어", std::nullopt, "더 보기", offers(1), nullptr, nullptr)},
        {"no name", PageModel(std::nullopt, "guide_tour", "더 보기", offers(1), nullptr, nullptr)},
    };
    for (const auto& [name, pageModel] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pageModel.isSimpleMode());
        EXPECT_EQ(described(page(pageModel)), "offers: v-- | lines: -- | header: hidden | top 0");
    }
}

TEST_F(PairedOffersPageTest, OfferSlotShowsPhotoTitlePriceAndInstantMark) {
    struct Case {
        const char* name;
        std::string json;
        // The picture address the slot must request, or nullopt when no request may be made.
        std::optional<std::string> fetched;
        std::string title;
        std::string price;
        bool instantHidden;
    };
    // Only the small photo size counts: an offer with just a medium one requests nothing. The
    // instant mark needs ignore_wait_confirm to be true; false and a missing value both hide it. A
    // missing title or price text comes out as empty text.
    const std::vector<Case> cases{
        {"every value", fullOfferJson(1), "https://img/1s.jpg", "상품1", "₩10,000", false},
        {"no photos", R"({"id": 2, "title": "B", "main_price": {"present": "₩5"}, "ignore_wait_confirm": true})",
         std::nullopt, "B", "₩5", false},
        {"photo without a small size", R"({"id": 3, "title": "C", "photos": [{"urls": {"medium": "https://img/m.jpg"}}]})",
         std::nullopt, "C", "", true},
        {"no main price", R"({"id": 4, "title": "D", "photos": [{"urls": {"small": "https://img/4s.jpg"}}]})",
         "https://img/4s.jpg", "D", "", true},
        {"price without text", R"({"id": 5, "main_price": {"price": 100}, "ignore_wait_confirm": false})", std::nullopt,
         "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of requests belongs to the fixture and outlives one pass of the loop. Without
        // clearing it, the first case's address would still be there when "no photos" expects
        // none.
        fetched.clear();
        // The slot showed another offer's picture before: nothing of it stays.
        auto shown = page(PageModel(std::nullopt, std::nullopt, std::nullopt, Offers{model<KOZOffer>(c.json)}, nullptr, nullptr));
        ASSERT_TRUE(shown);
        auto first = slot(shown, 0);
        auto photo = tagged<UIImageView>(first, Page::TagInStackView::imageView);
        if (c.fetched) {
            EXPECT_EQ(fetched, std::vector<std::string>{*c.fetched});
        } else {
            EXPECT_TRUE(fetched.empty());
            EXPECT_FALSE(photo->image());
        }
        // The grey background is expected with and without a picture, so a slot lacking one still
        // shows its area.
        EXPECT_EQ(photo->backgroundColor(), ColorName::gray100.color());
        auto title = tagged<UILabel>(first, Page::TagInStackView::titleLabel)->attributedText();
        ASSERT_TRUE(title);
        EXPECT_EQ(title->string(), c.title);
        // An empty title has no attribute runs to read, and front() on an empty list is undefined,
        // so the font and paragraph checks apply only to titles with text.
        if (!c.title.empty()) {
            const auto& attributes = title->runs().front().attributes;
            const auto* font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font);
            ASSERT_TRUE(font);
            EXPECT_EQ(font->pointSize(), 14);
            EXPECT_EQ(font->weight(), UIFont::Weight::medium);
            const auto* paragraph = attributeValue<NSParagraphStyle>(attributes, NSAttributedStringKey::paragraphStyle);
            ASSERT_TRUE(paragraph);
            EXPECT_EQ(paragraph->lineBreakMode, NSLineBreakMode::byTruncatingTail);
        }
        EXPECT_EQ(tagged<UILabel>(first, Page::TagInStackView::priceLabel)->text().value_or(""), c.price);
        EXPECT_EQ(tagged<UIImageView>(first, Page::TagInStackView::instantBookingImageView)->isHidden(), c.instantHidden);
    }
}

// The second model has no photo, price, instant mark or header texts. Whatever the first model
// left behind in those views would therefore be visible to the checks.
TEST_F(PairedOffersPageTest, AReusedPageShowsOnlyItsNewModel) {
    auto shown = page(PageModel("도쿄", "tokyo", "도쿄 여행 더 보기", offers(3), nullptr, nullptr));
    ASSERT_EQ(described(shown), "offers: vvv | lines: vv | header: shown | top 45");
    auto reused = page(PageModel(std::nullopt, std::nullopt, std::nullopt, Offers{model<KOZOffer>(R"({"id": 9, "title": "Z"})")},
                                 nullptr, nullptr));
    // The checks below prove something about reuse only if this is the same cell object that
    // showed the three Tokyo offers.
    ASSERT_EQ(reused, shown);
    EXPECT_EQ(described(reused), "offers: v-- | lines: -- | header: hidden | top 0");
    auto first = slot(reused, 0);
    EXPECT_EQ(tagged<UILabel>(first, Page::TagInStackView::titleLabel)->attributedText()->string(), "Z");
    EXPECT_EQ(tagged<UILabel>(first, Page::TagInStackView::priceLabel)->text().value_or(""), "");
    EXPECT_FALSE(tagged<UIImageView>(first, Page::TagInStackView::imageView)->image());
    EXPECT_TRUE(tagged<UIImageView>(first, Page::TagInStackView::instantBookingImageView)->isHidden());
}

TEST_F(PairedOffersPageTest, TapsHandTheTappedOfferOrTheKey) {
    Offers tapped;
    std::vector<std::string> keys;
    auto list = offers(3);
    auto shown = page(PageModel("도쿄", "tokyo", "도쿄 여행 더 보기", list,
                                [&](const std::shared_ptr<KOZOfferLeastProtocol>& offer) { tapped.push_back(offer); },
                                [&](const std::string& key) { keys.push_back(key); }));
    ASSERT_TRUE(shown);
    {
        // The capture lives in its own block so that it holds the lines of this one tap. The
        // logged index counts offers, not stack view positions: the second offer is index 1.
        ScopedKOZLogCapture log;
        tapSlot(shown, static_cast<int>(Page::StackViewSubviewsIndex::secondView));
        EXPECT_EQ(log.lines(), std::vector<std::string>{R"(["index = 1"])"});
    }
    ASSERT_EQ(tapped.size(), 1u);
    // This compares shared pointers, so the callback must receive the very object from the model's
    // list, not an equal copy.
    EXPECT_EQ(tapped[0], list[1]);
    tapSlot(shown, static_cast<int>(Page::StackViewSubviewsIndex::lastView));
    ASSERT_EQ(tapped.size(), 2u);
    EXPECT_EQ(tapped[1], list[2]);

    // The button hands on the key "tokyo", not the title or the button's text.
    shown->moreButton.lock()->simulateTap();
    EXPECT_EQ(keys, std::vector<std::string>{"tokyo"});

    // The lines between offers are no offers.
    tapSlot(shown, static_cast<int>(Page::StackViewSubviewsIndex::firstLineView));
    tapSlot(shown, static_cast<int>(Page::StackViewSubviewsIndex::lastLineView));
    // Both line taps found a recogniser, as tapSlot demands, yet the count stays at the two offers
    // tapped before.
    EXPECT_EQ(tapped.size(), 2u);
}

TEST_F(PairedOffersPageTest, TapsOutsideTheShownOffersAreIgnored) {
    // Both models' callbacks raise the same counter, so a call through the first model's handler
    // after reuse would be noticed as well.
    int calls = 0;
    auto shown = page(PageModel("도쿄", "tokyo", "더 보기", offers(3),
                                [&](const std::shared_ptr<KOZOfferLeastProtocol>&) { ++calls; }, nullptr));
    ASSERT_TRUE(shown);
    // The same cell now shows a one-offer page; a tap that still reaches the
    // third slot (a late touch on the reused cell) finds no offer there.
    auto reused = page(PageModel(std::nullopt, std::nullopt, std::nullopt, offers(1),
                                 [&](const std::shared_ptr<KOZOfferLeastProtocol>&) { ++calls; }, nullptr));
    ASSERT_EQ(reused, shown);
    // The last slot stands for offer index 2 and the second for index 1, while the list now holds
    // only index 0. Both taps must stop at that bounds check.
    tapSlot(reused, static_cast<int>(Page::StackViewSubviewsIndex::lastView));
    tapSlot(reused, static_cast<int>(Page::StackViewSubviewsIndex::secondView));
    EXPECT_EQ(calls, 0);
    // A simple page has no key: its more button hands nothing on.
    reused->moreAction(*reused->moreButton.lock());

    // Without callbacks a tap does nothing; a cell never configured neither.
    auto silent = page(PageModel("도쿄", "tokyo", "더 보기", offers(2), nullptr, nullptr), 1);
    // This page does have an offer in its first slot and a key for its button, so what is
    // exercised is the absent callback rather than an absent offer.
    tapSlot(silent, 0);
    silent->moreButton.lock()->simulateTap();
    // Loaded straight from the nib, the cell has its outlets and recognisers but no model yet.
    // Taps must cope with that state too.
    auto fresh = std::dynamic_pointer_cast<Page>(UINib::loadNibNamed(ext::nibName<Page>()));
    ASSERT_TRUE(fresh);
    tapSlot(fresh, 0);
    fresh->moreButton.lock()->simulateTap();
    EXPECT_EQ(calls, 0);
}

TEST_F(PairedOffersPageTest, MissingOutletsStopTheProcess) {
    // In this style the child process runs the test binary afresh up to the dying statement
    // instead of continuing from a bare fork, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A page made without its nib has no outlets connected. The message names the first outlet
    // each method needs: stackView when waking, upperLineView when configuring. Changing the order
    // of access changes the expected text.
    EXPECT_DEATH(std::make_shared<Page>()->awakeFromNib(),
                 "KOZCountryCityMultiPairOffersCollectionViewCell.stackView is not connected");
    EXPECT_DEATH(std::make_shared<Page>()->configureWithModel(PageModel(std::nullopt, std::nullopt, std::nullopt, offers(1),
                                                                        nullptr, nullptr)),
                 "KOZCountryCityMultiPairOffersCollectionViewCell.upperLineView is not connected");
}

// ---- The paged row ------------------------------------------------------------

namespace {

using Row = KOZCountryCityMultiPairOffersTableViewCellModel;

std::shared_ptr<KOZExperienceOffers> experiences(const std::string& json) { return model<KOZExperienceOffers>(json); }

// The simple flag chooses between the low row without a header and the full-height one. Handlers
// left out stay empty, which suits tests that only measure.
std::shared_ptr<Row> bestSellers(const std::string& json, bool simple, Row::SelectOfferHandler offer = nullptr,
                                 Row::SelectMoreHandler more = nullptr) {
    return std::make_shared<Row>(MultiPairOffersViewType::cityBestSeller{experiences(json), simple}, std::move(offer),
                                 std::move(more));
}

// City i has the key "city" plus i, the name "도시" plus i, and i offers with ids 1 to i. The third
// page therefore shows three offers, the last with id 3.
std::shared_ptr<Row> cityRow(int cities, Row::SelectOfferHandler offer = nullptr, Row::SelectMoreHandler more = nullptr) {
    std::vector<std::shared_ptr<KOZCityProtocol>> list;
    for (int i = 1; i <= cities; ++i)
        list.push_back(model<KOZCity>(R"({"key_name": "city)" + std::to_string(i) + R"(", "name": "도시)" +
                                      std::to_string(i) + R"(", "offers": )" + offersArray(i) + "}"));
    return std::make_shared<Row>(MultiPairOffersViewType::countryPopularCityOffers{list}, std::move(offer), std::move(more));
}

class PagedOffersRowTest : public CarouselTest {
protected:
    // Laying out at once creates the cells, so tests can ask for them directly. The result is null
    // when no strip is found, which callers check before use.
    std::shared_ptr<UICollectionView> shownStrip(const std::shared_ptr<Row>& row, int index = 0) {
        auto cell = showCarousel(row, index);
        auto view = strip(cell);
        if (view) view->layoutIfNeeded();
        return view;
    }
};

}  // namespace

// No cell is put on screen: the height comes from the model alone.
TEST(PagedOffersRow, HeightFollowsTheKindOfRow) {
    struct Case {
        const char* name;
        std::shared_ptr<Row> row;
        CGFloat height;
    };
    // Simple rows grow by 81 for each offer: 81 + 8 = 89, 2 × 81 + 8 = 170, 3 × 81 + 8 = 251. Five
    // offers are capped at three. An empty or missing list, or no experiences at all, gives the
    // three-offer height of 251, not a height of 8.
    const std::vector<Case> cases{
        {"country cities", cityRow(2), 297},
        {"titled best sellers", bestSellers(R"({"popular": )" + offersArray(1) + "}", false), 297},
        {"simple with one popular offer", bestSellers(R"({"popular": )" + offersArray(1) + "}", true), 89},
        {"simple with two", bestSellers(R"({"popular": )" + offersArray(2) + "}", true), 170},
        {"simple with three", bestSellers(R"({"popular": )" + offersArray(3) + "}", true), 251},
        {"simple with five", bestSellers(R"({"popular": )" + offersArray(5) + "}", true), 251},
        {"simple with none", bestSellers(R"({"popular": []})", true), 251},
        {"simple without a list", bestSellers("{}", true), 251},
        {"no experiences at all",
         std::make_shared<Row>(MultiPairOffersViewType::cityBestSeller{nullptr, true}, nullptr, nullptr), 251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.row->cellViewHeight(), c.height);
        EXPECT_EQ(c.row->collectionViewHeight(), c.height);
        // The identifier joins the cell's and the model's class names and is the same for each
        // kind of row here, so these rows can reuse one another's cells.
        EXPECT_EQ(c.row->reuseIdentifier,
                  "KOZBaseCollectionViewTableViewCellKOZCountryCityMultiPairOffersTableViewCellModel");
        EXPECT_EQ(c.row->currentPage, 0);
        EXPECT_TRUE(c.row->refreshed);
    }
}

TEST_F(PagedOffersRowTest, SetsUpAStripOfPagesInItsSecondSection) {
    auto row = cityRow(4);
    auto view = shownStrip(row);
    ASSERT_TRUE(view);
    // On a 375-point screen this gives a width of 334.
    EXPECT_EQ(row->itemWidth, SCREEN_WIDTH() - 41);
    EXPECT_EQ(row->itemHeight, 297);
    EXPECT_EQ(view->contentInset(), (UIEdgeInsets{0, 0, 0, 8}));
    EXPECT_FALSE(view->showsHorizontalScrollIndicator);
    EXPECT_EQ(view->decelerationRate, UIScrollView::decelerationRateFast);
    EXPECT_EQ(view->backgroundColor(), ColorName::white.color());
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(view->collectionViewLayout());
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->itemSize, (CGSize{SCREEN_WIDTH() - 41, 297}));
    EXPECT_EQ(flow->minimumLineSpacing, 13);
    // The left inset cancels the header's width: 16 - 16 = 0. The header thus adds no offset
    // before a section's first item, and page starts stay whole multiples of the page width plus
    // spacing.
    EXPECT_EQ(flow->sectionInset, (UIEdgeInsets{0, -16, 0, 0}));
    EXPECT_EQ(flow->headerReferenceSize, (CGSize{16, 0}));
    EXPECT_EQ(flow->scrollDirection, UICollectionViewScrollDirection::horizontal);
    // The first section exists but stays empty, and the pages are in section 1. Index paths to
    // pages must use that section, as in IndexPath(2, 1) for the third page.
    ASSERT_EQ(row->dataSource->sections().size(), 2u);
    EXPECT_TRUE(row->dataSource->section(0)->items.empty());
    EXPECT_EQ(row->dataSource->section(1)->sortOrder, 0);
    EXPECT_EQ(view->numberOfItems(1), 4);

    // Configured again, the row rebuilds the same two sections.
    shownStrip(row);
    EXPECT_EQ(row->dataSource->sections().size(), 2u);
}

TEST_F(PagedOffersRowTest, PagesHandTapsToTheOwnersCallbacks) {
    Offers tapped;
    std::vector<std::string> keys;
    auto row = cityRow(4, [&](const std::shared_ptr<KOZOfferLeastProtocol>& offer) { tapped.push_back(offer); },
                       [&](const std::string& key) { keys.push_back(key); });
    auto view = shownStrip(row);
    ASSERT_TRUE(view);
    // Scrolling by two pitches brings the third page into view, and the layout pass then creates
    // its cell. Before that, cellForItem would have no visible cell to return.
    view->setContentOffset(CGPoint{2 * (row->itemWidth + row->itemSpacing), 0});
    view->layoutIfNeeded();
    auto third = std::dynamic_pointer_cast<Page>(view->cellForItem(IndexPath(2, 1)));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->titleLabel.lock()->text().value_or("-"), "도시3");
    tapSlot(third, static_cast<int>(Page::StackViewSubviewsIndex::lastView));
    ASSERT_EQ(tapped.size(), 1u);
    // City 3 holds offers 1 to 3, so the last slot gives id 3. Together with the key "city3" this
    // shows that the tap came from the right page.
    EXPECT_EQ(tapped[0]->ID(), 3);
    third->moreButton.lock()->simulateTap();
    EXPECT_EQ(keys, std::vector<std::string>{"city3"});
}

// One drag release: the state before it, what the scroll view proposes, and what the row must make
// of it.
struct SnapCase {
    const char* name;
    int pages;
    // The page the row believes it is on when the finger lifts. Flicks count from here.
    int currentPage;
    // Positive is a flick forward, negative a flick back, and 0 a release without a flick.
    CGFloat velocity;
    // The offset at which the strip would stop if the row left it alone.
    CGFloat proposed;
    CGFloat rests;
    int pageAfter;
};

class PagedOffersSnapTest : public PagedOffersRowTest, public WithCase<SnapCase> {};

// On a 375-point screen a page is 334 wide and the pitch 347.
CASE_TEST(PagedOffersSnapTest, ComesToRestOnAPageStart) {
    // The expected offsets are fixed multiples of 347, and the page width follows the screen, so
    // on another width they would not apply.
    if (SCREEN_WIDTH() != 375) GTEST_SKIP() << "the offsets are those of a 375-point screen";
    const auto& c = GetParam();
    auto row = cityRow(c.pages);
    auto view = shownStrip(row);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->numberOfItems(1), c.pages);
    // The strip itself still stands at its start. Setting the page by hand shows that the end of a
    // drag counts from currentPage, not from the strip's present offset.
    row->currentPage = c.currentPage;
    // The target goes in as the proposed rest and comes back as the final one, changed in place or
    // left as it was.
    CGPoint target{c.proposed, 0};
    row->scrollViewWillEndDragging(*view, CGPoint{c.velocity, 0}, target);
    EXPECT_EQ(target.x, c.rests);
    EXPECT_EQ(target.y, 0);
    EXPECT_EQ(row->currentPage, c.pageAfter);
}

// A flick moves one page from currentPage whatever the proposal: from page 1 with 400 proposed it
// rests at 2 × 347 = 694. A release goes to the nearest page: 173 / 347 is under a half and gives
// 0, 174 / 347 is over and gives 347. Going back stops at page 0. A page past the last leaves both
// target and page alone: 700 / 347 rounds to 2, which a two-page strip lacks, so 700 stays.
INSTANTIATE_CASES(
    PagedOffers, PagedOffersSnapTest,
    {SnapCase{"flick_forward_from_first", 3, 0, 1.5, 500, 347, 1},
     SnapCase{"flick_forward_from_second", 3, 1, 0.2, 400, 694, 2},
     SnapCase{"release_nearer_second", 3, 0, 0, 520, 347, 1},
     SnapCase{"release_just_short_of_half", 3, 1, 0, 173, 0, 0},
     SnapCase{"release_at_half_goes_on", 3, 0, 0, 174, 347, 1},
     SnapCase{"flick_back_before_first", 3, 0, -2, -30, 0, 0},
     SnapCase{"flick_back_from_third", 3, 2, -0.5, 600, 347, 1},
     SnapCase{"flick_past_last_keeps_its_rest", 3, 2, 1, 900, 900, 2},
     SnapCase{"release_past_last_keeps_its_rest", 2, 1, 0, 700, 700, 1},
     SnapCase{"no_pages_keeps_every_rest", 0, 0, 1, 120, 120, 0},
     SnapCase{"no_pages_release", 0, 0, 0, 10, 10, 0}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagedOffersRowTest, SnappingLogsThePageAndPoint) {
    if (SCREEN_WIDTH() != 375) GTEST_SKIP() << "the offsets are those of a 375-point screen";
    auto row = cityRow(3);
    auto view = shownStrip(row);
    // The capture starts after the row is shown, so lines logged during setup cannot mix with the
    // one expected from snapping.
    ScopedKOZLogCapture log;
    CGPoint target{500, 0};
    row->scrollViewWillEndDragging(*view, CGPoint{1, 0}, target);
    // The raw string needs the delimiter x because the logged text itself contains a closing
    // bracket followed by a quote, which would end a plain raw string early.
    EXPECT_EQ(log.lines(), std::vector<std::string>{R"x(["page = 1, point=(347.0, 0.0)"])x"});
}

TEST_F(PagedOffersRowTest, DragsThroughTheStripMoveOnePageAtATime) {
    if (SCREEN_WIDTH() != 375) GTEST_SKIP() << "the offsets are those of a 375-point screen";
    auto row = cityRow(3);
    auto view = shownStrip(row);
    ASSERT_TRUE(view);
    view->simulateBeginDragging();
    view->simulateDragging(CGPoint{60, 0});
    // The forward velocity decides the page, so this short drag still moves on to page 1 at 347.
    // The second drag counts from there and rests at 2 × 347 = 694.
    view->simulateEndDragging(CGPoint{2, 0});
    EXPECT_EQ(view->contentOffset().x, 347);
    EXPECT_EQ(row->currentPage, 1);
    view->simulateBeginDragging();
    view->simulateDragging(CGPoint{400, 0});
    view->simulateEndDragging(CGPoint{2, 0});
    EXPECT_EQ(view->contentOffset().x, 694);
    EXPECT_EQ(row->currentPage, 2);
}

TEST_F(PagedOffersRowTest, AfterReuseThePageFollowsTheStripsOffset) {
    if (SCREEN_WIDTH() != 375) GTEST_SKIP() << "the offsets are those of a 375-point screen";
    // Four cities are needed so that a stale page can be told apart: counting on from page 2 would
    // reach page 3, which exists, and rest at 3 × 347 = 1041.
    auto first = cityRow(4);
    auto second = cityRow(4);
    auto view = shownStrip(first);
    ASSERT_TRUE(view);
    view->simulateBeginDragging();
    view->simulateEndDragging(CGPoint{2, 0});
    view->simulateBeginDragging();
    view->simulateEndDragging(CGPoint{2, 0});
    ASSERT_EQ(first->currentPage, 2);

    // The cell shows the other row (from its start), then the first row
    // again: the strip stands at the start while the model still says page 2.
    shownStrip(second);
    auto again = shownStrip(first);
    // Both rows are shown by the same strip, so its offset is shared while each row keeps a
    // currentPage of its own. That is how the two can disagree.
    ASSERT_EQ(again, view);
    again->setContentOffset(CGPoint{0, 0});
    again->simulateBeginDragging();
    again->simulateEndDragging(CGPoint{2, 0});
    // The page is taken afresh from the offset before the flick counts: offset 0 is page 0, and
    // one page on is 347.
    EXPECT_EQ(again->contentOffset().x, 347);
    EXPECT_EQ(first->currentPage, 1);
}

}  // namespace paged_offers_row_tests
