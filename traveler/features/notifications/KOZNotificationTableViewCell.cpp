/*
 * Lays out and fills one row of the notification centre. The model passes itself to a dequeued
 * cell, and the cell reads the notification's current values at each configuration instead of
 * keeping copies. Two static helpers do the conversion: timeText turns the server's seconds into a
 * clock time, a word or a date, and messageText turns tagged text into styled text. The subviews
 * are held weakly, and one that is gone is skipped.
 */
#include "traveler/features/notifications/KOZNotificationTableViewCell.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/text/NumberText.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TaggedTextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/notifications/KOZServerNotification.h"

#include <cmath>
#include <utility>

namespace {

constexpr CGFloat kNotificationRowPadding = 20;
constexpr CGFloat kNotificationRowLineSpacing = 3;

}  // namespace

KOZNotificationModel::KOZNotificationModel(std::shared_ptr<KOZServerNotificationProtocol> notification)
    : TableViewCellModel(std::string(kKOZNotificationTableViewCell)), notification(std::move(notification)) {}

std::shared_ptr<UITableViewCell> KOZNotificationModel::cellForTableView(UITableView& tableView,
                                                                        const IndexPath& indexPath) {
    auto cell = dequeue<KOZNotificationTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZNotificationModel>());
    return cell;
}

void KOZNotificationTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 120});
    auto content = contentView();
    content->setFrame(bounds());
    // The title ends 10 points before the time begins, and the time ends 20 points from the right
    // edge. On a width of 375 the title spans 20 to 255 and the time 265 to 355.
    auto title = std::make_shared<UILabel>(CGRect{kNotificationRowPadding, 20, width - 140, 20});
    title->setFont(ext::font::semiBold(15));
    title->setTextColor(ColorName::gray800.color());
    auto time = std::make_shared<UILabel>(CGRect{width - 110, 20, 90, 20});
    time->setFont(ext::font::regular(12));
    time->setTextColor(ColorName::gray500.color());
    time->setTextAlignment(NSTextAlignment::right);
    auto message = std::make_shared<UILabel>(CGRect{kNotificationRowPadding, 48, width - 2 * kNotificationRowPadding, 52});
    auto badge = std::make_shared<UIView>(CGRect{8, 28, 6, 6});
    badge->setBackgroundColor(ColorName::red300.color());
    // Half of the badge's 6-point side, which rounds the square into a dot.
    badge->layer().cornerRadius = 3;
    // The braced list needs a single element type, hence the casts of the labels to UIView; the
    // badge already is one.
    for (const auto& view : {std::static_pointer_cast<UIView>(title), std::static_pointer_cast<UIView>(time),
                             std::static_pointer_cast<UIView>(message), badge})
        content->addSubview(view);
    titleLabel = title;
    timeLabel = time;
    messageLabel = message;
    newBadgeView = badge;
}

void KOZNotificationTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto selected = std::make_shared<UIView>(CGRect{});
    selected->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = selected;
    setIsShowBottomLine(true);
}

void KOZNotificationTableViewCell::configureWithModel(std::shared_ptr<KOZNotificationModel> newModel) {
    model = std::move(newModel);
    const auto notification = model ? model->notification : nullptr;
    if (!notification) return;
    if (auto title = titleLabel.lock()) title->setText(notification->title());
    // A reused row shows nothing of its earlier notification: a time that
    // cannot be read leaves the label empty.
    if (auto time = timeLabel.lock()) time->setText(timeText(notification->createdAt(), Date::now()));
    if (auto message = messageLabel.lock()) {
        message->setAttributedText(messageText(notification->message()));
        // Zero lifts the line limit, so a long message wraps instead of being cut and the row's
        // automatic height can follow it.
        message->setNumberOfLines(0);
        message->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    }
    if (auto badge = newBadgeView.lock()) badge->setHidden(!notification->fresh());
    // Both outcomes set a colour, since a reused row may still carry the tint of an unread
    // notification.
    setBackgroundColor(notification->unread() ? ext::alpha(ColorName::blue400.color(), 0.1)
                                              : ColorName::white.color());
}

std::optional<std::string> KOZNotificationTableViewCell::timeText(std::string_view createdAt, Date now) {
    const auto seconds = text::parseDouble(createdAt);
    // Text may parse as a number and still be infinite or not a number; neither can be placed in a
    // calendar.
    if (!seconds || !std::isfinite(*seconds)) return std::nullopt;
    const Date time(*seconds);
    const auto calendar = Calendar::current();
    if (calendar.isDateInSameDayAs(time, now)) return ext::timeStringWithNoonFromDate(time);
    // Without this test a time of tomorrow would also lie after dayBefore and read "어제". With
    // `now` at 5 March 10:00, 4 March 23:00 passes as less than a day old, and 4 March 00:30,
    // though older than that, passes as the same calendar day.
    if (time < now) {
        if (auto dayBefore = calendar.dateByAdding(Calendar::Component::day, -1, now))
            if (time > *dayBefore || calendar.isDateInSameDayAs(time, *dayBefore)) return std::string("어제");
    }
    using C = Calendar::Component;
    // Comes after the "어제" test, so 31 December seen on 1 January still reads "어제", while 30
    // December seen on 2 January falls through to the full date with its year.
    if (calendar.component(C::year, time) == calendar.component(C::year, now))
        return std::to_string(calendar.component(C::month, time)) + "월 " +
               std::to_string(calendar.component(C::day, time)) + "일";
    return ext::string(time, "yyyy-MM-dd");
}

NSAttributedString KOZNotificationTableViewCell::messageText(std::string_view message) {
    TextStyle base;
    base.color = ColorName::gray600.color();
    base.font = ext::font::regular(14);
    base.lineSpacing = kNotificationRowLineSpacing;
    TextStyle bold;
    bold.color = ColorName::gray800.color();
    bold.font = ext::font::semiBold(14);
    // The same spacing and font size as the base style, so bold spans differ only in weight and
    // colour.
    bold.lineSpacing = kNotificationRowLineSpacing;
    return renderTaggedText(message, base, {{"b", bold}});
}
