#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/booking/KOZReserveCalendarViewController.h"
#include "traveler/features/booking/KOZReserveTableViewCellDelegate.h"
#include "traveler/navigator/routes/WebViewType.h"
#include "traveler/ui/base/KOZReserveViewControllerDelegate.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOfferProtocol;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;
class UIView;

// Screen identifier and nib name of the booking options screen.
inline constexpr std::string_view kKOZReserveViewController = "KOZReserveViewController";

// The booking options screen of a tour: a header with the offer's photo,
// title and guide under a table of one option row (people and the date
// button), and a footer with the total and the next step. The opener (the
// offer detail) sets `offer` and `delegate` and presents it at the root of
// a navigation controller.
//
// On load it asks the API for the offer's occupied days from today to six
// months on (the loading indicator runs until the answer, whatever it is;
// an answer replaces the days an earlier one brought), asks again when shown
// again after a failure, and hands what it knows to the booking calendar,
// which goes on from there by itself. While this screen's load is under way
// or failed the calendar greys these months; the load's end reaches a
// calendar on show, and the calendar asks a failed one again with its own.
// The total adds up every row's last known price (read from the
// row whenever the table holds it, so a row scrolled away still counts),
// rounded to the nearest hundred and shown as the main price's symbol, a
// blank and the grouped number; "확인중" while there is none. The next step
// needs a price and a date; it opens the tour booking form in the in-app web
// view (its own navigation controller) with this screen as its delegate.
// When the web view reports a completed booking, this screen dismisses
// itself and then tells its delegate complete().
//
// Owned by its navigation stack; the delegate is weak, the calendar and the
// web view report back weakly, the request's completion holds the screen
// weakly. Main thread only.
class KOZReserveViewController : public KOZViewController,
                                 public KOZReserveTableViewCellDelegate,
                                 public KOZReserveCalendarViewControllerDelegate,
                                 public KOZWebViewControllerDelegate,
                                 public UITableViewDataSource,
                                 public UITableViewDelegate {
public:
    // The header's resting height.
    static constexpr CGFloat TOPVIEW_HEIGHT = 200;

    KOZReserveViewController();

    // ---- Views (what the nib held) ------------------------------------------------
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIView> topView;
    std::weak_ptr<UIImageView> topImageView;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UIImageView> guideProfileImageView;
    std::weak_ptr<UILabel> guideNameLabel;
    std::weak_ptr<NSLayoutConstraint> topViewHeightConstraint;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIButton> nextStepButton;

    // ---- Set by the opener ----------------------------------------------------------
    std::shared_ptr<KOZOfferProtocol> offer;
    // Told how the booking ended, once the screen has dismissed itself.
    std::weak_ptr<KOZReserveViewControllerDelegate> delegate;

    // ---- State ----------------------------------------------------------------------
    // The header's height: the header follows every change.
    CGFloat tableViewInsetHeight() const { return tableViewInsetHeight_; }
    void setTableViewInsetHeight(CGFloat height);
    // The occupied days ("yyyy-MM-dd") the screen knows, from today to six
    // months on; the calendar starts with them.
    std::vector<std::string> occupiedDates;
    // The applied booking day.
    std::optional<Date> selectedDate;
    // The applying price option, the people and the total, as last added up.
    std::int64_t priceID() const { return priceID_; }
    std::int64_t tourMemberCount() const { return tourMemberCount_; }
    std::int64_t totalPrice() const { return totalPrice_; }

    // A price is shown (the label is not "확인중").
    bool settingPrice() const;
    bool settingDate() const { return selectedDate.has_value(); }
    // A tour needs a price and a date; anything else a price.
    bool canNextStep() const;
    bool isTour() const;

    // ---- Lifecycle ----------------------------------------------------------------------
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    using KOZViewController::updateNavigationBar;
    // The see-through bar with the white close button and the title.
    void updateNavigationBar(bool isTransparent);
    // The header from the offer.
    void updateSubviews();
    void close();
    // Loads the occupied days from today to six months on, unless a load is
    // under way.
    void request();

    // ---- Table and scrolling ---------------------------------------------------------------
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Pulling past the header's height stretches the header.
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    // Letting go at -260 or further closes the screen.
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    // ---- Reports of the rows, the calendar and the web view ---------------------------------
    void didCalcuratePrice() override;
    // A 1.5-second toast; `completionHandler` runs when it has gone.
    void makeToast(const std::string& string, std::function<void()> completionHandler) override;
    // Presents the booking calendar from the navigation controller, with the
    // days known so far and the day six months on to go on from.
    void didTouchedDateButton() override;
    void didSelectDate(Date date) override;
    // Dismisses the screen, then tells the delegate complete().
    void completeReserve() override;
    // Dismisses the screen, then tells the delegate cancel().
    void cancelReserve();

    void updateNextStepButton();
    void nextStepButtonAction();

private:
    // How the load of the occupied days stands.
    enum class OccupiedLoad { notAsked, underWay, loaded, failed };

    // What the screen last read of one row.
    struct RowValues {
        bool known = false;
        std::int64_t count = 0;
        std::int64_t priceID = 0;
        std::int64_t price = 0;
    };

    std::weak_ptr<KOZReserveViewController> weakReserveScreen();
    void occupiedDatesAnswered(const KOZRequestResult<KOZOccupiedDatesProtocol>& result);
    // request(), holding the screen weakly.
    std::function<void()> askOccupiedDatesAgain();
    void setupTableView();
    // Names the close button (whichever the bar ended with) for the console.
    void nameCloseButton();
    void dismissTelling(void (KOZReserveViewControllerDelegate::*report)());
    std::string priceText() const;

    CGFloat tableViewInsetHeight_ = TOPVIEW_HEIGHT;
    std::vector<RowValues> rowValues_;
    std::int64_t priceID_ = 0;
    std::int64_t tourMemberCount_ = 0;
    std::int64_t totalPrice_ = 0;
    OccupiedLoad occupiedLoad_ = OccupiedLoad::notAsked;
    std::optional<KOZErrorData> occupiedFailure_;
    // The occupied days' load, failed, asked again when the network answers,
    // whether or not a calendar shows them.
    KOZLoadHeal occupiedHeal_;
    // The calendar last presented, told how this screen's load ends.
    std::weak_ptr<KOZReserveCalendarViewController> calendar_;
};
