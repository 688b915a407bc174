#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBannersTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_banners_table_view_cell_tests {

namespace {

using Row = KOZNewOfferDetailBannersTableViewCell;
using Page = KOZNewOfferDetailBannerCollectionViewCell;

std::shared_ptr<KOZBannerProtocol> banner(int id, const std::string& linkMember,
                                          const std::string& photos = R"([{"urls": {"ios_medium": "https://img.example/b.jpg"}}])") {
    return detailModel<KOZBanner>(R"({"id": )" + std::to_string(id) + R"(, "photos": )" + photos +
                                  (linkMember.empty() ? "" : ", " + linkMember) + "}");
}
std::string link(const std::string& address) { return R"("link_for_ios": ")" + address + R"(")"; }

class BannersRow : public OfferDetailRowTest {
protected:
    void SetUp() override {
        OfferDetailRowTest::SetUp();
        ext::register_<Row>(*table);
    }
    std::shared_ptr<Row> show(std::vector<std::shared_ptr<KOZBannerProtocol>> banners) {
        auto cell = showRow<Row>(std::make_shared<KOZNewOfferDetailBannersModel>(std::move(banners)));
        if (cell) cell->collectionView.lock()->layoutIfNeeded();
        return cell;
    }
};

TEST_F(BannersRow, EachPageTakesTheFirstPhotosMediumAddressTheLinkAndTheId) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZBannerProtocol> banner;
        std::optional<std::string> imageUrl;
        std::optional<std::string> link;
        std::int64_t id;
    } cases[] = {
        {"full", banner(3, link("koz://offers/9"), R"([{"urls": {"ios_medium": "https://img.example/1.jpg"}},
                                                       {"urls": {"ios_medium": "https://img.example/2.jpg"}}])"),
         "https://img.example/1.jpg", "koz://offers/9", 3},
        {"no photos", banner(4, link("koz://offers/9"), "[]"), std::nullopt, "koz://offers/9", 4},
        {"photo without the medium size", banner(5, link("x"), R"([{"urls": {"small": "https://img.example/s.jpg"}}])"),
         std::nullopt, "x", 5},
        {"link missing", banner(6, ""), "https://img.example/b.jpg", "", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZNewOfferDetailBannerCollectionViewModel page(c.banner);
        EXPECT_EQ(page.imageUrl, c.imageUrl);
        EXPECT_EQ(page.link, c.link);
        EXPECT_EQ(page.bannerId, c.id);
        EXPECT_EQ(page.reuseIdentifier, "KOZNewOfferDetailBannerCollectionViewCell");
    }
}

TEST_F(BannersRow, PagesFillTheStripAndAPageWithoutAPhotoShowsTheLoadingGrey) {
    auto cell = show({banner(1, link("koz://offers/1"), "[]"), banner(2, link("koz://offers/2"))});
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView.lock();
    EXPECT_FALSE(strip->scrollsToTop);
    EXPECT_EQ(strip->numberOfItems(0), 2);
    auto first = std::dynamic_pointer_cast<Page>(strip->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(strip->layoutAttributesForItem(IndexPath(0, 0))->frame.size, strip->bounds().size);
    auto image = std::dynamic_pointer_cast<UIImageView>(first->viewWithTag(Page::TAG_IMAGEVIEW));
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->image());
    EXPECT_EQ(image->backgroundColor(), ColorName::gray100.color());
    EXPECT_EQ(first->backgroundColor(), ColorName::clear.color());
    EXPECT_EQ(fetched, std::vector<std::string>{});  // the second page is off screen
}

TEST_F(BannersRow, EveryConfigurationReplacesThePages) {
    auto cell = show({banner(1, link("koz://offers/1")), banner(2, link("koz://offers/2"))});
    ASSERT_TRUE(cell);
    auto model = *cell->model();
    cell->configureWithModel(model);  // the same model again adds nothing
    EXPECT_EQ(cell->collectionView.lock()->numberOfItems(0), 2);
    auto reused = show({banner(9, link("koz://offers/9"))});
    ASSERT_EQ(reused, cell);
    auto strip = cell->collectionView.lock();
    EXPECT_EQ(strip->numberOfSections(), 1);
    EXPECT_EQ(strip->numberOfItems(0), 1);
    journalOpens("koz://offers/<int:id>");
    strip->userSelectItem(IndexPath(0, 0));
    EXPECT_EQ(journalLines().back(), "open koz://offers/9");
}

TEST_F(BannersRow, ATapPostsBothClicksThenOpensTheLinkAndABadLinkDoesNothingButLog) {
    journalOpens("koz://offers/<int:id>");
    journalOpens("https://www.example/event");
    struct Case {
        const char* name;
        std::string linkMember;
        std::vector<std::string> lines;
    } cases[] = {
        {"deep link of a known route", link("koz://offers/9"),
         {"click af_banner_offer 1", "event click_banner", "open koz://offers/9"}},
        {"web address", link("https://www.example/event"),
         {"click af_banner_offer 1", "event click_banner", "open https://www.example/event"}},
        {"link no route knows", link("koz://nowhere"), {"click af_banner_offer 1", "event click_banner"}},
        {"link missing", "", {}},
        {"empty link", link(""), {}},
        {"not an address", link("not a link"), {}},
        {"script", link("javascript:alert(1)"), {}},
        {"file", link("file:///etc/passwd"), {}},
        {"phone", link("tel:0212345678"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal->forget();
        const auto logged = log.lines().size();
        auto cell = show({banner(1, c.linkMember)});
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->collectionView.lock()->userSelectItem(IndexPath(0, 0)));
        EXPECT_EQ(journalLines(), c.lines);
        const bool refused = c.lines.empty();
        bool loggedRefusal = false;
        for (std::size_t i = logged; i < log.lines().size(); ++i)
            loggedRefusal |= log.lines()[i].find("banner 1 has no link to open") != std::string::npos;
        EXPECT_EQ(loggedRefusal, refused);
        if (!refused) {
            const auto& event = FIRAnalytics::loggedEvents().back();
            EXPECT_EQ(event.parameters.at("firebase_screen"), Variant("offer_detail"));
            EXPECT_EQ(event.parameters.at("banner_name"), Variant("main"));
            EXPECT_EQ(event.parameters.at("banner_id"), Variant(std::int64_t{1}));
        }
    }
}

TEST_F(BannersRow, ATapOnAPageNotShownOrOfAnEmptyRowDoesNothing) {
    journalOpens("koz://offers/<int:id>");
    auto cell = show({});
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView.lock();
    EXPECT_EQ(strip->numberOfItems(0), 0);
    cell->didSelectItemAt(*strip, IndexPath(3, 0));
    EXPECT_TRUE(journalLines().empty());
}

}  // namespace

}  // namespace koz_new_offer_detail_banners_table_view_cell_tests
