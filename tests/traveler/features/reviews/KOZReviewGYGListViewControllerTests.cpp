#include "traveler/features/reviews/KOZReviewGYGListViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/Device.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/features/reviews/KOZReviewGYGListViewModel.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/features/reviews/rows/KOZReviewDetailRowNibs.h"
#include "traveler/features/reviews/rows/KOZReviewGYGCell.h"
#include "traveler/features/reviews/rows/KOZSimpleInfoLabelCell.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>> partnerReviews(const char* json) {
    return makeModelList<KOZIstanbulReview, KOZIstanbulReviewProtocol>(JSON::parse(json).value_or(JSON()));
}

// Whether the bar's own bottom line is hidden (none counts as hidden).
bool bottomLineHidden(UINavigationBar& bar) {
    auto line = bar.viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG);
    return !line || line->isHidden();
}

// Puts the device's system version and model back as they were.
class DeviceFacts {
public:
    DeviceFacts() : version_(UIDevice::current().systemVersion()), model_(UIDevice::current().modelName()) {}
    ~DeviceFacts() {
        UIDevice::current().setSystemVersion(version_);
        UIDevice::current().setModelName(model_);
    }

private:
    std::string version_;
    std::string model_;
};

class PartnerReviewPageTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerReviewDetailRowNibs();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        page.reset();
        navigation.reset();
        ScreenTest::TearDown();
    }
    void open(const char* reviews, const std::shared_ptr<KOZReviewMenuViewController>& menu = nullptr,
              bool solo = false) {
        page = std::make_shared<KOZReviewGYGListViewController>();
        page->viewModel->istanbulReviews = partnerReviews(reviews);
        page->isSolo = solo;
        page->tabContainerVC = menu;
        page->delegate = menu;
        navigation = window.showInNavigation<KOZNavigationController>(page);
        RunLoop::main().drain();
    }
    // The page goes off screen and comes back.
    void reappear() {
        page->beginAppearanceTransition(false, false);
        page->endAppearanceTransition();
        page->beginAppearanceTransition(true, false);
        page->endAppearanceTransition();
    }
    // The rows in order: "info" or the review's title.
    std::string rows() const {
        std::string out;
        for (const auto& section : page->viewModel->tableViewDataSource->sections())
            for (const auto& item : section->items) {
                if (!out.empty()) out += ",";
                if (std::dynamic_pointer_cast<KOZSimpleInfoLabelModel>(item)) out += "info";
                if (auto review = std::dynamic_pointer_cast<KOZReviewGYGModel>(item)) out += review->review->title();
            }
        return out;
    }

    DeviceFacts device;
    std::shared_ptr<KOZNavigationController> navigation;
    std::shared_ptr<KOZReviewGYGListViewController> page;
};

TEST_F(PartnerReviewPageTest, ListsTheExplanationThenTheHandedReviewsInOrder) {
    open(R"([{"title": "C"}, {"title": "A"}, {"title": "B"}])");
    EXPECT_EQ(rows(), "info,C,A,B");
    auto table = page->tableView.lock();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(1), 3);
    auto info = std::dynamic_pointer_cast<KOZSimpleInfoLabelCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->infoLabel.lock()->text().value_or(""), "이 상품을 사용해 본 전 세계 여행자들의 후기입니다.");
    EXPECT_EQ(table->reloadDataCount(), 3) << "empty sections, the review rows, then the whole";
}

TEST_F(PartnerReviewPageTest, WithoutReviewsOnlyTheExplanationShowsAndLaterChangesShowNothing) {
    open("[]");
    EXPECT_EQ(rows(), "info");
    page->viewModel->istanbulReviews = partnerReviews(R"([{"title": "late"}])");
    RunLoop::main().drain();
    EXPECT_EQ(rows(), "info") << "the list is read once, when the view loads";
}

TEST_F(PartnerReviewPageTest, ATapOnAnyRowOnlyTakesTheHighlightOff) {
    open(R"([{"title": "A"}])");
    auto table = page->tableView.lock();
    for (const auto& index : {IndexPath(0, 0), IndexPath(0, 1)}) {
        table->userSelectRow(index);
        EXPECT_TRUE(table->indexPathsForSelectedRows().empty());
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_EQ(navigation->presentedViewController(), nullptr);
    }
}

struct InsetCase {
    const char* name;
    const char* version;
    const char* model;
    bool solo;
    CGFloat top;
};

const InsetCase kInsets[] = {
    {"besideAnotherPage", "12.1", "iPhone 8", false, 40},
    {"onlyPage", "12.1", "iPhone 8", true, 64},
    {"besideAnotherPageOnIPhoneX", "12.1", "iPhone X", false, 44},
    {"onlyPageOnIPhoneX", "11.0", "iPhone X", true, 68},
    {"beforeIos11", "10.3", "iPhone 8", false, 70},
    {"onlyPageBeforeIos11", "10.3", "iPhone X", true, 70},
};

class PartnerReviewInsetTest : public PartnerReviewPageTest, public WithCase<InsetCase> {};

CASE_TEST(PartnerReviewInsetTest, StartsTheListBelowTheTabBar) {
    UIDevice::current().setSystemVersion(GetParam().version);
    UIDevice::current().setModelName(GetParam().model);
    open("[]", nullptr, GetParam().solo);
    const auto inset = page->tableView.lock()->contentInset();
    EXPECT_EQ(inset.top, GetParam().top);
    EXPECT_EQ(inset.left, 0);
    EXPECT_EQ(inset.bottom, 0);
    EXPECT_EQ(inset.right, 0);
    page->isSolo = !GetParam().solo;
    RunLoop::main().drain();
    EXPECT_EQ(page->tableView.lock()->contentInset().top, GetParam().top) << "read once, while the view loads";
}

INSTANTIATE_CASES(Devices, PartnerReviewInsetTest, kInsets,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartnerReviewPageTest, EachAppearanceShowsAnOpaqueBarWithTheLineTheMenuAsks) {
    auto menu = std::make_shared<KOZReviewMenuViewController>();
    menu->isHiddenBottomHairLine = true;
    open("[]", menu);
    auto bar = navigation->navigationBar();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(bar->isTranslucent);
    EXPECT_TRUE(bottomLineHidden(*bar));
    menu->isHiddenBottomHairLine = false;
    reappear();
    EXPECT_FALSE(bottomLineHidden(*bar));

    menu.reset();
    menu = std::make_shared<KOZReviewMenuViewController>();
    menu->isHiddenBottomHairLine = true;
    page->tabContainerVC = menu;
    reappear();
    ASSERT_TRUE(bottomLineHidden(*bar));
    menu.reset();
    reappear();
    EXPECT_FALSE(bottomLineHidden(*bar)) << "shown once the menu is gone";
}

TEST_F(PartnerReviewPageTest, ThePageDoesNotKeepItsMenuAlive) {
    auto menu = std::make_shared<KOZReviewMenuViewController>();
    open("[]", menu);
    std::weak_ptr<KOZReviewMenuViewController> weak = menu;
    menu.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(page->tabContainerVC.lock());
}

}  // namespace
