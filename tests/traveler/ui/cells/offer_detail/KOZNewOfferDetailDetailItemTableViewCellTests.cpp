#include "OfferDetailRowTestSupport.h"
#include "OfferDetailRowsTestSupport.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_detail_item_table_view_cell_tests {

namespace {

using Model = KOZNewOfferDetailDetailItemModel;
using Cell = KOZNewOfferDetailDetailItemTableViewCell;
using ItemType = KOZNewOfferDetailDetailItemType;
using Page = KOZNewOfferDetailDetailItemDestination::Page;

TEST(DetailItemType, TitlesAndIconsAreFixedAndOnlyTheTitlesReadBack) {
    struct Case {
        ItemType type;
        const char* title;
        const char* icon;
    } cases[] = {
        {ItemType::courseWithMeetingInformation, "코스 소개 ・ 만나는 시간 ・ 장소", "ic_info_course"},
        {ItemType::pricesWithAdditional, "가격표 ・ 포함/불포함 사항", "ic_info_pricetable"},
        {ItemType::notice, "필수 안내", "ic_info_notice"},
        {ItemType::howToUse, "사용방법 ・ 포함/불포함 사항", "ic_info_howtouse"},
        {ItemType::extraInfo, "기타 안내", "ic_info_notice"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type.rawValue(), c.title);
        EXPECT_EQ(c.type.imageName(), c.icon) << c.title;
        EXPECT_EQ(ItemType::fromRawValue(c.title), c.type);
    }
    // Page titles and near misses are not row titles.
    for (const char* other : {"사용 방법", "코스 소개", "기타안내", "필수 안내 ", ""})
        EXPECT_FALSE(ItemType::fromRawValue(other)) << other;
}

struct ItemsCase {
    const char* name;
    std::string offer;
    std::vector<ItemType> items;
};

const std::string kPictures = R"("descriptive_images": [{"dimensions": [{"width": 1, "height": 1}]}])";
const std::string kEverything =
    R"("courses": [{"id": 1}], "prices": [{"id": 2}], "attention": "주의", "extra_info": "기타")";

const ItemsCase kItemsCases[] = {
    {"TourWithEverything", R"({"type": "tour", )" + kEverything + "}",
     {ItemType::courseWithMeetingInformation, ItemType::pricesWithAdditional, ItemType::notice}},
    {"TourWithPicturesHasOnlyHowToUse", R"({"type": "tour", )" + kEverything + ", " + kPictures + "}",
     {ItemType::howToUse}},
    {"TourMeetingAtZeroZeroHasNoCourse", R"({"type": "tour", "location": {"lat": 0, "lng": 0}, "attention": ""})", {}},
    {"TourWithAnEmptyMeetingTimeHasACourse", R"({"type": "tour", "meeting_time": ""})",
     {ItemType::courseWithMeetingInformation}},
    {"TourWithALocationHasACourse", R"({"type": "tour", "location": {"lat": 37.5, "lng": 0}, "prices": [{"id": 1}]})",
     {ItemType::courseWithMeetingInformation, ItemType::pricesWithAdditional}},
    {"HotDealAlwaysHowToUse", R"({"type": "hotdeal", )" + kEverything + "}", {ItemType::howToUse}},
    {"LodgingWithNothingStillHowToUse", R"({"type": "lodging"})", {ItemType::howToUse}},
    {"TicketWithEverything", R"({"type": "eticket", )" + kEverything + "}",
     {ItemType::courseWithMeetingInformation, ItemType::howToUse, ItemType::extraInfo}},
    {"VoucherWithPicturesHasOnlyHowToUse", R"({"type": "deliveryticket", "voucher": true, )" + kPictures + "}",
     {ItemType::howToUse}},
    {"EmptyTicketHasNoItems", R"({"type": "deliveryticket", "attention": "", "extra_info": ""})", {}},
    {"TicketWithCourseAndExtraInfo", R"({"type": "eticket", "courses": [{"id": 1}], "extra_info": "기타"})",
     {ItemType::courseWithMeetingInformation, ItemType::extraInfo}},
};

class DetailItems : public CaseTest<ItemsCase> {};

CASE_TEST(DetailItems, TheOfferKindAndContentDecideTheItems) {
    auto offer = detailOffer(GetParam().offer);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Model::itemTypes(*offer), GetParam().items);
}

