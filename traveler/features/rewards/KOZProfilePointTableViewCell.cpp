/*
 * Builds and fills the two kinds of row in the point history: an entry, and the button that loads
 * the next page. Each buildInterface() creates the views, hands them to the content view and keeps
 * weak pointers to them. It must therefore run before a row is filled, since setPoint() and
 * setSaysFailure() pass over views they cannot find. setPoint() takes its wording and the expiry
 * decision from static helpers that depend only on their arguments.
 */
#include "traveler/features/rewards/KOZProfilePointTableViewCell.h"

#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/rewards/KOZPoint.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

std::string pointDay(double seconds) { return ext::string(Date(seconds), "yyyy.MM.dd"); }

// The label gets no frame because constraints place it. The parent holds it from here on, which is
// why the cell can keep weak pointers.
std::shared_ptr<UILabel> pointRowLabel(UIView& parent, const UIFont& font, ColorName color) {
    auto label = std::make_shared<UILabel>();
    label->setFont(font);
    label->setTextColor(color.color());
    parent.addSubview(label);
    return label;
}

}  // namespace

// The kind, title and date stand in a column on the left, the amount and
// the expiry mark on the right. The title wraps in the room the amount
// leaves it, and the row (sized automatically) grows with its lines: the
// amount keeps its full width first.
void KOZProfilePointTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    using Axis = UILayoutConstraintAxis;
    constexpr CGFloat kSide = 20;
    constexpr CGFloat kEdge = 12;
    constexpr CGFloat kLineGap = 2;
    constexpr CGFloat kAmountGap = 12;
    auto content = contentView();
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto kind = pointRowLabel(*content, ext::font::regular(12), ColorName::gray500);
    auto title = pointRowLabel(*content, ext::font::medium(15), ColorName::gray800);
    title->setNumberOfLines(0);
    // One step below UIKit's default of 750, while the amount is set to 751: when both do not fit
    // on a line, the title is the one that is squeezed and wraps.
    title->setContentCompressionResistancePriority(UILayoutPriority(749), Axis::horizontal);
    auto day = pointRowLabel(*content, ext::font::regular(12), ColorName::gray500);
    auto amount = pointRowLabel(*content, ext::font::semiBold(15), ColorName::gray800);
    amount->setTextAlignment(NSTextAlignment::right);
    // Keeps the amount from stretching when the title is short, so spare width goes to the title's
    // side.
    amount->setContentHuggingPriority(UILayoutPriority(751), Axis::horizontal);
    amount->setContentCompressionResistancePriority(UILayoutPriority(751), Axis::horizontal);
    auto mark = pointRowLabel(*content, ext::font::regular(11), ColorName::gray500);
    mark->setText(std::string("기간만료"));
    mark->setTextAlignment(NSTextAlignment::right);
    mark->setHidden(true);

    // These four pins form an unbroken chain from the top edge through kind, title and day to the
    // bottom edge; the automatic row height is computed from it. Break one link and the row no
    // longer grows with the title.
    pinConstraint(kind, A::top, content, A::top, kEdge);
    pinConstraint(title, A::top, kind, A::bottom, kLineGap);
    pinConstraint(day, A::top, title, A::bottom, kLineGap);
    pinConstraint(content, A::bottom, day, A::bottom, kEdge);
    for (const auto& label : {kind, title, day}) pinConstraint(label, A::left, content, A::left, kSide);
    // Ties the title's right edge to the amount, which gives the title the width it wraps in.
    pinConstraint(amount, A::left, title, A::right, kAmountGap);
    // The content view comes first so that a positive constant is an inset: its right edge lies 20
    // points beyond the amount's.
    pinConstraint(content, A::right, amount, A::right, kSide);
    // The amount and the mark hang off the row's centre, outside the vertical chain, so showing or
    // hiding the mark does not change the row height.
    pinConstraint(amount, A::centerY, content, A::centerY);
    pinConstraint(content, A::right, mark, A::right, kSide);
    pinConstraint(mark, A::top, amount, A::bottom, kLineGap);

    templateTypeLabel = kind;
    pointTitleLabel = title;
    dateLabel = day;
    pointLabel = amount;
    expireView = mark;
}

// A negative amount marks a deduction. One without a creation time falls through to the validity
// period, and a period with just one end known gives no text. A zero amount counts as an addition.
std::optional<std::string> KOZProfilePointTableViewCell::dateText(const KOZPointProtocol& point) {
    if (auto created = point.createdAt(); created && point.point() < 0) return pointDay(*created);
    auto start = point.startDate();
    auto end = point.endDate();
    if (start && end) return pointDay(*start) + "~" + pointDay(*end);
    return std::nullopt;
}

// Only the plus is added here; a negative number brings its own minus from DecimalString.
std::string KOZProfilePointTableViewCell::amountText(std::int64_t amount) {
    return std::string(amount >= 0 ? "+" : "") + ext::DecimalString(amount) + "원";
}

bool KOZProfilePointTableViewCell::isExpired(std::optional<double> endDate, Date now) {
    if (!endDate) return false;
    // For an end at 09:00 today, 15:00 today is past it but on the same day, so the entry is not
    // expired; from midnight it is. The comparison is needed as well, because days before the end
    // are also different days.
    const Date end(*endDate);
    // An entry ending today keeps its place until the day is over.
    return now > end && !Calendar(Calendar::Identifier::gregorian).isDateInSameDayAs(now, end);
}

void KOZProfilePointTableViewCell::setPoint(std::shared_ptr<KOZPointProtocol> point) {
    if (!point) return;
    point_ = std::move(point);
    // The reference stays valid because point_ now owns the entry.
    const auto& entry = *point_;
    if (auto label = templateTypeLabel.lock()) label->setText(entry.templateType());
    if (auto label = pointTitleLabel.lock()) label->setText(entry.title());
    if (auto label = dateLabel.lock()) label->setText(dateText(entry));
    if (auto label = pointLabel.lock()) {
        label->setText(amountText(entry.point()));
        // Zero takes the plus colour, matching the "+" that amountText() gives it.
        label->setTextColor(entry.point() >= 0 ? plusColor : minusColor);
    }
    // Decided at the moment of filling: a row left on screen past midnight changes its mark only
    // when it is filled again.
    if (auto mark = expireView.lock()) mark->setHidden(!isExpired(entry.endDate(), Date::now()));
}

void KOZProfilePointMoreTableViewCell::buildInterface() {
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Placed for 375 points: the button takes the row's width between its
    // margins.
    startAtDesignedWidth(*this, *contentView(), 375);
    // 335 is the 375-point design width less a 20-point margin on each side; the flexible width
    // keeps those margins on other screens.
    auto button = std::make_shared<UIButton>(CGRect{20, 10, 335, 44});
    button->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    button->setTitle(std::string("더보기"), UIControlState::normal);
    button->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
    button->setAccessibilityIdentifier("points.more");
    button->layer().borderWidth = 1;
    button->layer().cornerRadius = 2;
    contentView()->addSubview(button);
    setMoreButton(button);
}

// Sets the title in both cases, so a reused row that last reported a failure gets its ordinary
// words back.
void KOZProfilePointMoreTableViewCell::setSaysFailure(bool says) {
    if (auto button = moreButton_.lock())
        button->setTitle(std::string(says ? kLoadMoreFailureText : "더보기"), UIControlState::normal);
}

// Passing null drops the reference, after which setSaysFailure() has no effect.
void KOZProfilePointMoreTableViewCell::setMoreButton(const std::shared_ptr<UIButton>& button) {
    moreButton_ = button;
    if (button) button->layer().borderColor = ColorName::gray200.color();
}
