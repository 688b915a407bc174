/*
 * Builds the filtered-list placeholder's message and reset button in code and ties them to the
 * view that owns them. make() loads the content first, which fills the weak outlets, and then has
 * updateView() write the default words through them; in the other order the words would be dropped
 * silently. A tap runs through resetAction() to the handler that updateView() stored last.
 */
#include "traveler/ui/kit/empty/KOZNoDataFilterEmptyView.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

constexpr CGFloat kFilterEmptyMargin = 20;
constexpr CGFloat kFilterEmptyButtonGap = 16;
constexpr CGFloat kFilterEmptyButtonHeight = 44;

std::shared_ptr<UIView> buildNoDataFilterContent(const AnyObject& owner) {
    auto container = std::make_shared<UIView>();
    auto label = std::make_shared<UILabel>();
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::center);
    auto button = std::make_shared<UIButton>();
    container->addSubview(label);
    container->addSubview(button);
    // The message from the top, as wide as the margins leave and as tall as
    // its lines, the button centred below it: a view left with its place or
    // size open stands at no size and shows nothing.
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto top = label->topAnchor().constraintEqualTo(container->topAnchor(), 40);
    // In a container 320 wide the label gets 280. A message 34 tall ends at 74, so the button runs
    // from 90 to 134. The trailing edge is written from container to label, which keeps its margin
    // positive.
    NSLayoutConstraint::activate({
        top,
        label->leadingAnchor().constraintEqualTo(container->leadingAnchor(), kFilterEmptyMargin),
        container->trailingAnchor().constraintEqualTo(label->trailingAnchor(), kFilterEmptyMargin),
        button->topAnchor().constraintEqualTo(label->bottomAnchor(), kFilterEmptyButtonGap),
        button->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
        button->heightAnchor().constraintEqualToConstant(kFilterEmptyButtonHeight),
    });
    // The outlets are weak, so label and button live on as the container's subviews. An owner of
    // another type still gets the content, but with no outlets set and no action connected.
    if (auto view = std::dynamic_pointer_cast<KOZNoDataFilterEmptyView>(owner)) {
        view->infoLabelTopConstraint = top;
        view->infoLabel = label;
        view->resetButton = button;
        kit::connectAction(*button, view, &KOZNoDataFilterEmptyView::resetAction);
    }
    return container;
}

}  // namespace

std::shared_ptr<KOZNoDataFilterEmptyView> KOZNoDataFilterEmptyView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZNoDataFilterEmptyView>(frame);
    view->xibSetup();
    view->updateView();
    return view;
}

std::shared_ptr<UIView> KOZNoDataFilterEmptyView::loadViewFromNib() {
    return kit::loadNib(*this, "KOZNoDataFilterEmptyView", buildNoDataFilterContent);
}

void KOZNoDataFilterEmptyView::xibSetup() {
    contentView = loadViewFromNib();
    kit::installContent(*this, contentView);
}

void KOZNoDataFilterEmptyView::updateView(const std::string& infoText, const std::string& buttonText,
                                          std::function<void()> handler) {
    if (auto label = infoLabel.lock()) ext::setAttributedString(*label, infoText, 3.5f, 0);
    if (auto button = resetButton.lock()) button->setTitle(buttonText, UIControlState::normal);
    touchHandler = std::move(handler);
}

void KOZNoDataFilterEmptyView::resetAction(const AnyObject& sender) {
    (void)sender;
    // Without a handler, as make() leaves it, the visible button takes the tap and nothing runs.
    if (touchHandler) touchHandler();
}
