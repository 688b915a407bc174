#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarBackgroundView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraProgrammingError.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraTransition.h"
#include "traveler/ui/tab_paging/lintra/views/Separator.h"

#include <cmath>

LintraBar::LintraBar(const CGRect& frame)
    : UIView(frame),
      appearance_(Appearance::defaultAppearance()),
      backgroundView_(BackgroundView::make()),
      contentView_(std::make_shared<UIView>()),
      bottomSeparator_(std::make_shared<Separator>()),
      indicatorMaskView_(std::make_shared<UIView>()) {
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    indicatorMaskView_->setBackgroundColor(UIColor::black());
    auto defaults = Appearance::defaultAppearance();
    indicatorIsProgressive_ = defaults->indicator.isProgressive.value_or(false);
    indicatorBounces = defaults->indicator.bounces.value_or(false);
    indicatorCompresses = defaults->indicator.compresses.value_or(false);
}

LintraBar::~LintraBar() = default;

void LintraBar::initTabBar() {
    addViewTree();
    setIndicator(createIndicator(defaultIndicatorStyle()));
}

void LintraBar::addViewTree() {
    addSubview(backgroundView_);
    (void)ext::pinToEdges(*backgroundView_, *this);
    addSubview(bottomSeparator_);
    bottomSeparator_->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({
        bottomSeparator_->leftAnchor().constraintEqualTo(leftAnchor()),
        bottomSeparator_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        bottomSeparator_->rightAnchor().constraintEqualTo(rightAnchor()),
    });
    addSubview(contentView_);
    (void)ext::pinToEdges(*contentView_, *this);
}

void LintraBar::didAddSubview(const std::shared_ptr<UIView>& subview) {
    UIView::didAddSubview(subview);
    if (subview != backgroundView_ && subview != contentView_ && subview != bottomSeparator_)
        lintra::programmingError("Please add subviews to the contentView rather than directly onto the LintraBar");
}

// --- items and position

void LintraBar::setItems(std::optional<std::vector<Item>> items) {
    items_ = std::move(items);
    setHidden(!items_ || items_->empty());
}

void LintraBar::setDataSource(std::weak_ptr<LintraBarDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadData();
}

void LintraBar::reloadData() {
    auto source = dataSource();
    setItems(source ? source->itemsFor(*this) : std::nullopt);
    clearAndConstructBar();
}

void LintraBar::clearBar() { ext::removeAllSubviews(*contentView_); }

void LintraBar::clearAndConstructBar() {
    if (indicatorWidth) indicatorWidth->setActive(false);
    if (indicatorLeftMargin) indicatorLeftMargin->setActive(false);
    clearBar();
    if (items_) construct(*contentView_, *items_);
    if (indicator_) add(indicator_, *contentView_);
    updateCore(appearance_);
    updateForCurrentPosition();
}

void LintraBar::updatePosition(CGFloat position, NavigationDirection direction, std::optional<CGRect> bounds) {
    // Without items there is no index range to move within, and a position
    // that is not a number would spread through every constant it reaches.
    if (!items_ || items_->empty() || !std::isfinite(position)) return;
    const CGRect area = bounds.value_or(this->bounds());
    layoutIfNeeded();
    currentPosition_ = position;
    updateForPosition(position, direction, {0, static_cast<int>(items_->size()) - 1}, area);
}

void LintraBar::updateForCurrentPosition(std::optional<CGRect> bounds) {
    updatePosition(currentPosition_, NavigationDirection::neutral, bounds);
}

void LintraBar::updateForPosition(CGFloat position, NavigationDirection direction, LintraIndexRange indexRange,
                                  const CGRect& bounds) {
    if (!indicator_) return;
    auto store = transitionStore.lock();
    if (!store) return;
    if (auto transition = store->indicatorTransition(*this))
        transition->transition(position, direction, indexRange, bounds);
    if (auto transition = store->itemTransition(*this, *indicator_))
        transition->transition(position, direction, indexRange, bounds);
}

void LintraBar::itemSelected(int index) {
    if (auto listener = responder()) listener->barDidSelectItemAt(*this, index);
}

// --- appearance

void LintraBar::setAppearance(std::shared_ptr<Appearance> appearance) {
    appearance_ = appearance ? std::move(appearance) : Appearance::defaultAppearance();
    updateCore(appearance_);
}

