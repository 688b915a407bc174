/*
 * Shows one reservation's confirmation, invoice or receipt in a table, under a stretching header
 * and a bar of its own. viewDidLoad() builds the views, listens for cancellations and then makes
 * the view model, which fills the table at once or through a request; `data` must be set before
 * that. Taps on rows open the cancellation policy, start a cancel request or unfold a cut text.
 * Scrolling changes the look of bar and header, and a far pull closes the screen. Cancellations
 * come back as notifications matched by reservation id.
 */
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/foundation/system/Device.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailBasicTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoice.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormReceiptTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleWithDetailTableViewCell.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZDefaultTableView2Cell.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {
namespace trip_document {

// Every event of the documents names the confirmation screen, whatever the
// document.
constexpr std::string_view kEventScreen = "tour_confirmation";
// In seconds, shared by the fades of the bar and of the header's contents so that both change at
// one pace.
constexpr double kLookDuration = 0.35;

// Compares the whole model name, so a device with any other name gets the ordinary bar height and
// scroll limit.
bool isIPhoneX() { return UIDevice::current().modelName() == "iPhone X"; }

std::shared_ptr<UILabel> label(const std::shared_ptr<UIView>& parent, const CGRect& frame, const UIFont& font,
                               const UIColor& color) {
    auto made = std::make_shared<UILabel>(frame);
    made->setFont(font);
    made->setTextColor(color);
    made->setTextAlignment(NSTextAlignment::center);
    parent->addSubview(made);
    return made;
}

}  // namespace trip_document
}  // namespace

KOZTripConfirmationFormViewController::KOZTripConfirmationFormViewController()
    : KOZViewController(std::string("KOZTripConfirmationFormViewController")) {}

