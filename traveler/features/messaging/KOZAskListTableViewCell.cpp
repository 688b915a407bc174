#include "traveler/features/messaging/KOZAskListTableViewCell.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <string>

namespace {
constexpr CGFloat kAskRowHeight = 66;
constexpr CGFloat kAskRowPhotoSize = 46;
constexpr CGFloat kAskRowLineHeight = 20;
}  // namespace

// The row is sized automatically: the last message wraps beside the photo
// and the row grows with its lines, a message of one line keeping it at its
// 66 points with the photo's margins.
void KOZAskListTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, kAskRowHeight});
    auto content = contentView();
    content->setFrame(bounds());
    auto photo = std::make_shared<UIImageView>(CGRect{15, 10, kAskRowPhotoSize, kAskRowPhotoSize});
    auto name = std::make_shared<UILabel>();
    name->setFont(ext::font::semiBold(15));
    name->setTextColor(ColorName::gray800.color());
    auto message = std::make_shared<UILabel>();
    message->setNumberOfLines(0);
    message->setFont(ext::font::regular(14));
    message->setTextColor(ColorName::gray500.color());
    auto date = std::make_shared<UILabel>();
    date->setFont(ext::font::regular(12));
    date->setTextColor(ColorName::gray500.color());
    date->setTextAlignment(NSTextAlignment::right);
    auto mark = std::make_shared<UIImageView>(UIImage::named("ic_new_message"));
    mark->setHidden(true);
    auto underLine = std::make_shared<UIView>();
    underLine->setBackgroundColor(ColorName::gray200.color());
    for (const auto& view : {std::static_pointer_cast<UIView>(photo), std::static_pointer_cast<UIView>(name),
                             std::static_pointer_cast<UIView>(message), std::static_pointer_cast<UIView>(date),
                             std::static_pointer_cast<UIView>(mark), underLine})
        content->addSubview(view);
    pinConstraint(photo, A::left, content, A::left, 15);
    pinConstraint(photo, A::top, content, A::top, 10);
    sizeConstraint(photo, A::width, kAskRowPhotoSize);
    sizeConstraint(photo, A::height, kAskRowPhotoSize);
    pinConstraint(date, A::top, content, A::top, 12);
    pinConstraint(content, A::right, date, A::right, 15);
    sizeConstraint(date, A::width, 90);
    sizeConstraint(date, A::height, kAskRowLineHeight);
    pinConstraint(name, A::left, content, A::left, kInsetLeading);
    pinConstraint(name, A::top, content, A::top, 12);
    pinConstraint(date, A::left, name, A::right, 5);
    sizeConstraint(name, A::height, kAskRowLineHeight);
    pinConstraint(message, A::left, content, A::left, kInsetLeading);
    pinConstraint(message, A::top, name, A::bottom, 2);
    pinConstraint(content, A::right, message, A::right, 40);
    pinConstraint(content, A::bottom, message, A::bottom, 12);
    pinConstraint(content, A::right, mark, A::right, 15);
    pinConstraint(mark, A::top, content, A::top, 38);
    sizeConstraint(mark, A::width, 8);
    sizeConstraint(mark, A::height, 8);
    leastSizeConstraint(message, A::height, kAskRowLineHeight);
    relateConstraint(content, A::bottom, NSLayoutRelation::greaterThanOrEqual, photo, A::bottom, 10);
    auto leading = pinConstraint(underLine, A::left, content, A::left, kInsetLeading);
    pinConstraint(content, A::right, underLine, A::right);
    pinConstraint(content, A::bottom, underLine, A::bottom);
    sizeConstraint(underLine, A::height, 1);
    profileImageView = photo;
    nameLabel = name;
    messageLabel = message;
    dateLabel = date;
    filterNotiImageView = mark;
    underLineLeadingSpaceConstraint = leading;
}

void KOZAskListTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (auto photo = profileImageView.lock()) {
        photo->layer().cornerRadius = photo->frame().size.width / 2;
        photo->layer().masksToBounds = true;
    }
}

void KOZAskListTableViewCell::setIsLast(bool isLast) {
    setConstant(underLineLeadingSpaceConstraint, isLast ? 0 : kInsetLeading);
    isLast_ = isLast;
}

void KOZAskListTableViewCell::clear() {
    if (auto photo = profileImageView.lock()) ext::load(*photo, std::nullopt, PLACEHOLDER_PROFILE_MEDIUM());
    for (const auto& label : {nameLabel, messageLabel, dateLabel})
        if (auto shown = label.lock()) shown->setText(std::string());
    if (auto mark = filterNotiImageView.lock()) mark->setHidden(true);
}

void KOZAskListTableViewCell::setRoom(std::shared_ptr<KOZRoomProtocol> room) {
    auto members = room ? room->members() : std::nullopt;
    if (!members) {
        clear();
        room_ = std::move(room);
        return;
    }
    const auto& me = loginUser();
    bool unread = false;
    for (const auto& member : *members) {
        if (!member) continue;
        auto user = member->user();
        // Both ids compared only when both are known; no user matches no login.
        const bool own = (user && me) ? user->ID() == me->ID() : (!user && !me);
        if (own) {
            unread = member->hasNewMessage();
            continue;
        }
        auto profile = user ? user->profileImage() : nullptr;
        auto urls = profile ? profile->urls() : nullptr;
        if (auto photo = profileImageView.lock())
            ext::load(*photo, urls ? urls->thumb() : std::nullopt, PLACEHOLDER_PROFILE_MEDIUM());
        if (auto name = nameLabel.lock()) name->setText(user ? user->username() : std::string());
    }
    if (auto mark = filterNotiImageView.lock()) mark->setHidden(!unread);
    if (auto date = dateLabel.lock()) date->setText(dateText(Date(room->currentChattedAt()), Date::now()));
    if (auto message = messageLabel.lock()) message->setText(room->currentChattedMessage().value_or(""));
    room_ = std::move(room);
}

std::string KOZAskListTableViewCell::dateText(Date chatTime, Date now) {
    const auto calendar = Calendar::current();
    if (calendar.isDateInSameDayAs(chatTime, now)) return ext::timeStringWithNoonFromDate(chatTime);
    if (chatTime < now) {
        if (auto dayBefore = calendar.dateByAdding(Calendar::Component::day, -1, now)) {
            if (chatTime > *dayBefore || calendar.isDateInSameDayAs(chatTime, *dayBefore)) return "어제";
        }
    }
    using C = Calendar::Component;
    if (calendar.component(C::year, chatTime) == calendar.component(C::year, now))
        return std::to_string(calendar.component(C::month, chatTime)) + "월 " +
               std::to_string(calendar.component(C::day, chatTime)) + "일";
    return ext::string(chatTime, "yyyy-MM-dd");
}
