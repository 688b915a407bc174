#pragma once

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/traveler/ui/tab_paging/lintra/LintraTestBars.h"
#include "tests/traveler/ui/tab_paging/sorvik/SorvikTestSupport.h"
#include "traveler/ui/tab_paging/lintra/LintraViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lintra_pager_test {

// A tabbed screen as the application writes one: its own data source over
// `pageCount` pages, its configuration set before the view loads by
// `configure`.
class TestTabPager : public LintraViewController, public SorvikViewControllerDataSource {
public:
    explicit TestTabPager(int pageCount) {
        for (int i = 0; i < pageCount; ++i) pages.push_back(std::make_shared<UIViewController>());
    }

    void viewDidLoad() override {
        LintraViewController::viewDidLoad();
        setDataSource(std::static_pointer_cast<TestTabPager>(sharedController()));
    }

    int numberOfViewControllers(SorvikViewController&) override { return static_cast<int>(pages.size()); }
    std::shared_ptr<UIViewController> viewController(SorvikViewController&, int index) override {
        if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
        return pages[static_cast<std::size_t>(index)];
    }
    std::optional<SorvikPage> defaultPage(SorvikViewController&) override { return std::nullopt; }

    std::vector<std::shared_ptr<UIViewController>> pages;
};

// A bar that remembers the bounds each `updateForCurrentPosition` got.
class BoundsRecordingBar : public TestEqualWidthBar {
public:
    using TestEqualWidthBar::TestEqualWidthBar;
    void updateForCurrentPosition(std::optional<CGRect> bounds) override {
        boundsSeen.push_back(bounds);
        TestEqualWidthBar::updateForCurrentPosition(bounds);
    }
    std::vector<std::optional<CGRect>> boundsSeen;
};

// A configuration delegate that refuses one index and records the rest.
class RecordingBarDelegate : public LintraBarDelegate {
public:
    bool barShouldSelectItemAt(int index) override { return index != refusedIndex; }
    void barDidSelectItemAt(int index) override { selected.push_back(index); }
    int refusedIndex = -1;
    std::vector<int> selected;
};

// A tab pager shown in a key window on the manual clock (the page
// container's fixture: its window, clock, reset and `settle()`).
class LintraPagerTest : public sorvik_test::SorvikTest {
protected:
    std::shared_ptr<TestTabPager> show(int pageCount, int itemCount,
                                       const std::function<void(LintraBarConfig&)>& configure = nullptr) {
        pager = std::make_shared<TestTabPager>(pageCount);
        pager->bar->setItems(testItems(itemCount));
        if (configure) configure(*pager->bar);
        window->setRootViewController(pager);
        window->makeKeyAndVisible();
        RunLoop::main().drain();
        return pager;
    }

    std::shared_ptr<TestTabPager> pager;
};

}  // namespace lintra_pager_test
