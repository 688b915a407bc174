#pragma once

#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "traveler/ui/paging_menu/cells/PagingCell.h"

#include <memory>
#include <optional>
#include <string>

namespace ext {
// (red, green, blue, alpha); a grey reads as three equal channels.
UIColor::RGBA components(const UIColor& color);
// Each channel blended from `from` to `to` by `progress` clamped to 0…1.
UIColor interpolate(const UIColor& from, const UIColor& to, CGFloat progress);
}  // namespace ext

// What a title cell renders: the item's title and the six style values of
// the options as they were when the cell was configured.
struct PagingTitleCellViewModel {
    PagingTitleCellViewModel(std::optional<std::string> title, bool selected, const PagingOptions& options);

    std::optional<std::string> title;
    UIFont font;
    UIFont selectedFont;
    UIColor textColor;
    UIColor selectedTextColor;
    UIColor backgroundColor;
    UIColor selectedBackgroundColor;
    bool selected;
};

// The default menu cell: the item's title in one centred label filling the
// cell, in the selected or normal font and colours of its view model (the
// `selected` it was configured with, not the cell's own selection). While
// the pages are swiped, the layout's progress blends the text and
// background colours between the two looks; any change of the cell's
// selection restores the plain look. An item without a title keeps the
// previous view model. Fonts are never blended.
class PagingTitleCell : public PagingCell {
public:
    using PagingCell::PagingCell;

    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::optional<PagingTitleCellViewModel>& viewModel() const { return viewModel_; }

    void setPagingItem(const AnyPagingItem& pagingItem, bool selected, const PagingOptions& options) override;
    void setSelected(bool selected) override;
    void layoutSubviews() override;
    void apply(const UICollectionViewLayoutAttributes& attributes) override;

protected:
    // Puts the label into the content view; a view can only adopt subviews
    // once it is owned, so this runs on first use rather than in the
    // constructor.
    virtual void configure();
    virtual void configureTitleLabel();

private:
    std::shared_ptr<UILabel> titleLabel_ = std::make_shared<UILabel>(CGRect{});
    std::optional<PagingTitleCellViewModel> viewModel_;
};
