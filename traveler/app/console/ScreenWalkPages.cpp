#include "traveler/app/console/ScreenWalk.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/ImageViewController.h"

#include <algorithm>
#include <cmath>
#include <tuple>

// What the walk reads of pagers, galleries and strips of cards: where a
// list moving sideways can go, the page or photo shown, the strips a row
// or a screen holds.
using namespace screen_reading;

ScreenWalk::SidewaysRange ScreenWalk::sidewaysRange(const UIScrollView& list) {
    const auto inset = list.contentInset();
    const CGFloat lowest = -inset.left;
    return {lowest, std::max(lowest, list.contentSize().width + inset.right - list.bounds().size.width)};
}

ScreenWalk::Page ScreenWalk::page(UIScrollView& pager) {
    const CGFloat width = pager.bounds().size.width;
    const int page = width > 0 ? static_cast<int>(std::lround(pager.contentOffset().x / width)) : 0;
    Page shown;
    if (auto* calendar = dynamic_cast<MonthCalendarView*>(&pager)) shown.month = monthTitle(*calendar, page);
    shown.page = page + 1;
    shown.pages = std::max(width > 0 ? static_cast<int>(std::ceil(pager.contentSize().width / width)) : 1, 1);
    // An endless pager lays copies beside its pages: it reads the page of
    // its own that it shows, as its counter does, never a copy's place.
    if (const auto endless = endlessPage(pager)) std::tie(shown.page, shown.pages) = *endless;
    return shown;
}

std::optional<ScreenNode> ScreenWalk::photoNode(const std::shared_ptr<UIViewController>& screen) {
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(screen);
    if (!gallery || gallery->viewControllers().empty()) return std::nullopt;
    auto page = std::dynamic_pointer_cast<ImageViewController>(gallery->viewControllers().front());
    if (!page) return std::nullopt;
    ScreenNode photo;
    photo.kind = "photo";
    photo.value = std::to_string(page->index + 1) + " of " + std::to_string(gallery->imageCount());
    return photo;
}

bool ScreenWalk::isStrip(const UICollectionView& collection) {
    if (dynamic_cast<const MonthCalendarView*>(&collection) || !collection.isScrollEnabled) return false;
    const auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collection.collectionViewLayout());
    return flow ? flow->scrollDirection == UICollectionViewScrollDirection::horizontal
                : collection.contentSize().width > collection.bounds().size.width;
}

std::shared_ptr<UICollectionView> ScreenWalk::stripIn(const std::shared_ptr<UIView>& cell) {
    if (!cell || !isShown(*cell)) return nullptr;
    CellContent content;
    for (const auto& child : cell->subviews()) content.collect(child);
    for (const auto& collection : content.collections)
        if (isStrip(*collection)) return collection;
    return nullptr;
}

std::shared_ptr<UICollectionView> ScreenWalk::stripOutsideRows(const std::shared_ptr<UIView>& view) {
    if (!view || !isShown(*view) || !isOnScreen(*view)) return nullptr;
    if (auto collection = std::dynamic_pointer_cast<UICollectionView>(view)) return isStrip(*collection) ? collection : nullptr;
    // The strips inside a list's rows are swiped by their row.
    if (std::dynamic_pointer_cast<UITableView>(view)) return nullptr;
    for (const auto& child : view->subviews())
        if (auto found = stripOutsideRows(child)) return found;
    return nullptr;
}
