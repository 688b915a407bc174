#include "traveler/features/offer_detail/rows/KOZNewOfferDetailExternalHotelTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailRowNibs.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The row in a table that registers it by nib, as the detail screen does;
// the web page's route is the application's, so a factory records what the
// row asks for (the page's address and title) in one log with the row's
// handler calls.
class ExternalHotelRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerOfferDetailRowNibs();
        ext::register_<KOZNewOfferDetailExternalHotelTableViewCell>(*table);
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&, const std::any& context) {
            const auto* link = routeContext<KOZWebLink>(context);
            const auto* page = link ? std::get_if<WebViewType::customUrl>(&link->type().value()) : nullptr;
            log.push_back(page ? "web " + page->url + " «" + page->title.value_or("") + "»" : "web ?");
            return std::shared_ptr<UIViewController>();
        });
    }
    void TearDown() override { navigator().register_("koz://web", nullptr); }

    KOZNewOfferDetailExternalHotelModel model(std::string city, std::string url, float top = 0) {
        return KOZNewOfferDetailExternalHotelModel(std::move(city), std::move(url), top,
                                                   [this] { log.push_back("click"); });
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
    std::vector<std::string> log;
};

TEST_F(ExternalHotelRowTest, ShowsTheCityAndOpensThePartnersPageBeforeCallingItsHandler) {
    auto first = model("오사카", "https://hotels.example.com/search?city=osaka&aid=7", 12);
    EXPECT_EQ(first.reuseIdentifier, "KOZNewOfferDetailExternalHotelTableViewCell");
    auto cell = std::dynamic_pointer_cast<KOZNewOfferDetailExternalHotelTableViewCell>(
        first.cellForTableView(*table, IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(cell->cityNameLabel.lock()->text(), "오사카 숙소 검색하기");
    EXPECT_EQ(cell->viewConstraintTop.lock()->constant(), 12);

    ASSERT_TRUE(cell->openExternalHotelButton.lock()->simulateTap());
    EXPECT_EQ(log, (std::vector<std::string>{"web https://hotels.example.com/search?city=osaka&aid=7 «오사카 숙소 예약»",
                                             "click"}));

    // Reused for another row, nothing of the first stays.
    log.clear();
    cell->configure(model("", "http://hotels.example.com/search?city="));
    EXPECT_EQ(cell->cityNameLabel.lock()->text(), " 숙소 검색하기");
    EXPECT_EQ(cell->viewConstraintTop.lock()->constant(), 0);
    cell->openExternalHotelAction();
    EXPECT_EQ(log, (std::vector<std::string>{"web http://hotels.example.com/search?city= « 숙소 예약»", "click"}));
}

TEST_F(ExternalHotelRowTest, OpensNothingForAnAddressThatIsNoWebPageNorBeforeItHasAModel) {
    for (const char* url : {"javascript:alert(1)", "koz://offers/1", "file:///etc/passwd", "https://", "", "//x.com",
                            "ftp://hotels.example.com"}) {
        SCOPED_TRACE(url);
        auto cell = std::dynamic_pointer_cast<KOZNewOfferDetailExternalHotelTableViewCell>(
            model("도쿄", url).cellForTableView(*table, IndexPath(0, 0)));
        cell->openExternalHotelAction();
        EXPECT_TRUE(log.empty()) << "neither the page nor the handler";
    }
    KOZNewOfferDetailExternalHotelTableViewCell bare;
    bare.openExternalHotelAction();
    EXPECT_TRUE(log.empty());
}

}  // namespace
