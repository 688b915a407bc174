#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <string>

class NSLayoutConstraint;
class UIButton;
class UILabel;

// The placeholder of a filtered list that found nothing: one message and a
// reset button whose handler the owner gives. Out of the box it reads
// "선택하신 조건의 여행이 없습니다.\n필터를 초기화 하시겠습니까?" with the button "필터 초기화"
// and has no handler. The button is never hidden. The message stands 40
// points from the top, 20 in from either side; the button, 44 high, centred
// 16 below it. Content from the nib
// "KOZNoDataFilterEmptyView". Main thread only.
class KOZNoDataFilterEmptyView : public UIView {
public:
    static constexpr const char* kDefaultInfoText = "선택하신 조건의 여행이 없습니다.\n필터를 초기화 하시겠습니까?";
    static constexpr const char* kDefaultButtonText = "필터 초기화";

    static std::shared_ptr<KOZNoDataFilterEmptyView> make(const CGRect& frame = {});
    using UIView::UIView;

    std::shared_ptr<UIView> contentView;
    std::weak_ptr<NSLayoutConstraint> infoLabelTopConstraint;
    std::weak_ptr<UILabel> infoLabel;
    std::weak_ptr<UIButton> resetButton;
    std::function<void()> touchHandler;

    virtual void xibSetup();
    virtual std::shared_ptr<UIView> loadViewFromNib();
    // Replaces message, button title and handler together (also with none).
    virtual void updateView(const std::string& infoText = kDefaultInfoText,
                            const std::string& buttonText = kDefaultButtonText,
                            std::function<void()> touchHandler = nullptr);
    virtual void resetAction(const AnyObject& sender = nullptr);
};
