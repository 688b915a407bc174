/*
 * Checks how a wish-list group, given as JSON, becomes the title, date and count labels of one
 * table row. Each case builds its group with groupWith, show() wraps it in a row model and takes
 * the cell from a real table, and texts() flattens the three labels into one string to compare.
 * The last test gives the same cell a second group and lets the photo of the first arrive late.
 * SetUp puts the nibs, the placeholder asset, the fake image fetch and the cell class in place
 * before a row is shown.
 */
#include "traveler/features/wishlist/KOZWishlistCitiesTableViewCell.h"

#include "tests/support/FakeImageFetch.h"
#include "tests/support/ImageBytes.h"
#include "tests/traveler/features/wishlist/WishlistTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_wishlist_cities_table_view_cell_tests {

namespace {

using namespace wishlist_test;

struct RowCase {
    const char* name;
    std::string group;
    std::string texts;  // title | dates | count
};

// An empty cityInfo or dates leaves its key out of the JSON altogether, which is how the cases
// express a missing city or missing dates. Both strings are pasted in unescaped, so they must be
// complete JSON values.
std::string groupWith(const std::string& cityInfo, const std::string& dates, int count = 3) {
    std::string json = "{";
    if (!cityInfo.empty()) json += R"("city_info": )" + cityInfo + ", ";
    if (!dates.empty()) json += R"("wished_travel_date": )" + dates + ", ";
    return json + R"("wishlists_count": )" + std::to_string(count) + "}";
}

// Has to stand above kRowCases: both are built in the order they appear here, and the cases read
// this string.
const std::string kBusan = R"({"id": 9, "name": "부산"})";

// Dashes become dots, and equal begin and end dates collapse into one, compared without regard to
// case: day-a and DAY-A give day.a. An end date alone reads like no date. The group with id 0
// shows its bare name and an empty date although a begin date is given, hence the two spaces
// between its bars.
const RowCase kRowCases[] = {
    {"range", groupWith(kBusan, R"({"travel_begin_at": "2019-05-01", "travel_end_at": "2019-05-03"})"),
     "부산 여행 | 2019.05.01 ~ 2019.05.03 | 3"},
    {"same_day", groupWith(kBusan, R"({"travel_begin_at": "2019-05-01", "travel_end_at": "2019-05-01"})"),
     "부산 여행 | 2019.05.01 | 3"},
    {"same_but_for_case", groupWith(kBusan, R"({"travel_begin_at": "day-a", "travel_end_at": "DAY-A"})"),
     "부산 여행 | day.a | 3"},
    {"begin_alone", groupWith(kBusan, R"({"travel_begin_at": "2019-05-01"})"), "부산 여행 | 2019.05.01 | 3"},
    {"end_alone", groupWith(kBusan, R"({"travel_end_at": "2019-05-03"})"), "부산 여행 | 언제 가시나요? | 3"},
    {"no_dates_no_wishes", groupWith(kBusan, "", 0), "부산 여행 | 언제 가시나요? | 0"},
    {"several_cities", groupWith(R"({"id": 0, "name": "기타"})", R"({"travel_begin_at": "2019-05-01"})"),
     "기타 |  | 3"},
    {"no_city", groupWith("", R"({"travel_begin_at": "2019-05-01"})"), " 여행 | 2019.05.01 | 3"},
};

class WishedCityRowTest : public CaseTest<RowCase> {
protected:
    void SetUp() override {
        registerWishlistNibs();
        UIImage::registerAsset("wishlist_city_etc_img", CGSize{64, 64});
        ImageLoader::shared().setFetch(images.fetch());
        ext::register_<KOZWishlistCitiesTableViewCell>(*table);
    }
    // The loader is shared by the whole program while the fake fetch dies with the fixture, so the
    // link is cut here.
    void TearDown() override { ImageLoader::shared().setFetch(nullptr); }

    // Gives null when the table hands back a cell of another class, so callers assert the result
    // before reading it.
    std::shared_ptr<KOZWishlistCitiesTableViewCell> show(const std::string& groupJSON) {
        auto row = std::make_shared<KOZWishlistCitiesTableViewCellModel>(group(groupJSON));
        return std::dynamic_pointer_cast<KOZWishlistCitiesTableViewCell>(row->cellForTableView(*table, IndexPath(0, 0)));
    }
    static std::string texts(const KOZWishlistCitiesTableViewCell& cell) {
        auto text = [](const std::weak_ptr<UILabel>& label) { return label.lock()->text().value_or(""); };
        return text(cell.titleLabel) + " | " + text(cell.dateLabel) + " | " + text(cell.wishCountLabel);
    }

    FakeImageFetch images;
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
};

CASE_TEST(WishedCityRowTest, TheRowReadsItsGroup) {
    auto cell = show(GetParam().group);
    ASSERT_TRUE(cell);
    EXPECT_EQ(texts(*cell), GetParam().texts);
    EXPECT_EQ(cell->reuseIdentifier(), "KOZWishlistCitiesTableViewCell");
    EXPECT_FALSE(cell->isShowBottomLine());
}

INSTANTIATE_CASES(Groups, WishedCityRowTest, kRowCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(WishedCityRowTest, AReusedRowTakesEverythingFromItsNewGroupPhotoIncluded) {
    auto cell = show(R"({"city_info": {"id": 9, "name": "부산"}, "wished_travel_date": {"travel_begin_at": "2019-05-01"},
        "wishlists_count": 2, "photo": {"urls": {"medium": "https://img.test/busan_m.jpg"}}})");
    ASSERT_TRUE(cell);
    RunLoop::main().drain();
    EXPECT_EQ(images.urls(), std::vector<std::string>{"https://img.test/busan_m.jpg"});

    // Reused for another group.
    cell->configureWithModel(
        std::make_shared<KOZWishlistCitiesTableViewCellModel>(group(groupWith(R"({"id": 4, "name": "제주"})", "", 1))));
    EXPECT_EQ(texts(*cell), "제주 여행 | 언제 가시나요? | 1");
    // The earlier photo arriving late lands nowhere: the placeholder stays.
    images.succeed(0, pngBytes(4, 4));
    // The late answer gets its chance to reach the image view here; without this the check below
    // could pass too early.
    RunLoop::main().drain();
    auto image = cell->cityImageView.lock()->image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name(), "wishlist_city_etc_img");
}

}  // namespace

}  // namespace koz_wishlist_cities_table_view_cell_tests
