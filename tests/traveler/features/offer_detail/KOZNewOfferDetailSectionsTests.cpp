/*
 * Checks which rows the offer detail table shows, in what order, and what those rows do when used.
 * A table of cases pairs offer and detail JSON with the expected rows of ten sections, and one
 * parameterised test builds a view model from each pair and compares. A fixture then builds a
 * single model with recording handlers, calls the callbacks stored in its rows and reads back the
 * analytics events and handler calls. Both parts fill the model through updateData, and both use
 * the same helper to put the offer inside the detail's JSON.
 */
#include "tests/traveler/features/offer_detail/OfferDetailPagesTestSupport.h"
#include "tests/traveler/features/offer_detail/OfferDetailViewModelTestSupport.h"

#include "tests/platform/foundation/PinnedDevice.h"
#include "platform/sdk/FIRAnalytics.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"

#include <gtest/gtest.h>

namespace {

// An offer (and, when given, the detail around it) and the table it gets:
// each section's rows, in order.
struct SectionsCase {
    const char* name;
    // The id has to be 1, since the test checks the model's offer by that number.
    const char* offer;
    const char* detail;  // the detail without its "offer"; null: a card-level build
    // One string per table section, its row names joined by spaces; an empty string is a section
    // without rows. Each case lists all ten, because a section that has no rows still keeps its
    // place: "block hotels" is the ninth entry whether or not the sections before it are filled.
    std::vector<std::string> sections;
};

// Neighbouring cases differ in the field that decides a row. Empty texts still give an intro row,
// a missing introduction does not, and images replace both chips and intro. Empty banners or
// hotels drop their block, while an empty recommend_offers keeps its block and only a missing one
// drops it. The review event shows in detail builds where no own review is listed, even if
// reviews_count is 3. The outside hotel page needs its address, a city and at least one hotel.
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

class OfferDetailSectionsTest : public CaseTest<SectionsCase> {};

// Puts the offer into the detail's JSON as its last member. A colon in the text tells that the
// detail already has members and so needs a comma: {} becomes {"offer": ...}, while {"hotels": []}
// becomes {"hotels": [], "offer": ...}. The detail must be a JSON object; without a closing brace
// the insert position would be npos and insert would throw std::out_of_range.
std::shared_ptr<KOZOfferDetail> sectionsDetail(const char* offer, const char* detail) {
    std::string json(detail);
    // Searched from the back, because objects nested in the lists have closing braces of their own
    // that come earlier.
    const auto close = json.rfind('}');
    json.insert(close, std::string(json.find(':') == std::string::npos ? "" : ", ") + "\"offer\": " + offer);
    return offerDetailPagesModel<KOZOfferDetail>(json);
}

CASE_TEST(OfferDetailSectionsTest, RowsAndOrder) {
    const auto& c = GetParam();
    // The handlers are left at their defaults, so building the rows must work without any of them
    // being set.
    auto model = std::make_shared<KOZNewOfferDetailViewModel>(offerDetailTable(),
                                                              KOZNewOfferDetailViewModel::Handlers{});
    const auto offer = offerDetailPagesModel<KOZOffer>(c.offer);
    // Exactly one argument is given, the other is null. A detail carries its offer inside its own
    // JSON, so the offer isn't passed beside it.
    if (c.detail)
        model->updateData(nullptr, sectionsDetail(c.offer, c.detail));
    else
        model->updateData(offer, nullptr);
    EXPECT_EQ(offerDetailTableNames(*model->tableViewDataSource()), c.sections);
    // In the detail cases the offer argument was null, so an id of 1 shows that the model took the
    // offer out of the detail. The assertion also guards the dereference that follows.
    ASSERT_TRUE(model->offer());
    EXPECT_EQ(model->offer()->ID(), 1);
}

INSTANTIATE_CASES(Offers, OfferDetailSectionsTest, kSectionsCases,
                  [](const auto& info) {
                      // GoogleTest wants letters, digits and underscores here, so "tour with one
                      // image" becomes tour_with_one_image. Names must stay distinct after this
                      // step, or registering the cases fails.
                      std::string name;
                      for (char ch : std::string(info.param.name)) name += std::isalnum(ch) ? ch : '_';
                      return name;
                  });

// A detail whose rows carry every handler: an own review, a guide,
// recommendations, hotels and the outside hotel page.
const char* const kHandlersOffer = R"({"id": 1, "type": "hotdeal", "score": 4.46, "ignore_wait_confirm": true, "reviews_count": 1234,
    "guide": {"id": 3, "name": "김가이드"}, "external_hotel_url": "https://h.example/x",
    "city_infos": [{"key_name": "tokyo", "name": "도쿄", "country_info": {"key_name": "japan"}}]})";
