/*
 * Lays out a floating bar with date, filter and sort segments, passes taps on to handlers, and
 * redraws the segments from the current search. Setup builds the content first, which fills the
 * weak outlets, and then connects the buttons through them. Later updates reach labels, icons and
 * width constraints through those same outlets and skip any that are empty. An update changes
 * widths and texts first and lays the bar out last, because the segments are chained and a change
 * in one moves those after it.
 */
#include "traveler/features/offer_list/KOZFloatingFilterView.h"

#include "platform/rx/DisposeBag.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"

#include <vector>

namespace {

// The bar's three text styles differ only in name, size and colour; weight and alignment are fixed
// here.
TextStyle floatingFilterStyle(std::string name, CGFloat size, const ColorName& color) {
    TextStyle style;
    style.name = std::move(name);
    style.font = ext::font::medium(size);
    style.color = color.color();
    style.alignment = NSTextAlignment::left;
    return style;
}

}  // namespace

// Setup is a separate step because it asks for the bar's shared pointer, which does not exist
// while the constructor runs. A bar constructed directly, without xibSetup, has no content and no
// connected buttons.
std::shared_ptr<KOZFloatingFilterView> KOZFloatingFilterView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZFloatingFilterView>(frame);
    view->xibSetup();
    return view;
}

KOZFloatingFilterView::KOZFloatingFilterView(const CGRect& frame)
    : UIView(frame),
      disposeBag(std::make_shared<DisposeBag>()),
      labelStyle(floatingFilterStyle("labelStyle", 14, ColorName::gray700)),
      labelBlueStyle(floatingFilterStyle("labelBlueStyle", 14, ColorName::blue500)),
      labelSmallBlueStyle(floatingFilterStyle("labelSmallBlueStyle", 11, ColorName::blue500)) {}

KOZFloatingFilterView::~KOZFloatingFilterView() = default;

void KOZFloatingFilterView::xibSetup() {
    // A white capsule (its ends rounded as it lays out): the rows it floats
    // over pass behind it, not through its texts.
    setBackgroundColor(ColorName::white.color());
    contentView = loadViewFromNib();
    // Without content there are no outlets to connect, so setup stops here and layoutSubviews
    // makes the same test.
    if (!contentView) return;
    // The content fills the bar, and the bar is as wide as its segments
    // (at least the 250 points its screen gives it).
    contentView->setFrame(bounds());
    contentView->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(contentView);
    {
        using A = NSLayoutAttribute;
        std::vector<std::shared_ptr<NSLayoutConstraint>> edges;
        for (A edge : {A::leading, A::trailing, A::top, A::bottom})
            edges.push_back(std::make_shared<NSLayoutConstraint>(contentView, edge, NSLayoutRelation::equal,
                                                                 sharedView(), edge, 1, 0));
        NSLayoutConstraint::activate(edges);
    }

    // The buttons belong to the bar's own view tree, so a strong capture in their actions would
    // keep the bar alive for good.
    std::weak_ptr<KOZFloatingFilterView> weak = std::static_pointer_cast<KOZFloatingFilterView>(sharedView());
    using Handler = std::function<void()> KOZFloatingFilterView::*;
    // Takes a pointer to the handler member, not the handler's present value, which lets one
    // lambda serve three buttons and still find handlers assigned after setup.
    auto bind = [&](const std::weak_ptr<UIButton>& outlet, Handler handler) {
        auto button = outlet.lock();
        if (!button) return;
        int token = button->addTarget(
            [weak, handler](UIControl&) {
                auto bar = weak.lock();
                if (!bar) return;
                // Read at tap time: a handler set later takes over.
                if (auto call = (*bar).*handler) call();
            },
            UIControlEvents::touchUpInside);
        std::weak_ptr<UIButton> weakButton = button;
        // Disposing the bag takes the action off its button again by token. The button is held
        // weakly, so the bag does not prolong its life and a button already gone is simply passed
        // over.
        disposeBag->insert(Disposable::create([weakButton, token] {
            if (auto tapped = weakButton.lock()) tapped->removeTarget(token);
        }));
    };
    bind(calendarButton, &KOZFloatingFilterView::calendarButtonHandler);
    bind(filterButton, &KOZFloatingFilterView::filterButtonHandler);
    bind(sortingButton, &KOZFloatingFilterView::sortingButtonHandler);
}

