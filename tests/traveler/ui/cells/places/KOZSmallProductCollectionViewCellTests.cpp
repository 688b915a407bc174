#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"
#include "tests/traveler/ui/cells/cards/CardTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/TestSupport.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_small_product_collection_view_cell_tests {

using namespace auth_test;

namespace {

using OfferModel = KOZSmallProductCollectionViewCellOfferModel;
using HotelModel = KOZSmallProductCollectionViewCellHotelModel;
using SubType = OfferModel::SubInformationType;
using Protocol = KOZSmallProductCollectionViewCellProtocol;

std::shared_ptr<OfferModel> offerItem(const std::string& json, SubType type = SubType::offerType,
                                      OfferModel::WishHandler handler = nullptr) {
    return std::make_shared<OfferModel>(cardOffer(json), type, std::move(handler));
}
std::shared_ptr<HotelModel> hotelItem(const std::string& json) { return std::make_shared<HotelModel>(cardHotel(json)); }

std::string textOf(const std::optional<std::string>& text) { return text ? *text : "<nil>"; }

// ---- What an offer answers ------------------------------------------------------

struct OfferCase {
    const char* name;
    std::string json;
    SubType type;
    std::string price;
    std::string original;
    std::string sub;
    std::string image;
    bool instantHidden;
    bool guaranteeHidden;
};

const OfferCase kOfferCases[] = {
    {"everything", R"({"id": 1, "main_price": {"present": "12,000원"}, "original_price": {"present": "15,000원"},
                      "category_info": {"name": "투어"}, "city_infos": [{"name": "파리"}, {"name": "리옹"}],
                      "photos": [{"urls": {"medium": "https://m/1.jpg", "small": "https://s/1.jpg"}}],
                      "ignore_wait_confirm": true, "price_guarantee": true})",
     SubType::offerType, "12,000원", "15,000원", "투어", "https://m/1.jpg", false, false},
    {"category and city", R"({"category_info": {"name": "투어"}, "city_infos": [{"name": "파리"}]})",
     SubType::offerTypeCityName, "\u20A9 0", "", "투어 \u30FB 파리", "<nil>", true, true},
    {"city name kind joins the same way", R"({"category_info": {"name": "투어"}, "city_infos": [{"name": "파리"}]})",
     SubType::cityName, "\u20A9 0", "", "투어 \u30FB 파리", "<nil>", true, true},
    {"no category: no sub line", R"({"city_infos": [{"name": "파리"}]})", SubType::offerType, "\u20A9 0", "", "<nil>",
     "<nil>", true, true},
    {"no category: the joiner and the city", R"({"city_infos": [{"name": "파리"}]})", SubType::offerTypeCityName,
     "\u20A9 0", "", " \u30FB 파리", "<nil>", true, true},
    {"no city: the category and the joiner", R"({"category_info": {"name": "투어"}, "city_infos": [{}]})",
     SubType::offerTypeCityName, "\u20A9 0", "", "투어 \u30FB ", "<nil>", true, true},
    {"main price without text", R"({"main_price": {}, "original_price": {}})", SubType::offerType, "\u20A9 0", "",
     "<nil>", "<nil>", true, true},
    {"empty main text shown as it is", R"({"main_price": {"present": ""}})", SubType::offerType, "", "", "<nil>",
     "<nil>", true, true},
    {"wrong kinds", R"({"main_price": "12,000원", "original_price": 15000, "photos": {}, "category_info": 3})",
     SubType::offerTypeCityName, "\u20A9 0", "", " \u30FB ", "<nil>", true, true},
    {"photo without medium", R"({"photos": [{"urls": {"small": "https://s/1.jpg", "ios_medium": "https://i/1.jpg"}}]})",
     SubType::offerType, "\u20A9 0", "", "<nil>", "<nil>", true, true},
    {"first photo without urls", R"({"photos": [{"id": 1}, {"urls": {"medium": "https://m/2.jpg"}}]})", SubType::offerType,
     "\u20A9 0", "", "<nil>", "<nil>", true, true},
};

class SmallProductOfferAnswers : public CaseTest<OfferCase> {};

