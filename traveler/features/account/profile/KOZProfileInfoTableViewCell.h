#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIButton;
class UIControl;
class UIImageView;
class UILabel;
class UIView;

inline constexpr std::string_view kKOZProfileInfoTableViewCell = "KOZProfileInfoTableViewCell";

// The signed-in traveller's row at the top of the profile tab: photo, name,
// address, a settings button and the phone-verification badge. The name,
// photo address and e-mail are read again from the signed-in user each time
// the row is produced, so whatever a creator wrote there is replaced. The
// badge's look comes from the four verification fields (left at their
// defaults by the profile tab, so it looks the same for every user); only
// its tap depends on the user. Callbacks are held strongly; their creator
// makes them hold its own owner weakly.
class KOZProfileInfoModel : public TableViewCellModel {
public:
    using Action = std::function<void()>;

    explicit KOZProfileInfoModel(Action settingActionHandler = nullptr, Action verifiyActionHandler = nullptr);

    const Action settingActionHandler;
    const Action verifiyActionHandler;
    std::optional<std::string> username;
    std::optional<std::string> profileUrlString;
    std::optional<std::string> email;
    std::optional<bool> isHiddenPhoneVeriedView = false;
    std::optional<std::string> phoneVeriedText;
    std::optional<UIColor> phoneVeriedTextColor;
    std::optional<UIColor> phoneVeriedBorderColor;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The info row's cell. Each configure sets every view it touches, so a
// reused cell keeps nothing of its earlier model. The settings button
// answers to "profile.settings", the badge to "profile.verify". Main thread
// only.
class KOZProfileInfoTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZProfileInfoModel> model;
    std::weak_ptr<UIImageView> profileImageView;
    std::weak_ptr<UILabel> userNameLabel;
    std::weak_ptr<UILabel> emailLabel;
    std::weak_ptr<UIButton> settingButton;
    std::weak_ptr<UIImageView> phoneVerifiedImageView;
    std::weak_ptr<UILabel> phoneVerifiedLabel;
    std::weak_ptr<UIView> verifyBorderView;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZProfileInfoModel> newModel);
    // The settings button: the model's settings callback.
    void settingAction(UIControl& sender);
    // The badge: the verification callback, only for a signed-in user whose
    // phone is not verified.
    void phoneVerifieAction(UIControl& sender);
};
