#pragma once

#include "traveler/ui/paging_menu/cells/PagingCell.h"
#include "traveler/ui/paging_menu/items/PagingItem.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class NSLayoutConstraint;
class UIImage;
class UIImageView;
class UILabel;

// One category tab of the offer list container's menu. Items are the same
// tab when their index and title agree (code, icons and the icon switch
// play no part) and order by index alone, so the selected tab is found by
// index and title together.
struct ImageItem : public PagingItem {
    ImageItem(int index, std::string title, std::string code, std::shared_ptr<UIImage> disableImage,
              std::shared_ptr<UIImage> enableImage, bool isShowIcon)
        : index(index), title(std::move(title)), code(std::move(code)), disableImage(std::move(disableImage)),
          enableImage(std::move(enableImage)), isShowIcon(isShowIcon) {}

    int index;
    std::string title;
    std::string code;
    std::shared_ptr<UIImage> disableImage;
    std::shared_ptr<UIImage> enableImage;
    bool isShowIcon;

    friend bool operator==(const ImageItem& a, const ImageItem& b) { return a.index == b.index && a.title == b.title; }
    friend bool operator<(const ImageItem& a, const ImageItem& b) { return a.index < b.index; }
    friend bool operator<=(const ImageItem& a, const ImageItem& b) { return !(b < a); }
    friend bool operator>=(const ImageItem& a, const ImageItem& b) { return !(a < b); }
    friend bool operator>(const ImageItem& a, const ImageItem& b) { return b < a; }
};

template <>
struct std::hash<ImageItem> {
    // The two hashes added, wrapping on overflow (size_t arithmetic).
    std::size_t operator()(const ImageItem& item) const noexcept {
        return std::hash<int>()(item.index) + std::hash<std::string>()(item.title);
    }
};

// The menu cell of a category tab: a 24-point icon over an 18-point label
// in the cell's bottom band, or, for text tabs, the label alone, full width
// and centred vertically. Selected tabs are bold and blue. Built in code
// only, with make(); configuring it again replaces the label's layout
// rather than adding to it.
class KOZOfferListContainerTabCell : public PagingCell {
public:
    static std::shared_ptr<KOZOfferListContainerTabCell> make(const CGRect& frame = {});
    using PagingCell::PagingCell;

    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }

    void setPagingItem(const AnyPagingItem& pagingItem, bool selected, const PagingOptions& options) override;

private:
    void build();
    void useLabelConstraints(std::vector<std::shared_ptr<NSLayoutConstraint>> constraints);

    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> titleLabel_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> labelConstraints_;
    bool textLayout_ = false;
};
