#include "platform/ui/lists/UICollectionViewFlowLayout.h"

#include <algorithm>

namespace {

// Wrapping compares with a little slack so sizes computed as fractions of
// the width (a third of 375) still fit on one line.
constexpr CGFloat kSlack = 1e-6;

}  // namespace

void UICollectionViewFlowLayout::prepare() {
    items_.clear();
    headers_.clear();
    footers_.clear();
    contentSize_ = {};
    auto cv = collectionView();
    if (!cv) return;
    auto flow = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(cv->delegate());
    const CGSize viewSize = cv->bounds().size;
    const bool vertical = scrollDirection == UICollectionViewScrollDirection::vertical;
    const int sections = cv->numberOfSections();
    CGFloat along = 0;  // y when vertical, x when horizontal

    for (int s = 0; s < sections; ++s) {
        const UIEdgeInsets inset = flow ? flow->insetForSectionAt(*cv, *this, s).value_or(sectionInset) : sectionInset;
        const CGFloat lineSpacing =
            flow ? flow->minimumLineSpacingForSectionAt(*cv, *this, s).value_or(minimumLineSpacing) : minimumLineSpacing;
        const CGFloat itemSpacing = flow ? flow->minimumInteritemSpacingForSectionAt(*cv, *this, s)
                                               .value_or(minimumInteritemSpacing)
                                         : minimumInteritemSpacing;
        const CGSize header =
            flow ? flow->referenceSizeForHeaderInSection(*cv, *this, s).value_or(headerReferenceSize)
                 : headerReferenceSize;
        const CGSize footer =
            flow ? flow->referenceSizeForFooterInSection(*cv, *this, s).value_or(footerReferenceSize)
                 : footerReferenceSize;

        const CGFloat headerExtent = vertical ? header.height : header.width;
        if (headerExtent > 0) {
            auto a = std::make_shared<UICollectionViewLayoutAttributes>(IndexPath(0, s));
            a->representedElementCategory = UICollectionElementCategory::supplementaryView;
            a->representedElementKind = std::string(UICollectionElementKindSectionHeader);
            a->frame = vertical ? CGRect{0, along, viewSize.width, headerExtent}
                                : CGRect{along, 0, headerExtent, viewSize.height};
            headers_[s] = a;
            along += headerExtent;
        }

        along += vertical ? inset.top : inset.left;
        // Position across the line, and the extent of the current line.
        const CGFloat crossStart = vertical ? inset.left : inset.top;
        const CGFloat crossEnd = vertical ? viewSize.width - inset.right : viewSize.height - inset.bottom;
        CGFloat cross = crossStart;
        CGFloat lineExtent = 0;
        bool lineHasItems = false;
        std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> section;
        const int count = cv->numberOfItems(s);
        for (int i = 0; i < count; ++i) {
            const IndexPath path(i, s);
            const CGSize fallback =
                estimatedItemSize.width > 0 && estimatedItemSize.height > 0 ? estimatedItemSize : itemSize;
            const CGSize size = flow ? flow->sizeForItemAt(*cv, *this, path).value_or(fallback) : fallback;
            const CGFloat sizeCross = vertical ? size.width : size.height;
            const CGFloat sizeAlong = vertical ? size.height : size.width;
            if (lineHasItems && cross + sizeCross > crossEnd + kSlack) {
                along += lineExtent + lineSpacing;
                cross = crossStart;
                lineExtent = 0;
                lineHasItems = false;
            }
            auto a = std::make_shared<UICollectionViewLayoutAttributes>(path);
            a->frame = vertical ? CGRect{cross, along, size.width, size.height}
                                : CGRect{along, cross, size.width, size.height};
            section.push_back(a);
            cross += sizeCross + itemSpacing;
            lineExtent = std::max(lineExtent, sizeAlong);
            lineHasItems = true;
        }
        if (lineHasItems) along += lineExtent;
        along += vertical ? inset.bottom : inset.right;
        items_.push_back(std::move(section));

        const CGFloat footerExtent = vertical ? footer.height : footer.width;
        if (footerExtent > 0) {
            auto a = std::make_shared<UICollectionViewLayoutAttributes>(IndexPath(0, s));
            a->representedElementCategory = UICollectionElementCategory::supplementaryView;
            a->representedElementKind = std::string(UICollectionElementKindSectionFooter);
            a->frame = vertical ? CGRect{0, along, viewSize.width, footerExtent}
                                : CGRect{along, 0, footerExtent, viewSize.height};
            footers_[s] = a;
            along += footerExtent;
        }
    }
    contentSize_ = vertical ? CGSize{viewSize.width, along} : CGSize{along, viewSize.height};
}

std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> UICollectionViewFlowLayout::layoutAttributesForElements(
    const CGRect& rect) const {
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> found;
    auto meets = [&rect](const CGRect& f) {
        if (f.size.width <= 0 || f.size.height <= 0) return rect.contains(f.origin);
        return f.intersects(rect);
    };
    for (std::size_t s = 0; s < items_.size(); ++s) {
        if (auto it = headers_.find(static_cast<int>(s)); it != headers_.end() && meets(it->second->frame))
            found.push_back(it->second);
        for (auto& a : items_[s])
            if (meets(a->frame)) found.push_back(a);
        if (auto it = footers_.find(static_cast<int>(s)); it != footers_.end() && meets(it->second->frame))
            found.push_back(it->second);
    }
    return found;
}

std::shared_ptr<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(items_.size())) return nullptr;
    const auto& section = items_[indexPath.section];
    if (indexPath.item() < 0 || indexPath.item() >= static_cast<int>(section.size())) return nullptr;
    return section[indexPath.item()];
}

std::shared_ptr<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForSupplementaryView(
    std::string_view kind, const IndexPath& indexPath) const {
    const auto& map = kind == UICollectionElementKindSectionHeader ? headers_ : footers_;
    if (kind != UICollectionElementKindSectionHeader && kind != UICollectionElementKindSectionFooter) return nullptr;
    auto it = map.find(indexPath.section);
    return it == map.end() ? nullptr : it->second;
}
