#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"

#include <string>

LintraBarAppearance::LintraBarAppearance(const std::function<void(LintraBarAppearance&)>& configure) {
    setDefaultValues();
    if (configure) configure(*this);
}

std::shared_ptr<LintraBarAppearance> LintraBarAppearance::defaultAppearance() {
    auto appearance = std::make_shared<LintraBarAppearance>();
    appearance->setDefaultValues();
    return appearance;
}

void LintraBarAppearance::setDefaultValues() {
    indicator.bounces = false;
    indicator.compresses = false;
    indicator.isProgressive = false;
    indicator.useRoundedCorners = false;
    indicator.lineWeight = LintraIndicatorLineWeight::normal;
    indicator.color = ext::defaultTintColor();
    state.selectedColor = UIColor::black();
    state.color = ext::alpha(ColorName::black.color(), 0.5);
    state.shouldHideWhenSingleItem = false;
    text.font = UIFont::systemFont(16);
    layout.height = LintraBarHeight::auto_();
    layout.interItemSpacing = 20.0;
    layout.edgeInset = 16.0;
    layout.itemVerticalPadding = 12.0;
    layout.itemDistribution = Layout::ItemDistribution::leftAligned;
    layout.minimumItemWidth = 44.0;
    layout.extendBackgroundEdgeInsets = true;
    style.background = LintraBarBackgroundStyle::blur(UIBlurEffect::Style::extraLight);
    style.bottomSeparatorColor = UIColor::clear();
    style.imageRenderingMode = UIImage::RenderingMode::alwaysTemplate;
    style.bottomSeparatorShadow = false;
    interaction.isScrollEnabled = true;
}
