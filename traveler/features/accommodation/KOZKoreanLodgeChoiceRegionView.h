#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIButton;
class UIControl;
class UILabel;

// The region chooser laid over the guesthouse list: the country and city
// shown and one button (`lodge.region`) over both that calls
// `choiceButtonHandler`. Made with make(frame). Main thread only.
class KOZKoreanLodgeChoiceRegionView : public UIView {
public:
    using UIView::UIView;
    static std::shared_ptr<KOZKoreanLodgeChoiceRegionView> make(const CGRect& frame = {});

    std::weak_ptr<UILabel> countryLabel;
    std::weak_ptr<UILabel> cityLabel;
    std::weak_ptr<UIButton> choiceButton;
    std::function<void()> choiceButtonHandler;

    // Shows both texts (none shows "") and sizes the labels to them.
    void updateView(const std::optional<std::string>& countryText, const std::optional<std::string>& cityText);
    void choiceButtonAction(UIControl& sender);

private:
    void setUp();
};
