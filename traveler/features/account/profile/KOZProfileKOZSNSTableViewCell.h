#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class UIButton;
class UIControl;

inline constexpr std::string_view kKOZProfileKOZSNSTableViewCell = "KOZProfileKOZSNSTableViewCell";

// The makers' pages a social pages row opens, by the tags of its buttons.
enum class ProfileSNSButtonType : int { facebook = 100, instagram = 101, naver = 102 };
std::optional<ProfileSNSButtonType> profileSNSButtonType(std::int64_t rawValue);
// The page of a button: its address among the makers' social pages.
std::string_view profileSNSPage(ProfileSNSButtonType type);

// A row of three round buttons that hand the makers' Facebook, Instagram and
// Naver pages to the system (never the in-app web view). A page the system
// cannot open, or a button of another tag, does nothing. Main thread only.
class KOZProfileKOZSNSTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    std::weak_ptr<UIButton> facebookButton;
    std::weak_ptr<UIButton> instagramButton;
    std::weak_ptr<UIButton> naverButton;

    void buildInterface();
    void awakeFromNib() override;
    void buttonAction(UIControl& sender);
};
