#pragma once

#include "tests/traveler/ui/tab_paging/lintra/LintraTestBars.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include <memory>
#include <utility>
#include <vector>

// Bars made as the tab pager makes them, filled with titled items and
// built, plus a responder that records what a bar tells it.
namespace button_bar_test {

template <class Bar>
std::shared_ptr<Bar> builtBar(std::vector<LintraBar::Item> items, CGFloat width = 375) {
    auto bar = LintraBar::make<Bar>(CGRect{0, 0, width, 44});
    bar->setItems(std::move(items));
    bar->clearAndConstructBar();
    return bar;
}

template <class Bar>
std::shared_ptr<Bar> builtBar(int itemCount, CGFloat width = 375) {
    return builtBar<Bar>(testItems(itemCount), width);
}

class RecordingResponder : public LintraBarResponder {
public:
    bool barShouldSelectItemAt(LintraBar& bar, int index) override {
        (void)bar;
        asked.push_back(index);
        return index != refusedIndex;
    }
    void barDidSelectItemAt(LintraBar& bar, int index) override {
        (void)bar;
        selected.push_back(index);
    }

    int refusedIndex = -1;
    std::vector<int> asked;
    std::vector<int> selected;
};

}  // namespace button_bar_test
