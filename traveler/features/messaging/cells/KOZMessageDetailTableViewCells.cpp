/*
 * Builds and fills the four kinds of row in the chat table: a day's title, a notice, the guide's
 * message and the traveller's own. In each cell `buildInterface` creates the views, hands them to
 * the content view and keeps only weak pointers to them; `awakeFromNib` then adjusts what was
 * built, so it has to run second. The setters store the value and write it to the labels, locking
 * each weak pointer first, so a cell without its views keeps the value and shows nothing. Taps
 * travel the other way, from a recogniser or button through a weak pointer to the cell and on to
 * the handler the screen has set.
 */
#include "traveler/features/messaging/cells/KOZMessageDetailTableViewCells.h"

#include "platform/foundation/dates/Date.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/ui/cells/contract/CellNib.h"

namespace {

// The spacing of the time label on the 320-point-wide screens.
constexpr CGFloat kMessageRowNarrowTimeSpacing = 15;
// Between a failed message's retry and delete buttons.
constexpr CGFloat kFailedRowButtonGap = 8;

// A null message and a message without content both count as empty text, so the setters can pass
// whatever they hold.
std::string messageRowText(const std::shared_ptr<KOZMessageProtocol>& message) {
    return ext::trimWhiteSpaceAndNewLine(message ? message->content().value_or("") : "");
}

// A null message gives an empty time, which clears the label of a reused row.
std::string messageRowTime(const std::shared_ptr<KOZMessageProtocol>& message) {
    return message ? ext::timeStringWithNoonFromDate(Date(message->createdAt())) : "";
}

// The look stays the label's; the text is set whatever the label held
// before, so a reused row never keeps an earlier message's text.
void setMessageRowText(UILabel& label, const std::string& text) {
    // Empty text takes the `setText` path even on a label with attributed text, so clearing a row
    // does not go through the attributed helper.
    if (label.attributedText() && !text.empty())
        ext::changeAttributedText(label, text);
    else
        label.setText(text);
}

// The frame is only a starting size, since each caller goes on to constrain its label. A `lines`
// of 0 lets the text wrap without limit, as the message texts need; titles, times and the read
// mark pass 1.
std::shared_ptr<UILabel> makeMessageRowLabel(CGFloat size, const UIColor& color, int lines) {
    auto label = std::make_shared<UILabel>(CGRect{0, 0, 200, 18});
    label->setFont(UIFont::systemFont(size));
    label->setTextColor(color);
    label->setNumberOfLines(lines);
    return label;
}

// Gets the layout constraint behind a line of the constraint maker, so that its constant can be
// changed after the layout is built. Null when the line is null or produced no constraint; the
// cells lock and test the stored pointer before they use it.
std::shared_ptr<NSLayoutConstraint> firstLayoutConstraint(const std::shared_ptr<Constraint>& line) {
    return line && !line->layoutConstraints().empty() ? line->layoutConstraints().front() : nullptr;
}

// Any link of the chain may be missing (member, user, image, address set), and each gap ends in
// nullopt, which `setGuideMember` passes on together with the placeholder.
std::optional<std::string> guideThumbAddress(const std::shared_ptr<KOZRoomMemberProtocol>& member) {
    auto user = member ? member->user() : nullptr;
    auto image = user ? user->profileImage() : nullptr;
    auto urls = image ? image->urls() : nullptr;
    return urls ? urls->thumb() : std::nullopt;
}

}  // namespace

// ---- Date row -----------------------------------------------------------------

KOZMessageDetailDateTableViewCell::KOZMessageDetailDateTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 45}) {}

// All four edges are pinned: in the initial 45-point row the insets of 12 above and below leave 21
// points for the single line.
void KOZMessageDetailDateTableViewCell::buildInterface() {
    auto label = makeMessageRowLabel(12, ColorName::gray500.color(), 1);
    label->setTextAlignment(NSTextAlignment::center);
    contentView()->addSubview(label);
    makeConstraints(label, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{12, 16, 12, 16}); });
    dateLabel = label;
}

void KOZMessageDetailDateTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

// The label is written before the move, because afterwards the parameter no longer holds a usable
// text.
void KOZMessageDetailDateTableViewCell::setDateString(std::optional<std::string> dateString) {
    if (auto label = dateLabel.lock()) label->setText(dateString);
    dateString_ = std::move(dateString);
}