KOZTripConfirmationFormViewController::~KOZTripConfirmationFormViewController() {
    // The observers hold the screen weakly and so do not keep it alive. Their tokens are given
    // back here, or the centre would go on calling handlers that have no screen left.
    for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

void KOZTripConfirmationFormViewController::buildInterface() {
    using trip_document::label;
    auto root = view();
    // A view without a width yet is laid out as 375 points wide; with 0, frames such as `width -
    // 40` would come out negative.
    const CGFloat width = root->bounds().size.width > 0 ? root->bounds().size.width : 375;

    headerView = std::make_shared<UIView>(CGRect{0, 0, width, headerHeight});
    // The photo goes into the header first, so the offer title, the guide's picture and the name
    // lie over it.
    auto photo = std::make_shared<UIImageView>(CGRect{0, 0, width, headerHeight});
    headerView->addSubview(photo);
    auto offerTitle = label(headerView, CGRect{20, 110, width - 40, 40}, ext::font::semiBold(14), ColorName::white.color());
    offerTitle->setNumberOfLines(2);
    auto guidePhoto = std::make_shared<UIImageView>(CGRect{width / 2 - 16, 160, 32, 32});
    headerView->addSubview(guidePhoto);
    auto guideName = label(headerView, CGRect{20, 196, width - 40, 18}, ext::font::regular(12), ColorName::white.color());
    headerImageView = photo;
    headerOfferTitleLabel = offerTitle;
    headerGuideProfileImageView = guidePhoto;
    headerGuideNameLabel = guideName;

    auto table = std::make_shared<UITableView>(root->bounds());
    table->setAccessibilityIdentifier("document.table");
    root->addSubview(table);

    auto navigation = std::make_shared<UIView>(CGRect{0, 0, width, 64});
    navigation->setBackgroundColor(UIColor::clear());
    auto navigationTitle = label(navigation, CGRect{60, 20, width - 120, 44}, ext::font::semiBold(16), ColorName::white.color());
    auto close = std::make_shared<UIButton>(CGRect{8, 20, 44, 44});
    close->setAccessibilityIdentifier("document.close");
    close->setImage(UIImage::named("btn_close"), UIControlState::normal);
    // 63.5 + 0.5 = 64, so the line sits on the bar's lower edge. It starts clear and gets its
    // colour in setHiddenNavigationView().
    auto underLine = std::make_shared<UIView>(CGRect{0, 63.5, width, 0.5});
    underLine->setBackgroundColor(UIColor::clear());
    navigation->addSubview(close);
    navigation->addSubview(underLine);
    // Added after the table, so the bar lies over it and the rows scroll beneath.
    root->addSubview(navigation);
    // Kept as an outlet because viewDidLoad() may raise the height after the bar is built.
    auto height = koz_trips::size(navigation, NSLayoutAttribute::height, NSLayoutRelation::equal, 64);
    customNavigationView = navigation;
    customNavigationViewLabel = navigationTitle;
    customNavigationViewCloseButton = close;
    customNavigationViewUnderLine = underLine;
    customNavigationViewHeightConstraint = height;

    auto share = std::make_shared<UIView>(CGRect{width - 64, 20, 56, 44});
    auto mail = std::make_shared<UIButton>(CGRect{0, 0, 56, 44});
    mail->setAccessibilityIdentifier("document.mail");
    mail->setTitle(std::string("메일"), UIControlState::normal);
    share->addSubview(mail);
    navigation->addSubview(share);
    shareView = share;

    using Self = KOZTripConfirmationFormViewController;
    // The screen owns its views and these own the button handlers, so a strong capture would close
    // a circle and the screen would never be freed.
    std::weak_ptr<Self> weak = std::dynamic_pointer_cast<Self>(sharedController());
    close->addTarget([weak](UIControl&) { if (auto self = weak.lock()) self->prevButtonAction(); },
                     UIControlEvents::touchUpInside);
    mail->addTarget([weak](UIControl&) { if (auto self = weak.lock()) self->shareByEmailButtonAction(); },
                    UIControlEvents::touchUpInside);
    // Comes last: setTableView() puts headerView into the parallax header, so the header must be
    // built by then.
    setTableView(table);
}

void KOZTripConfirmationFormViewController::setTableView(std::shared_ptr<UITableView> table) {
    tableView_ = std::move(table);
    // A null table is stored and nothing is set up; setupViewModel() then stops as well.
    if (!tableView_) return;
    tableView_->setBackgroundColor(ColorName::gray80.color());
    // The screen acts as delegate here; the rows belong to the view model, which receives this
    // table in setupViewModel().
    tableView_->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    // Only a first guess for rows not yet measured; with automatic dimension the real height comes
    // from the pins inside each cell.
    tableView_->estimatedRowHeight = 500;
    tableView_->rowHeight = UITableViewAutomaticDimension;
    auto header = std::make_shared<ParallaxHeader>();
    header->setView(headerView);
    header->setHeight(headerHeight);
    header->mode = ParallaxHeaderMode::fill;
    // With a minimum of 0 the header can scroll away completely, which leaves the top of the
    // screen to the bar.
    header->setMinimumHeight(0);
    header->attach(tableView_);
    // The row models dequeue by the cell type's identifier, so the types are registered before
    // setupViewModel() can bring in rows.
    ext::register_<KOZReservationDetailBasicTableViewCell>(*tableView_);
    ext::register_<KOZTripConfirmationFormSubTitleTableViewCell>(*tableView_);
    ext::register_<KOZTripConfirmationFormReceiptTableViewCell>(*tableView_);
    ext::register_<KOZTripConfirmationFormSubTitleWithDetailTableViewCell>(*tableView_);
    ext::register_<KOZDefaultTableView2Cell>(*tableView_);
}

void KOZTripConfirmationFormViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // Must come before setupViewModel(), which does nothing without a table, and before the texts
    // below, whose labels are made here.
    buildInterface();
    using Self = KOZTripConfirmationFormViewController;
    std::weak_ptr<Self> weak = std::dynamic_pointer_cast<Self>(sharedController());
    // Ties a notification name to a member function. The screen is locked at each call, so a
    // notification that arrives after its end is ignored.
    auto observe = [this, weak](std::string_view name, void (Self::*handler)(const Notification&)) {
        observers_.push_back(NotificationCenter::defaultCenter().addObserver(
            name, [weak, handler](const Notification& notification) {
                if (auto self = weak.lock()) ((*self).*handler)(notification);
            }));
    };
    observe(ext::NotificationName::reservationsFinishedCancel, &Self::didCancelReservation);
    observe(ext::NotificationName::reservationsFinishedCancelRequest, &Self::didCancelRequestReservation);
    if (trip_document::isIPhoneX()) {
        // 64 + 30 = 94 points on this model. The constraint is changed rather than the frame, so
        // the new height holds through later layouts.
        if (auto height = customNavigationViewHeightConstraint.lock()) height->setConstant(height->constant() + 30);
    }
    if (auto title = customNavigationViewLabel.lock()) title->setText(documentName());
    // The bar is hidden; the screen still goes by the document's name.
    setTitle(documentName());
    setStatusBarStyleLight();
    setupViewModel();
    setupHeaderView();
}

