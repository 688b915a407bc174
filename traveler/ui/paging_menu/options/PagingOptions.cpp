/*
 * Supplies the defaults a menu starts with and answers how to scroll to its selected item. Plain
 * values come from the header's member initialisers; factories, fonts and colours come from the
 * constructor here. scrollPosition() reads the current setting at each call, so it follows later
 * changes.
 */
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include "platform/ui/UICollectionView.h"
#include "traveler/ui/paging_menu/cells/PagingTitleCell.h"
#include "traveler/ui/paging_menu/layout/PagingIndicatorAndBorder.h"

#include <limits>

namespace {
UIColor selectedBlue() { return UIColor(3.0 / 255.0, 125.0 / 255.0, 233.0 / 255.0, 1); }
}  // namespace

// The indicator takes the highest possible stacking order and the border the one just below, so
// the indicator covers the border where they overlap. Each factory call makes a new view with an
// empty frame. The item backgrounds have alpha 0 and let the menu background show through.
PagingOptions::PagingOptions()
    : menuItemClass([] { return std::make_shared<PagingTitleCell>(CGRect{}); }),
      indicatorOptions(PagingIndicatorOptions::visible(4, std::numeric_limits<std::int64_t>::max(), UIEdgeInsets{},
                                                       UIEdgeInsets{0, 8, 0, 8})),
      indicatorClass([] { return std::make_shared<PagingIndicatorView>(CGRect{}); }),
      borderOptions(PagingBorderOptions::visible(1, std::numeric_limits<std::int64_t>::max() - 1,
                                                 UIEdgeInsets{0, 8, 0, 8})),
      borderClass([] { return std::make_shared<PagingBorderView>(CGRect{}); }),
      font(UIFont::systemFont(15, UIFont::Weight::medium)),
      selectedFont(UIFont::systemFont(15, UIFont::Weight::medium)),
      textColor(UIColor::withWhite(0, 1)),
      selectedTextColor(selectedBlue()),
      backgroundColor(UIColor::withWhite(0, 0)),
      selectedBackgroundColor(UIColor::withWhite(0, 0)),
      menuBackgroundColor(UIColor::withWhite(1, 1)),
      borderColor(UIColor::withWhite(0.9, 1)),
      indicatorColor(selectedBlue()) {}

// `center` and `preferCentered` give the same answer, so code that must tell them apart has to
// read selectedScrollPosition.
UICollectionViewScrollPosition PagingOptions::scrollPosition() const {
    switch (selectedScrollPosition) {
    case PagingSelectedScrollPosition::left: return UICollectionViewScrollPosition::left;
    case PagingSelectedScrollPosition::right: return UICollectionViewScrollPosition::right;
    case PagingSelectedScrollPosition::center:
    case PagingSelectedScrollPosition::preferCentered: return UICollectionViewScrollPosition::centeredHorizontally;
    }
    return UICollectionViewScrollPosition::centeredHorizontally;
}