INSTANTIATE_CASES(Cases, DetailItems, kItemsCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The journal's lines of one tap: "event <name>" for the click, then
// "open <page> <index>" when the page opens.
class DetailItemTaps : public OfferDetailRowTest {
protected:
    void SetUp() override {
        OfferDetailRowTest::SetUp();
        ext::register_<Cell>(*table);
    }
    std::vector<std::string> tap(const std::string& offerJSON, ItemType type) {
        journal->forget();
        Model model(type, detailOffer(offerJSON), [this](const Model::Destination& page) {
            journal->note(std::string("open ") + (page.page == Page::howToUse ? "howToUse " : "itemPages ") +
                          std::to_string(page.pageIndex));
        });
        model.didSelect();
        return journalLines();
    }
};

TEST_F(DetailItemTaps, TheClickEventGoesOutBeforeItsPageOpens) {
    struct Case {
        const char* name;
        std::string offer;
        ItemType type;
        std::vector<std::string> lines;
    } cases[] = {
        {"tour course", R"({"type": "tour", )" + kEverything + "}", ItemType::courseWithMeetingInformation,
         {"event click_course", "open itemPages 0"}},
        {"tour prices", R"({"type": "tour", )" + kEverything + "}", ItemType::pricesWithAdditional,
         {"event click_pricedetail", "open itemPages 1"}},
        {"tour notice", R"({"type": "tour", )" + kEverything + "}", ItemType::notice,
         {"event click_attention", "open itemPages 2"}},
        {"tour notice without prices", R"({"type": "tour", "courses": [{"id": 1}], "attention": "a"})",
         ItemType::notice, {"event click_attention", "open itemPages 1"}},
        {"ticket how to use", R"({"type": "eticket", )" + kEverything + "}", ItemType::howToUse,
         {"event click_pricedetail", "open itemPages 1"}},
        {"ticket extra info after a course", R"({"type": "eticket", "courses": [{"id": 1}], "extra_info": "x"})",
         ItemType::extraInfo, {"event click_attention", "open itemPages 1"}},
        {"tour with pictures", R"({"type": "tour", )" + kEverything + ", " + kPictures + "}", ItemType::howToUse,
         {"event click_pricedetail", "open howToUse 0"}},
        {"lodging whatever the item", R"({"type": "lodging"})", ItemType::notice,
         {"event click_pricedetail", "open howToUse 0"}},
        {"item the offer does not list opens the first page", R"({"type": "tour"})", ItemType::notice,
         {"event click_attention", "open itemPages 0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(tap(c.offer, c.type), c.lines) << c.name;
    for (const auto& event : FIRAnalytics::loggedEvents())
        EXPECT_EQ(event.parameters.at("firebase_screen"), Variant("offer_detail")) << event.name;
}

TEST_F(DetailItemTaps, AModelWithoutAnOfferOrHandlerOpensNothing) {
    bool opened = false;
    Model(ItemType::notice, nullptr, [&](const Model::Destination&) { opened = true; }).didSelect();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
    // Without a handler the click still counts.
    Model(ItemType::notice, detailOffer(R"({"type": "tour", "attention": "a"})")).didSelect();
    EXPECT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
}

TEST_F(DetailItemTaps, EveryBindingShowsTheItemsIconAndTitle) {
    UIImage::registerAsset("ic_info_course", {24, 24});
    UIImage::registerAsset("ic_info_notice", {24, 24});
    auto offer = detailOffer(R"({"type": "tour"})");
    auto course = std::make_shared<Model>(ItemType::courseWithMeetingInformation, offer);
    EXPECT_EQ(course->reuseIdentifier, "KOZNewOfferDetailDetailItemTableViewCell");
    auto cell = showRow<Cell>(course);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "코스 소개 ・ 만나는 시간 ・ 장소");
    ASSERT_NE(cell->iconImageView.lock()->image(), nullptr);
    EXPECT_EQ(cell->iconImageView.lock()->image()->name(), "ic_info_course");
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::default_);

    ASSERT_EQ(showRow<Cell>(std::make_shared<Model>(ItemType::extraInfo, offer)), cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "기타 안내");
    EXPECT_EQ(cell->iconImageView.lock()->image()->name(), "ic_info_notice");
    // An icon the bundle lacks leaves no earlier icon behind.
    ASSERT_EQ(showRow<Cell>(std::make_shared<Model>(ItemType::howToUse, offer)), cell);
    EXPECT_EQ(cell->iconImageView.lock()->image(), nullptr);
}

}  // namespace

}  // namespace koz_new_offer_detail_detail_item_table_view_cell_tests
