#pragma once

#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewController.h"

#include <memory>
#include <string>
#include <string_view>

class KOZHotdealCategoryView;
class KOZHotdealsViewModel;

// The hot-deal list ("koz://hotdeals?area=..&classification=.."). Its rows,
// query and requests belong to KOZHotdealsViewModel; the list under its bar
// is KOZFilterBarListViewController's: here the bar is the two-level area
// bar (40 points down at rest, back there on every loaded answer, pinned at
// 0 once the list scrolled past it, when the bar takes the title "에어텔"),
// the empty view's button clears both areas, the category and the dates,
// keeping the order, and the sheets are four (areas, category, dates,
// order: every answer asks for page 1 with the whole query).
//
// `area` and `classification` are read once, when the view loads. Every
// handler the screen hands out holds it weakly. Without the application's
// date sheet the date chip only records its click. Main thread only.
class KOZHotdealsViewController : public KOZFilterBarListViewController {
public:
    // The two levels of the area bar.
    enum class SubType { parent, child };

    static constexpr CGFloat defaultCategoryViewPosY = 40;
    // The room the title row leaves the bar at rest: its 29-point title and
    // the 44 points below it, less the bar's 40 from the row's top.
    static constexpr CGFloat categoryViewHeight = 33;
    static constexpr std::string_view DEFAULT_TITLE = "에어텔";

    KOZHotdealsViewController();
    ~KOZHotdealsViewController() override;

    // Empty when unset; set before the list is shown.
    std::string area;
    std::string classification;

    std::shared_ptr<KOZHotdealsViewModel> viewModel;
    std::weak_ptr<KOZHotdealCategoryView> categoryView;

    void viewDidAppear(bool animated) override;

    void setupCategoryView();
    void presentSubs(SubType type);
    // `index` 0 is the whole level, k the area at k - 1; an index past the
    // list is taken as the whole level.
    void completeCategoryHandler(SubType type, int index);
    void updateCategoryView();
    void presentCategory();

protected:
    std::shared_ptr<KOZFilterBarListViewModel> makeViewModel(const std::shared_ptr<UITableView>& table) override;
    void registerOwnRows(UITableView& table) override;
    std::shared_ptr<UIView> makeFilterBar(const CGRect& frame) override;
    void setupFilterBar() override { setupCategoryView(); }
    void updateFilterBar() override { updateCategoryView(); }
    void resetFilters() override;

private:
    std::weak_ptr<KOZHotdealsViewController> weakSelf();
};