// Goes by the type in `data`, so the name is known before there is a view model. The mail's toasts
// use the same name.
std::string KOZTripConfirmationFormViewController::documentName() const {
    return std::string(KOZTripConfirmationFormViewModel::title(data ? data->formType : FormType::none));
}

void KOZTripConfirmationFormViewController::setupViewModel() {
    // Both openers set the data first; without it the document stays empty.
    if (!data || !data->reservation || !tableView_) return;
    viewModel_ = std::make_shared<KOZTripConfirmationFormViewModel>(data->reservation, data->formType, tableView_);
    // A reservation not marked complete goes through request(), with the indicator running until
    // its callback; a complete one is laid out at once.
    if (!data->completly) {
        startIndicator();
        std::weak_ptr<KOZTripConfirmationFormViewController> weak =
            std::dynamic_pointer_cast<KOZTripConfirmationFormViewController>(sharedController());
        // The screen may be closed before the answer comes, so the callback holds it weakly.
        viewModel_->request([weak] {
            if (auto self = weak.lock()) self->stopIndicator();
        });
    } else {
        viewModel_->setup();
    }
}

// Reads the reservation handed over in `data`, not the view model's, so the header is filled
// without waiting for a request. Without an offer its texts are cleared.
void KOZTripConfirmationFormViewController::setupHeaderView() {
    auto offer = data && data->reservation ? data->reservation->offer() : nullptr;
    if (auto title = headerOfferTitleLabel.lock()) {
        if (offer) {
            NSMutableParagraphStyle paragraph;
            paragraph.alignment = NSTextAlignment::center;
            paragraph.lineSpacing = 3;
            NSAttributes style;
            style.emplace(std::string(NSAttributedStringKey::font), ext::font::semiBold(14));
            style.emplace(std::string(NSAttributedStringKey::foregroundColor), ColorName::white.color());
            style.emplace(std::string(NSAttributedStringKey::paragraphStyle), paragraph);
            NSAttributedString text(offer->title(), style);
            title->setAttributedText(text);
        } else {
            title->setAttributedText(std::nullopt);
        }
    }
    if (auto photo = headerImageView.lock()) {
        // Any link of the chain may be missing: no offer, no photos, a null first photo or no urls
        // each leave `url` empty.
        std::optional<std::string> url;
        if (offer && !offer->photos().empty() && offer->photos().front()) {
            if (auto urls = offer->photos().front()->urls()) url = urls->medium();
        }
        ext::load(*photo, url, nullptr, true);
    }
    auto guide = offer ? offer->guide() : nullptr;
    if (auto name = headerGuideNameLabel.lock()) name->setText(guide ? std::optional<std::string>(guide->name()) : std::nullopt);
    if (auto profile = headerGuideProfileImageView.lock()) {
        std::optional<std::string> url;
        if (auto image = guide ? guide->profileImage() : nullptr) {
            if (auto urls = image->urls()) url = urls->thumb();
        }
        ext::load(*profile, url, PLACEHOLDER_PROFILE_SMALL(), true);
    }
}

void KOZTripConfirmationFormViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (viewModel_) viewModel_->shown();
    // The flag may have been set while the cancel screen still covered this one, so closing waits
    // until this screen appears again. It returns before the bars are touched.
    if (isCanceled_) {
        dismiss(true);
        return;
    }
    if (auto navigation = navigationController()) {
        // Hidden on each appearance, as the screen draws its own bar and a second one would stand
        // above it.
        navigation->navigationBar()->isTranslucent = true;
        navigation->setNavigationBarHidden(true, true);
    }
    // A screen shown in between may have changed the status bar, so its style is set again from
    // the bar's current look.
    if (isHiddenNavigationView_) setStatusBarStyleLight();
    else setStatusBarStyleDefault();
}

// Counts each appearance rather than each load, so coming back from a covering screen counts
// again. The view model's type is preferred, then the one in `data`; `none` posts nothing.
void KOZTripConfirmationFormViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    const FormType type = viewModel_ ? viewModel_->type : (data ? data->formType : FormType::none);
    using Builder = KOZStatistics2::Screen::Builder;
    std::optional<KOZStatisticsData> screen;
    std::string name;
    switch (type) {
    case FormType::confirmationForm: screen = Builder::tour_confirmation(), name = "tour_confirmation"; break;
    case FormType::invoice: screen = Builder::tour_quotation(), name = "tour_quotation"; break;
    case FormType::receipt: screen = Builder::receipt(), name = "receipt"; break;
    case FormType::none: break;
    }
    if (!screen) return;
    screen->post();
    ext::setCurrentScreenName(*this, name);
}

bool KOZTripConfirmationFormViewController::showsPaymentFooter() const {
    auto reservation = viewModel_ ? viewModel_->reservation : nullptr;
    return reservation && reservation->status() == ReservationStatus::waitPayment && reservation->custom();
}

// The receipt row brings group headers of its own in an inner table, so the outer section keeps a
// mere 0.1 points.
std::optional<CGFloat> KOZTripConfirmationFormViewController::heightForHeaderInSection(UITableView&, int) {
    if (data && data->formType == FormType::receipt) return 0.1;
    return UITableViewAutomaticDimension;
}

// Outside the receipt, space is kept only under section 3, the fourth from 0. While waiting for
// payment a reservation with custom() true gets footerHeight, which viewForFooterInSection() fills
// with the payment view. `confirm` and `finish` get the same height, but no view is made for them,
// so it stays blank.
std::optional<CGFloat> KOZTripConfirmationFormViewController::heightForFooterInSection(UITableView&, int section) {
    if (data && data->formType == FormType::receipt) return 0.1;
    if (section != 3) return 0;
    auto reservation = viewModel_ ? viewModel_->reservation : nullptr;
    if (!reservation) return 0;
    const auto status = reservation->status();
    if (status == ReservationStatus::waitPayment) return reservation->custom() ? footerHeight : 0;
    if (status == ReservationStatus::confirm || status == ReservationStatus::finish) return footerHeight;
    return 0;
}

std::shared_ptr<UIView> KOZTripConfirmationFormViewController::viewForFooterInSection(UITableView& table, int section) {
    // Asks for the same status and custom() as the height above; the two must change together, or
    // a payment view would be made for a footer of height 0.
    if (section != 3 || !showsPaymentFooter()) return nullptr;
    auto footer = KOZTripConfirmationFormPaymentView::make(CGRect{0, 0, table.bounds().size.width, footerHeight});
    footer->delegate = std::dynamic_pointer_cast<KOZTripConfirmationFormPaymentViewDelegate>(sharedController());
    return footer;
}

void KOZTripConfirmationFormViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    // Done before anything else, so that none of the early returns below leaves the row
    // highlighted.
    table.deselectRow(indexPath, true);
    auto item = viewModel_ ? viewModel_->dataSource->item(indexPath) : nullptr;
    // The cast also yields null for a null item, so a tap without a view model ends here together
    // with rows of other kinds.
    auto rowModel = std::dynamic_pointer_cast<KOZReservationDetailRowModelProtocol>(item);
    if (!rowModel) return;
    using Row = KOZReservationDetailRow;
    // The policy and cancel rows return from within the switch. Other rows fall through to the
    // unfolding below.
    switch (rowModel->row()) {
    case Row::cancelPolicy: {
        auto offer = viewModel_->reservation ? viewModel_->reservation->offer() : nullptr;
        if (!offer) return;
        KOZStatistics2::Event::make.click_crpolicy(trip_document::kEventScreen).post();
        (void)navigator().push(KOZWebLink(WebViewType(WebViewType::cancelRefundRelation{offer->ID()})));
        return;
    }
    case Row::cancel:
    case Row::cancelRequest:
        KOZStatistics2::Event::make.click_requestcancel(trip_document::kEventScreen).post();
        // The segue carries no reservation itself; prepare() hands it to the new screen.
        performSegue("KOZReservationCancelRequestViewController");
        return;
    default: break;
    }
    auto subTitle = std::dynamic_pointer_cast<KOZTripConfirmationFormSubTitleTableViewCellModel>(item);
    // Unfolding goes one way: a row already open ignores further taps.
    if (!subTitle || subTitle->open()) return;
    subTitle->setOpen(true);
    // Set before the reload, because the row's new height can move the content and call
    // scrollViewDidScroll(), which would switch the bar's look without the user having scrolled.
    isReloadIndexPaths_ = true;
    table.reloadRows({indexPath}, UITableViewRowAnimation::automatic);
    std::weak_ptr<KOZTripConfirmationFormViewController> weak =
        std::dynamic_pointer_cast<KOZTripConfirmationFormViewController>(sharedController());
    // Cleared in a later turn of the main queue, so scroll calls made in the rest of this turn are
    // ignored too, even after this method has returned.
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->isReloadIndexPaths_ = false;
    });
}

// The offset is negative while the header is in view and rises as the rows move up. At -230 the
// header's texts show and the bar is clear; at -150 the texts are faded out and the bar is still
// clear; at -100 the bar is white. On the iPhone X only the bar's limit moves, from -108 to -143.
void KOZTripConfirmationFormViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat y = scrollView.contentOffset().y;
    KOZLog(y);
    if (isReloadIndexPaths_) return;
    const CGFloat extra = trip_document::isIPhoneX() ? 35 : 0;
    setHiddenNavigationView(y <= -(108 + extra));
    setHeaderContentsAlpha(y > -230 ? 0 : 1);
}

void KOZTripConfirmationFormViewController::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) {
    const CGFloat y = scrollView.contentOffset().y;
    KOZLog("offset : [", y, "], decelerate: ", willDecelerate);
    // Judged at the moment of release: a pull beyond -280 that is moved back before letting go
    // keeps the screen open.
    if (y <= -280) dismiss(true);
}