// ---- System row ---------------------------------------------------------------

KOZMessageDetailSystemTableViewCell::KOZMessageDetailSystemTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 45}) {}

// With no line limit and all four edges pinned, a long notice wraps, and its text height plus 16
// is the height the constraints ask of the row.
void KOZMessageDetailSystemTableViewCell::buildInterface() {
    auto label = makeMessageRowLabel(12, ColorName::gray500.color(), 0);
    label->setTextAlignment(NSTextAlignment::center);
    contentView()->addSubview(label);
    makeConstraints(label, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{8, 24, 8, 24}); });
    messageLabel = label;
}

void KOZMessageDetailSystemTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZMessageDetailSystemTableViewCell::setMessage(std::optional<std::string> message) {
    // A notice without text shows an empty line rather than the last one.
    if (auto label = messageLabel.lock()) label->setText(ext::trimWhiteSpaceAndNewLine(message.value_or("")));
    // Stored as given: `message()` returns the untrimmed text, or nullopt, while the label shows
    // the trimmed one. The move comes last because the line above still reads the parameter.
    message_ = std::move(message);
}

// ---- Guide row ----------------------------------------------------------------

KOZMessageDetailGuideTableViewCell::KOZMessageDetailGuideTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 60}) {}

// The picture is placed by its frame and the labels by constraints that start from it: it spans x
// 16 to 52, so the text begins 8 further on, at 60.
void KOZMessageDetailGuideTableViewCell::buildInterface() {
    auto picture = std::make_shared<UIImageView>(CGRect{16, 8, 36, 36});
    // The tap recogniser sits on the picture, which takes no touches unless told.
    picture->setUserInteractionEnabled(true);
    auto text = makeMessageRowLabel(14, ColorName::gray800.color(), 0);
    auto time = makeMessageRowLabel(10, ColorName::gray500.color(), 1);
    contentView()->addSubview(picture);
    contentView()->addSubview(text);
    contentView()->addSubview(time);
    makeConstraints(text, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(8);
        make.bottom.equalToSuperview().offset(-8);
        make.left.equalTo(picture->rightAnchor()).offset(8);
    });
    // Filled in by the block below, which captures it by reference, and read at the end of the
    // method to keep the adjustable gap.
    std::shared_ptr<Constraint> trailing;
    makeConstraints(time, [&](ConstraintMaker& make) {
        make.bottom.equalTo(text->bottomAnchor());
        trailing = make.left.equalTo(text->rightAnchor()).offset(6).constraint();
        // A long message wraps rather than pushing its time off the screen.
        make.right.lessThanOrEqualToSuperview().offset(-16);
    });
    // One step above the default resistance of 750: when text and time compete for the width, the
    // text gives way and wraps while the time stays whole.
    time->setContentCompressionResistancePriority(UILayoutPriority(751), UILayoutConstraintAxis::horizontal);
    guideProfileImageView = picture;
    messageLabel = text;
    timeLabel = time;
    timeLabelTrailingSpaceConstraint = firstLayoutConstraint(trailing);
}

// Needs the views of `buildInterface`: without them there is no gap to change and no picture to
// take the tap. For a device version below 6 the gap between text and time goes from 6 to 15. Each
// call adds another recogniser, so one call per cell keeps one handler run per tap.
void KOZMessageDetailGuideTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (deviceVersion() < 6)
        if (auto spacing = timeLabelTrailingSpaceConstraint.lock()) spacing->setConstant(kMessageRowNarrowTimeSpacing);
    auto picture = guideProfileImageView.lock();
    if (!picture) return;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The cell's views own the picture, the picture owns the recogniser and the recogniser owns
    // this closure, so a strong pointer here would keep the cell alive for good.
    // `shared_from_this` also requires that a shared pointer already owns the cell, which rules
    // out doing this in the constructor.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    tap->addTarget([weak](UIGestureRecognizer&) {
        if (auto cell = std::dynamic_pointer_cast<KOZMessageDetailGuideTableViewCell>(weak.lock())) cell->tapped();
    });
    picture->addGestureRecognizer(tap);
}