// The review has no purpose, which leaves a gap in its description that a test below expects. The
// recommended offer has id 2, so pushing it can't be confused with offer 1, which the table is
// about.
const char* const kHandlersDetail = R"({"reviews": [{"score": 4, "age_group": 20, "message": "좋아요",
    "user": {"username": "김철수"}}], "recommend_offers": [{"id": 2, "type": "tour",
    "category_info": {"code": "C1"}}], "hotels": [{"id": 5}]})";

// Keeps one filled model and the list its handlers write to. The handlers capture the fixture
// itself, so they may only run while it is alive.
class OfferDetailRowHandlersTest : public PinnedKoreanDevice {
protected:
    void SetUp() override {
        PinnedKoreanDevice::SetUp();
        // The event log is reached through static calls and shared by the tests in the process;
        // clearing it keeps earlier events out of the first comparison.
        FIRAnalytics::resetForTesting();
        KOZNewOfferDetailViewModel::Handlers handlers;
        handlers.pushMoreReviewsHandler = [this] { heard.push_back("more reviews"); };
        handlers.messageToGuideHandler = [this](const auto& guide) { heard.push_back("message " + guide->name()); };
        // A place may come without a city; it is then written as "none" instead of being
        // dereferenced.
        handlers.touchedLocationHandler = [this](const auto&, const auto& city) {
            heard.push_back("place " + (city ? city->keyName() : std::string("none")));
        };
        handlers.presentAboutInstantBookingLayerHandler = [this](const auto&) { heard.push_back("layer"); };
        handlers.pushOfferDetailHandler = [this](const auto& offer) {
            heard.push_back("push " + std::to_string(offer->ID()));
        };
        model = std::make_shared<KOZNewOfferDetailViewModel>(offerDetailTable(), std::move(handlers));
        model->updateData(nullptr, sectionsDetail(kHandlersOffer, kHandlersDetail));
    }

    // Finds a row by the type of its model, not by section and position, so these tests keep
    // working when rows move. The result can be null, hence the assertions before fields are read.
    template <class T>
    std::shared_ptr<T> row() const { return model->tableViewDataSource()->firstItem<T>(); }
    // Events sent so far, then handler calls, in order, in one list.
    std::vector<std::string> sentAndHeard() {
        std::vector<std::string> all;
        for (const auto& event : FIRAnalytics::loggedEvents()) all.push_back("event " + event.name);
        all.insert(all.end(), heard.begin(), heard.end());
        // Reading empties both logs, so each expectation covers only what happened since the
        // previous one.
        FIRAnalytics::resetForTesting();
        heard.clear();
        return all;
    }

    // The tests take single rows out of this model, and one of them resets it to see what the rows
    // do without it.
    std::shared_ptr<KOZNewOfferDetailViewModel> model;
    std::vector<std::string> heard;
};

TEST_F(OfferDetailRowHandlersTest, ReviewRowsShowTheDigestsTexts) {
    const auto score = row<KOZOfferDetailV3SimpleReviewTableViewCellModel>();
    ASSERT_TRUE(score);
    // This is the offer's average of 4.46 rounded to one decimal, not the 4 that the listed review
    // gave.
    EXPECT_EQ(score->averageScoreString.string(), "4.5");
    EXPECT_EQ(score->totalReviewCountString.string(), "후기 1,234개");
    const auto snippet = row<KOZReviewInformationTableViewCellModel>();
    ASSERT_TRUE(snippet);
    // Only the first character of the name 김철수 stays readable.
    EXPECT_EQ(snippet->reviewerName.string(), "김**");
    // Age group 20 gives the first part; the missing purpose leaves the text ending right after
    // the separator.
    EXPECT_EQ(snippet->reviewDescription.string(), "20대 · ");
    EXPECT_EQ(snippet->inset.top, 4);
    const auto text = row<KOZInsetableTextTableViewCellModel>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->attrString.string(), "좋아요");
    const auto button = row<KOZInsetableOneButtonTableViewCellModel>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->buttonAttributes.title.string(), "후기 1,234개 전체보기");
    EXPECT_EQ(button->inset.bottom, 24);
    EXPECT_EQ(button->accessibilityIdentifier, "offerDetail.allReviews") << "the console taps it by this name";
}

