#pragma once

#include "traveler/ui/tab_paging/lintra/LintraBarInsets.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarItem.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarKinds.h"

#include <memory>
#include <optional>
#include <vector>

class LintraBarAppearance;
class LintraBarConfig;

// Hears the changes of a bar configuration that need the bar rebuilt,
// moved, refilled or restyled. The tab pager adopts it.
class LintraBarConfigHandler {
public:
    virtual ~LintraBarConfigHandler() = default;
    virtual void configDidUpdate(LintraBarConfig& config, const LintraBarStyle& style) = 0;
    virtual void configDidUpdate(LintraBarConfig& config, LintraBarLocation location) = 0;
    virtual void configDidUpdate(LintraBarConfig& config, const std::optional<std::vector<LintraBarItem>>& items) = 0;
    virtual void configDidUpdate(LintraBarConfig& config, const std::shared_ptr<LintraBarAppearance>& appearance) = 0;
};

// A client that vetoes or observes taps on a pager's items.
class LintraBarDelegate {
public:
    virtual ~LintraBarDelegate() = default;
    virtual bool barShouldSelectItemAt(int index) = 0;
    virtual void barDidSelectItemAt(int index) = 0;
};

// What a tab pager's client chooses of its bar: the style, where it sits,
// its items, its appearance, and who decides about taps. The pager owns one
// (its `bar`) and becomes its handler when its view loads; until then the
// changes are only stored.
//
// A write of a setting is stored first, then reported synchronously to the
// handler: a style only when it names another bar class, a location only
// when it differs, items and appearance on every write (a cleared
// appearance is reported as the default one). `requiredInsets` is
// rewritten by the pager on every layout pass. Handler and delegate are
// weak. Main thread only. `LintraBar::Config`.
class LintraBarConfig {
public:
    LintraBarConfig() = default;

    std::weak_ptr<LintraBarConfigHandler> handler;
    std::weak_ptr<LintraBarDelegate> delegate;
    LintraBarInsets requiredInsets;

    const LintraBarStyle& style() const { return style_; }
    void setStyle(LintraBarStyle style);
    LintraBarLocation location() const { return location_; }
    void setLocation(LintraBarLocation location);
    const std::optional<std::vector<LintraBarItem>>& items() const { return items_; }
    void setItems(std::optional<std::vector<LintraBarItem>> items);
    const std::shared_ptr<LintraBarAppearance>& appearance() const { return appearance_; }
    void setAppearance(std::shared_ptr<LintraBarAppearance> appearance);

    // The bar's own share of the required insets.
    UIEdgeInsets requiredContentInset() const { return requiredInsets.barInsets; }
    // The configured location, `preferred` resolved through the style.
    LintraBarLocation resolvedLocation() const;

private:
    LintraBarStyle style_ = LintraBarStyle::scrollingButtonBar();
    LintraBarLocation location_ = LintraBarLocation::preferred;
    std::optional<std::vector<LintraBarItem>> items_;
    std::shared_ptr<LintraBarAppearance> appearance_;
};
