#pragma once

#include "platform/ui/controls/UIControl.h"

// The pull-to-refresh spinner at the top of a scroll view. The user pulling
// (the harness's simulatePull) starts refreshing and sends valueChanged;
// beginRefreshing and endRefreshing are the app's and send nothing. A pull
// while refreshing, or on a disabled control, does nothing. Main thread only.
class UIRefreshControl : public UIControl {
public:
    UIRefreshControl() = default;

    bool isRefreshing() const { return refreshing_; }
    void beginRefreshing() { refreshing_ = true; }
    void endRefreshing() { refreshing_ = false; }

    // Harness: a finger pulls the list down past the threshold. True when
    // that started a refresh.
    bool simulatePull();

private:
    bool refreshing_ = false;
};
