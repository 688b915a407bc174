/*
 * Builds the booking options screen in code and keeps its header, navigation bar and closing
 * gestures in step with the offer and the table's scrolling. loadView() makes the views and leaves
 * weak references to them in the members; viewDidLoad() then styles them, wires up the table and
 * starts the load of the occupied days. Each appearance makes the bar see-through again and
 * refills the header from the offer. The table scrolls over the header, so its offset drives both
 * the header's height and the pull that closes the screen. The total, the option row and the next
 * step live in the class's other methods, which viewDidLoad() first runs through
 * didCalcuratePrice().
 */
#include "traveler/features/booking/KOZReserveViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/text/NumberText.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/booking/KOZReserveTourTableViewCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/base/KOZNavigationController.h"

namespace {
constexpr std::string_view kReserveCloseImage = "ic_close_md_white";
constexpr std::string_view kReserveCloseIdentifier = "reserve.close";
// How far the table's content sits below the header's bottom at rest.
constexpr CGFloat kReserveBarOverlap = 64;
// Used twice: as the footer's height and as the table's bottom inset. The two must stay equal, or
// the end of the row could rest behind the footer.
constexpr CGFloat kReserveFooterHeight = 110;
// Letting go this far down closes the screen.
constexpr CGFloat kReservePullToClose = -260;

// Template mode makes the image take the tint colour around it instead of its own pixels. Gives
// null when the image is missing, so callers must pass the result on without using it.
std::shared_ptr<UIImage> reserveCloseImage() {
    auto image = UIImage::named(kReserveCloseImage);
    return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr;
}
}  // namespace

KOZReserveViewController::KOZReserveViewController() : KOZViewController(std::string(kKOZReserveViewController)) {}

// The callbacks built in this class capture this weak pointer. The views and pending requests
// holding those callbacks then neither keep the screen alive nor form a cycle with it.
std::weak_ptr<KOZReserveViewController> KOZReserveViewController::weakReserveScreen() {
    return std::static_pointer_cast<KOZReserveViewController>(sharedController());
}

// The height is remembered even when the constraint is gone. The table's content inset does not
// follow: setupTableView() reads the height once for it.
void KOZReserveViewController::setTableViewInsetHeight(CGFloat height) {
    if (auto constraint = topViewHeightConstraint.lock()) constraint->setConstant(height);
    tableViewInsetHeight_ = height;
}

// False without an offer too. The table then has no row, viewDidLoad() asks for no occupied days
// and nextStepButtonAction() opens nothing.
bool KOZReserveViewController::isTour() const { return offer && offer->offerType().kind() == OfferType::Kind::tour; }

bool KOZReserveViewController::canNextStep() const { return isTour() ? settingPrice() && settingDate() : settingPrice(); }

