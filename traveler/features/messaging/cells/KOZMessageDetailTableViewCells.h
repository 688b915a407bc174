#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZMessageProtocol;
class KOZRoomMemberProtocol;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;
class UIView;

// The rows of the chat table, each registered and dequeued under its class
// name. Every configuration sets all that varies between messages (texts,
// time, failure area, read label, picture), so a reused row never shows an
// earlier message. Handlers are the screen's, which holds itself weakly in
// them. Main thread only.

inline constexpr const char* kKOZMessageDetailDateTableViewCell = "KOZMessageDetailDateTableViewCell";
inline constexpr const char* kKOZMessageDetailSystemTableViewCell = "KOZMessageDetailSystemTableViewCell";
inline constexpr const char* kKOZMessageDetailGuideTableViewCell = "KOZMessageDetailGuideTableViewCell";
inline constexpr const char* kKOZMessageDetailUserTableViewCell = "KOZMessageDetailUserTableViewCell";

// The title row of a day ("오늘", "어제", ...), shown unchanged.
class KOZMessageDetailDateTableViewCell : public KOZTableViewCell {
public:
    KOZMessageDetailDateTableViewCell();

    std::weak_ptr<UILabel> dateLabel;

    const std::optional<std::string>& dateString() const { return dateString_; }
    void setDateString(std::optional<std::string> dateString);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<std::string> dateString_;
};

// A system or administrator notice: its text, trimmed.
class KOZMessageDetailSystemTableViewCell : public KOZTableViewCell {
public:
    KOZMessageDetailSystemTableViewCell();

    std::weak_ptr<UILabel> messageLabel;

    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<std::string> message_;
};

// The guide's message: the guide's picture (a tap on it runs
// `tappedGuideHandler`), the text and the time.
class KOZMessageDetailGuideTableViewCell : public KOZTableViewCell {
public:
    KOZMessageDetailGuideTableViewCell();

    std::weak_ptr<UIImageView> guideProfileImageView;
    std::weak_ptr<UILabel> messageLabel;
    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<NSLayoutConstraint> timeLabelTrailingSpaceConstraint;

    std::function<void()> tappedGuideHandler;

    const std::shared_ptr<KOZRoomMemberProtocol>& guideMember() const { return guideMember_; }
    void setGuideMember(std::shared_ptr<KOZRoomMemberProtocol> member);
    const std::shared_ptr<KOZMessageProtocol>& message() const { return message_; }
    void setMessage(std::shared_ptr<KOZMessageProtocol> message);

    void tapped();

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZRoomMemberProtocol> guideMember_;
    std::shared_ptr<KOZMessageProtocol> message_;
};

// The traveller's own message: text and time, the read label, and for a
// message whose sending failed the failure area ("chat.retry",
// "chat.delete") in place of the time.
class KOZMessageDetailUserTableViewCell : public KOZTableViewCell {
public:
    using Handler = std::function<void(KOZMessageDetailUserTableViewCell&)>;

    KOZMessageDetailUserTableViewCell();

    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<UILabel> messageLabel;
    std::weak_ptr<NSLayoutConstraint> timeLabelLeadingSpaceConstraint;
    std::weak_ptr<UIView> failView;
    std::weak_ptr<UILabel> checkLabel;
    std::weak_ptr<UIButton> retryButton;
    std::weak_ptr<UIButton> deleteButton;

    const std::shared_ptr<KOZMessageProtocol>& message() const { return message_; }
    void setMessage(std::shared_ptr<KOZMessageProtocol> message);
    Handler retryHandler;
    Handler deleteHandler;

    // The message, with the read label shown exactly when the message was
    // created before the guide's read time (`checkedTimeStamp`).
    void updateCell(double checkedTimeStamp, std::shared_ptr<KOZMessageProtocol> message);
    void retryButtonAction();
    void deleteButtonAction();

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZMessageProtocol> message_;
};

// Registers the nibs of the four rows; the application calls it once at
// start, and so do tests that show these rows.
void registerMessageDetailRowNibs();
