#pragma once

#include "platform/ui/controls/UIControl.h"

#include <optional>

// Page dots. The current page stays within 0...numberOfPages−1 (0 when
// there are none). With hidesForSinglePage the dots are not shown for one
// page or fewer; the view's own hidden flag is left alone, as on the phone.
// The harness's simulateTap(page) selects a page as a tap on its dot would
// and sends valueChanged. Main thread only.
class UIPageControl : public UIControl {
public:
    using UIControl::UIControl;

    int numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(int pages);
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    bool hidesForSinglePage = false;
    std::optional<UIColor> pageIndicatorTintColor;
    std::optional<UIColor> currentPageIndicatorTintColor;

    bool isShowingIndicators() const;
    bool simulateTap(int page);
    // Dots of 7 points, 9 apart (16 per page), 37 high.
    CGSize size(int forNumberOfPages) const;
    CGSize intrinsicContentSize() const override { return size(numberOfPages_); }
    CGSize sizeThatFits(CGSize) const override { return size(numberOfPages_); }

private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
};
