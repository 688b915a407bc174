#include "traveler/ui/tab_paging/lintra/bar/KOZLintraBar.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/views/UILabel.h"

namespace {
constexpr CGFloat kCustomBarLabelVerticalInset = 12;
}  // namespace

// Always into the bar's own content view, whichever view the rebuild names.
void KOZLintraBar::construct(UIView&, const std::vector<Item>&) {
    auto label = std::make_shared<UILabel>();
    label->setText("This is a custom LintraBar");
    label->setTextAlignment(NSTextAlignment::center);
    label->setTextColor(UIColor::white());
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto& content = *contentView();
    contentView()->addSubview(label);
    NSLayoutConstraint::activate({
        label->topAnchor().constraintEqualTo(content.topAnchor(), kCustomBarLabelVerticalInset),
        label->leadingAnchor().constraintEqualTo(content.leadingAnchor()),
        label->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -kCustomBarLabelVerticalInset),
        label->trailingAnchor().constraintEqualTo(content.trailingAnchor()),
    });
}