CASE_TEST(SmallProductOfferAnswers, DisplayValues) {
    const auto& c = GetParam();
    const auto item = offerItem(c.json, c.type);
    EXPECT_EQ(cardText(item->price()), c.price);
    EXPECT_EQ(cardText(item->originalPrice()), c.original);
    EXPECT_EQ(textOf(item->subInformation()), c.sub);
    EXPECT_EQ(textOf(item->image()), c.image);
    EXPECT_EQ(item->isHiddenInstantBookingMarking(), c.instantHidden);
    EXPECT_EQ(item->isHiddenGuaranteePriceLabel(), c.guaranteeHidden);
    // An offer never shows a point badge.
    EXPECT_FALSE(item->hotel());
}

INSTANTIATE_CASES(Rows, SmallProductOfferAnswers, kOfferCases,
                  [](const testing::TestParamInfo<OfferCase>& info) {
                      std::string name;
                      for (const char* p = info.param.name; *p; ++p)
                          name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                      return name;
                  });

// ---- What a hotel answers -------------------------------------------------------

struct HotelCase {
    const char* name;
    std::string json;
    std::string point;
    std::string price;
};

const HotelCase kHotelCases[] = {
    {"rounds up to a full score", R"({"review_score": 9.96, "review_count": 3, "min_price": 125000})", "10",
     "\u20A9 125,000"},
    {"rounds down to tenths", R"({"review_score": 9.94, "review_count": 3})", "9.9", "\u20A9 0"},
    {"a whole score keeps one decimal", R"({"review_score": 8, "review_count": 1, "min_price": 1234567})", "8.0",
     "\u20A9 1,234,567"},
    {"a half rounds away from zero", R"({"review_score": 8.25, "review_count": 1})", "8.3", "\u20A9 0"},
    {"single precision keeps 8.65 below the half", R"({"review_score": 8.65, "review_count": 1})", "8.6", "\u20A9 0"},
    {"a score rounding to zero", R"({"review_score": 0.04, "review_count": 5})", "", "\u20A9 0"},
    {"no reviews", R"({"review_score": 9.1, "review_count": 0})", "", "\u20A9 0"},
    {"nothing at all", R"({})", "", "\u20A9 0"},
};

class SmallProductHotelAnswers : public CaseTest<HotelCase> {
protected:
    void SetUp() override { Locale::setCurrent(Locale("ko_KR")); }
    void TearDown() override { Locale::setCurrent(std::nullopt); }
};

CASE_TEST(SmallProductHotelAnswers, PointAndPrice) {
    const auto& c = GetParam();
    const auto item = hotelItem(c.json);
    EXPECT_EQ(item->hotel(), c.point);
    EXPECT_EQ(cardText(item->price()), c.price);
    // A hotel hides the heart and both marks and has no sub line or struck price.
    EXPECT_TRUE(item->wishButton().isHidden);
    EXPECT_TRUE(item->isHiddenInstantBookingMarking());
    EXPECT_TRUE(item->isHiddenGuaranteePriceLabel());
    EXPECT_FALSE(item->subInformation());
    EXPECT_FALSE(item->originalPrice());
}

INSTANTIATE_CASES(Rows, SmallProductHotelAnswers, kHotelCases,
                  [](const testing::TestParamInfo<HotelCase>& info) {
                      std::string name;
                      for (const char* p = info.param.name; *p; ++p)
                          name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                      return name;
                  });

