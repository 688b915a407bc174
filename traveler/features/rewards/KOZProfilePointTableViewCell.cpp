#include "traveler/features/rewards/KOZProfilePointTableViewCell.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/rewards/KOZPoint.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

std::string pointDay(double seconds) { return ext::string(Date(seconds), "yyyy.MM.dd"); }

std::shared_ptr<UILabel> pointRowLabel(UIView& parent, const CGRect& frame, const UIFont& font, ColorName color) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(color.color());
    parent.addSubview(label);
    return label;
}

}  // namespace

void KOZProfilePointTableViewCell::buildInterface() {
    auto content = contentView();
    // Placed for 375 points: the texts on the left keep their width, and the
    // amount and the expiry mark, right-aligned, keep to the row's right edge.
    startAtDesignedWidth(*this, *content, 375);
    namespace M = UIViewAutoresizingMask;
    selectionStyle = UITableViewCellSelectionStyle::none;
    templateTypeLabel = pointRowLabel(*content, {20, 12, 200, 16}, ext::font::regular(12), ColorName::gray500);
    pointTitleLabel = pointRowLabel(*content, {20, 30, 220, 20}, ext::font::medium(15), ColorName::gray800);
    dateLabel = pointRowLabel(*content, {20, 52, 220, 16}, ext::font::regular(12), ColorName::gray500);
    pointLabel = pointRowLabel(*content, {240, 24, 115, 20}, ext::font::semiBold(15), ColorName::gray800);
    if (auto amount = pointLabel.lock()) {
        amount->setTextAlignment(NSTextAlignment::right);
        amount->setAutoresizingMask(M::flexibleLeftMargin);
    }
    auto mark = std::make_shared<UILabel>(CGRect{295, 48, 60, 16});
    mark->setAutoresizingMask(M::flexibleLeftMargin);
    mark->setText(std::string("기간만료"));
    mark->setFont(ext::font::regular(11));
    mark->setTextColor(ColorName::gray500.color());
    mark->setTextAlignment(NSTextAlignment::right);
    mark->setHidden(true);
    content->addSubview(mark);
    expireView = mark;
}

std::optional<std::string> KOZProfilePointTableViewCell::dateText(const KOZPointProtocol& point) {
    if (auto created = point.createdAt(); created && point.point() < 0) return pointDay(*created);
    auto start = point.startDate();
    auto end = point.endDate();
    if (start && end) return pointDay(*start) + "~" + pointDay(*end);
    return std::nullopt;
}

std::string KOZProfilePointTableViewCell::amountText(std::int64_t amount) {
    return std::string(amount >= 0 ? "+" : "") + ext::DecimalString(amount) + "원";
}

bool KOZProfilePointTableViewCell::isExpired(std::optional<double> endDate, Date now) {
    if (!endDate) return false;
    const Date end(*endDate);
    // An entry ending today keeps its place until the day is over.
    return now > end && !Calendar(Calendar::Identifier::gregorian).isDateInSameDayAs(now, end);
}

void KOZProfilePointTableViewCell::setPoint(std::shared_ptr<KOZPointProtocol> point) {
    if (!point) return;
    point_ = std::move(point);
    const auto& entry = *point_;
    if (auto label = templateTypeLabel.lock()) label->setText(entry.templateType());
    if (auto label = pointTitleLabel.lock()) label->setText(entry.title());
    if (auto label = dateLabel.lock()) label->setText(dateText(entry));
    if (auto label = pointLabel.lock()) {
        label->setText(amountText(entry.point()));
        label->setTextColor(entry.point() >= 0 ? plusColor : minusColor);
    }
    if (auto mark = expireView.lock()) mark->setHidden(!isExpired(entry.endDate(), Date::now()));
}

void KOZProfilePointMoreTableViewCell::buildInterface() {
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Placed for 375 points: the button takes the row's width between its
    // margins.
    startAtDesignedWidth(*this, *contentView(), 375);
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

void KOZProfilePointMoreTableViewCell::setMoreButton(const std::shared_ptr<UIButton>& button) {
    moreButton_ = button;
    if (button) button->layer().borderColor = ColorName::gray200.color();
}
