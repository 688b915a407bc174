#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZLocationProtocol;
class TableViewDataSource;

// The course table's delegate: it answers nothing, so rows keep the
// table's automatic heights and a tap on a row does nothing (the map row
// reacts to taps on its map by itself). It makes itself the delegate of
// the table it is made for.
class KOZNewOfferDetailCourseItemsViewDelegate : public UITableViewDelegate {
public:
    static std::shared_ptr<KOZNewOfferDetailCourseItemsViewDelegate> make(const std::shared_ptr<UITableView>& tableView);

    const std::shared_ptr<UITableView> tableView;

    explicit KOZNewOfferDetailCourseItemsViewDelegate(std::shared_ptr<UITableView> tableView)
        : tableView(std::move(tableView)) {}
};

// Fills the course table once from the offer, as a timeline: the meeting
// time; the meeting place with its map and photo; each stop of the course
// with its photo; a footer closing each block that has one, never as the
// table's last row. The first content row is the only one in position
// first. Missing parts only leave rows out. The three map actions are the
// screen's; the map row calls them.
class KOZNewOfferDetailCourseItemsViewModel {
public:
    using LocationAction = std::function<void(const std::shared_ptr<KOZLocationProtocol>&)>;
    using ClipboardAction = std::function<void(const std::optional<std::string>&)>;

    KOZNewOfferDetailCourseItemsViewModel(std::shared_ptr<KOZOfferProtocol> offer, std::shared_ptr<UITableView> tableView,
                                          LocationAction pushGoogleMapViewController = nullptr,
                                          LocationAction executeAppleMapApplication = nullptr,
                                          ClipboardAction clipboardActionHandler = nullptr);

    const std::shared_ptr<KOZOfferProtocol> offer;
    const std::shared_ptr<UITableView> tableView;
    const std::shared_ptr<TableViewDataSource> tableViewDataSource;
    const std::shared_ptr<KOZNewOfferDetailCourseItemsViewDelegate> tableViewDelegate;
    const LocationAction pushGoogleMapViewController;
    const LocationAction executeAppleMapApplication;
    const ClipboardAction clipboardActionHandler;

    void setupTableView();
    void updateData();
};

// The "코스 소개" page of the item pages. The container hands it the offer
// before its view loads; the page builds its table once then and makes no
// request (a later offer changes nothing on screen). The map actions: the
// application's map screen of the meeting place, pushed on the container's
// navigation; the maps application around it (250 by 250 metres, a pin
// named "만나는 장소"); the meeting point copied, with a toast even when
// there is none. Without an offer the table stays empty. Main thread only.
class KOZNewOfferDetailCourseItemsViewController : public UIViewController,
                                                   public KOZNewOfferDetailItemsViewControllerProtocol {
public:
    static constexpr const char* copiedToastText = "만나는 장소가 클립보드에 복사되었습니다.";
    static constexpr double appleMapDistance = 250;

    KOZNewOfferDetailCourseItemsViewController() = default;

    std::shared_ptr<KOZOfferProtocol> offer() const override { return offer_; }
    void setOffer(std::shared_ptr<KOZOfferProtocol> offer) override { offer_ = std::move(offer); }

    std::weak_ptr<UITableView> tableView;
    const std::shared_ptr<KOZNewOfferDetailCourseItemsViewModel>& viewModel() const { return viewModel_; }

    // Gives the table a cell for each of the page's four rows, as the page's
    // interface file does.
    static void registerPrototypeCells(UITableView& tableView);

    void loadView() override;
    void viewDidLoad() override;
    void setupViewModel();

    // The three map actions, as the page hands them to its rows.
    void pushGoogleMapViewController(const std::shared_ptr<KOZLocationProtocol>& location);
    static void executeAppleMapApplication(const std::shared_ptr<KOZLocationProtocol>& location);
    static void copyMeetingPoint(const std::optional<std::string>& text);

private:
    std::shared_ptr<KOZOfferProtocol> offer_;
    std::shared_ptr<KOZNewOfferDetailCourseItemsViewModel> viewModel_;
};
