#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/ui/filter_bar_list/KOZFilterBarListViewController.h"

#include <memory>
#include <optional>
#include <string>

class KOZCountry;
class KOZCity;
class KOZKoreanLodgeChoiceRegionView;
class KOZKoreanLodgeViewModel;

// The input of the guesthouse list.
struct KOZKoreanLodgeViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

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
// The date sheet belongs to the offer lists: the application fills
// calendarSheetFactory(); without it the date chip opens nothing. Main
// thread only.
class KOZKoreanLodgeViewController : public KOZFilterBarListViewController {
public:
    static CalendarSheetFactory& calendarSheetFactory();

    static constexpr CGFloat defaultRegionChoiceViewPosY = 51;

    KOZKoreanLodgeViewController();
    ~KOZKoreanLodgeViewController() override;

    std::optional<KOZKoreanLodgeViewParam> viewParam;
    std::shared_ptr<KOZKoreanLodgeViewModel> viewModel;
    std::weak_ptr<KOZKoreanLodgeChoiceRegionView> regionChoiceView;
    std::weak_ptr<NSLayoutConstraint>& regionChoiceViewConstraintTop = filterBarConstraintTop;
    CGFloat& regionChoiceViewPosY = filterBarPosY;

    bool isShowNavigationBar() const { return isShowNavigationBar_; }

    void viewDidAppear(bool animated) override;

    void setupViewModel() override;
    void setupRegionChoiceView();
    void updateRegionChoiceView();
    void refresh() override;
    void showSortingView();
    void showSelectRegion();

    void scrollViewDidScroll(UIScrollView& scrollView) override;

protected:
    void registerRows(UITableView& table) override;
    void requestFirstPage() override;
    Parameters::OfferList* listQuery() const override;
    std::shared_ptr<UIView> makeFilterBar(const CGRect& frame) override;
    void setupFilterBar() override { setupRegionChoiceView(); }
    void updateFilterBar() override { updateRegionChoiceView(); }
    std::shared_ptr<KOZOffer> offerIn(const std::shared_ptr<UITableViewCell>& cell) const override;
    void listDragged() override;
    void resetFilters() override;
    void offerOpened(const KOZOffer& offer) override;

private:
    std::weak_ptr<KOZKoreanLodgeViewController> weakSelf();
};