// Fades the guide's name and picture and the offer title, not the photo. Scrolling calls this at
// each step, so an unchanged value returns early; otherwise each step would start the animation
// anew.
void KOZTripConfirmationFormViewController::setHeaderContentsAlpha(CGFloat alpha) {
    if (alpha == headerContentsAlpha_) return;
    headerContentsAlpha_ = alpha;
    // The animation gets weak copies instead of the screen, so it neither keeps the screen alive
    // nor touches a view that is gone.
    std::weak_ptr<UILabel> name = headerGuideNameLabel;
    std::weak_ptr<UIImageView> profile = headerGuideProfileImageView;
    std::weak_ptr<UILabel> title = headerOfferTitleLabel;
    UIView::animate(trip_document::kLookDuration, [name, profile, title, alpha] {
        if (auto view = name.lock()) view->setAlpha(alpha);
        if (auto view = profile.lock()) view->setAlpha(alpha);
        if (auto view = title.lock()) view->setAlpha(alpha);
    });
}

// "Hidden" is a look: the bar stays in place and its buttons keep working. Hidden means a clear
// background with white title and light status bar, for lying over the photo; shown means white
// with a dark title, a line and the default status bar.
void KOZTripConfirmationFormViewController::setHiddenNavigationView(bool hidden) {
    if (hidden == isHiddenNavigationView_) return;
    // Stored before the animation starts, so further scroll steps return early and
    // viewWillAppear() picks the matching status bar style.
    isHiddenNavigationView_ = hidden;
    if (hidden) setStatusBarStyleLight();
    else setStatusBarStyleDefault();
    std::weak_ptr<UIView> navigation = customNavigationView;
    std::weak_ptr<UILabel> title = customNavigationViewLabel;
    std::weak_ptr<UIButton> close = customNavigationViewCloseButton;
    std::weak_ptr<UIView> underLine = customNavigationViewUnderLine;
    // Captures the weak pointers above and `hidden` by value. Using a member in here would bring
    // in `this`, which nothing keeps alive until the block runs.
    UIView::animate(trip_document::kLookDuration, [=] {
        if (auto view = navigation.lock()) view->setBackgroundColor(hidden ? UIColor::clear() : UIColor::white());
        if (auto view = title.lock()) view->setTextColor(hidden ? ColorName::white.color() : ColorName::gray800.color());
        if (auto view = close.lock())
            view->setImage(UIImage::named(hidden ? "btn_close" : "ic_navbar_close_md_gray_800"), UIControlState::normal);
        if (auto view = underLine.lock())
            view->setBackgroundColor(hidden ? UIColor::clear() : UIColor(0.5, 0.5, 0.5, 1));
    });
}

// The document mailed to `email`: its answer is told as one toast, success
// or failure. A mail whose answers were all lost is not known yet, never said
// failed: the outbox asks it again under its key (the server answers what it
// did, and no second mail goes out), and its settling is told by `form`
// while it is shown (KOZWriteTeller: the "checking" alert closed first, then
// one toast naming the document), else by the application.
namespace trip_document_mail {

void send(std::int64_t reservationID, std::string email, std::string name, std::weak_ptr<UIViewController> form) {
    // The closure owns `name` and holds the form weakly, so the success and failure toasts appear
    // even if the screen was closed during the request.
    KOZRequest::traveler::reservations::reservation::sendInvoiceMail(
        reservationID, email, [name, form](const KOZRequestResult<KOZReservationProtocol>& result) {
            if (result) {
                std::make_shared<KOZToast>(name + "이 성공적으로 전송됐습니다.")->show();
                return;
            }
            (void)KOZNetManager::showErrorAlertIfNeeded(result.error());
            // A certain failure is told here and ends the matter. Falling through means the
            // outcome is still open, so no failure toast may be shown yet.
            if (!result.error().isUnconfirmed()) {
                std::make_shared<KOZToast>(name + "메일 전송이 실패했습니다.")->show();
                return;
            }
            // The outcome arrives after this callback has ended, so the words for each ending are
            // prepared now, with `name` copied into them.
            KOZWriteTeller::Telling telling;
            telling.done = [name](UIViewController&) {
                std::make_shared<KOZToast>(name + "이 성공적으로 전송됐습니다.")->show();
            };
            telling.say = [](UIViewController&, const std::string& words) { std::make_shared<KOZToast>(words)->show(); };
            telling.failed = name + "메일 전송이 실패했습니다.";
            KOZWriteTeller::tell(result.error(), form.lock(), std::move(telling));
        });
}

}  // namespace trip_document_mail

