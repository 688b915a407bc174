#pragma once

#include "traveler/features/accommodation/KOZKoreanLodgeViewModel.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewController.h"

#include <memory>
#include <optional>

class KOZKoreanLodgeChoiceRegionView;

// The list of Korean-run guesthouses ("한인민박") of a country or city. Its
// rows and request belong to KOZKoreanLodgeViewModel; the list under its bar
// is KOZFilterBarListViewController's: here the bar is the region chooser
// (`lodge.region`: it moves up with the list and stays pinned once the list
// has scrolled more than 51 points, when the bar takes the title "한인민박"),
// the empty view's button clears only the dates, the filters are three
// (region picker, date sheet, sort sheet: each result changes the query and
// reloads from page 1), and a tap on a guesthouse row pushes the
// guesthouse's offer page.
//
// `viewParam` is read once, when the view loads. Every handler the screen
// hands out holds it weakly, but for the 0.01 s scroll after an empty load.
// Without the application's date sheet the date chip opens nothing. Main
// thread only.
class KOZKoreanLodgeViewController : public KOZFilterBarListViewController {
public:
    static constexpr CGFloat defaultRegionChoiceViewPosY = 51;
    // The room the title row leaves the chooser at rest: 6 points, its
    // 29-point title and the 54 points below it, less the chooser's 51 from
    // the row's top.
    static constexpr CGFloat regionChoiceViewHeight = 38;

    KOZKoreanLodgeViewController();
    ~KOZKoreanLodgeViewController() override;

    std::optional<KOZKoreanLodgeViewParam> viewParam;
    std::shared_ptr<KOZKoreanLodgeViewModel> viewModel;
    std::weak_ptr<KOZKoreanLodgeChoiceRegionView> regionChoiceView;

    void viewDidAppear(bool animated) override;

    void setupRegionChoiceView();
    void updateRegionChoiceView();
    void showSelectRegion();

    void scrollViewDidScroll(UIScrollView& scrollView) override;

protected:
    std::shared_ptr<KOZFilterBarListViewModel> makeViewModel(const std::shared_ptr<UITableView>& table) override;
    void registerOwnRows(UITableView& table) override;
    std::shared_ptr<UIView> makeFilterBar(const CGRect& frame) override;
    void setupFilterBar() override { setupRegionChoiceView(); }
    void updateFilterBar() override { updateRegionChoiceView(); }
    void resetFilters() override;
    void offerOpened(const KOZOffer& offer) override;

private:
    std::weak_ptr<KOZKoreanLodgeViewController> weakSelf();
};
