#pragma once

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/ui/tab_paging/sorvik/KOZSorvikDummyViewController.h"
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sorvik_test {

inline std::string number(CGFloat value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Pages 0…count−1 made once (a blank page where asked), and a delegate that
// writes what it hears into a trace: "will 2 Forward", "page 2 Forward",
// "at (1.5,0) Forward animated", "reload 0".
class Pages : public SorvikViewControllerDataSource, public SorvikViewControllerDelegate {
public:
    explicit Pages(int count, std::set<int> blanks = {}) {
        for (int i = 0; i < count; ++i) {
            pages.push_back(blanks.contains(i) ? std::make_shared<KOZSorvikDummyViewController>()
                                               : std::make_shared<UIViewController>());
        }
    }

    int numberOfViewControllers(SorvikViewController&) override {
        return reportedCount.value_or(static_cast<int>(pages.size()));
    }
    std::shared_ptr<UIViewController> viewController(SorvikViewController&, int index) override {
        ++asked;
        askedIndexes.push_back(index);
        if (index < 0 || index >= static_cast<int>(pages.size()) || refused.contains(index)) return nullptr;
        return pages[static_cast<std::size_t>(index)];
    }
    std::optional<SorvikPage> defaultPage(SorvikViewController&) override { return defaultTarget; }

    void willScrollToPageAt(SorvikViewController&, int index, SorvikNavigationDirection direction,
                            bool animated) override {
        note("will " + std::to_string(index) + " " + std::string(sorvik::description(direction)) +
             (animated ? " animated" : ""));
    }
    void didScrollTo(SorvikViewController&, CGPoint position, SorvikNavigationDirection direction,
                     bool animated) override {
        positions.push_back(position);
        if (animated && !traceAnimatedPositions) return;
        note("at (" + number(position.x) + "," + number(position.y) + ") " +
             std::string(sorvik::description(direction)) + (animated ? " animated" : ""));
    }
    void didScrollToPageAt(SorvikViewController&, int index, SorvikNavigationDirection direction,
                           bool animated) override {
        note("page " + std::to_string(index) + " " + std::string(sorvik::description(direction)) +
             (animated ? " animated" : ""));
    }
    void didReloadWith(SorvikViewController&, const std::shared_ptr<UIViewController>& shown, int index) override {
        note("reload " + std::to_string(index) + (shown == pages[static_cast<std::size_t>(index)] ? "" : " wrong"));
    }

    std::string take() { return std::exchange(trace, std::string()); }
    // The index of a page among `pages`; none for any other.
    std::optional<int> indexOf(const std::shared_ptr<UIViewController>& page) const {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (page && pages[i] == page) return static_cast<int>(i);
        }
        return std::nullopt;
    }
    void note(const std::string& event) { trace += (trace.empty() ? "" : " | ") + event; }

    std::vector<std::shared_ptr<UIViewController>> pages;
    std::optional<SorvikPage> defaultTarget;
    // The count reported in place of the pages held, and indexes answered
    // with no page.
    std::optional<int> reportedCount;
    std::set<int> refused;
    std::vector<int> askedIndexes;
    bool traceAnimatedPositions = false;
    std::vector<CGPoint> positions;
    std::string trace;
    int asked = 0;
};

// A container on screen in a key window, on the manual clock, fed by
// `pages`. `load()` makes and shows it; tests that need a container before
// its view loads make their own.
class SorvikTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
    }
    void TearDown() override {
        RunLoop::main().drain();
        UIApplication::shared().resetForTesting();
        resetApplicationStateForTesting();
    }

    template <typename Container = SorvikViewController>
    std::shared_ptr<Container> load(int count, std::set<int> blanks = {}) {
        pages = std::make_shared<Pages>(count, std::move(blanks));
        auto made = std::make_shared<Container>();
        container = made;
        container->setDelegate(pages);
        container->setDataSource(pages);
        window.show(container);
        RunLoop::main().drain();
        pages->take();
        return made;
    }

    // Runs a programmatic scroll to its end: the page swap on the next turn,
    // and an animated one's transition on the clock.
    void settle() {
        RunLoop::main().drain();
        RunLoop::main().advance(1.0);
    }

    ScopedManualClock clock;
    ScreenWindow window;
    std::shared_ptr<Pages> pages;
    std::shared_ptr<SorvikViewController> container;
};

}  // namespace sorvik_test
