#pragma once

// What of a screen stands under the bars over it: the status bar while it
// shows, its navigation controller's bar while that shows the screen, and
// its tab bar controller's bar while that shows. A screen that places its
// views from its view's top, not from its safe area, puts its first views
// there.

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/FrameReading.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bar_clearance {

// The bars over `screen`, each named, by its frame on the screen.
inline std::vector<std::pair<std::string, CGRect>> barsOver(UIViewController& screen) {
    std::vector<std::pair<std::string, CGRect>> bars;
    if (!UIApplication::shared().isStatusBarHidden())
        bars.emplace_back("status bar", CGRect{0, 0, UIWindow::screenBounds().size.width, 20});
    const auto shows = [](const UIView& bar) { return bar.window() && !bar.isHidden() && bar.alpha() > 0; };
    if (auto navigation = screen.navigationController(); navigation && !navigation->isNavigationBarHidden())
        if (auto bar = navigation->navigationBar(); bar && shows(*bar))
            bars.emplace_back("navigation bar", frame_reading::onScreen(*bar));
    if (auto tabs = screen.tabBarController())
        if (auto bar = tabs->tabBar(); bar && shows(*bar)) bars.emplace_back("tab bar", frame_reading::onScreen(*bar));
    return bars;
}

// Each label with a text, each text view and each control shown in
// `screen`'s view (not hidden, not faded out, with a size) that meets a bar
// over it, one line
// "<class> [#<identifier>] [\"<text>\"] at <frame> under the <bar>"; none
// when every one stands clear.
inline std::vector<std::string> underBars(UIViewController& screen) {
    std::vector<std::string> lines;
    const auto bars = barsOver(screen);
    const auto visit = [&](const auto& self, const std::shared_ptr<UIView>& view) -> void {
        if (!view || view->isHidden() || view->alpha() <= 0) return;
        auto label = std::dynamic_pointer_cast<UILabel>(view);
        const bool text = label && !label->text().value_or("").empty();
        const bool field = std::dynamic_pointer_cast<UIControl>(view) || std::dynamic_pointer_cast<UITextView>(view);
        if (text || field) {
            const CGRect frame = frame_reading::onScreen(*view);
            for (const auto& [name, bar] : bars) {
                const CGFloat across = std::min(frame.maxX(), bar.maxX()) - std::max(frame.minX(), bar.minX());
                const CGFloat down = std::min(frame.maxY(), bar.maxY()) - std::max(frame.minY(), bar.minY());
                if (frame.size.width <= 0 || frame.size.height <= 0 || across <= 0.5 || down <= 0.5) continue;
                std::string line = ext::runtimeClassName(*view);
                if (!view->accessibilityIdentifier().empty()) line += " #" + view->accessibilityIdentifier();
                if (text) line += " \"" + *label->text() + "\"";
                lines.push_back(line + " at " + frame_reading::frameText(frame) + " under the " + name);
                break;
            }
            if (!label) return;  // a control's own views are its
        }
        for (const auto& child : view->subviews()) self(self, child);
    };
    visit(visit, screen.view());
    return lines;
}

}  // namespace bar_clearance