TEST_F(OfferDetailRowHandlersTest, RowsReachTheModelsHandlersAndPostTheirEventsFirst) {
    row<KOZInsetableOneButtonTableViewCellModel>()->callback();
    EXPECT_EQ(sentAndHeard(), (std::vector<std::string>{"more reviews"}));
    const auto title = row<KOZNewOfferDetailTitleWithLocationAndPriceModel>();
    ASSERT_TRUE(title);
    // The row's own country and city go back in. The handler reports the key name, so the result
    // is "tokyo" and not the displayed 도쿄.
    title->locationTouchedHandler(title->country, title->city);
    EXPECT_EQ(sentAndHeard(), (std::vector<std::string>{"place tokyo"}));
    row<KOZNewOfferCharacteristicMarkingTableViewCellModel>()->presentAboutLayerHandler(nullptr);
    EXPECT_EQ(sentAndHeard(), (std::vector<std::string>{"layer"}));
    // The null argument can't supply a name, so the guide that reaches the handler has to be the
    // offer's own.
    row<KOZNewOfferDetailAboutGuideModel>()->messageActionHandler(nullptr);
    EXPECT_EQ(sentAndHeard(), (std::vector<std::string>{"message 김가이드"}));

    const auto recommend = row<KOZNewOfferDetailRecommendModel>();
    ASSERT_TRUE(recommend);
    // std::get throws if the row holds another alternative, so this line also checks the row's
    // kind. The reference points into the row, which the local pointer keeps alive.
    const auto& offers = std::get<KOZNewOfferDetailRecommendModel::CellType::offer>(recommend->type.value);
    ASSERT_EQ(offers.offers.size(), 1u);
    EXPECT_EQ(offers.bottomSpace, 40);
    recommend->didSelectHandler(offers.offers[0]);
    EXPECT_EQ(sentAndHeard(), (std::vector<std::string>{"event select_offer", "push 2"}));
    // Adding to the wishlist posts an event but calls none of the recording handlers.
    recommend->wishActionCompleteHandler(offers.offers[0], true);
    EXPECT_EQ(sentAndHeard(), (std::vector<std::string>{"event add_to_wishlist"}));
    recommend->wishActionCompleteHandler(offers.offers[0], false);
    EXPECT_TRUE(sentAndHeard().empty()) << "un-wishing posts nothing";

    const auto external = row<KOZNewOfferDetailExternalHotelModel>();
    ASSERT_TRUE(external);
    EXPECT_EQ(external->cityName, "도쿄");
    EXPECT_EQ(external->urlString, "https://h.example/x");
    external->clickHandler();
    // The log is read directly because sentAndHeard keeps only event names and would clear the
    // parameters needed below.
    ASSERT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
    EXPECT_EQ(FIRAnalytics::loggedEvents()[0].name, "enter_hotel");
    // Searching the described text ties the test to the values, the country's key name and the
    // city's display name, but not to the parameter keys or their order.
    const auto properties = Variant(FIRAnalytics::loggedEvents()[0].parameters).describe();
    EXPECT_NE(properties.find("japan"), std::string::npos) << properties;
    EXPECT_NE(properties.find("도쿄"), std::string::npos) << properties;
}

// Rows can be held longer than the model that built them. Their callbacks must then neither crash
// nor reach the model's handlers: the review button does nothing, and choosing an offer posts its
// event without a push.
TEST_F(OfferDetailRowHandlersTest, RowsOutlivingTheModelOnlyPostTheirEvents) {
    const auto button = row<KOZInsetableOneButtonTableViewCellModel>();
    const auto recommend = row<KOZNewOfferDetailRecommendModel>();
    const auto offers = std::get<KOZNewOfferDetailRecommendModel::CellType::offer>(recommend->type.value).offers;
    // If a row's callback owned the model, this reset would not free it, and "more reviews" or
    // "push 2" would turn up in the list below.
    model.reset();
    button->callback();
    recommend->didSelectHandler(offers[0]);
    EXPECT_EQ(sentAndHeard(), (std::vector<std::string>{"event select_offer"}));
}

}  // namespace