// Touches only the picture. A reused row needs this call as well as `setMessage`, or the picture
// of the previous guide stays beside the new text.
void KOZMessageDetailGuideTableViewCell::setGuideMember(std::shared_ptr<KOZRoomMemberProtocol> member) {
    guideMember_ = std::move(member);
    if (auto picture = guideProfileImageView.lock())
        ext::load(*picture, guideThumbAddress(guideMember_), PLACEHOLDER_PROFILE_SMALL());
}

// The labels read from `message_` because the parameter is empty after the move. A null message
// clears both text and time.
void KOZMessageDetailGuideTableViewCell::setMessage(std::shared_ptr<KOZMessageProtocol> message) {
    message_ = std::move(message);
    if (auto time = timeLabel.lock()) time->setText(messageRowTime(message_));
    if (auto text = messageLabel.lock()) setMessageRowText(*text, messageRowText(message_));
}

void KOZMessageDetailGuideTableViewCell::tapped() {
    // Calling an empty `std::function` throws, so a row whose screen set no handler has to be
    // tested for.
    if (tappedGuideHandler) tappedGuideHandler();
}

// ---- User row -----------------------------------------------------------------

KOZMessageDetailUserTableViewCell::KOZMessageDetailUserTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 60}) {}

void KOZMessageDetailUserTableViewCell::buildInterface() {
    auto text = makeMessageRowLabel(14, ColorName::gray800.color(), 0);
    auto time = makeMessageRowLabel(10, ColorName::gray500.color(), 1);
    auto check = makeMessageRowLabel(10, ColorName::blue400.color(), 1);
    // The words never change after this; `updateCell` only shows or hides the label.
    check->setText("읽음");
    auto fail = std::make_shared<UIView>(CGRect{0, 0, 0, 24});
    auto retry = std::make_shared<UIButton>(CGRect{});
    retry->setTitle("재전송", UIControlState::normal);
    retry->setAccessibilityIdentifier("chat.retry");
    auto remove = std::make_shared<UIButton>(CGRect{});
    remove->setTitle("삭제", UIControlState::normal);
    remove->setAccessibilityIdentifier("chat.delete");
    fail->addSubview(retry);
    fail->addSubview(remove);
    // Each button as wide as its words, side by side with a gap, the area
    // as wide as both: a finger on a word reaches that word's button alone.
    for (const auto& button : {retry, remove}) {
        // Hugging above its default of 250 keeps a button from stretching beyond its title, and
        // resistance at 1000, the required level, keeps the title from being cut.
        button->setContentHuggingPriority(UILayoutPriority(751), UILayoutConstraintAxis::horizontal);
        button->setContentCompressionResistancePriority(UILayoutPriority(1000), UILayoutConstraintAxis::horizontal);
    }
    makeConstraints(retry, [&](ConstraintMaker& make) {
        make.verticalEdges.equalToSuperview();
        make.left.equalToSuperview();
    });
    makeConstraints(remove, [&](ConstraintMaker& make) {
        make.verticalEdges.equalToSuperview();
        make.right.equalToSuperview();
        make.left.equalTo(retry->rightAnchor()).offset(kFailedRowButtonGap);
    });
    // Constraints between views need a common ancestor, so all four join the content view before
    // any of them is tied to another.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{text, time, check, fail})
        contentView()->addSubview(view);
    // The guide's row mirrored: the text reads from the right and wraps
    // before its time, its read mark or its failure area would leave the
    // row's leading margin.
    std::shared_ptr<Constraint> leading;
    // The right edge is fixed and the left one follows the time, which may not go below x 16. With
    // a time 40 wide the text can therefore reach left to 16 + 40 + 6 = 62 before it wraps.
    makeConstraints(text, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(8);
        make.bottom.equalToSuperview().offset(-8);
        make.right.equalToSuperview().offset(-16);
        leading = make.left.equalTo(time->rightAnchor()).offset(6).constraint();
    });
    makeConstraints(time, [&](ConstraintMaker& make) {
        make.bottom.equalTo(text->bottomAnchor());
        make.left.greaterThanOrEqualToSuperview().offset(16);
    });
    // The mark stands on top of the time and shares its right edge, so it moves with the time as
    // the text grows.
    makeConstraints(check, [&](ConstraintMaker& make) {
        make.bottom.equalTo(time->topAnchor());
        make.right.equalTo(time->rightAnchor());
        make.left.greaterThanOrEqualToSuperview().offset(16);
    });
    // The area's width is its buttons' words and the gap between them,
    // fixed, so the text beside it wraps against a known edge.
    const CGFloat failWidth =
        retry->intrinsicContentSize().width + kFailedRowButtonGap + remove->intrinsicContentSize().width;
    // The area ends 6 points left of the text, just where the time ends, and `setMessage` shows
    // one of the two. A hidden view still takes part in the layout, so this width limits the text
    // of sent messages too: with buttons 36 and 24 wide the area is 36 + 8 + 24 = 68, and the text
    // cannot start left of 16 + 68 + 6 = 90. The titles have to be set before the width is
    // measured.
    makeConstraints(fail, [&](ConstraintMaker& make) {
        make.size.equalTo(CGSize{failWidth, 24});
        make.bottom.equalTo(text->bottomAnchor());
        make.right.equalTo(text->leftAnchor()).offset(-6);
        make.left.greaterThanOrEqualToSuperview().offset(16);
    });
    // Weak for the same reason as in the guide's row: the cell's views own the buttons, which own
    // these closures. The handlers are looked up at the tap, so the screen may set or replace them
    // after the build.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    auto row = [weak]() { return std::dynamic_pointer_cast<KOZMessageDetailUserTableViewCell>(weak.lock()); };
    retry->addTarget([row](UIControl&) { if (auto cell = row()) cell->retryButtonAction(); },
                     UIControlEvents::touchUpInside);
    remove->addTarget([row](UIControl&) { if (auto cell = row()) cell->deleteButtonAction(); },
                      UIControlEvents::touchUpInside);
    timeLabel = time;
    messageLabel = text;
    checkLabel = check;
    failView = fail;
    retryButton = retry;
    deleteButton = remove;
    timeLabelLeadingSpaceConstraint = firstLayoutConstraint(leading);
}