// The order of the subviews matters: the header goes in first, the clear table over it and the
// footer last, on top of both. The locals own the views until the hierarchy does, since the
// members assigned at the end are weak.
void KOZReserveViewController::loadView() {
    // What the interface file held: the header (photo, title, guide) under
    // a see-through table, and the footer with the total and the next step.
    const CGRect screen = UIWindow::screenBounds();
    const CGFloat width = screen.size.width;
    auto root = std::make_shared<UIView>(screen);
    root->setBackgroundColor(ColorName::white.color());

    auto header = std::make_shared<UIView>(CGRect{0, 0, width, TOPVIEW_HEIGHT});
    // The photo fills its frame by aspect and may be larger than the header; without clipping it
    // would spill out of it.
    header->setClipsToBounds(true);
    header->setBackgroundColor(ColorName::gray800.color());
    auto height = std::make_shared<NSLayoutConstraint>(header, NSLayoutAttribute::height, NSLayoutRelation::equal,
                                                       nullptr, NSLayoutAttribute::notAnAttribute, 1, TOPVIEW_HEIGHT);
    // The header has to own the constraint, for topViewHeightConstraint is weak. Its constant is
    // what setTableViewInsetHeight() changes later.
    header->addConstraint(height);
    auto photo = std::make_shared<UIImageView>(CGRect{0, 0, width, TOPVIEW_HEIGHT});
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    auto title = std::make_shared<UILabel>(CGRect{30, 80, width - 60, 44});
    title->setNumberOfLines(2);
    // Centred by its width: on a screen 390 wide it starts at (390 - 30) / 2 = 180. Its side of 30
    // goes with the corner radius of 15 set in viewDidLoad(), which makes it a circle.
    auto guidePhoto = std::make_shared<UIImageView>(CGRect{(width - 30) / 2, 130, 30, 30});
    auto guideName = std::make_shared<UILabel>(CGRect{30, 164, width - 60, 18});
    guideName->setFont(ext::font::regular(12));
    guideName->setTextColor(ColorName::white.color());
    guideName->setTextAlignment(NSTextAlignment::center);
    for (const auto& part : {photo->sharedView(), title->sharedView(), guidePhoto->sharedView(), guideName->sharedView()})
        header->addSubview(part);
    root->addSubview(header);

    auto table = std::make_shared<UITableView>(CGRect{0, 0, width, screen.size.height});
    table->setBackgroundColor(ColorName::clear.color());
    // With automatic adjustment the system would add the bar's height to the top inset, and the
    // offsets that the scroll methods compare with fixed numbers would shift.
    table->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    root->addSubview(table);

    auto footer = std::make_shared<UIView>(
        CGRect{0, screen.size.height - kReserveFooterHeight, width, kReserveFooterHeight});
    footer->setBackgroundColor(ColorName::white.color());
    auto price = std::make_shared<UILabel>(CGRect{20, 14, width - 40, 24});
    price->setTextColor(ColorName::gray800.color());
    price->setTextAlignment(NSTextAlignment::right);
    auto next = std::make_shared<UIButton>(CGRect{20, 46, width - 40, 48});
    next->setBackgroundColor(ColorName::blue400.color());
    next->setTitleColor(ColorName::white.color(), UIControlState::normal);
    next->titleLabel()->setFont(ext::font::semiBold(16));
    next->setAccessibilityIdentifier("reserve.next");
    auto weak = weakReserveScreen();
    next->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->nextStepButtonAction();
        },
        UIControlEvents::touchUpInside);
    footer->addSubview(price);
    footer->addSubview(next);
    root->addSubview(footer);

    topView = header;
    topViewHeightConstraint = height;
    topImageView = photo;
    offerTitleLabel = title;
    guideProfileImageView = guidePhoto;
    guideNameLabel = guideName;
    tableView = table;
    priceLabel = price;
    nextStepButton = next;
    setView(root);
}

void KOZReserveViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // This is the class's own overload, which puts in the close button. The base class's version
    // runs at the end of viewDidLoad(), and only then is the button named, because that call may
    // touch the left item as well.
    updateNavigationBar(true);
    setupTableView();
    if (auto photo = guideProfileImageView.lock()) {
        photo->layer().cornerRadius = 15;
        photo->layer().borderWidth = 1;
        photo->layer().borderColor = ColorName::white.color();
        photo->setClipsToBounds(true);
    }
    // The row hands out its starting values once the table has it.
    auto weak = weakReserveScreen();
    // didCalcuratePrice() reads the values from the row the table holds, and the table has no row
    // yet at this point. Deferring to a later turn of the main queue gives it time to make one.
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->didCalcuratePrice();
    });
    // Comes before the request, whose failure is handed to occupiedHeal_.
    occupiedHeal_.watch(view());
    // For anything but a tour the load stays notAsked, so viewWillAppear(), which repeats only a
    // failed load, does not ask either.
    if (isTour()) request();
    KOZViewController::updateNavigationBar(std::nullopt, reserveCloseImage());
    nameCloseButton();
}

void KOZReserveViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 210;
    // The top inset is 200 - 64 = 136, so at rest the offset is -136 and the row starts 136 points
    // down, over the lower part of the 200-point header. The other two offsets count from there:
    // stretching starts 64 points further and closing 124 points further.
    table->setContentInset(UIEdgeInsets{tableViewInsetHeight_ - kReserveBarOverlap, 0, kReserveFooterHeight, 0});
    KOZReserveTourTableViewCell::registerNib();
    const std::string identifier(kKOZReserveTourTableViewCell);
    table->registerNib(identifier, identifier);
    auto self = weakReserveScreen().lock();
    // Set after the nib is registered, because cellForRowAt() dequeues by that identifier and an
    // unregistered one cannot be dequeued.
    table->setDataSource(self);
    table->setDelegate(self);
}

void KOZReserveViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, true);
        auto bar = navigation->navigationBar();
        // The blank background image is also what lets the blank shadow image take effect; without
        // a custom background the bar keeps drawing its own hairline.
        bar->setBackgroundImage(blankImage(), UIBarMetrics::default_);
        bar->shadowImage = blankImage();
        bar->isTranslucent = true;
        bar->setBackgroundColor(ColorName::clear.color());
        bar->barTintColor = ColorName::clear.color();
        navigation->view()->setBackgroundColor(ColorName::clear.color());
    }
    setNeedsStatusBarAppearanceUpdate();
    updateSubviews();
    // Shown again after its load failed: asked again.
    if (occupiedLoad_ == OccupiedLoad::failed) request();
}

