#pragma once

#include "traveler/ui/paging_menu/cells/PagingCell.h"

#include <memory>
#include <vector>

class NSLayoutConstraint;
class UILabel;

// The menu cell of one city tab: the city's title and, four points after
// it, its number of wished offers, both 22-point semibold. The selected
// tab shows the title in gray800 and the count in blue500, any other both
// in gray300. Each configuration lays the labels out anew, replacing the
// earlier constraints. Items other than KOZWishlistTitleItem show nothing
// new. Built in code only, with make().
class KOZWishlistContainerTabCell : public PagingCell {
public:
    static std::shared_ptr<KOZWishlistContainerTabCell> make(const CGRect& frame = {});
    using PagingCell::PagingCell;

    const std::shared_ptr<UILabel>& titleLabel();
    const std::shared_ptr<UILabel>& countLabel();

    void setPagingItem(const AnyPagingItem& pagingItem, bool selected, const PagingOptions& options) override;

private:
    void layoutLabels();

    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UILabel> countLabel_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
};