std::shared_ptr<UIView> KOZFloatingFilterView::loadViewFromNib() {
    // What the interface file held: three segments side by side, each a
    // label (with an icon for dates and filters) under a button covering it.
    auto root = std::make_shared<UIView>(bounds());
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    // Constraints are gathered here and activated together at the end, when each box is already
    // under the root; activating one between views without a common ancestor fails.
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    // The segment added last. The next one starts at its trailing edge, while the first, finding
    // none, starts at the root's leading edge. The order of the calls below is therefore the order
    // on screen.
    std::shared_ptr<UIView> previous;
    // Builds one segment and fills the outlets passed by reference. The outlets are weak; the view
    // tree is what keeps the box, label, icon and button alive.
    auto segment = [&](const char* identifier, CGFloat width, bool withIcon, std::weak_ptr<UIView>& view,
                       std::weak_ptr<NSLayoutConstraint>& widthConstraint, std::weak_ptr<UIImageView>* icon,
                       std::weak_ptr<UILabel>& label, std::weak_ptr<UIButton>& button) {
        auto box = std::make_shared<UIView>(CGRect{0, 0, width, 40});
        box->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(box);
        auto widthRule = std::make_shared<NSLayoutConstraint>(box, A::width, R::equal, nullptr, A::notAnAttribute, 1,
                                                              width);
        auto leading = previous
                           ? std::make_shared<NSLayoutConstraint>(box, A::leading, R::equal, previous, A::trailing, 1, 0)
                           : std::make_shared<NSLayoutConstraint>(box, A::leading, R::equal, root, A::leading, 1, 0);
        constraints.insert(constraints.end(),
                           {widthRule, leading,
                            std::make_shared<NSLayoutConstraint>(box, A::top, R::equal, root, A::top, 1, 0),
                            std::make_shared<NSLayoutConstraint>(box, A::bottom, R::equal, root, A::bottom, 1, 0)});
        // Without an icon the text starts at 12. With one, the icon covers 12 to 24 and the text
        // starts at 28. The label ends 8 points before the segment's edge as built: a width of 100
        // with an icon gives a label 100 - 28 - 8 = 64 wide.
        CGFloat textX = 12;
        if (withIcon && icon) {
            auto image = std::make_shared<UIImageView>(CGRect{12, 14, 12, 12});
            box->addSubview(image);
            *icon = image;
            textX = 28;
        }
        auto text = std::make_shared<UILabel>(CGRect{textX, 0, width - textX - 8, 40});
        // Two lines are needed for a date range, which updateCalendar breaks after the first date.
        text->setNumberOfLines(2);
        box->addSubview(text);
        // Added after the icon and label so that it lies on top of them and receives touches
        // anywhere in the segment.
        auto tap = std::make_shared<UIButton>(CGRect{0, 0, width, 40});
        // The button has no title of its own: it is found by this name.
        tap->setAccessibilityIdentifier(identifier);
        box->addSubview(tap);
        view = box;
        widthConstraint = widthRule;
        label = text;
        button = tap;
        previous = box;
    };
    segment("filterBar.date", calendarWidth, true, calendarView, calendarViewConstraintWidth, &calendarIconImageView, calendarLabel,
            calendarButton);
    segment("filterBar.filter", filterWidth, true, filterView, filterViewConstraintWidth, &filterIconImageView, filterLabel, filterButton);
    // The sort segment has no icon, so it passes false and a null icon outlet.
    segment("filterBar.sort", sortingWidth, false, sortingView, sortingViewConstraintWidth, nullptr, orderingLabel, sortingButton);
    // The last segment ends the bar; below required, so a bar the screen
    // makes wider than its segments keeps them at their widths.
    auto end = std::make_shared<NSLayoutConstraint>(root, A::trailing, R::equal, previous, A::trailing, 1, 0);
    end->setPriority(UILayoutPriority(999));
    constraints.push_back(end);
    NSLayoutConstraint::activate(constraints);
    return root;
}

void KOZFloatingFilterView::layoutSubviews() {
    UIView::layoutSubviews();
    // Half the height makes the ends semicircles: a bar 40 high gets a radius of 20. It is set on
    // each layout so that it follows a changed height.
    layer().cornerRadius = bounds().size.height / 2;
    // The content fills the bar (its mask would stretch it on the phone),
    // and its segments stand side by side where their pins put them.
    if (!contentView) return;
    // The frame comes before the segments are laid out, since their positions are worked out from
    // the content's size.
    contentView->setFrame(bounds());
    layoutSubviewsFromConstraints(*contentView);
}