TEST(SmallProductAnswers, TextStylesOfTitlePriceAndOriginalPrice) {
    const auto item = offerItem(R"({"title": "T", "main_price": {"present": "1원"}, "original_price": {"present": "2원"}})");
    const auto title = item->title();
    ASSERT_TRUE(title);
    const auto titleAttributes = title->attributes(0);
    const auto* titleFont = attributeValue<UIFont>(titleAttributes, NSAttributedStringKey::font);
    ASSERT_TRUE(titleFont);
    EXPECT_EQ(titleFont->weight(), UIFont::Weight::semibold);
    EXPECT_EQ(titleFont->pointSize(), 14);
    const auto price = item->price();
    const auto priceAttributes = price->attributes(0);
    const auto* priceFont = attributeValue<UIFont>(priceAttributes, NSAttributedStringKey::font);
    ASSERT_TRUE(priceFont);
    EXPECT_EQ(priceFont->weight(), UIFont::Weight::medium);
    EXPECT_EQ(priceFont->pointSize(), 13);
    EXPECT_FALSE(price->attributes(0).contains(NSAttributedStringKey::strikethroughStyle));
    const auto original = item->originalPrice();
    const auto originalAttributes = original->attributes(0);
    const auto* originalFont = attributeValue<UIFont>(originalAttributes, NSAttributedStringKey::font);
    ASSERT_TRUE(originalFont);
    EXPECT_EQ(originalFont->pointSize(), 11);
    EXPECT_TRUE(original->attributes(0).contains(NSAttributedStringKey::strikethroughStyle));
    // A hotel's name in the same title style.
    const auto hotelTitle = hotelItem(R"({"hotel_name": "H"})")->title();
    EXPECT_EQ(cardText(hotelTitle), "H");
    EXPECT_EQ(attributeValue<UIFont>(hotelTitle->attributes(0), NSAttributedStringKey::font)->pointSize(), 14);
}

TEST(SmallProductAnswers, TheHeartFollowsTheWishedIdsAtEachRead) {
    KOZWishManager::wishedOfferIDs().set({});
    const auto item = offerItem(R"({"id": 42})");
    EXPECT_FALSE(item->wishButton().isHidden);
    EXPECT_FALSE(item->wishButton().isSelected);
    KOZWishManager::wishedOfferIDs().set({7, 42});
    EXPECT_TRUE(item->wishButton().isSelected);
    KOZWishManager::wishedOfferIDs().set({});
}

// ---- The tile --------------------------------------------------------------------

class SmallProductTileTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        Locale::setCurrent(Locale("ko_KR"));
    }
    void TearDown() override {
        Locale::setCurrent(std::nullopt);
        CardTest::TearDown();
    }
    std::shared_ptr<KOZSmallProductCollectionViewCell> show(std::shared_ptr<CollectionViewCellModel> model) {
        return showCard<KOZSmallProductCollectionViewCell>(std::move(model));
    }
    OfferModel::WishHandler record() {
        return [this](const std::shared_ptr<KOZOfferLeastProtocol>& item, bool wished) {
            completed.emplace_back(item->ID(), wished);
        };
    }
    // What the tile shows, as one line.
    static std::string describe(const KOZSmallProductCollectionViewCell& tile) {
        auto hidden = [](const auto& weak) { return weak.lock()->isHidden() ? "hidden" : "shown"; };
        const auto heart = tile.wishButton.lock();
        return "title " + cardText(tile.productTitleLabel.lock()->attributedText()) + " | price " +
               cardText(tile.priceLabel.lock()->attributedText()) + " | was " +
               cardText(tile.originalPriceLabel.lock()->attributedText()) + " | sub " +
               textOf(tile.subInformationLabel.lock()->text()) + " | instant " + hidden(tile.instantBookingImageView) +
               " | guarantee " + hidden(tile.guaranteeLabel) + " | point " + hidden(tile.hotelPointLabel) + " " +
               textOf(tile.hotelPointLabel.lock()->text()) + " | heart " + hidden(tile.wishButton) +
               (heart->isSelected() ? " selected" : "");
    }

    std::vector<std::pair<std::int64_t, bool>> completed;
};

// ---- Where the tile's parts stand ---------------------------------------------------

// A tile of every size a list gives it, with what it shows: the offer
// carousels' 160 by 201, the hotel carousel's 160 by 184, the accommodation
// list's hotels (186) and lodgings (212) at half a 320- or 375-point
// screen, and the wish list's 160 by 212.
struct TileFitCase {
    const char* name;
    bool hotel;
    CGSize size;
    // Whether the photo keeps its 107 points at that size.
    bool wholePhoto;
};

// A title of two lines at every width, a sub line and a struck price: the
// tallest offer.
constexpr const char* kTallOffer = R"({"id": 9, "title": "오사카 도톤보리 야경 워킹 투어와 유니버설 스튜디오 재팬 입장권",
    "main_price": {"present": "₩ 1,590,000"}, "original_price": {"present": "₩ 1,990,000"},
    "category_info": {"name": "투어"}, "city_infos": [{"name": "오사카"}], "ignore_wait_confirm": true,
    "price_guarantee": true})";
