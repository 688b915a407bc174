/*
 * Implements two table rows: a bordered button that runs a handler, and a banner pager with dots
 * below it. Both models give their cell a shared pointer to themselves, so a tap reaches the
 * handler the model holds at that moment. For the banner row the base class drives the pager and
 * calls back here for banners, image addresses, taps and scrolls. bindBanners() reports what
 * became of the position, and configureWithModel() moves the dots to match. Each cell's interface
 * must be built before the cell is configured.
 */
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "platform/ui/lists/InfiniteCollectionView.h"

#include <algorithm>
#include <cmath>

KOZMoreButtonTableViewCellModel::KOZMoreButtonTableViewCellModel(std::string title, CGFloat buttonHeight,
                                                                 UIEdgeInsets viewMargin,
                                                                 std::function<void()> moreHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMoreButtonTableViewCell>()), title(std::move(title)),
      moreHandler(std::move(moreHandler)), viewMargin(viewMargin), buttonHeight(buttonHeight) {}

// Shorthand for the plain button: height 40 and the default margins, the same values
// buildInterface() starts from.
KOZMoreButtonTableViewCellModel::KOZMoreButtonTableViewCellModel(std::string title, std::function<void()> moreHandler)
    : KOZMoreButtonTableViewCellModel(std::move(title), 40, defaultViewMargin, std::move(moreHandler)) {}

// Changes the model alone. A cell already bound to it runs the new handler at the next tap, but
// shows the new title, height and margins only after configureWithModel() runs again.
void KOZMoreButtonTableViewCellModel::update(std::string newTitle, CGFloat newButtonHeight, UIEdgeInsets newViewMargin,
                                             std::function<void()> newMoreHandler) {
    title = std::move(newTitle);
    buttonHeight = newButtonHeight;
    viewMargin = newViewMargin;
    moreHandler = std::move(newMoreHandler);
}

std::shared_ptr<UITableViewCell> KOZMoreButtonTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                  const IndexPath& indexPath) {
    auto cell = dequeue<KOZMoreButtonTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZMoreButtonTableViewCellModel>());
    return cell;
}

void KOZMoreButtonTableViewCell::buildInterface() {
    const auto margin = KOZMoreButtonTableViewCellModel::defaultViewMargin;
    // The frame is only a starting value; with the autoresizing mask off, the constraints below
    // decide where the button lies.
    auto button = std::make_shared<UIButton>(CGRect{margin.left, margin.top, 343, 40});
    button->setAccessibilityIdentifier("tourTicket.more");
    button->layer().borderWidth = 1;
    button->layer().borderColor = ColorName::gray200.color();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    contentView()->addSubview(button);
    using A = NSLayoutAttribute;
    viewConstraintLeft = pinConstraint(button, A::left, contentView(), A::left, margin.left);
    // The content view comes first for the right and bottom edges, so content edge = button edge +
    // margin, and a positive margin moves the button inwards just as it does on the left and top.
    viewConstraintRight = pinConstraint(contentView(), A::right, button, A::right, margin.right);
    viewConstraintTop = pinConstraint(button, A::top, contentView(), A::top, margin.top);
    viewConstraintBottom = pinConstraint(contentView(), A::bottom, button, A::bottom, margin.bottom);
    buttonConstraintHeight = sizeConstraint(button, A::height, 40);
    connectAction(*this, *button, &KOZMoreButtonTableViewCell::moreButtonAction);
    moreButton = button;
}

void KOZMoreButtonTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Inset 16 on both sides: on a screen 375 wide the line is 375 - 32 = 343 long and runs from
    // 16 to 359.
    bottomSeparatorFrame = CGRect{16, 0, SCREEN_WIDTH() - 32, 0.5};
    setIsShowBottomLine(true);
}

