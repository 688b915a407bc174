/*
 * Shows banners in the home table's banner cell and checks the margins, the title, the picture
 * asked for and where taps go. The fixture registers the nibs and the cell, then replaces the
 * shared image loader's fetch with one that notes the address and delivers nothing. A test builds
 * a model around a banner made from JSON, obtains the cell through that model, and may configure
 * the same cell again with another model to imitate reuse. Picture requests are read through
 * fetches(), which empties the list, so each look covers only what happened since the previous
 * one.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/images/ImageLoader.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced without a check, so the text has to be valid JSON.
std::shared_ptr<KOZBannerProtocol> banner(const std::string& json) { return makeModel<KOZBanner>(*JSON::parse(json)); }

class AccommodationBannerCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerCellNibs();
        registerAccommodationNibs();
        ext::register_<KOZAccommodationHomeBannerTableViewCell>(*table);
        // The loader is shared by the whole process. An address still in its memory could be
        // answered without a fetch, and the list would then lack it.
        ImageLoader::shared().cache().clearMemory();
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            // The completion is dropped, so no picture ever arrives: tests can tell which address
            // was requested, but not see it displayed.
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
    }
    void TearDown() override {
        // The fetch function captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        ImageLoader::shared().setFetch(nullptr);
        UINib::unregisterAll();
    }
    // The addresses asked for since the last look, once the work the rows
    // queued has run (an image view asks for its image within the call).
    std::vector<std::string> fetches() {
        RunLoop::main().drain();
        auto all = std::move(fetched);
        // A moved-from vector is valid but its content is unspecified; clearing it makes the next
        // look start from nothing.
        fetched.clear();
        return all;
    }
    std::vector<std::string> fetched;

    // Gives null when the model hands back a cell of another class, since the cast is checked.
    std::shared_ptr<KOZAccommodationHomeBannerTableViewCell> cellFor(KOZAccommodationHomeBannerTableViewCellModel& model) {
        return std::dynamic_pointer_cast<KOZAccommodationHomeBannerTableViewCell>(
            model.cellForTableView(*table, IndexPath(0, 0)));
    }
    // Each tap adds the banner's id as text to taps. The lambda keeps the bare pointer, so the
    // vector must still exist whenever a tap is fired; tests declare it before the model.
    static std::shared_ptr<KOZAccommodationHomeBannerTableViewCellModel> model(
        const std::shared_ptr<KOZBannerProtocol>& shown, std::vector<std::string>* taps, UIEdgeInsets margins = {}) {
        return std::make_shared<KOZAccommodationHomeBannerTableViewCellModel>(
            shown, margins, [taps](const std::shared_ptr<KOZBannerProtocol>& tapped) {
                taps->push_back(std::to_string(tapped->ID()));
            });
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
};

TEST_F(AccommodationBannerCellTest, ShowsTheFirstPhotosMediumPictureWithTheModelsMargins) {
    std::vector<std::string> taps;
    auto first = model(banner(R"({"id": 1, "title": "여름 특가", "photos": [
        {"urls": {"ios_medium": "https://img.test/1m.png", "original": "https://img.test/1.png"}},
        {"urls": {"ios_medium": "https://img.test/2m.png"}}]})"),
                       &taps, UIEdgeInsets{40, 7, 12, 7});
    auto cell = cellFor(*first);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->viewConstraintTop.lock()->constant(), 40);
    EXPECT_EQ(cell->viewConstraintBottom.lock()->constant(), 12);
    // One request in all: the medium address of the first photo. Neither its original address nor
    // the second photo is fetched.
    EXPECT_EQ(fetches(), std::vector<std::string>{"https://img.test/1m.png"});
    EXPECT_EQ(cell->bannerButton.lock()->title(UIControlState::normal), std::optional<std::string>("여름 특가"));
    EXPECT_TRUE(cell->isShowBottomLine());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);

    // The margins left out: the picture meets both edges.
    auto plain = std::make_shared<KOZAccommodationHomeBannerTableViewCellModel>(banner(R"({"id": 2})"));
    cell->configureWithModel(*plain);
    // The cell still carried 40 and 12 from the first banner, so leaving out the margins has to
    // write zeros rather than skip the constraints.
    EXPECT_EQ(cell->viewConstraintTop.lock()->constant(), 0);
    EXPECT_EQ(cell->viewConstraintBottom.lock()->constant(), 0);
}

TEST_F(AccommodationBannerCellTest, AReusedCellShowsOnlyTheNewBannersPicture) {
    std::vector<std::string> taps;
    auto shown = model(banner(R"({"id": 1, "photos": [{"urls": {"ios_medium": "https://img.test/1m.png"}}]})"), &taps);
    auto cell = cellFor(*shown);
    // Discards the first banner's request, which would otherwise appear in the loop's first check.
    fetches();
    struct Case { const char* name; std::string banner; };
    const Case cases[] = {
        {"NoPhotos", R"({"id": 2})"},
        {"PhotoWithoutAddresses", R"({"id": 3, "photos": [{}]})"},
        {"NoMediumAddress", R"({"id": 4, "photos": [{"urls": {"original": "https://img.test/4.png"}}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto next = model(banner(c.banner), &taps);
        cell->configureWithModel(*next);
        auto image = cell->bannerImageView.lock();
        // This call also drains the main run loop, so the picture is examined after any queued
        // work has had its chance to set one.
        EXPECT_TRUE(fetches().empty());
        EXPECT_FALSE(image->image());
        // Still tappable, with one recogniser.
        ASSERT_EQ(image->gestureRecognizers().size(), 1u);
        image->gestureRecognizers()[0]->fire();
        // The expected id is cut out of the JSON text: in {"id": 2} the digit stands at position
        // 7. Cases therefore need the id first and of one digit.
        EXPECT_EQ(taps.back(), std::string(c.banner).substr(7, 1));
    }
}

TEST_F(AccommodationBannerCellTest, ATapHandsTheBannerOnOnceHoweverOftenConfigured) {
    std::vector<std::string> taps;
    auto shown = model(banner(R"({"id": 5, "title": "배너"})"), &taps);
    auto cell = cellFor(*shown);
    cell->configureWithModel(*shown);
    cell->configureWithModel(*shown);
    auto image = cell->bannerImageView.lock();
    // The cell was configured three times by now, once when the model supplied it and twice above;
    // adding a recogniser each time would leave three here.
    ASSERT_EQ(image->gestureRecognizers().size(), 1u);
    image->gestureRecognizers()[0]->fire();
    EXPECT_EQ(taps, std::vector<std::string>{"5"});
    // The button leads to the same handler as the picture, hence a second "5" in the list.
    EXPECT_TRUE(cell->bannerButton.lock()->simulateTap());
    EXPECT_EQ(taps, (std::vector<std::string>{"5", "5"}));

    // Without a handler a tap does nothing.
    auto silent = std::make_shared<KOZAccommodationHomeBannerTableViewCellModel>(banner(R"({"id": 6})"));
    cell->configureWithModel(*silent);
    cell->bannerImageView.lock()->gestureRecognizers()[0]->fire();
    // The count stays at two because the new model replaces the old one's handler as well; a
    // handler left over from banner 5 would add a third entry.
    EXPECT_EQ(taps.size(), 2u);
}

}  // namespace