void KOZTripConfirmationFormViewController::shareByEmailButtonAction() {
    // Posted when the address is asked for, so a cancelled alert counts as well.
    KOZStatistics2::Event::make.share_mail(trip_document::kEventScreen).post();
    auto alert = std::make_shared<UIAlertController>(std::string("이메일 공유"), std::string("이메일 주소를 입력해주세요."),
                                                     UIAlertControllerStyle::alert);
    alert->addTextField([](UITextField& field) {
        field.keyboardType = UIKeyboardType::emailAddress;
        field.setAccessibilityIdentifier("document.mail.address");
    });
    alert->addAction(std::make_shared<UIAlertAction>(std::string("취소"), UIAlertActionStyle::cancel));
    std::weak_ptr<KOZTripConfirmationFormViewController> weak =
        std::dynamic_pointer_cast<KOZTripConfirmationFormViewController>(sharedController());
    // The alert is held weakly too: it owns this handler.
    std::weak_ptr<UIAlertController> weakAlert = alert;
    alert->addAction(std::make_shared<UIAlertAction>(
        std::string("확인"), UIAlertActionStyle::default_, [weak, weakAlert](UIAlertAction&) {
            // Alert, screen and reservation are looked up when the button is tapped, not when the
            // alert opens. The mail therefore concerns the reservation shown by then, and nothing
            // is sent if one of them is gone.
            auto shown = weakAlert.lock();
            if (!shown || shown->textFields().empty()) return;
            auto field = shown->textFields().front();
            field->resignFirstResponder();
            const std::string email = field->text();
            auto self = weak.lock();
            if (!self || !self->viewModel_ || !self->viewModel_->reservation) return;
            const std::string name = self->documentName();
            trip_document_mail::send(self->viewModel_->reservation->ID(), email, name, weak);
        }));
    KOZPresenter::present(alert, sharedController());
}

void KOZTripConfirmationFormViewController::prevButtonAction() { dismiss(true); }

// Opens the payment page for the offer, with the reservation's id. Without a view model,
// reservation or offer it does nothing.
void KOZTripConfirmationFormViewController::payment() {
    auto reservation = viewModel_ ? viewModel_->reservation : nullptr;
    auto offer = reservation ? reservation->offer() : nullptr;
    if (!offer) return;
    // This screen goes along as the page's delegate, so that the page can report back to it.
    auto self = std::dynamic_pointer_cast<KOZWebViewControllerDelegate>(sharedController());
    (void)navigator().push(KOZWebLink(WebViewType(
        WebViewType::reserveTourFromConfirmationByDovarevev{offer, reservation->ID(), self})));
}

void KOZTripConfirmationFormViewController::requestEditEstimate() {
    performSegue("KOZReservationRequestWaitInvoice");
}

// Clears the way back to the selected tab's first screen once payment is done.
void KOZTripConfirmationFormViewController::completeReserve() {
    // The web page has told of the payment already; only the stack is left.
    dismiss(true, [] {
        // By now this screen is dismissed, so the tab bar is found through the key window and the
        // block captures nothing of the screen. If the root is no tab bar, the dismissal is all
        // that happens.
        auto window = UIApplication::shared().keyWindow();
        auto tabBar = std::dynamic_pointer_cast<KOZTabBarController>(window ? window->rootViewController() : nullptr);
        if (!tabBar) return;
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabBar->selectedViewController()))
            (void)navigation->popToRootViewController(false);
        tabBar->moveRootViewController(tabBar->selectedIndex());
    });
}