void KOZMoreButtonTableViewCell::configureWithModel(const std::shared_ptr<KOZMoreButtonTableViewCellModel>& shared) {
    if (!shared) return;
    model_ = shared;
    const auto& model = *shared;
    const auto& margin = model.viewMargin;
    // All four margins and the height are rewritten on each configuration, as a reused cell still
    // has those of its last model.
    if (auto constraint = viewConstraintTop.lock()) constraint->setConstant(margin.top);
    if (auto constraint = viewConstraintBottom.lock()) constraint->setConstant(margin.bottom);
    if (auto constraint = viewConstraintLeft.lock()) constraint->setConstant(margin.left);
    if (auto constraint = viewConstraintRight.lock()) constraint->setConstant(margin.right);
    if (auto constraint = buttonConstraintHeight.lock()) constraint->setConstant(model.buttonHeight);
    if (auto button = moreButton.lock()) button->setTitle(model.title, UIControlState::normal);
}

void KOZMoreButtonTableViewCell::moreButtonAction(UIControl&) {
    // Before the first configuration there is no model, and a model may come without a handler;
    // either way the tap does nothing.
    if (model_ && model_->moreHandler) model_->moreHandler();
}

// ---- The event-banner row with dots -------------------------------------------------

namespace {
// Fixed heights of the pager and the dots. With the initial top margin of 32 the row is 32 + 160 +
// 24 = 216 high.
constexpr CGFloat kEventBannerHeight = 160;
constexpr CGFloat kEventBannerDotsHeight = 24;
}  // namespace

KOZPagingDotIndicatorTableViewCellModel::KOZPagingDotIndicatorTableViewCellModel(Banners banners,
                                                                                 float viewConstraintTop,
                                                                                 TouchHandler touchButtonHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZPagingDotIndicatorTableViewCell>()), banners(std::move(banners)),
      touchButtonHandler(std::move(touchButtonHandler)), viewConstraintTop(viewConstraintTop) {}

// Walks from page to banner, first photo and urls, and stops with no address at the first one
// missing. Pages count from 0, so with three banners page 3 is out of range.
std::optional<std::string> KOZPagingDotIndicatorTableViewCellModel::imageURL(std::size_t page) const {
    if (page >= banners.size() || !banners[page]) return std::nullopt;
    const auto photos = banners[page]->photos();
    if (photos.empty() || !photos.front()) return std::nullopt;
    const auto urls = photos.front()->urls();
    return urls ? urls->iosMedium() : std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZPagingDotIndicatorTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZPagingDotIndicatorTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZPagingDotIndicatorTableViewCellModel>());
    return cell;
}

void KOZPagingDotIndicatorTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    const CGFloat width = SCREEN_WIDTH();
    auto pager = InfiniteCollectionView::make(CGRect{0, 32, width, kEventBannerHeight});
    pager->setAccessibilityIdentifier("tourTicket.banner");
    pager->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(pager);
    // The only constraint here kept as an outlet, because the model sets the distance above the
    // pager while the heights stay fixed.
    viewConstraintTop = pinConstraint(pager, A::top, content, A::top, 32);
    pinConstraint(pager, A::left, content, A::left);
    pinConstraint(content, A::right, pager, A::right);
    sizeConstraint(pager, A::height, kEventBannerHeight);
    auto control = std::make_shared<CMPageControl>(CGRect{0, 32 + kEventBannerHeight, width, kEventBannerDotsHeight});
    control->setAccessibilityIdentifier("tourTicket.banner.dots");
    control->setElementBackgroundColor(ColorName::gray200.color());
    control->setElementSelectedBackgroundColor(ColorName::gray600.color());
    control->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(control);
    pinConstraint(control, A::top, pager, A::bottom);
    pinConstraint(control, A::left, content, A::left);
    pinConstraint(content, A::right, control, A::right);
    pinConstraint(content, A::bottom, control, A::bottom);
    sizeConstraint(control, A::height, kEventBannerDotsHeight);
    setPagerView(pager);
    setPageControl(control);
}

void KOZPagingDotIndicatorTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZPagingDotIndicatorTableViewCell::setPageControl(const std::shared_ptr<CMPageControl>& control) {
    pageControl_ = control;
    if (!control) return;
    control->delegate = std::dynamic_pointer_cast<CMPageControlDelegate>(sharedView());
    control->setUserInteractionEnabled(false);
}

std::shared_ptr<CMPageControl> KOZPagingDotIndicatorTableViewCell::dots() const {
    return koz_cells::outlet(pageControl_, "KOZPagingDotIndicatorTableViewCell", "pageControl");
}

void KOZPagingDotIndicatorTableViewCell::configureWithModel(
    const std::shared_ptr<KOZPagingDotIndicatorTableViewCellModel>& model) {
    if (!model) return;
    // A copy, because shownBanners() returns a reference into the current model, and storing the
    // new model may free the old one while its list is still needed.
    const Banners before = shownBanners();
    const auto binding = bindBanners(before, [&] { model_ = model; });
    // The control gets at least one element: 0 and 1 banners both give one dot, 4 banners give
    // four.
    const int count = static_cast<int>(model->banners.size());
    auto control = dots();
    // Storing the count redraws the dots from the first.
    control->setNumberOfElements(count <= 1 ? 1 : count);
    needUpdateLabel = binding.how == Rebind::toFirst;
    if (needUpdateLabel) {
        // Selecting page 0 is what brings the pager back; the deselect right after it keeps the
        // first banner from staying selected. The flag is true only for the length of this jump.
        auto view = pager();
        view->selectPage(0, false);
        view->deselectPage(0, true);
        needUpdateLabel = false;
    }
    // A reused row's dot shows the banner it stays on, not the first.
    control->setCurrentIndex(binding.how == Rebind::toFirst ? 0 : binding.page);
    koz_cells::outlet(viewConstraintTop, "KOZPagingDotIndicatorTableViewCell", "viewConstraintTop")
        ->setConstant(static_cast<CGFloat>(model->viewConstraintTop));
    contentView()->layoutIfNeeded();
}

const KOZBannerPagerTableViewCell::Banners& KOZPagingDotIndicatorTableViewCell::shownBanners() const {
    // Static because the function returns a reference: before the first model arrives there must
    // be an empty list that outlives the call.
    static const Banners none;
    return model_ ? model_->banners : none;
}

std::optional<std::string> KOZPagingDotIndicatorTableViewCell::pageImageURL(std::size_t page) const {
    return model_ ? model_->imageURL(page) : std::nullopt;
}

void KOZPagingDotIndicatorTableViewCell::pageTapped(std::size_t page) {
    // The dot moves first, so it already matches the tapped page when the handler runs.
    dots()->setCurrentIndex(static_cast<int>(page));
    if (model_ && model_->touchButtonHandler && page < model_->banners.size())
        model_->touchButtonHandler(model_->banners[page]);
}

void KOZPagingDotIndicatorTableViewCell::pagerScrolled(InfiniteCollectionView& pager) {
    auto control = dots();
    // Never below 1, so the remainder taken below cannot divide by zero.
    const int count = std::max(control->numberOfElements(), 1);
    // Halves round away from zero: the next dot lights once its page is half in view.
    const int rounded = static_cast<int>(std::round(pager.pageOffset()));
    // The remainder wraps the looping pager: with 5 banners an offset of 2.5 rounds to 3 and
    // lights the dot at index 3, while 4.6 rounds to 5, and 5 % 5 = 0 lights the first dot.
    control->setCurrentIndex(rounded % count);
}

// Nothing to do here: setPageControl() turns touches on the dots off, and the dots follow the
// pager.
void KOZPagingDotIndicatorTableViewCell::elementClicked(CMPageControl&, int) {}

bool KOZPagingDotIndicatorTableViewCell::shouldChangeIndex(int, int) { return true; }
