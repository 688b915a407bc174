#pragma once

#include <memory>

class LintraBarAppearance;

// The application's own looks for the kit's tab bars.
enum class TabStyle { bar, offerListBar, clear };

// Writes a preset's colours, font and sizes into a bar appearance. The
// paging screens pass the appearance their bar configuration holds and
// assign the result back; `bar` is the look they use, `offerListBar` (blue
// current title, light grey separator, 48 points high) and `clear`
// (invisible titles, indicator and separator on a white bar 48 points
// high) are there for callers that want them.
//
// A given appearance is changed in place and returned (so its holder sees
// the preset at once); without one a new default appearance is made each
// call. Every preset turns bouncing off and compressing on, and leaves the
// settings it does not name as they were. Main thread only.
class PresetAppearanceConfigs {
public:
    static std::shared_ptr<LintraBarAppearance> forStyle(TabStyle style,
                                                         std::shared_ptr<LintraBarAppearance> currentAppearance);
    // The `bar` preset.
    static std::shared_ptr<LintraBarAppearance> forStyle(std::shared_ptr<LintraBarAppearance> currentAppearance);
};
