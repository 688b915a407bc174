#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoiceDelegate.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormFooterViews.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewModel.h"
#include "traveler/navigator/routes/WebViewType.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <vector>

class KOZReservationProtocol;
class NSLayoutConstraint;
class NotificationToken;
class UIButton;
class UIImageView;
class UILabel;
struct Notification;

// The page of one trip document (confirmation, quote or receipt) of one
// reservation, the first screen of a stack presented over its opener, which
// sets `data` before it loads. The document table sits under a parallax
// header (the offer's photo and title, the guide) and a custom navigation
// view that is transparent over the header and opaque once it has scrolled
// away; pulling the header far down closes the page ("document.close" too).
//
// "document.mail" mails the document to a typed address; a mail whose answers
// were all lost is said not known yet, asked again under its key once the
// network answers, and only that answer is toasted. A tap on a closed
// long text opens it; the policy row opens the offer's cancellation page; the
// cancel rows open the cancel flow. A custom quote waiting for payment ends
// its cost section with the payment footer (pay, or ask for a revised quote).
// A finished cancellation or cancellation request acts only when it is this
// document's reservation: a cancellation closes the page the next time it
// appears, a request rebuilds the document from the returned record. Main
// thread only.
class KOZTripConfirmationFormViewController : public KOZViewController,
                                             public UITableViewDelegate,
                                             public KOZTripConfirmationFormPaymentViewDelegate,
                                             public KOZReservationRequestWaitInvoiceDelegate,
                                             public KOZWebViewControllerDelegate {
public:
    using FormType = KOZTripConfirmationFormViewModel::FormType;

    struct Data {
        std::shared_ptr<KOZReservationProtocol> reservation;
        FormType formType = FormType::none;
        bool completly = false;
    };

    // Where the header rests fully shown, and the offsets the looks change at.
    static constexpr CGFloat headerHeight = 244;
    static constexpr CGFloat footerHeight = 203;

    KOZTripConfirmationFormViewController();
    ~KOZTripConfirmationFormViewController() override;

    std::optional<Data> data;

    std::shared_ptr<UIView> headerView;
    std::weak_ptr<UIView> shareView;
    std::weak_ptr<UIImageView> headerImageView;
    std::weak_ptr<UILabel> headerGuideNameLabel;
    std::weak_ptr<UIImageView> headerGuideProfileImageView;
    std::weak_ptr<UILabel> headerOfferTitleLabel;
    std::weak_ptr<UILabel> customNavigationViewLabel;
    std::weak_ptr<UIView> customNavigationView;
    std::weak_ptr<UIButton> customNavigationViewCloseButton;
    std::weak_ptr<NSLayoutConstraint> customNavigationViewHeightConstraint;
    std::weak_ptr<UIView> customNavigationViewUnderLine;
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }

    const std::shared_ptr<KOZTripConfirmationFormViewModel>& viewModel() const { return viewModel_; }
    bool isCanceled() const { return isCanceled_; }
    bool isHiddenNavigationView() const { return isHiddenNavigationView_; }
    CGFloat headerContentsAlpha() const { return headerContentsAlpha_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override;

    void shareByEmailButtonAction();
    void prevButtonAction();

    // KOZTripConfirmationFormPaymentViewDelegate
    void payment() override;
    void requestEditEstimate() override;
    // KOZWebViewControllerDelegate
    void completeReserve() override;
    // KOZReservationRequestWaitInvoiceDelegate
    void didSuccessEditRequest() override;

    // UITableViewDelegate
    std::optional<CGFloat> heightForHeaderInSection(UITableView& tableView, int section) override;
    std::optional<CGFloat> heightForFooterInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UIView> viewForFooterInSection(UITableView& tableView, int section) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    // The storyboard "Reservation" scene of this screen and its two segues.
    static void registerStoryboard();

private:
    void buildInterface();
    void setTableView(std::shared_ptr<UITableView> tableView);
    void setupViewModel();
    void setupHeaderView();
    void didCancelReservation(const Notification& notification);
    void didCancelRequestReservation(const Notification& notification);
    bool isOwnReservation(const Notification& notification) const;
    void setHeaderContentsAlpha(CGFloat alpha);
    void setHiddenNavigationView(bool hidden);
    bool showsPaymentFooter() const;
    std::string documentName() const;

    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<KOZTripConfirmationFormViewModel> viewModel_;
    std::vector<NotificationToken> observers_;
    bool isCanceled_ = false;
    bool isReloadIndexPaths_ = false;
    CGFloat headerContentsAlpha_ = 1;
    bool isHiddenNavigationView_ = true;
};
