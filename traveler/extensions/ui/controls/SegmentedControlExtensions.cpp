#include "traveler/extensions/ui/controls/SegmentedControlExtensions.h"

#include "platform/ui/views/SegmentedControl.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

namespace ext {

void styleUnderlinedTabs(SegmentedControl& control, const UIColor& selectedTitle, const UIColor& indicator) {
    control.selectionIndicatorLocation = SegmentedControlSelectionIndicatorLocation::down;
    control.setBackgroundColor(ColorName::white.color());
    control.titleTextAttributes = {{std::string(NSAttributedStringKey::foregroundColor), ColorName::gray500.color()},
                                   {std::string(NSAttributedStringKey::font), font::medium(14)}};
    control.selectedTitleTextAttributes = {{std::string(NSAttributedStringKey::foregroundColor), selectedTitle},
                                           {std::string(NSAttributedStringKey::font), font::medium(14)}};
    control.selectionStyle = SegmentedControlSelectionStyle::fullWidthStripe;
    control.selectionIndicatorColor = indicator;
    control.selectionIndicatorHeight = 2;
}

}  // namespace ext
