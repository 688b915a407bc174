// The bar configuration: its defaults, which writes reach the pager, the
// style's bar class and side, and the insets value.
#include "traveler/ui/tab_paging/lintra/LintraBarConfig.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/lintra/LintraTestBars.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraBlockTabBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraLineBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraScrollingButtonBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes each report as "style", "location 1", "items 2", "appearance".
class RecordingConfigHandler : public LintraBarConfigHandler {
public:
    void configDidUpdate(LintraBarConfig&, const LintraBarStyle&) override { reports.push_back("style"); }
    void configDidUpdate(LintraBarConfig&, LintraBarLocation location) override {
        reports.push_back("location " + std::to_string(static_cast<int>(location)));
    }
    void configDidUpdate(LintraBarConfig&, const std::optional<std::vector<LintraBarItem>>& items) override {
        reports.push_back("items " + std::to_string(items ? items->size() : 0));
    }
    void configDidUpdate(LintraBarConfig&, const std::shared_ptr<LintraBarAppearance>& appearance) override {
        reports.push_back(appearance ? "appearance" : "appearance none");
    }
    std::vector<std::string> reports;
};

TEST(LintraBarConfigTest, StartsWithAScrollingButtonBarAtItsPreferredPlaceAndNothingElse) {
    LintraBarConfig config;
    EXPECT_EQ(config.style(), LintraBarStyle::scrollingButtonBar());
    EXPECT_EQ(config.location(), LintraBarLocation::preferred);
    EXPECT_FALSE(config.items());
    EXPECT_FALSE(config.appearance());
    EXPECT_EQ(config.requiredInsets, LintraBarInsets::zero());
    EXPECT_FALSE(config.handler.lock());
    EXPECT_FALSE(config.delegate.lock());
}

struct ReportCase {
    const char* name;
    std::function<void(LintraBarConfig&)> writes;
    std::vector<std::string> reports;
};

class LintraBarConfigReportTest : public CaseTest<ReportCase> {};

CASE_TEST(LintraBarConfigReportTest, ReportsWhatTheRuleAsksFor) {
    auto handler = std::make_shared<RecordingConfigHandler>();
    LintraBarConfig config;
    config.handler = handler;
    GetParam().writes(config);
    EXPECT_EQ(handler->reports, GetParam().reports);
}

const ReportCase kReportCases[] = {
    {"AnotherBarClassOnce",
     [](LintraBarConfig& c) {
         c.setStyle(LintraBarStyle::buttonBar());
         c.setStyle(LintraBarStyle::buttonBar());
     },
     {"style"}},
    {"TheLineBarAndACustomLineBarNotAtAll",
     [](LintraBarConfig& c) {
         c.setStyle(LintraBarStyle::bar());
         c.setStyle(LintraBarStyle::custom(LintraClass<LintraBar>::of<LintraLineBar>()));
     },
     {"style"}},
    {"ACustomStyleOfTheSameClassNotAtAll",
     [](LintraBarConfig& c) { c.setStyle(LintraBarStyle::custom(LintraClass<LintraBar>::of<LintraScrollingButtonBar>())); },
     {}},
    {"TwoCustomStylesOfDifferentClasses",
     [](LintraBarConfig& c) {
         c.setStyle(LintraBarStyle::custom(LintraClass<LintraBar>::of<TestEqualWidthBar>()));
         c.setStyle(LintraBarStyle::custom(LintraClass<LintraBar>::of<TestFixedIndicatorBar>()));
     },
     {"style", "style"}},
    {"ANewLocationEvenWhenTheStyleWouldPutItThere",
     [](LintraBarConfig& c) {
         c.setLocation(LintraBarLocation::top);
         c.setLocation(LintraBarLocation::top);
         c.setLocation(LintraBarLocation::bottom);
     },
     {"location 1", "location 2"}},
    {"EveryItemsWriteTheSameListIncluded",
     [](LintraBarConfig& c) {
         c.setItems(testItems(2));
         c.setItems(testItems(2));
         c.setItems(std::nullopt);
     },
     {"items 2", "items 2", "items 0"}},
    {"AClearedAppearanceAsTheDefault",
     [](LintraBarConfig& c) {
         c.setAppearance(std::make_shared<LintraBarAppearance>());
         c.setAppearance(nullptr);
     },
     {"appearance", "appearance"}},
    {"NothingForInsetsOrDelegate",
     [](LintraBarConfig& c) {
         c.requiredInsets = LintraBarInsets({20, 0, 0, 0}, {44, 0, 0, 0});
         c.delegate.reset();
     },
     {}},
};