void KOZTripConfirmationFormViewController::didSuccessEditRequest() {
    auto& center = NotificationCenter::defaultCenter();
    // List and detail listen under separate names, so both are told that the reservation changed
    // before this screen goes back.
    center.post(ext::NotificationName::reservationsUpdateList);
    center.post(ext::NotificationName::reservationsUpdateDetail);
    back();
}

// The notifications are not addressed to one screen, so each document must check whether its own
// reservation is meant. A readable id decides alone: with 7 shown, 7 is a match and 8 is not,
// whatever object comes along. If the id is absent or no integer, the reservation object's id is
// compared. With nothing shown the answer is false.
bool KOZTripConfirmationFormViewController::isOwnReservation(const Notification& notification) const {
    auto shown = viewModel_ ? viewModel_->reservation : (data ? data->reservation : nullptr);
    if (!shown) return false;
    if (auto id = notification.userInfo.find("reservationID"); id != notification.userInfo.end()) {
        if (auto value = id->second.optInt()) return *value == shown->ID();
    }
    auto found = notification.userInfo.find("reservation");
    auto reservation = found != notification.userInfo.end() ? found->second.objectAs<KOZReservationProtocol>() : nullptr;
    return reservation && reservation->ID() == shown->ID();
}

void KOZTripConfirmationFormViewController::didCancelReservation(const Notification& notification) {
    // Only marks the screen; viewWillAppear() does the closing, once nothing covers it.
    if (isOwnReservation(notification)) isCanceled_ = true;
}

void KOZTripConfirmationFormViewController::didCancelRequestReservation(const Notification& notification) {
    if (!isOwnReservation(notification) || !viewModel_) return;
    auto found = notification.userInfo.find("reservation");
    auto reservation = found != notification.userInfo.end() ? found->second.objectAs<KOZReservationProtocol>() : nullptr;
    // An id alone satisfies isOwnReservation() but offers nothing to draw, so the document stays
    // as it is.
    if (!reservation) return;
    // Replaced in the view model, where the footers, the mail, payment and the segues read it;
    // `data` keeps the earlier one. setup() must follow, as it lays out the rows from the new
    // reservation.
    viewModel_->reservation = reservation;
    viewModel_->setup();
}

void KOZTripConfirmationFormViewController::prepare(UIStoryboardSegue& segue, const std::any& sender) {
    KOZViewController::prepare(segue, sender);
    auto reservation = viewModel_ ? viewModel_->reservation : nullptr;
    // The cancel screen arrives wrapped in a navigation controller, so the first controller inside
    // is wanted, not the destination itself.
    auto first = segue.destinationFirstController();
    if (segue.identifier() == "KOZReservationCancelRequestViewController") {
        if (auto cancel = std::dynamic_pointer_cast<KOZReservationCancelRequestViewController>(first))
            cancel->setReservation(reservation);
    } else if (segue.identifier() == "KOZReservationRequestWaitInvoice") {
        auto request = std::dynamic_pointer_cast<KOZReservationRequestWaitInvoice>(first);
        if (!request) return;
        request->delegate = std::dynamic_pointer_cast<KOZReservationRequestWaitInvoiceDelegate>(sharedController());
        // 0 stands for "no reservation" here.
        request->reservationID = reservation ? reservation->ID() : 0;
    }
}

// Must run before the scene is opened or the cancel segue performed. The strings are the link: the
// segue's name has to equal the one in didSelectRowAt() and in prepare(), or the tap leads nowhere
// or the screen opens without its reservation.
void KOZTripConfirmationFormViewController::registerStoryboard() {
    using Self = KOZTripConfirmationFormViewController;
    UIStoryboard::registerScene(std::string(Storyboard::reservation.filename()), "KOZTripConfirmationFormViewController",
                                [] { return std::static_pointer_cast<UIViewController>(std::make_shared<Self>()); });
    UIStoryboardSegue::registerSegue<Self>("KOZReservationCancelRequestViewController", [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNavigationController>(std::make_shared<KOZReservationCancelRequestViewController>()));
    });
}
