#pragma once

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraStaticBarIndicatorTransition.h"

#include <string>
#include <vector>

// A bar of equal-width items with a line indicator, placed as the static
// bars place theirs: at the content's bottom, a left margin and a width
// constraint the static transition moves.
class TestEqualWidthBar : public LintraBar {
public:
    using LintraBar::LintraBar;

    LintraIndicatorStyle defaultIndicatorStyle() const override { return LintraIndicatorStyle::line(); }
    std::optional<std::type_index> indicatorTransitionType() const override {
        return typeid(LintraStaticBarIndicatorTransition);
    }
    void add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) override {
        ++indicatorsAdded;
        view.addSubview(indicator);
        indicator->setTranslatesAutoresizingMaskIntoConstraints(false);
        indicatorLeftMargin = indicator->leadingAnchor().constraintEqualTo(view.leadingAnchor());
        indicatorWidth = indicator->widthAnchor().constraintEqualToConstant(0);
        NSLayoutConstraint::activate({indicator->bottomAnchor().constraintEqualTo(view.bottomAnchor()),
                                      indicatorLeftMargin, indicatorWidth});
    }

    int indicatorsAdded = 0;
};

// A bar kind that always keeps its own indicator, as the block tab bar does.
class TestFixedIndicatorBar : public TestEqualWidthBar {
public:
    using TestEqualWidthBar::TestEqualWidthBar;
    bool usePreferredIndicatorStyle() const override { return false; }
};

inline std::vector<LintraBarItem> testItems(int count) {
    std::vector<LintraBarItem> items;
    for (int i = 0; i < count; ++i) items.emplace_back("tab " + std::to_string(i));
    return items;
}

// Answers the list it holds to any bar; none until one is set.
class TestItemsSource : public LintraBarDataSource {
public:
    std::optional<std::vector<LintraBarItem>> itemsFor(LintraBar&) override { return items; }
    std::optional<std::vector<LintraBarItem>> items;
};
