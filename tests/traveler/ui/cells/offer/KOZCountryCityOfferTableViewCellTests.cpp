#include "tests/traveler/auth/AuthTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/kit/rating/StarRatingView.h"
#include "tests/support/CaseTable.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_city_offer_table_view_cell_tests {

using namespace auth_test;

namespace {

using Model = KOZCountryCityOfferTableViewCellModel;
using ViewType = Model::ViewType;

std::shared_ptr<KOZOffer> offer(const std::string& json) {
    return makeModel<KOZOffer>(JSON::parse(json).value_or(JSON()));
}

const char* kFull = R"({"id": 7, "title": "Namsan walk", "category_info": {"name": "투어"},
    "guide": {"name": "Kim", "kozuna_guide": true}, "ignore_wait_confirm": true, "price_guarantee": true,
    "distance": "1.234", "reviews_count": 12, "score": 4.5, "main_price": {"present": "₩ 10,000"},
    "original_price": {"present": "₩ 12,000"}, "photos": [{"urls": {"medium": "https://img/m.jpg"}}]})";

std::string textOf(const std::weak_ptr<UILabel>& outlet) {
    auto label = outlet.lock();
    if (!label) return "<gone>";
    if (label->attributedText()) return label->attributedText()->string();
    return label->text().value_or("<none>");
}

class OfferRowTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        Locale::setCurrent(Locale("ko_KR"));
        UINib::unregisterAll();
        registerCellNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 2000});
        data = TableViewDataSource::make(table);
        ext::register_<KOZCountryCityOfferTableViewCell>(*table);
        data->addSection(0);
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
    }
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        UINib::unregisterAll();
        UIImage::removeAllAssets();
        ImageLoader::shared().setFetch(nullptr);
        Locale::setCurrent(std::nullopt);
        AuthTest::TearDown();
    }

    std::shared_ptr<Model> row(const std::string& json, ViewType type = ViewType::offerList(true)) {
        return std::make_shared<Model>(OfferList::OfferAttributes(offer(json)), type,
                                       [this](const std::shared_ptr<KOZOfferLeastProtocol>& o, bool wished) {
                                           handled.push_back(std::to_string(o->ID()) + (wished ? " added" : " removed"));
                                       });
    }
    // Shows the model in the table's first row and reads its cell back.
    std::shared_ptr<KOZCountryCityOfferTableViewCell> show(const std::shared_ptr<TableViewCellModel>& model) {
        auto section = data->section(0);
        section->items.clear();
        section->append(model);
        table->reloadData();
        return std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableViewDataSource> data;
    std::vector<std::string> fetched;
    std::vector<std::string> handled;
};

