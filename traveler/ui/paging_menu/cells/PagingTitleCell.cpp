/*
 * Shows an item's title in one label and gives the cell one of two looks. setPagingItem and
 * setSelected write the plain look from the stored view model, while apply blends colours by the
 * layout's progress. Until a titled item has arrived there is no view model and the styling steps
 * do nothing.
 */
#include "traveler/ui/paging_menu/cells/PagingTitleCell.h"

#include "traveler/ui/paging_menu/items/PagingItem.h"
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <algorithm>

UIColor::RGBA ext::components(const UIColor& color) {
    // A colour without RGBA components reads as opaque black, so blending has four channels to
    // work with.
    if (auto rgba = color.rgba()) return *rgba;
    return {0, 0, 0, 1};
}

UIColor ext::interpolate(const UIColor& from, const UIColor& to, CGFloat progress) {
    // With channels 0.2 and 0.8, progress 0.25 gives 0.35; progress 1.5 counts as 1 and gives 0.8.
    const CGFloat t = std::min<CGFloat>(1, std::max<CGFloat>(0, progress));
    const auto a = components(from), b = components(to);
    const auto blend = [t](CGFloat x, CGFloat y) { return x + (y - x) * t; };
    return UIColor(blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue), blend(a.alpha, b.alpha));
}

PagingTitleCellViewModel::PagingTitleCellViewModel(std::optional<std::string> title, bool selected,
                                                   const PagingOptions& options)
    : title(std::move(title)), font(options.font), selectedFont(options.selectedFont), textColor(options.textColor),
      selectedTextColor(options.selectedTextColor), backgroundColor(options.backgroundColor),
      selectedBackgroundColor(options.selectedBackgroundColor), selected(selected) {}

void PagingTitleCell::configure() {
    // The superview check makes repeated calls harmless, which matters because each restyle and
    // each layout pass comes through here.
    if (titleLabel_->superview() != contentView()) contentView()->addSubview(titleLabel_);
}

void PagingTitleCell::setPagingItem(const AnyPagingItem& pagingItem, bool selected, const PagingOptions& options) {
    if (auto titled = dynamic_cast<const PagingTitleItem*>(&pagingItem.base()))
        viewModel_.emplace(titled->title(), selected, options);
    configureTitleLabel();
}

void PagingTitleCell::configureTitleLabel() {
    configure();
    if (!viewModel_) return;
    const auto& model = *viewModel_;
    titleLabel_->setText(model.title);
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    titleLabel_->setFont(model.selected ? model.selectedFont : model.font);
    titleLabel_->setTextColor(model.selected ? model.selectedTextColor : model.textColor);
    setBackgroundColor(model.selected ? model.selectedBackgroundColor : model.backgroundColor);
}

void PagingTitleCell::setSelected(bool selected) {
    PagingCell::setSelected(selected);
    configureTitleLabel();
}

void PagingTitleCell::layoutSubviews() {
    PagingCell::layoutSubviews();
    configure();
    titleLabel_->setFrame(contentView()->bounds());
}

void PagingTitleCell::apply(const UICollectionViewLayoutAttributes& attributes) {
    PagingCell::apply(attributes);
    if (!viewModel_) return;
    if (auto paging = dynamic_cast<const PagingCellLayoutAttributes*>(&attributes)) {
        const auto& model = *viewModel_;
        // The blend starts from the model's two fixed colours, not from what the label shows now,
        // so repeated passes do not add up.
        titleLabel_->setTextColor(ext::interpolate(model.textColor, model.selectedTextColor, paging->progress));
        setBackgroundColor(ext::interpolate(model.backgroundColor, model.selectedBackgroundColor, paging->progress));
    }
}
