/*
 * Builds and fills the menu cell of one city tab. The cell is made with its two labels already
 * inside its content view, and the paging menu then hands it an item, which it turns into texts,
 * colours and a fresh set of constraints. The labels come from one helper, so they differ only in
 * what the cell sets on them later. The constraints in force are kept in constraints_, which lets
 * each layout pass take down the previous set first.
 */
#include "traveler/features/wishlist/KOZWishlistContainerTabCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/wishlist/KOZWishlistTitleItem.h"

namespace {

// The gray600 set here lasts only until the first title item arrives, since setPagingItem
// recolours both labels. The autoresizing mask is turned off because its implied constraints would
// conflict with those of layoutLabels.
std::shared_ptr<UILabel> wishlistTabLabel() {
    auto label = std::make_shared<UILabel>(CGRect{});
    label->setFont(ext::font::semiBold(22));
    label->setTextColor(ColorName::gray600.color());
    label->setBackgroundColor(UIColor::clear());
    label->setTextAlignment(NSTextAlignment::center);
    label->setNumberOfLines(1);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

}  // namespace

// Both labels must be in the content view before layoutLabels runs: activating a constraint
// between views without a common ancestor is an error. The hugging priority of 251 is one above
// the low priority of 250, so spare width goes to the count.
std::shared_ptr<KOZWishlistContainerTabCell> KOZWishlistContainerTabCell::make(const CGRect& frame) {
    auto cell = std::make_shared<KOZWishlistContainerTabCell>(frame);
    auto content = cell->contentView();
    content->addSubview(cell->titleLabel());
    content->addSubview(cell->countLabel());
    // The title as wide as its text, the count the rest of the cell.
    cell->titleLabel()->setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
    cell->layoutLabels();
    return cell;
}

const std::shared_ptr<UILabel>& KOZWishlistContainerTabCell::titleLabel() {
    if (!titleLabel_) titleLabel_ = wishlistTabLabel();
    return titleLabel_;
}

const std::shared_ptr<UILabel>& KOZWishlistContainerTabCell::countLabel() {
    if (!countLabel_) countLabel_ = wishlistTabLabel();
    return countLabel_;
}

// The seven rules form one chain across the cell: left edge, title, 4 points, count, right edge.
// The old set is deactivated while constraints_ still holds it; overwriting the vector first would
// leave those constraints active with no handle to remove them.
void KOZWishlistContainerTabCell::layoutLabels() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto rule = [](const AnyObject& a, A aa, const AnyObject& b, A ba, CGFloat constant) {
        return std::make_shared<NSLayoutConstraint>(a, aa, NSLayoutRelation::equal, b, ba, 1, constant);
    };
    const auto& title = titleLabel();
    const auto& count = countLabel();
    NSLayoutConstraint::deactivate(constraints_);
    constraints_ = {rule(title, A::top, content, A::top, 2),    rule(title, A::bottom, content, A::bottom, 0),
                    rule(title, A::left, content, A::left, 0),  rule(count, A::top, content, A::top, 2),
                    rule(count, A::bottom, content, A::bottom, 0), rule(count, A::left, title, A::right, 4),
                    rule(count, A::right, content, A::right, 0)};
    NSLayoutConstraint::activate(constraints_);
}

void KOZWishlistContainerTabCell::setPagingItem(const AnyPagingItem& pagingItem, bool selected, const PagingOptions&) {
    const auto* item = pagingItem.as<KOZWishlistTitleItem>();
    // An item of another type leaves the texts, colours and constraints of the previous
    // configuration in place.
    if (!item) return;
    titleLabel()->setText(item->title);
    countLabel()->setText(std::to_string(item->count));
    titleLabel()->setTextColor((selected ? ColorName::gray800 : ColorName::gray300).color());
    countLabel()->setTextColor((selected ? ColorName::blue500 : ColorName::gray300).color());
    layoutLabels();
}
