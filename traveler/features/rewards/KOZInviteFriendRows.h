#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NSLayoutConstraint;
class UIImageView;
class UILabel;
class UIStackView;

// The rows of the friend-invitation screen: the event banner with the
// reward headline, the three share buttons, how the invitation works, and
// the terms row. Each is a cell model (shared by its section and its cell)
// and a cell built from its nib; a cell shows only what its last model
// holds. Handlers are kept strongly by the models, so their makers capture
// themselves weakly. Main thread only.

inline constexpr std::string_view kKOZInviteFriendTopTableViewCell = "KOZInviteFriendTopTableViewCell";
inline constexpr std::string_view kKOZInviteFriendShareTableViewCell = "KOZInviteFriendShareTableViewCell";
inline constexpr std::string_view kKOZInviteFriendInfoTableViewCell = "KOZInviteFriendInfoTableViewCell";
inline constexpr std::string_view kKOZInviteFriendTermsTableViewCell = "KOZInviteFriendTermsTableViewCell";

// The banner: the event's picture (none: the picture stays as it was) and a
// tap handler.
class KOZInviteFriendTopModel : public TableViewCellModel {
public:
    KOZInviteFriendTopModel(std::optional<std::string> photoURL, std::function<void()> bannerClickHandler);
    int index = 0;
    std::optional<std::string> photoURL;
    std::function<void()> bannerClickHandler;
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The banner row: the picture, tappable, over "친구에게 3,000원 쿠폰 선물하고
// 2,000포인트 적립 받자!" with the amounts in semibold. No separator line.
class KOZInviteFriendTopTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZInviteFriendTopModel> model;
    std::weak_ptr<UIImageView> bannerImageView;
    std::weak_ptr<UILabel> rewardInfoLabel;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZInviteFriendTopModel> newModel);
    // The banner was tapped: the log line, then the model's handler.
    void tapped();
};

// The three share buttons' handlers, fixed when the model is made.
class KOZInviteFriendShareModel : public TableViewCellModel {
public:
    KOZInviteFriendShareModel(std::function<void()> kakaoHandler, std::function<void()> facebookHandler,
                              std::function<void()> urlLinkHandler);
    int index = 0;
    const std::function<void()>& kakaoHandler() const { return kakaoHandler_; }
    const std::function<void()>& facebookHandler() const { return facebookHandler_; }
    const std::function<void()>& urlLinkHandler() const { return urlLinkHandler_; }
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::function<void()> kakaoHandler_;
    std::function<void()> facebookHandler_;
    std::function<void()> urlLinkHandler_;
};

// KakaoTalk, Facebook and copy link side by side (`invite.share.kakao`,
// `.facebook`, `.link`); each runs its handler of the last model, nothing
// without one. Narrow screens (320 points or less) space them 22.5 apart
// with 22-point margins, wider ones 35 and 37. No highlight on touch.
class KOZInviteFriendShareTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZInviteFriendShareModel> model;
    std::weak_ptr<UIStackView> stackView;
    std::weak_ptr<NSLayoutConstraint> stackViewLeftConstraint;
    std::weak_ptr<NSLayoutConstraint> stackViewRightConstraint;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZInviteFriendShareModel> newModel);
    void shareKakaoAction();
    void shareFacebookAction();
    void copyLinkAction();
};

// How the invitation works, in three sentences.
class KOZInviteFriendInfoModel : public TableViewCellModel {
public:
    KOZInviteFriendInfoModel();
    int index = 0;
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The three sentences, regular 14 gray600; margins 40/16 on narrow screens
// (320 points or less), 60/32 on wider ones; a full-width gray200 line below.
class KOZInviteFriendInfoTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZInviteFriendInfoModel> model;
    std::weak_ptr<UILabel> label1;
    std::weak_ptr<UILabel> label2;
    std::weak_ptr<UILabel> label3;
    std::weak_ptr<NSLayoutConstraint> labelLeftConstraint;
    std::weak_ptr<NSLayoutConstraint> labelRightConstraint;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZInviteFriendInfoModel> newModel);
};

// The invitation terms row; the screen reacts to its tap.
class KOZInviteFriendTermsModel : public TableViewCellModel {
public:
    KOZInviteFriendTermsModel();
    int index = 0;
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZInviteFriendTermsTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZInviteFriendTermsModel> model;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZInviteFriendTermsModel> newModel);
};

// Registers the nibs of these rows, once at start.
void registerInviteFriendNibs();