constexpr const char* kPointedHotel = R"({"hotel_name": "오사카 난바 리버사이드 호텔 앤 레지던스 신사이바시",
    "min_price": 1234567, "review_score": 9.2, "review_count": 4})";

const TileFitCase kTileFitCases[] = {
    {"OfferCarousel", false, {160, 201}, false},
    {"WishList", false, {160, 212}, true},
    {"LodgingAt320", false, {136, 212}, true},
    {"LodgingAt375", false, {163.5, 212}, true},
    {"HotelCarousel", true, {160, 184}, true},
    {"HotelListAt320", true, {136, 186}, true},
    {"HotelListAt375", true, {163.5, 186}, true},
    // A hotel bound in a tile of an offer's size, as a reused tile is.
    {"HotelInAnOfferTile", true, {160, 201}, true},
};

class SmallProductTileFit : public SmallProductTileTest, public WithCase<TileFitCase> {};

CASE_TEST(SmallProductTileFit, EveryPartStandsInsideTheTileAndTheTextsAsTallAsThemselves) {
    const auto& c = GetParam();
    std::shared_ptr<CollectionViewCellModel> item;
    if (c.hotel) item = hotelItem(kPointedHotel);
    else item = offerItem(kTallOffer, SubType::offerTypeCityName);
    auto tile = show(item);
    ASSERT_TRUE(tile);
    tile->setFrame({0, 0, c.size.width, c.size.height});
    tile->layoutIfNeeded();
    const CGRect room = tile->contentView()->bounds();
    ASSERT_EQ(room.size, c.size);
    const auto photo = tile->imageView.lock();
    const std::shared_ptr<UIView> parts[] = {photo,
                                             tile->instantBookingImageView.lock(),
                                             tile->hotelPointLabel.lock(),
                                             tile->guaranteeLabel.lock(),
                                             tile->wishButton.lock(),
                                             tile->productTitleLabel.lock(),
                                             tile->subInformationLabel.lock(),
                                             tile->originalPriceLabel.lock(),
                                             tile->priceLabel.lock()};
    for (const auto& part : parts) {
        if (part->isHidden()) continue;
        const CGRect f = part->frame();
        EXPECT_TRUE(f.minX() >= -0.01 && f.minY() >= -0.01 && f.maxX() <= room.maxX() + 0.01 &&
                    f.maxY() <= room.maxY() + 0.01)
            << ext::runtimeClassName(*part) << " at " << f.origin.x << ", " << f.origin.y << " " << f.size.width << "x"
            << f.size.height << " in " << c.size.width << "x" << c.size.height;
    }
    // The texts under the photo, in order, each as tall as its text at its
    // width and as wide as the tile.
    const std::shared_ptr<UILabel> texts[] = {tile->productTitleLabel.lock(), tile->subInformationLabel.lock(),
                                              tile->originalPriceLabel.lock(), tile->priceLabel.lock()};
    CGFloat bottom = photo->frame().maxY();
    for (const auto& text : texts) {
        const CGRect f = text->frame();
        EXPECT_GE(f.minY() + 0.01, bottom) << cardText(text->attributedText()) << textOf(text->text());
        EXPECT_GE(f.size.height + 0.5, text->sizeThatFits({f.size.width, 10000}).height) << f.size.height;
        EXPECT_EQ(f.size.width, c.size.width);
        bottom = f.maxY();
    }
    EXPECT_FALSE(texts[3]->attributedText()->string().empty());
    // The photo spans the tile, 107 points high where the texts leave room
    // for it, and gives way to them where they do not.
    EXPECT_EQ(photo->frame().size.width, c.size.width);
    if (c.wholePhoto) {
        EXPECT_EQ(photo->frame().size.height, 107);
    } else {
        EXPECT_LT(photo->frame().size.height, 107);
    }
    EXPECT_GT(photo->frame().size.height, 80);
    // The point badge on the photo's bottom left corner.
    if (c.hotel) {
        EXPECT_EQ(tile->hotelPointLabel.lock()->frame(), (CGRect{8, photo->frame().maxY() - 26, 32, 18}));
    }
    EXPECT_EQ(tile->guaranteeLabel.lock()->frame().maxY(), photo->frame().maxY());
}

