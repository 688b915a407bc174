/*
 * Keeps the current page inside the page count. Setters change it silently, while a tap on another
 * page sends valueChanged.
 */
#include "platform/ui/controls/UIPageControl.h"

#include <algorithm>

void UIPageControl::setNumberOfPages(int pages) {
    numberOfPages_ = std::max(0, pages);
    // Clamps again: going from 5 pages to 3 while on page 4 leaves page 2.
    setCurrentPage(currentPage_);
    invalidateIntrinsicContentSize();
}

void UIPageControl::setCurrentPage(int page) { currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1)); }

bool UIPageControl::isShowingIndicators() const {
    if (isHidden() || numberOfPages_ == 0) return false;
    return !(hidesForSinglePage && numberOfPages_ <= 1);
}

bool UIPageControl::simulateTap(int page) {
    if (!isEnabled() || !isShowingIndicators() || page < 0 || page >= numberOfPages_) return false;
    if (page == currentPage_) return true;
    currentPage_ = page;
    sendActions(UIControlEvents::valueChanged);
    return true;
}

CGSize UIPageControl::size(int pages) const {
    if (pages <= 0) return {0, 37};
    // Three pages give 3 × 16 − 9 = 39, as no gap follows the last dot.
    return {static_cast<CGFloat>(pages) * 16 - 9, 37};
}
