#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <string_view>

inline constexpr std::string_view kKOZMessageListBackgroundView = "KOZMessageListBackgroundView";

// A view for an empty conversation list whose content comes from the nib of
// its name (registerMessagingNibs): a plain content view filling it. The list
// shows the common empty view instead; this one is there for screens that
// want it. Without the nib it stays empty. Main thread only.
class KOZMessageListBackgroundView : public UIView {
public:
    using UIView::UIView;

    // The view with its nib's content at its own bounds.
    static std::shared_ptr<KOZMessageListBackgroundView> make(const CGRect& frame);

    std::weak_ptr<UIView> forEmptyListView;

    // The nib's first top-level view, with this view as its owner; null when
    // the nib is missing.
    std::shared_ptr<UIView> loadViewFromNib();
};

// Registers the nibs of the messaging screens' own views.
void registerMessagingNibs();