INSTANTIATE_CASES(Sizes, SmallProductTileFit, kTileFitCases,
                  [](const testing::TestParamInfo<TileFitCase>& info) { return std::string(info.param.name); });

TEST_F(SmallProductTileTest, TheHeartKeepsToTheTopRightCornerAtTheWidthTheListGives) {
    auto tile = show(offerItem(R"({"id": 7, "title": "T"})"));
    ASSERT_TRUE(tile);
    // A narrow phone's half width, the designed width, a wider phone's.
    for (const CGFloat width : {136.0, 160.0, 183.5}) {
        tile->setFrame({0, 0, width, 212});
        tile->layoutIfNeeded();
        EXPECT_EQ(tile->wishButton.lock()->frame(), (CGRect{width - 36, 4, 32, 32})) << width;
    }
}

TEST_F(SmallProductTileTest, BindingShowsEveryAnswerAndAReusedTileOnlyTheNewProduct) {
    KOZWishManager::wishedOfferIDs().set({7});
    auto tile = show(offerItem(R"({"id": 7, "title": "T", "main_price": {"present": "9,000원"},
                                  "original_price": {"present": "10,000원"}, "ignore_wait_confirm": true,
                                  "price_guarantee": true, "category_info": {"name": "투어"},
                                  "photos": [{"urls": {"medium": "https://m/7.jpg"}}]})"));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->reuseIdentifier(), "KOZSmallProductCollectionViewCell");
    EXPECT_EQ(describe(*tile), "title T | price 9,000원 | was 10,000원 | sub 투어 | instant shown | guarantee shown | "
                               "point hidden <nil> | heart shown selected");
    auto photo = tile->imageView.lock();
    EXPECT_EQ(photo->backgroundColor(), ColorName::gray100.color());
    EXPECT_EQ(tile->wishButton.lock()->accessibilityIdentifier(), "tile.heart");

    // The same tile for a hotel: heart, marks, sub line and struck price go.
    tile->configure(hotelItem(R"({"hotel_name": "H", "min_price": 5000, "review_score": 8.7, "review_count": 2})"));
    EXPECT_EQ(describe(*tile), "title H | price \u20A9 5,000 | was <nil> | sub <nil> | instant hidden | guarantee hidden "
                               "| point shown 8.7 | heart hidden");
    EXPECT_FALSE(photo->image());

    // A hotel whose point text is empty hides the badge.
    tile->configure(hotelItem(R"({"hotel_name": "H", "review_score": 8.7, "review_count": 0})"));
    EXPECT_EQ(describe(*tile), "title H | price \u20A9 0 | was <nil> | sub <nil> | instant hidden | guarantee hidden "
                               "| point hidden  | heart hidden");

    // Back to an offer: the badge hides again; an offer not wished shows an empty heart.
    tile->configure(hotelItem(R"({"review_score": 9, "review_count": 1})"));
    tile->configure(offerItem(R"({"id": 8})", SubType::offerTypeCityName));
    EXPECT_EQ(describe(*tile), "title  | price \u20A9 0 | was  | sub  \u30FB  | instant hidden | guarantee hidden | "
                               "point hidden <nil> | heart shown");

    // No model changes nothing; content that answers nothing empties the tile.
    tile->configure(nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<const OfferModel>(tile->model()));
    struct Nothing : Protocol {};
    tile->configure(std::make_shared<Nothing>());
    EXPECT_EQ(describe(*tile), "title <nil> | price <nil> | was <nil> | sub <nil> | instant hidden | guarantee hidden | "
                               "point hidden <nil> | heart hidden");
    KOZWishManager::wishedOfferIDs().set({});
}

