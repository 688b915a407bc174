#include "tests/traveler/features/offer_detail/OfferDetailPagesTestSupport.h"
#include "tests/traveler/features/offer_detail/OfferDetailViewModelTestSupport.h"

#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"

#include <gtest/gtest.h>

namespace {

// An offer (and, when given, the detail around it) and the table it gets:
// each section's rows, in order.
struct SectionsCase {
    const char* name;
    const char* offer;
    const char* detail;  // the detail without its "offer"; null: a card-level build
    std::vector<std::string> sections;
};

const std::vector<SectionsCase> kSectionsCases{
    {"tour card without detail", R"({"id": 1, "type": "tour", "price_guarantee": true, "subtitle": "s",
        "introduction": "i", "meeting_time": "09:00", "prices": [{"id": 1}], "attention": "a",
        "guide": {"id": 3, "name": "김가이드"}, "notice": {"title": "", "content": "공지"}})",
     nullptr,
     {"marks", "title sl chips sl notice sl guide sl intro", "sl course sl prices sl attention", "",
      "block cancelPolicy", "block guarantee", "", "", "", ""}},
    {"tour with one image", R"({"id": 1, "type": "tour", "ignore_wait_confirm": true, "subtitle": "s",
        "introduction": "i", "meeting_time": "09:00", "descriptive_images": [{"description": "a"}],
        "notice": {"title": "", "content": ""}})",
     nullptr, {"marks", "title sl image:first", "sl howToUse", "", "block cancelPolicy", "", "", "", "", ""}},
    {"tour with three images", R"({"id": 1, "type": "tour",
        "descriptive_images": [{"description": "a"}, {"description": "b"}, {"description": "c"}]})",
     nullptr,
     {"", "title sl image:first image:middle image:last", "sl howToUse", "", "block cancelPolicy", "", "", "",
      "", ""}},
    {"tour with a subtitle but no introduction", R"({"id": 1, "type": "tour", "subtitle": "s"})", nullptr,
     {"", "title sl chips", "", "", "block cancelPolicy", "", "", "", "", ""}},
    {"ticket with courses and other information", R"({"id": 1, "type": "eticket", "courses": [{"id": 1}],
        "extra_info": "x", "subtitle": "", "introduction": ""})",
     nullptr, {"", "title sl chips sl intro", "sl course sl extraInfo", "", "block cancelPolicy", "", "", "", "", ""}},
    {"hot deal without images", R"({"id": 1, "type": "hotdeal", "subtitle": "s", "introduction": "i"})", nullptr,
     {"", "title sl", "sl howToUse", "", "block cancelPolicy", "", "", "", "", ""}},
    {"lodging with an image", R"({"id": 1, "type": "lodging", "descriptive_images": [{"description": "a"}]})",
     nullptr, {"", "title sl image:first", "sl howToUse", "", "block cancelPolicy", "", "", "", "", ""}},
    {"own reviews", R"({"id": 1, "type": "hotdeal", "reviews_count": 3, "score": 4.46})",
     R"({"reviews": [{"id": 9, "message": "좋아요", "age_group": 20}], "banners": [{"id": 1}],
        "recommend_offers": [{"id": 2}]})",
     {"", "title sl score ownReview reviewText allReviews sl", "sl howToUse", "", "block cancelPolicy", "",
      "block banners", "block recommend", "", ""}},
    {"outside reviews only", R"({"id": 1, "type": "hotdeal", "reviews_count": 3, "istanbul_reviews_count": 1})",
     R"({"reviews": [], "istanbul_reviews": [{"title": "멋진 투어"}], "banners": [], "recommend_offers": []})",
     {"", "title sl outsideReview reviewTitle reviewText allReviews sl", "sl howToUse", "block reviewEvent",
      "block cancelPolicy", "", "", "block recommend", "", ""}},
    {"no reviews", R"({"id": 1, "type": "hotdeal"})", R"({})",
     {"", "title sl", "sl howToUse", "block reviewEvent", "block cancelPolicy", "", "", "", "", ""}},
    {"hotels and the outside hotel page", R"({"id": 1, "type": "hotdeal", "external_hotel_url": "https://h.example/x",
        "city_infos": [{"key_name": "tokyo", "name": "도쿄", "country_info": {"key_name": "japan"}}]})",
     R"({"hotels": [{"id": 5}]})",
     {"", "title sl", "sl howToUse", "block reviewEvent", "block cancelPolicy", "", "", "", "block hotels",
      "externalHotel"}},
    {"hotels of an offer without cities", R"({"id": 1, "type": "hotdeal", "external_hotel_url": "https://h.example/x"})",
     R"({"hotels": [{"id": 5}]})",
     {"", "title sl", "sl howToUse", "block reviewEvent", "block cancelPolicy", "", "", "", "block hotels", ""}},
    {"the outside hotel page without hotels", R"({"id": 1, "type": "hotdeal", "external_hotel_url": "https://h.example/x",
        "city_infos": [{"key_name": "tokyo", "name": "도쿄"}]})",
     R"({"hotels": []})",
     {"", "title sl", "sl howToUse", "block reviewEvent", "block cancelPolicy", "", "", "", "", ""}},
};

class OfferDetailSectionsTest : public ::testing::TestWithParam<SectionsCase> {};

std::shared_ptr<KOZOfferDetail> sectionsDetail(const char* offer, const char* detail) {
    std::string json(detail);
    const auto close = json.rfind('}');
    json.insert(close, std::string(json.find(':') == std::string::npos ? "" : ", ") + "\"offer\": " + offer);
    return offerDetailPagesModel<KOZOfferDetail>(json);
}

TEST_P(OfferDetailSectionsTest, RowsAndOrder) {
    const auto& c = GetParam();
    auto model = std::make_shared<KOZNewOfferDetailViewModel>(offerDetailTable(),
                                                              KOZNewOfferDetailViewModel::Handlers{});
    const auto offer = offerDetailPagesModel<KOZOffer>(c.offer);
    if (c.detail)
        model->updateData(nullptr, sectionsDetail(c.offer, c.detail));
    else
        model->updateData(offer, nullptr);
    EXPECT_EQ(offerDetailTableNames(*model->tableViewDataSource()), c.sections);
    ASSERT_TRUE(model->offer());
    EXPECT_EQ(model->offer()->ID(), 1);
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferDetailSectionsTest, ::testing::ValuesIn(kSectionsCases),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name)) name += std::isalnum(ch) ? ch : '_';
                             return name;
                         });

}  // namespace
