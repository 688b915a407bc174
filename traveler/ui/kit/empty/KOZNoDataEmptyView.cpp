#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

const char* const kNoDataNibName = "KOZNoDataEmptyView";
// The one load a placeholder says failed, by its name in its heal.
const char* const kHealedLoad = "placeholder";

// The container of the nib: its stack stands where its pins to the
// container's centre put it, at whatever size the container's mask gives it
// (a table's background, a screen's pinned error view).
class NoDataContentView : public UIView {
public:
    using UIView::UIView;
    void layoutSubviews() override {
        UIView::layoutSubviews();
        layoutSubviewsFromConstraints(*this);
    }
};

std::shared_ptr<UIView> buildNoDataContent(const AnyObject& owner) {
    auto container = std::make_shared<NoDataContentView>();
    // The file's view is white, as a new view of an interface file is: the
    // placeholder stands over the list or page it replaces, which shows
    // nothing through it.
    container->setBackgroundColor(UIColor::white());
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setSpacing(12);
    auto icon = std::make_shared<UIImageView>();
    auto title = std::make_shared<UILabel>();
    title->setNumberOfLines(2);
    title->setTextAlignment(NSTextAlignment::center);
    auto subTitle = std::make_shared<UILabel>();
    subTitle->setNumberOfLines(2);
    subTitle->setTextAlignment(NSTextAlignment::center);
    auto button = std::make_shared<UIButton>();
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{icon, title, subTitle, button}) {
        stack->addArrangedSubview(part);
    }
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(stack);
    auto centerY = stack->centerYAnchor().constraintEqualTo(container->centerYAnchor());
    auto buttonHeight = button->heightAnchor().constraintEqualToConstant(44);
    NSLayoutConstraint::activate({stack->centerXAnchor().constraintEqualTo(container->centerXAnchor()), centerY,
                                  buttonHeight});

    if (auto view = std::dynamic_pointer_cast<KOZNoDataEmptyView>(owner)) {
        view->iconImageView = icon;
        view->titleLabel = title;
        view->subTitleLabel = subTitle;
        view->functionButton = button;
        view->contentConstraintCenterY = centerY;
        view->functionButtonConstraintHeight = buttonHeight;
        view->emptyContentView = stack;
        kit::connectAction(*button, view, &KOZNoDataEmptyView::fAction);
    }
    return container;
}

}  // namespace

KOZNoDataEmptyView::Content KOZNoDataEmptyView::content(ViewType type) {
    switch (type) {
    case ViewType::offerlistNoData:
        return {"ic_no_list", "상품이 없습니다.", "다른 여행 상품을 둘러보세요.", ""};
    case ViewType::offerlistNoDataWithFilter:
        return {"ic_no_list", "선택하신 조건으로\n예약할 수 있는 여행이 없습니다.", "필터를 초기화하고 다시 검색해주세요.",
                "필터 초기화하기"};
    case ViewType::accommodationlistNoData:
        return {"ic_no_list", "선택하신 조건으로\n예약할 수 있는 숙소가 없습니다.", "필터를 초기화 하시겠습니까?",
                "필터 초기화하기"};
    case ViewType::hotdealNoDataWithFilter:
        return {"ic_no_list", "선택하신 조건의 여행이 없습니다.\n에어텔&민박 전체상품을 보시겠습니까?",
                "필터를 초기화 하시겠습니까?", "필터 초기화하기"};
    case ViewType::koreanLodgeNoDataWithFilter:
        return {"ic_no_list", "선택하신 조건으로\n예약할 수 있는 한인민박이 없습니다.", "필터를 초기화 하시겠습니까?",
                "필터 초기화하기"};
    case ViewType::networkError:
        return {"ic_error", "네트워크 연결이 끊어졌습니다.", "네트워크 연결이 원활하지 않습니다.\n잠시 후 다시 시도해주세요.",
                "다시 연결하기"};
    case ViewType::apiRequestError:
        return {"ic_error", "페이지를 불러오는 데 실패했습니다.", "잠시 후 다시 시도해주세요.", "다시 시도하기"};
    }
    return {};
}

std::shared_ptr<KOZNoDataEmptyView> KOZNoDataEmptyView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZNoDataEmptyView>(frame);
    view->xibSetup();
    view->updateView(ViewType::offerlistNoData, -1.0f, nullptr);
    return view;
}

std::shared_ptr<UIView> KOZNoDataEmptyView::loadViewFromNib() { return kit::loadNib(*this, kNoDataNibName, buildNoDataContent); }

void KOZNoDataEmptyView::xibSetup() {
    contentView = loadViewFromNib();
    kit::installContent(*this, contentView);
}

void KOZNoDataEmptyView::updateView(ViewType viewType, float centerYMargin, std::function<void()> handler) {
    const Content shown = content(viewType);
    if (auto icon = iconImageView.lock()) icon->setImage(UIImage::named(shown.iconName));
    if (auto label = titleLabel.lock()) ext::setAttributedString(*label, shown.title, 3.5f, 0);
    if (auto label = subTitleLabel.lock()) ext::setAttributedString(*label, shown.subTitle, 3.5f, 0);
    auto button = functionButton.lock();
    if (button) button->setTitle(shown.buttonTitle, UIControlState::normal);
    touchHandler = std::move(handler);
    healHandler = nullptr;
    // A failed load's placeholder asks again, once, when the network answers
    // again, as its button would (or as its healHandler says, when the screen
    // sets one); any other kind leaves the heal.
    const bool failed = viewType == ViewType::networkError || viewType == ViewType::apiRequestError;
    heal_.watch(sharedView());
    if (failed && touchHandler) {
        std::weak_ptr<KOZNoDataEmptyView> weak = std::static_pointer_cast<KOZNoDataEmptyView>(sharedView());
        heal_.failed(kHealedLoad, [weak] {
            // Held for the call: the handler may let the screen, and this view, go.
            auto view = weak.lock();
            if (!view) return;
            if (auto handler = view->healHandler ? view->healHandler : view->touchHandler) handler();
        });
    } else {
        heal_.answered(kHealedLoad);
    }
    invalidateIntrinsicContentSize();
    if (button) button->setHidden(shown.buttonTitle.empty());
    if (auto height = functionButtonConstraintHeight.lock()) height->setConstant(shown.buttonTitle.empty() ? 0 : 44.0);
    if (auto centre = contentConstraintCenterY.lock()) centre->setConstant(static_cast<CGFloat>(centerYMargin));
}

bool KOZNoDataEmptyView::retry() {
    if (isHidden()) return false;
    return heal_.shown() > 0;
}

void KOZNoDataEmptyView::answered() { heal_.answered(kHealedLoad); }

void KOZNoDataEmptyView::fAction(const AnyObject& sender) {
    (void)sender;
    if (touchHandler) touchHandler();
}