// A tile on screen follows the wished list while it shows the offer (a
// wish made on any other heart), and a tile bound to another offer since
// follows that one's.
TEST_F(SmallProductTileTest, AnOfferWishedWhileTheTileShowsItShowsSelectedAtOnce) {
    KOZWishManager::wishedOfferIDs().set({});
    auto tile = show(offerItem(R"({"id": 3})"));
    EXPECT_FALSE(tile->wishButton.lock()->isSelected());
    KOZWishManager::wishedOfferIDs().set({3});
    EXPECT_TRUE(tile->wishButton.lock()->isSelected());
    tile->configure(offerItem(R"({"id": 4})"));
    EXPECT_FALSE(tile->wishButton.lock()->isSelected());
    KOZWishManager::wishedOfferIDs().set({4});
    EXPECT_TRUE(tile->wishButton.lock()->isSelected());
    KOZWishManager::wishedOfferIDs().set({});
}

TEST_F(SmallProductTileTest, WakingClearsTheTextsAndRoundsTheBadgeButItsBottomLeft) {
    auto tile = show(hotelItem(R"({"hotel_name": "H"})"));
    auto badge = tile->hotelPointLabel.lock();
    ASSERT_TRUE(badge->layer().mask);
    auto fresh = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCell>(
        UINib(ext::nibName<KOZSmallProductCollectionViewCell>()).instantiate());
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->productTitleLabel.lock()->text());
    EXPECT_FALSE(fresh->model());
}

// ---- The heart ------------------------------------------------------------------

TEST_F(SmallProductTileTest, HeartWhenLoggedOutOpensSignInAndStaysAsItWas) {
    auto tile = show(offerItem(R"({"id": 5})", SubType::offerType, record()));
    auto heart = tile->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_EQ(opened_, (std::vector<std::string>{"signin"}));
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_FALSE(heart->isSelected());
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(completed.empty());
    // It still reacts to the next tap.
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(SmallProductTileTest, HeartAddsThenRemovesThroughTheWishCalls) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({});
    auto tile = show(offerItem(R"({"id": 5})", SubType::offerType, record()));
    auto heart = tile->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_FALSE(heart->isUserInteractionEnabled());
    ASSERT_TRUE(runMainUntil([&] { return !completed.empty(); }));
    EXPECT_TRUE(heart->isSelected());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_EQ(completed, (std::vector<std::pair<std::int64_t, bool>>{{5, true}}));
    EXPECT_EQ(toastText(), "위시리스트에 추가되었습니다.");
    const auto added = only("POST", "/v2/wishlists");
    EXPECT_EQ(added.formItems, (std::vector<std::pair<std::string, std::string>>{{"offer_ids[]", "5"}}));
    EXPECT_TRUE(added.queryItems.empty());

    ToastCenter::default_().cancelAll();
    apiServer().reset();
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return completed.size() == 2; }));
    EXPECT_FALSE(heart->isSelected());
    EXPECT_EQ(completed.back(), (std::pair<std::int64_t, bool>{5, false}));
    EXPECT_EQ(toastText(), "위시리스트에서 제외되었습니다.");
    const auto removed = only("DELETE", "/v2/wishlists");
    EXPECT_EQ(removed.queryItems, (std::vector<std::pair<std::string, std::string>>{{"offer_ids[]", "5"}}));
    EXPECT_TRUE(KOZWishManager::wishedOfferIDs().value().empty());
}

TEST_F(SmallProductTileTest, FailedOrRefusedWishLeavesTheHeartAsItWas) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({5});
    apiServer().setReply("DELETE /v2/wishlists", ApiTestServer::envelope(500, "fail"));
    auto tile = show(offerItem(R"({"id": 5})", SubType::offerType, record()));
    auto heart = tile->wishButton.lock();
    ASSERT_TRUE(heart->isSelected());
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return heart->isUserInteractionEnabled(); }));
    // A failed removal keeps the heart selected, with no toast and no callback.
    EXPECT_TRUE(heart->isSelected());
    EXPECT_TRUE(completed.empty());
    EXPECT_NE(toastText(), "위시리스트에서 제외되었습니다.");

    // This offer's wish request on its way (asked on another heart):
    // refused at once, nothing changes.
    apiServer().reset();
    KOZWishManager::remove(cardOffer(R"({"id": 5})"));
    ASSERT_TRUE(KOZWishManager::isPending(5));
    EXPECT_FALSE(heart->isSelected()) << "the removal shows as asked";
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_FALSE(heart->isSelected());
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(runMainUntil([] { return !KOZWishManager::isProcessing(); }));
    EXPECT_FALSE(heart->isSelected()) << "the other heart's removal, answered";
    KOZWishManager::wishedOfferIDs().set({});
}