void LintraBar::updateCore(const std::shared_ptr<Appearance>& appearance) {
    if (!appearance) return;
    const auto defaults = Appearance::defaultAppearance();
    const Appearance& a = *appearance;
    setPreferredIndicatorStyle(a.indicator.preferredStyle);
    backgroundView_->setStyle(a.style.background.value_or(*defaults->style.background));
    const bool hideSingle = a.state.shouldHideWhenSingleItem.value_or(*defaults->state.shouldHideWhenSingleItem);
    const bool hidden = hideSingle && (items_ ? items_->size() : 0) <= 1;
    setHeight(hidden ? Height::explicit_(0) : a.layout.height.value_or(Height::auto_()));
    bottomSeparator_->setColor(a.style.bottomSeparatorColor.value_or(*defaults->style.bottomSeparatorColor));
    bottomSeparator_->setShowShadow(a.style.bottomSeparatorShadow.value_or(*defaults->style.bottomSeparatorShadow));
    updateForAppearance(a, *defaults);
}

void LintraBar::updateForAppearance(const Appearance& a, const Appearance& d) {
    const bool progressive = a.indicator.isProgressive.value_or(d.indicator.isProgressive.value_or(false));
    setIndicatorIsProgressive(progressive && indicator_ && indicator_->isProgressiveCapable());
    indicatorBounces = a.indicator.bounces.value_or(d.indicator.bounces.value_or(false));
    indicatorCompresses =
        indicatorBounces ? false : a.indicator.compresses.value_or(d.indicator.compresses.value_or(false));
    if (!indicator_) return;
    indicator_->setTintColor(a.indicator.color ? a.indicator.color : d.indicator.color);
    if (auto line = std::dynamic_pointer_cast<LintraLineIndicator>(indicator_)) {
        line->setUseRoundedCorners(a.indicator.useRoundedCorners.value_or(d.indicator.useRoundedCorners.value_or(false)));
        line->setWeight(a.indicator.lineWeight.value_or(d.indicator.lineWeight.value_or(LintraIndicatorLineWeight::normal)));
    }
}

void LintraBar::setHeight(const Height& height) {
    const bool wasCollapsed = height_.explicitValue() == CGFloat{0};
    height_ = height;
    const bool collapses = height_.explicitValue() == CGFloat{0};
    if (collapses && !wasCollapsed)
        ext::removeAllSubviews(*this);
    else if (wasCollapsed && !collapses)
        addViewTree();
    invalidateIntrinsicContentSize();
    if (auto parent = superview()) {
        parent->setNeedsLayout();
        parent->layoutIfNeeded();
    }
}

CGSize LintraBar::intrinsicContentSize() const {
    CGSize size = UIView::intrinsicContentSize();
    if (auto value = height_.explicitValue()) size.height = *value;
    return size;
}

void LintraBar::layoutSubviews() {
    UIView::layoutSubviews();
    if (indicator_) indicator_->invalidateIntrinsicContentSize();
}

void LintraBar::indicatorRequiresLayoutInvalidation(LintraIndicator& indicator) {
    (void)indicator;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    layoutIfNeeded();
}

// --- the indicator

void LintraBar::setIndicator(std::shared_ptr<LintraIndicator> indicator) {
    auto replaced = std::move(indicator_);
    indicator_ = std::move(indicator);
    if (indicator_) indicator_->setDelegate(std::dynamic_pointer_cast<LintraIndicatorDelegate>(sharedView()));
    clearIndicator(replaced);
}

void LintraBar::setIndicatorIsProgressive(bool progressive) {
    if (progressive == indicatorIsProgressive_) return;
    indicatorIsProgressive_ = progressive;
    std::weak_ptr<UIView> weakSelf = sharedView();
    UIView::animate(0.3, [weakSelf] {
        if (auto self = std::static_pointer_cast<LintraBar>(weakSelf.lock())) self->updateForCurrentPosition();
    });
}

void LintraBar::setPreferredIndicatorStyle(std::optional<LintraIndicatorStyle> style) {
    preferredIndicatorStyle_ = std::move(style);
    updateIndicator(preferredIndicatorStyle_);
}

LintraIndicatorStyle LintraBar::defaultIndicatorStyle() const {
    KOZLog("indicatorStyle() returning default. This should be overridden in subclass");
    return LintraIndicatorStyle::clear();
}