// Widens the same gap as in the guide's row, here on the other side of the text, and likewise only
// after `buildInterface` has stored the constraint.
void KOZMessageDetailUserTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (deviceVersion() < 6)
        if (auto spacing = timeLabelLeadingSpaceConstraint.lock()) spacing->setConstant(kMessageRowNarrowTimeSpacing);
}

// Time and failure area exclude each other: a failed message hides the first and shows the second,
// and any other message, null included, does the reverse. Both are set on every call because a
// reused row may come from the opposite state. The read label is left alone; `updateCell` sets it.
void KOZMessageDetailUserTableViewCell::setMessage(std::shared_ptr<KOZMessageProtocol> message) {
    message_ = std::move(message);
    const bool failed = message_ && message_->isFail();
    if (auto time = timeLabel.lock()) {
        time->setText(messageRowTime(message_));
        time->setHidden(failed);
    }
    if (auto text = messageLabel.lock()) setMessageRowText(*text, messageRowText(message_));
    if (auto fail = failView.lock()) fail->setHidden(!failed);
}

// `setMessage` goes first because the comparison reads `message_`. The comparison is strict: with
// a read time of 1000, a message created at 999 is marked read and one created at 1000 is not. A
// null message hides the mark.
void KOZMessageDetailUserTableViewCell::updateCell(double checkedTimeStamp,
                                                   std::shared_ptr<KOZMessageProtocol> message) {
    setMessage(std::move(message));
    const bool read = message_ && message_->createdAt() < checkedTimeStamp;
    if (auto check = checkLabel.lock()) check->setHidden(!read);
}

// On a tap, the button's closure holds the cell through its locked pointer, so the reference stays
// valid even if the handler removes the row. Any other caller has to keep the cell alive itself
// for the length of the call.
void KOZMessageDetailUserTableViewCell::retryButtonAction() {
    if (retryHandler) retryHandler(*this);
}

void KOZMessageDetailUserTableViewCell::deleteButtonAction() {
    if (deleteHandler) deleteHandler(*this);
}

// A new kind of row needs its line here, and the registration has to come before a table first
// dequeues the row.
void registerMessageDetailRowNibs() {
    registerCellNib<KOZMessageDetailDateTableViewCell>();
    registerCellNib<KOZMessageDetailSystemTableViewCell>();
    registerCellNib<KOZMessageDetailGuideTableViewCell>();
    registerCellNib<KOZMessageDetailUserTableViewCell>();
}