// Runs on every appearance, so coming back to the screen posts the screen view again.
void KOZReserveViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::ScreenBuilder::purchase().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::purchase.identifier()));
}

// Without an offer the header stays as it is; without a guide only the guide's photo and name are
// left alone.
void KOZReserveViewController::updateSubviews() {
    if (!offer) return;
    if (auto label = offerTitleLabel.lock()) {
        auto style = ext::textStyle::font(ext::font::semiBold(14));
        ext::textStyle::align(ext::textStyle::lineSpacing(style, 3), NSTextAlignment::center);
        ext::textStyle::colorName(style, ColorName::white);
        label->setAttributedText(style.apply(offer->title()));
    }
    if (auto photo = topImageView.lock()) {
        const auto photos = offer->photos();
        // An empty list, a null first photo and a photo without URLs all end as nullopt. load() is
        // still called then, so the image view is not passed over.
        const auto urls = !photos.empty() && photos.front() ? photos.front()->urls() : nullptr;
        ext::load(*photo, urls ? urls->medium() : std::nullopt);
    }
    const auto guide = offer->guide();
    if (!guide) return;
    if (auto photo = guideProfileImageView.lock()) {
        const auto image = guide->profileImage();
        const auto urls = image ? image->urls() : nullptr;
        ext::load(*photo, urls ? urls->thumb() : std::nullopt);
    }
    if (auto label = guideNameLabel.lock()) label->setText(guide->name());
}

// The flag is ignored. The first call finds no left item, puts in the close button and leaves the
// block early, so the bar's colours and title attributes are set only by later calls; the title is
// set every time.
void KOZReserveViewController::updateNavigationBar(bool) {
    auto item = navigationItem();
    auto navigation = navigationController();
    // Capturing the locals by reference works because the animation block runs before animate()
    // returns.
    UIView::animate(0.25, [&] {
        if (!item) return;
        if (item->leftBarButtonItems().empty()) {
            auto close = std::make_shared<UIButton>(CGRect{0, 0, 50, UINavigationBar::defaultHeight});
            close->setImage(reserveCloseImage(), UIControlState::normal);
            auto weak = weakReserveScreen();
            close->addTarget(
                [weak](UIControl&) {
                    if (auto self = weak.lock()) self->back();
                },
                UIControlEvents::touchUpInside);
            item->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(close));
            return;
        }
        if (navigation) {
            auto bar = navigation->navigationBar();
            bar->setBackgroundColor(ColorName::clear.color());
            navigation->view()->setBackgroundColor(ColorName::clear.color());
            bar->titleTextAttributes = NSAttributes{
                {std::string(NSAttributedStringKey::font), ext::font::medium(17)},
                {std::string(NSAttributedStringKey::foregroundColor), ColorName::white.color()}};
            ext::setBottomBorderLine(*bar, false);
        }
        auto left = item->leftBarButtonItems().front();
        // The left item may be the custom button made above or a plain bar item. Each keeps its
        // image in a different place.
        if (auto button = std::dynamic_pointer_cast<UIButton>(left->customView)) {
            button->setImage(reserveCloseImage(), UIControlState::normal);
        } else {
            left->image = reserveCloseImage();
        }
    });
    setTitle(std::string("예약하기"));
}

// Only a custom button can be named here; a plain bar item, or a bar without a left item, is left
// unnamed.
void KOZReserveViewController::nameCloseButton() {
    auto item = navigationItem();
    if (!item || item->leftBarButtonItems().empty()) return;
    if (auto button = std::dynamic_pointer_cast<UIButton>(item->leftBarButtonItems().front()->customView))
        button->setAccessibilityIdentifier(std::string(kReserveCloseIdentifier));
}

// Tells the delegate nothing, unlike completeReserve() and cancelReserve().
void KOZReserveViewController::close() { dismiss(true, [] {}); }

// Past 200 points of pull the header grows with the finger: at an offset of -230 it becomes 230
// tall, so its bottom stays level with the top of the table's content. At -150 nothing changes.
void KOZReserveViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat y = scrollView.contentOffset().y;
    if (y < -TOPVIEW_HEIGHT) setTableViewInsetHeight(-y);
}

// Looks only at where the finger let go: -260 itself closes, -259 does not, and whether the table
// would go on decelerating makes no difference.
void KOZReserveViewController::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) {
    const CGFloat y = scrollView.contentOffset().y;
    KOZLog("offset : [" + text::doubleDescription(y) + "], decelerate: " + (willDecelerate ? "true" : "false"));
    if (y <= kReservePullToClose) back();
}
