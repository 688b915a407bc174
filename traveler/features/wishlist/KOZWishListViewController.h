#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZLoadFailureView;
class KOZWishListViewModel;
class KOZWishlistCityProtocol;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class TableViewDataSource;
struct TextStyle;
class UIRefreshControl;
class UITableViewCell;

// One wished city's page: in one table, the city's travel dates (the date
// button opens the travel-date calendar, the more button offers to delete
// every wish of the city), the wished offers a page at a time with a
// load-more row, and the offers other travellers of the city viewed.
//
// Its two creators (the wish-list tab, one page per city, and the list of
// wished cities) set `city` before the view loads and the handlers they
// need; no link opens it. It follows its view model's request state: the
// indicator while loading, the rows rebuilt from scratch once loaded. The
// travel-date calendar is the application's date sheet
// (KOZDateSheetPurpose::wishlist); left unset, the date button opens nothing.
//
// It hides the navigation bar while it shows and gives the bar back as it
// was when it goes. Owned by its creator's stack; every closure it hands
// out holds it weakly. Main thread only.
class KOZWishListViewController : public KOZViewController, public UITableViewDelegate {
public:
    using DateRange = Parameters::OfferList::DateRange;
    using DateRangeHandler = std::function<void(const std::optional<DateRange>&)>;

    // The table's sections; `more` names no section of its own (the
    // load-more row ends the contents), `recommend` is added third.
    enum class Section : int { calendar = 0, contents = 1, more = 2, recommend = 3 };
    static constexpr std::array<Section, 4> allSections{Section::calendar, Section::contents, Section::more,
                                                        Section::recommend};
    static constexpr int rawValue(Section section) { return static_cast<int>(section); }

    // Style constants of the table's blocks, each made at its first read.
    struct RegistCalendar {
        struct Inset {
            static const UIEdgeInsets& separator();
        };
    };
    struct RecommendTrips {
        struct Font {
            static const TextStyle& title();
        };
        struct Button {
            static const TextStyle& title();
            static const CGSize& size();
        };
        struct Inset {
            static const UIEdgeInsets& title();
            static const UIEdgeInsets& collectionView();
        };
        struct CollectionView {
            static CGFloat height();
        };
        struct CollectionViewCell {
            static const CGSize& itemSize();
            static CGFloat itemSpacing();
        };
    };

    KOZWishListViewController();
    ~KOZWishListViewController() override;

    std::shared_ptr<KOZWishListViewModel> viewModel;
    std::shared_ptr<KOZWishlistCityProtocol> city;
    // Told, with the view model, once a travel-date save or delete has been
    // answered (taken or refused).
    std::function<void(const std::shared_ptr<KOZWishListViewModel>&)> completeHandler;
    // Told, with the view model, once deleting all the city's wishes has been
    // answered (done or refused).
    std::function<void(const std::shared_ptr<KOZWishListViewModel>&)> deleteAllWishlistsHandler;
    // The city's id (-1 without one) and how many offers on the page are
    // no longer wished.
    std::function<void(std::int64_t cityID, std::int64_t count)> updateWishlistsHandler;
    // Told, whenever the page has shown a load of its wishes, with the
    // city's id (-1 without one) and how many wishes the server listed for
    // it in that answer: the count its rows are, so the tab that names the
    // city can say the same.
    std::function<void(std::int64_t cityID, std::int64_t count)> listedHandler;
    std::shared_ptr<TableViewDataSource> dataSource;
    std::weak_ptr<UIView> tableViewCoverView;
    std::weak_ptr<NSLayoutConstraint> tableViewCoverViewConstraintBottom;
    const std::shared_ptr<UIRefreshControl> refreshControl;

    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    // Over the table: the words of a first page that failed while no offer
    // shows; the page asks again when it is shown again.
    const std::shared_ptr<KOZLoadFailureView>& loadFailureView() const { return loadFailureView_; }
    // Sets the table up as the interface file's outlet did.
    void setTableView(std::shared_ptr<UITableView> table);
    const std::shared_ptr<ModalTransitionAnimator>& animator() const { return animator_; }

    virtual void setupNotification();
    virtual void updateWish(const Notification& notification);
    virtual void setupViewModel();
    // The action sheet with "전체 삭제하기", then its confirmation.
    virtual void moreButtonAction();
    virtual void refresh();
    // A first page that failed is asked again (the page or its tab shown
    // again); nothing else is.
    void retryFailedLoad();
    virtual void dateButtonAction();
    void completeSelect(const std::optional<DateRange>& dateRange);

    // The rows from the view model's state (installed as its update handler).
    void updateDataSource();
    void display();
    void showLoadFailure();
    // The page's count to listedHandler, once an answer gave one.
    void tellListedCount();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void willDisplay(UITableView& tableView, UITableViewCell& cell, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    // The traveller's drag lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

private:
    std::weak_ptr<KOZWishListViewController> weakSelf();
    void buildInterface();
    // How many offers on the page the wish service no longer holds.
    std::int64_t unwishedOfferCount() const;
    void reportUnwishedOffers();
    void deleteAllConfirmed();
    void showDatesAfterChange();

    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<KOZLoadFailureView> loadFailureView_;
    // A failed further page, asked again on the heal (the first page heals
    // through the failure view).
    KOZLoadHeal heal_;
    std::shared_ptr<ModalTransitionAnimator> animator_;
    std::optional<NotificationToken> wishObserver_;
    // The wishes and the travel dates: a change the outbox settled reads
    // the page again.
    KOZOutboxWatch outboxWatch_;
    // The bar as the screen found it, put back when it goes.
    struct BarState {
        bool hidden = false;
        bool translucent = true;
        std::optional<UIColor> tint;
    };
    std::optional<BarState> barBefore_;
};
