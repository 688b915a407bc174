#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <string>

class UIControl;
class UIImageView;
class UILabel;

// The hot-deal list's area bar: a parent part (icon and label) for the top
// area and a child part (label) for the area inside it. The child part shows
// only while its text is not empty, which its owner keeps for "a top area is
// chosen"; the icon follows it ("ic_country-city" with a child part,
// "ic_country_option" without). An empty root text shows "전체 지역". Taps
// on the parts (`hotdeal.area.parent`, `hotdeal.area.child`) go to the two
// handlers, which owners give capturing themselves weakly; without a handler
// a tap does nothing. The view keeps no selection of its own.
//
// Made with make(): the content comes from the interface file named after
// the class, then the bar shows its defaults. Main thread only.
class KOZHotdealCategoryView : public UIView {
public:
    static std::shared_ptr<KOZHotdealCategoryView> make(const CGRect& frame = CGRect{});
    explicit KOZHotdealCategoryView(const CGRect& frame);

    std::shared_ptr<UIView> contentView;
    std::weak_ptr<UIView> parentView;
    std::weak_ptr<UIImageView> parentIcon;
    std::weak_ptr<UILabel> parentLabel;
    std::weak_ptr<UIView> childView;
    std::weak_ptr<UILabel> childLabel;
    std::function<void()> parentButtonHandler;
    std::function<void()> childButtonHandler;

    void xibSetup();
    std::shared_ptr<UIView> loadViewFromNib();
    void updateView(const std::string& rootText = "전체 지역", const std::string& childText = "");
    void parentButtonAction(UIControl& sender);
    void childButtonAction(UIControl& sender);
};