// A wish the first account asked for, answered after the second signed in,
// is the first account's: no toast, no callback, no alert, and the heart and
// the wishes stay as the account signed in now holds them.
TEST_F(SmallProductTileTest, AWishAnsweredAfterAnotherAccountSignedInShowsNothing) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({});
    HeldWrite held("POST /v2/wishlists", ApiTestServer::envelope(200, "", R"({"wished_offer_ids": [5]})"), 1);
    auto tile = show(offerItem(R"({"id": 5})", SubType::offerType, record()));
    auto heart = tile->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return held.keys().size() == 1; }));
    KOZAuthManager::updateLocalAuth(auth_test::makeRecord(auth_test::record("second-token", 2)));

    held.release();
    ASSERT_TRUE(runMainUntil([&] { return heart->isUserInteractionEnabled(); }));
    settle();
    EXPECT_FALSE(heart->isSelected());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(toastText(), std::nullopt);
    EXPECT_TRUE(KOZWishManager::wishedOfferIDs().value().empty());
    EXPECT_EQ(std::dynamic_pointer_cast<UIAlertController>(top()), nullptr);
    // The next tap is the second account's own, and its answer is shown.
    apiServer().reset();
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(toastText(), "위시리스트에 추가되었습니다.");
    EXPECT_EQ(only("POST", "/v2/wishlists").header("koz-api-auth-token"), "second-token");
}

TEST_F(SmallProductTileTest, ALateAnswerChangesTheHeartOnlyWhileTheTileShowsThatOffer) {
    logIn();
    KOZWishManager::wishedOfferIDs().set({});
    auto tile = show(offerItem(R"({"id": 5})", SubType::offerType, record()));
    auto heart = tile->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_FALSE(heart->isUserInteractionEnabled());
    // Reused for another offer while the request runs: its heart is its own.
    tile->configure(offerItem(R"({"id": 6})", SubType::offerType, record()));
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_FALSE(heart->isSelected());
    ASSERT_TRUE(runMainUntil([&] { return !completed.empty(); }));
    EXPECT_FALSE(heart->isSelected());
    // The tapped offer was wished all the same: its handler hears of it.
    EXPECT_EQ(completed, (std::vector<std::pair<std::int64_t, bool>>{{5, true}}));
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), (std::vector<std::int64_t>{5}));

    // Bound again to the tapped offer before the answer: the answer lands.
    ASSERT_TRUE(heart->simulateTap());  // offer 6: an addition
    tile->configure(offerItem(R"({"id": 7})"));
    tile->configure(offerItem(R"({"id": 6})"));
    ASSERT_TRUE(runMainUntil([&] { return completed.size() == 2; }));
    EXPECT_EQ(completed.back(), (std::pair<std::int64_t, bool>{6, true}));
    EXPECT_TRUE(heart->isSelected());
    KOZWishManager::wishedOfferIDs().set({});
}

TEST_F(SmallProductTileTest, AHotelHeartDoesNothing) {
    logIn();
    auto tile = show(hotelItem(R"({"hotel_name": "H"})"));
    auto heart = tile->wishButton.lock();
    heart->setHidden(false);
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_TRUE(opened_.empty());
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
}

using SmallProductTileDeathTest = SmallProductTileTest;

TEST_F(SmallProductTileDeathTest, BindingATileWithoutItsHeartStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child sets up the tile's data folder and test server again, and
    // dies before it removes them.
    const ScopedChildTemporaryFolder childFolders;
    EXPECT_DEATH(
        {
            auto tile = std::make_shared<KOZSmallProductCollectionViewCell>();
            tile->buildInterface();
            tile->wishButton.lock()->removeFromSuperview();
            tile->configure(offerItem(R"({"id": 1})"));
        },
        "KOZSmallProductCollectionViewCell.wishButton is not connected");
}

}  // namespace

}  // namespace koz_small_product_collection_view_cell_tests
