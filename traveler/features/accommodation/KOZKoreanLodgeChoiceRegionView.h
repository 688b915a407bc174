#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

// The bar's identifier: its class name.
inline constexpr std::string_view kKOZKoreanLodgeChoiceRegionView = "KOZKoreanLodgeChoiceRegionView";

// The region bar laid over the guesthouse list: a country name, an arrow and
// a city name in one label group, then the choice button (`lodge.region`)
// that calls `choiceButtonHandler`. It knows nothing of places: it shows two
// texts and sizes its width constraints to them.
//
// updateView sets every text, visibility and constraint it touches from
// its two arguments alone. Each label's width is its natural width + 1. No
// country: the group hides (its width 16, the button's offset 0). A country:
// the group shows, its width is both label widths + 40, the button's offset
// 15 after a city and −15 without one; when the names need more than the
// screen's width − 92, the wider label (the city on a tie) gives up exactly
// the overflow. The arrow shows exactly when there is a city. Made with
// make(frame), showing nothing; main thread only.
class KOZKoreanLodgeChoiceRegionView : public UIView {
public:
    using UIView::UIView;
    static std::shared_ptr<KOZKoreanLodgeChoiceRegionView> make(const CGRect& frame = {});

    std::shared_ptr<UIView> contentView;
    std::weak_ptr<UILabel> countryLabel;
    std::weak_ptr<UILabel> cityLabel;
    std::weak_ptr<UIView> regionInfoLabelsView;
    std::weak_ptr<NSLayoutConstraint> regionInfoLabelsViewConstantWidth;
    std::weak_ptr<NSLayoutConstraint> choiceButtonConstraintLeft;
    std::weak_ptr<NSLayoutConstraint> countryLabelConstraintWidth;
    std::weak_ptr<NSLayoutConstraint> cityLabelConstraintWidth;
    std::weak_ptr<UIImageView> arrowImageView;
    std::function<void()> choiceButtonHandler;
    // The button the action is connected to.
    std::weak_ptr<UIButton> choiceButton;

    virtual void xibSetup();
    virtual std::shared_ptr<UIView> loadViewFromNib();
    virtual void updateView(const std::optional<std::string>& countryText = std::nullopt,
                            const std::optional<std::string>& cityText = std::nullopt);
    virtual void choiceButtonAction(const AnyObject& sender);
    // The content and its label group take the frames their constraints
    // give, as the interface file's views do at every layout.
    void layoutSubviews() override;
};