TEST_F(OfferRowTest, StandardRowPlacesTheValuesInTheirStyles) {
    auto cell = show(row(kFull));
    ASSERT_TRUE(cell);
    EXPECT_EQ(textOf(cell->offerType), "투어");
    EXPECT_EQ(textOf(cell->offerTitleLabel), "Namsan walk");
    EXPECT_EQ(textOf(cell->partnerNameLabel), "Kim");
    EXPECT_EQ(textOf(cell->reviewCountLabel), "후기 12개");
    EXPECT_EQ(textOf(cell->priceLabel), "₩ 10,000");
    EXPECT_EQ(textOf(cell->cancelPriceLabel), "₩ 12,000");
    EXPECT_EQ(textOf(cell->distanceLabel), "1.23km");
    EXPECT_EQ(textOf(cell->istanbulScoreLabel), "0.0");

    auto title = ext::textStyle::font(ext::font::semiBold(14));
    ext::textStyle::lineBreak(ext::textStyle::lineSpacing(ext::textStyle::colorName(title, ColorName::gray800), 3.0f),
                              NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(cell->offerTitleLabel.lock()->attributedText(), title.apply("Namsan walk"));
    auto struck = ext::textStyle::font(ext::font::regular(11));
    ext::textStyle::strikeColor(ext::textStyle::lineSpacing(ext::textStyle::colorName(struck, ColorName::gray500), 1.0f),
                                ColorName::gray500);
    EXPECT_EQ(cell->cancelPriceLabel.lock()->attributedText(), struck.apply("₩ 12,000"));

    EXPECT_FALSE(cell->wishButton.lock()->isHidden());
    EXPECT_EQ(cell->offerTitleLabelTrailingConstraint.lock()->constant(), 48);
    EXPECT_FALSE(cell->priceGuaranteeLabel.lock()->isHidden());
    EXPECT_FALSE(cell->kozunaguideImageView.lock()->isHidden());
    EXPECT_FALSE(cell->instantBookingImageView.lock()->isHidden());
    EXPECT_FALSE(cell->distanceView.lock()->isHidden());
    EXPECT_EQ(cell->starRatingView.lock()->value(), 5);
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img/m.jpg"});
    EXPECT_TRUE(cell->isShowBottomLine());
}

TEST_F(OfferRowTest, SearchRowHidesTheHeartAndUsesTheSmallStars) {
    auto hit = makeModel<KOZSearchOffer>(
        JSON::parse(R"({"id": 9, "title": "Jeju", "total_traveler_reviews": 1500, "score": 4})").value_or(JSON()));
    auto cell = show(std::make_shared<Model>(OfferList::OfferAttributes(*hit), ViewType::search, nullptr, false));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->wishButton.lock()->isHidden());
    EXPECT_EQ(textOf(cell->reviewCountLabel), "1,500");
    EXPECT_EQ(textOf(cell->partnerNameLabel), "<none>");
    EXPECT_EQ(textOf(cell->distanceLabel), "<none>");
    EXPECT_EQ(textOf(cell->cancelPriceLabel), "<none>");
    EXPECT_EQ(cell->offerTitleLabelTrailingConstraint.lock()->constant(), 16);
    EXPECT_EQ(cell->starRatingViewWidthConstraint.lock()->constant(), 64);
    EXPECT_EQ(cell->starRatingViewHeightConstraint.lock()->constant(), 12);
    auto stars = cell->starRatingView.lock();
    EXPECT_EQ(stars->filledStarImage(), UIImage::named("ic_rating_star_12_x_12_filled_blue_400"));
    EXPECT_EQ(stars->emptyStarImage(), UIImage::named("ic_rating_star_12_x_12_not_filled_gray_200"));
    EXPECT_TRUE(cell->priceGuaranteeLabel.lock()->isHidden());
    EXPECT_TRUE(cell->kozunaguideImageView.lock()->isHidden());
    EXPECT_FALSE(cell->isShowBottomLine());
}

TEST_F(OfferRowTest, ReviewBadgesShowOneOfStarsOutsideScoreOrTheEventView) {
    struct Case {
        const char* name;
        const char* json;
        bool stars, outside, event;
        const char* outsideText;
    };
    const Case cases[] = {
        {"own reviews", R"({"id": 1, "reviews_count": 3, "score": 4, "istanbul_reviews_score": 4.6})", true, false,
         false, "5.0"},
        {"outside score only", R"({"id": 1, "reviews_count": 0, "istanbul_reviews_score": 4.6})", false, true, false,
         "5.0"},
        {"neither", R"({"id": 1})", false, false, true, "0.0"},
    };
    // One reused cell: each case must undo what the one before showed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = show(row(c.json));
        ASSERT_TRUE(cell);
        EXPECT_EQ(!cell->starRatingView.lock()->isHidden(), c.stars);
        EXPECT_EQ(!cell->reviewCountLabel.lock()->isHidden(), c.stars);
        EXPECT_EQ(!cell->istanbulScoreView.lock()->isHidden(), c.outside);
        EXPECT_EQ(!cell->reviewEventView.lock()->isHidden(), c.event);
        EXPECT_EQ(textOf(cell->istanbulScoreLabel), c.outsideText);
        EXPECT_TRUE(cell->kozunaguideImageView.lock()->isHidden());
        EXPECT_EQ(textOf(cell->partnerNameLabel), "");
    }
}

TEST_F(OfferRowTest, TheHeartFollowsTheWishedIdsOnlyForTheOfferShown) {
    KOZWishManager::wishedOfferIDs().set({7});
    auto cell = show(row(kFull));
    auto heart = cell->wishButton.lock();
    EXPECT_TRUE(heart->isSelected());
    KOZWishManager::wishedOfferIDs().set({});
    EXPECT_FALSE(heart->isSelected());

    // Reused for offer 8: a later change for 7 no longer reaches it.
    auto reused = show(row(R"({"id": 8})"));
    ASSERT_EQ(reused, cell);
    EXPECT_FALSE(heart->isSelected());
    KOZWishManager::wishedOfferIDs().set({7});
    EXPECT_FALSE(heart->isSelected());
    KOZWishManager::wishedOfferIDs().set({8});
    EXPECT_TRUE(heart->isSelected());
}

TEST_F(OfferRowTest, SignedOutHeartTapSendsNothingAndKeepsItsState) {
    auto cell = show(row(kFull));
    auto heart = cell->wishButton.lock();
    EXPECT_TRUE(heart->simulateTap());
    settle();
    EXPECT_FALSE(heart->isSelected());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(handled.empty());
}

