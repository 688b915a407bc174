/*
 * Turns a preset name into concrete looks by writing them into a bar appearance object. A small
 * lookup supplies the values that differ between presets, and the longer forStyle overload writes
 * those together with the shared settings, changing a supplied object in place. The shorter
 * overload passes its argument on with the bar preset.
 */
#include "traveler/ui/tab_paging/lintra/LintraBarPresets.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"

#include <optional>

namespace {

// What one preset writes; the rows every preset shares are written in code.
struct TabStylePreset {
    UIColor color;
    UIColor selectedColor;
    UIColor bottomSeparatorColor;
    UIColor indicatorColor;
    std::optional<CGFloat> height;  // none: the height is left as it was
};

TabStylePreset tabStylePreset(TabStyle style) {
    switch (style) {
        case TabStyle::offerListBar:
            return {ColorName::gray500.color(), ColorName::blue500.color(), ext::RGBA(192, 192, 192),
                    ColorName::blue400.color(), 48};
        case TabStyle::clear:
            return {ColorName::clear.color(), ColorName::clear.color(), ColorName::clear.color(),
                    ColorName::clear.color(), 48};
        // Leaves the switch for the final return, so the plain bar row also serves as the fallback
        // for a value that matches no case.
        case TabStyle::bar:
            break;
    }
    return {ColorName::gray500.color(), ColorName::gray800.color(), ColorName::gray400.color(),
            ColorName::blue400.color(), std::nullopt};
}

}  // namespace

std::shared_ptr<LintraBarAppearance> PresetAppearanceConfigs::forStyle(
    TabStyle style, std::shared_ptr<LintraBarAppearance> currentAppearance) {
    // The pointer is a by-value parameter, so moving from it empties the local copy while the
    // object stays shared with its other holders.
    auto appearance = currentAppearance ? std::move(currentAppearance) : LintraBarAppearance::defaultAppearance();
    const TabStylePreset preset = tabStylePreset(style);

    appearance->indicator.bounces = false;
    appearance->state.color = preset.color;
    appearance->state.selectedColor = preset.selectedColor;
    appearance->style.background = LintraBarBackgroundStyle::solid(ColorName::white.color());
    appearance->style.bottomSeparatorColor = preset.bottomSeparatorColor;
    appearance->indicator.color = preset.indicatorColor;
    appearance->indicator.lineWeight = LintraIndicatorLineWeight::normal;
    appearance->indicator.compresses = true;
    appearance->indicator.preferredStyle = LintraIndicatorStyle::line();
    // A preset without a height keeps the earlier one: an appearance given offerListBar and then
    // bar stays 48 points high, whereas a new default appearance keeps its default height.
    if (preset.height) appearance->layout.height = LintraBarHeight::explicit_(*preset.height);
    appearance->layout.edgeInset = 0;
    appearance->layout.interItemSpacing = 0;
    appearance->text.font = ext::font::medium(14);
    return appearance;
}

std::shared_ptr<LintraBarAppearance> PresetAppearanceConfigs::forStyle(
    std::shared_ptr<LintraBarAppearance> currentAppearance) {
    return forStyle(TabStyle::bar, std::move(currentAppearance));
}