void KOZFloatingFilterView::updateView(const std::optional<Parameters::OfferList::DateRange>& dateRange,
                                       const Parameters::OfferList& parameter, const std::string& orderString) {
    // Widths return to their defaults first. The date and filter updates then set their own again
    // according to their state; the sort segment's width is set nowhere else after it is built.
    if (auto c = calendarViewConstraintWidth.lock()) c->setConstant(calendarWidth);
    if (auto c = filterViewConstraintWidth.lock()) c->setConstant(filterWidth);
    if (auto c = sortingViewConstraintWidth.lock()) c->setConstant(sortingWidth);
    updateCalendar(dateRange);
    updateFilter(parameter);
    updateSorting(orderString);
    // A segment that widened or narrowed moves the ones after it.
    setNeedsLayout();
    // Lays out at once, so the new widths are in place when this returns and not at some later
    // pass.
    layoutIfNeeded();
}

void KOZFloatingFilterView::updateCalendar(const std::optional<Parameters::OfferList::DateRange>& dateRange) {
    std::optional<std::string> first, second;
    if (dateRange) {
        first = ext::stringDateKoreanFormat(dateRange->start);
        // A range whose end equals its start, ignoring case, is a single day and shows one date.
        // An open range, with no end, shows its start alone as well.
        if (dateRange->end && !ext::equalsIgnoreCase(*dateRange->end, std::string_view(dateRange->start)))
            second = ext::stringDateKoreanFormat(*dateRange->end);
    }
    NSAttributedString text;
    // The first text decides the look. Without it the segment falls back to the default wording,
    // gray icon and narrow width, even if a second text was formed. One date is set at 14 points,
    // while two are set at 11 to fit on two lines.
    bool active = first.has_value();
    if (first && second) text = labelSmallBlueStyle.apply(*first + " ~\n" + *second);
    else if (first) text = labelBlueStyle.apply(*first);
    else text = labelStyle.apply(OfferListFilterDefaultString::date.rawValue());
    if (auto c = calendarViewConstraintWidth.lock()) c->setConstant(active ? calendarWidthWithDates : calendarWidth);
    if (auto icon = calendarIconImageView.lock())
        icon->setImage(UIImage::named(active ? "ic_calendar_12_x_12_filled_blue_400"
                                             : "ic_calendar_12_x_12_filled_gray_700"));
    if (auto label = calendarLabel.lock()) label->setAttributedText(text);
}

void KOZFloatingFilterView::updateFilter(const Parameters::OfferList& parameter) {
    using Get = Parameters::OfferList::GetParameterType;
    // Instant booking counts as one filter when it is on, and an absent value counts as off. Each
    // tag adds one more: instant booking with three tags gives 4, and an empty tag list adds
    // nothing.
    std::size_t count = parameter.get<bool>(Get::instantlyBooking).value_or(false) ? 1 : 0;
    if (auto tags = parameter.get<std::vector<std::string>>(Get::tags)) count += tags->size();
    const auto title = OfferListFilterDefaultString::filter.rawValue();
    // With filters set, the count follows the title after a space, both in blue; at zero the title
    // stands alone in gray, with no number.
    NSAttributedString text = count > 0 ? TextStyle::join({{title, labelBlueStyle},
                                                           {" " + std::to_string(count), labelBlueStyle}})
                                        : labelStyle.apply(title);
    if (auto c = filterViewConstraintWidth.lock()) c->setConstant(count > 0 ? filterWidthActive : filterWidth);
    if (auto icon = filterIconImageView.lock())
        icon->setImage(UIImage::named(count > 0 ? "ic_filter_12_x_12_filled_blue_400"
                                                : "ic_filter_12_x_12_filled_gray_700"));
    if (auto label = filterLabel.lock()) label->setAttributedText(text);
}

void KOZFloatingFilterView::updateSorting(const std::string& orderString) {
    // The order's name stays in the plain gray style whichever order is chosen, so unlike the
    // other two segments this one has no active look.
    if (auto label = orderingLabel.lock()) label->setAttributedText(labelStyle.apply(orderString));
}