TEST_F(OfferRowTest, HeartAddsAndRemovesWithHandlerAndToast) {
    logIn();
    auto cell = show(row(kFull));
    auto heart = cell->wishButton.lock();

    ASSERT_TRUE(heart->simulateTap());
    EXPECT_FALSE(heart->isUserInteractionEnabled());
    ASSERT_TRUE(runMainUntil([&] { return !handled.empty(); }));
    EXPECT_TRUE(heart->isSelected());
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_EQ(only("POST", "/v2/wishlists").formItems,
              (std::vector<std::pair<std::string, std::string>>{{"offer_ids[]", "7"}}));
    EXPECT_EQ(handled, std::vector<std::string>{"7 added"});
    ASSERT_TRUE(ToastCenter::default_().currentToast());
    EXPECT_EQ(ToastCenter::default_().currentToast()->text(), "위시리스트에 추가되었습니다.");
    ToastCenter::default_().cancelAll();

    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return handled.size() == 2; }));
    EXPECT_FALSE(heart->isSelected());
    EXPECT_EQ(handled.back(), "7 removed");
    EXPECT_EQ(apiServer().requests().back().method, "DELETE");
    ASSERT_TRUE(ToastCenter::default_().currentToast());
    EXPECT_EQ(ToastCenter::default_().currentToast()->text(), "위시리스트에서 제외되었습니다.");
}

TEST_F(OfferRowTest, AFailedWishCallReenablesTheHeartWithoutHandlerOrToast) {
    logIn();
    apiServer().setReply("POST /v2/wishlists", reply(500, "{}", 1, "실패"));
    auto cell = show(row(kFull));
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return heart->isUserInteractionEnabled(); }));
    EXPECT_FALSE(heart->isSelected());
    EXPECT_TRUE(handled.empty());
    EXPECT_FALSE(ToastCenter::default_().currentToast() &&
                 ToastCenter::default_().currentToast()->text() == std::optional<std::string>("위시리스트에 추가되었습니다."));
}

TEST_F(OfferRowTest, AHeartReusedMidRequestTakesTouchesAndNotTheOldAnswer) {
    logIn();
    auto asking = row(kFull);  // the page still holds the row that asked
    auto cell = show(asking);
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_FALSE(heart->isUserInteractionEnabled());
    show(row(R"({"id": 8})"));
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    ASSERT_TRUE(runMainUntil([&] { return !handled.empty(); }));
    EXPECT_EQ(handled, std::vector<std::string>{"7 added"});
    EXPECT_FALSE(heart->isSelected());
}

// The row is placed for 375 points; on a narrower or wider phone its table's
// width moves the heart, the distance and the struck price with the right
// edge and stretches the texts, so nothing stands past the row's edge.
struct WidthCase {
    const char* name;
    CGFloat width;
};

class OfferRowAtWidth : public OfferRowTest, public WithCase<WidthCase> {};

CASE_TEST(OfferRowAtWidth, KeepsEveryPartInsideTheRow) {
    const CGFloat width = GetParam().width;
    table->setFrame({0, 0, width, 2000});
    auto cell = show(row(kFull));
    ASSERT_TRUE(cell);
    cell->layoutIfNeeded();
    auto content = cell->contentView();
    EXPECT_EQ(content->bounds().size.width, width);
    for (const auto& view : content->subviews()) EXPECT_LE(view->frame().origin.x + view->frame().size.width, width);
    auto rightMargin = [&](const std::shared_ptr<UIView>& view) {
        return width - view->frame().origin.x - view->frame().size.width;
    };
    EXPECT_EQ(rightMargin(cell->wishButton.lock()), 8);
    EXPECT_EQ(rightMargin(cell->distanceView.lock()), 25);
    EXPECT_EQ(rightMargin(cell->cancelPriceLabel.lock()), 45);
    for (const auto& text : {cell->offerType, cell->offerTitleLabel, cell->partnerNameLabel}) {
        auto label = text.lock();
        EXPECT_EQ(label->frame().origin.x, 124);
        EXPECT_EQ(rightMargin(label), 51);
    }
    EXPECT_EQ(cell->offerImageView.lock()->frame(), (CGRect{16, 16, 96, 96}));
    EXPECT_EQ(cell->priceLabel.lock()->frame().origin.x, 124);
}

const WidthCase kWidthCases[] = {
    {"Narrow", 320},
    {"Designed", 375},
    {"Wide", 414},
};

INSTANTIATE_CASES(Widths, OfferRowAtWidth, kWidthCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_country_city_offer_table_view_cell_tests