INSTANTIATE_CASES(Writes, LintraBarConfigReportTest, kReportCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LintraBarConfigTest, AClearedAppearanceStaysClearedWhileTheHandlerHearsACompleteOne) {
    auto handler = std::make_shared<RecordingConfigHandler>();
    LintraBarConfig config;
    config.handler = handler;
    config.setAppearance(nullptr);
    EXPECT_FALSE(config.appearance());
    EXPECT_EQ(handler->reports, std::vector<std::string>{"appearance"});
}

TEST(LintraBarConfigTest, AReleasedHandlerIsNotToldButTheChangeIsStored) {
    LintraBarConfig config;
    {
        auto handler = std::make_shared<RecordingConfigHandler>();
        config.handler = handler;
    }
    config.setStyle(LintraBarStyle::blockTabBar());
    config.setLocation(LintraBarLocation::bottom);
    config.setItems(testItems(3));
    EXPECT_EQ(config.style(), LintraBarStyle::blockTabBar());
    EXPECT_EQ(config.location(), LintraBarLocation::bottom);
    ASSERT_TRUE(config.items());
    EXPECT_EQ(config.items()->size(), 3u);
}

TEST(LintraBarConfigTest, RequiredContentInsetIsTheBarsShareOnly) {
    LintraBarConfig config;
    config.requiredInsets = LintraBarInsets({20, 0, 34, 0}, {44, 0, 0, 0});
    EXPECT_EQ(config.requiredContentInset(), (UIEdgeInsets{44, 0, 0, 0}));
}

struct StyleCase {
    const char* name;
    LintraBarStyle style;
    LintraClass<LintraBar> barClass;
    LintraBarLocation preferred;
};

class LintraBarStyleTest : public CaseTest<StyleCase> {};

CASE_TEST(LintraBarStyleTest, NamesItsBarClassAndSide) {
    const auto& c = GetParam();
    EXPECT_TRUE(c.style.rawType() == c.barClass);
    EXPECT_FALSE(c.style.rawType().isEmpty());
    EXPECT_EQ(c.style.preferredLocation(), c.preferred);
    LintraBarConfig config;
    config.setStyle(c.style);
    config.setLocation(LintraBarLocation::preferred);
    EXPECT_EQ(config.resolvedLocation(), c.preferred);
    config.setLocation(LintraBarLocation::top);
    EXPECT_EQ(config.resolvedLocation(), LintraBarLocation::top);
}

const StyleCase kStyleCases[] = {
    {"LineBar", LintraBarStyle::bar(), LintraClass<LintraBar>::of<LintraLineBar>(), LintraBarLocation::bottom},
    {"ButtonBar", LintraBarStyle::buttonBar(), LintraClass<LintraBar>::of<LintraFixedButtonBar>(),
     LintraBarLocation::top},
    {"ScrollingButtonBar", LintraBarStyle::scrollingButtonBar(), LintraClass<LintraBar>::of<LintraScrollingButtonBar>(),
     LintraBarLocation::top},
    {"BlockTabBar", LintraBarStyle::blockTabBar(), LintraClass<LintraBar>::of<LintraBlockTabBar>(),
     LintraBarLocation::top},
    {"Custom", LintraBarStyle::custom(LintraClass<LintraBar>::of<TestEqualWidthBar>()),
     LintraClass<LintraBar>::of<TestEqualWidthBar>(), LintraBarLocation::top},
};

INSTANTIATE_CASES(Styles, LintraBarStyleTest, kStyleCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct InsetsCase {
    const char* name;
    UIEdgeInsets safeArea;
    UIEdgeInsets bar;
    UIEdgeInsets all;
    CGFloat barShare;
};

class LintraBarInsetsTest : public CaseTest<InsetsCase> {};

CASE_TEST(LintraBarInsetsTest, InsetsOnlyTheBarsEdge) {
    const auto& c = GetParam();
    const LintraBarInsets insets(c.safeArea, c.bar);
    EXPECT_EQ(insets.all(), c.all);
    EXPECT_EQ(insets.bar(), c.barShare);
    EXPECT_EQ(insets.topLayoutGuide(), c.safeArea.top);
    EXPECT_EQ(insets.bottomLayoutGuide(), c.safeArea.bottom);
}

const InsetsCase kInsetsCases[] = {
    {"TopBarUnderTheStatusBar", {20, 0, 0, 0}, {44, 0, 0, 0}, {64, 0, 0, 0}, 44},
    {"BottomBarOverTheHomeIndicator", {44, 0, 34, 0}, {0, 0, 49, 0}, {0, 0, 83, 0}, 49},
    {"NoBarShareLeavesTheBottomSafeArea", {44, 0, 34, 0}, {0, 0, 0, 0}, {0, 0, 34, 0}, 0},
    {"NothingAtAll", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
};

INSTANTIATE_CASES(Insets, LintraBarInsetsTest, kInsetsCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
