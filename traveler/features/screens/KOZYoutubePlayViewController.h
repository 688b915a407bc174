#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class DisposeBag;
class UIButton;
class UIProgressView;
class WKWebView;

// A full-screen web view playing one fixed video of the video service inline,
// with a thin bar showing the page's loading progress. Nothing runs the
// set-ups by itself: setupWKWebView() makes the web view fill the loaded root
// view, empties the web views' response cache, watches the page's progress
// and loads the watch page over https; setupProgressView() makes the bar the
// width of the screen at the top edge of the root view (without placing it
// in a view). Each progress shows on the bar at full opacity; reaching 1 fades
// the bar out over one second. Main thread only.
class KOZYoutubePlayViewController : public KOZViewController {
public:
    static constexpr std::string_view videoHost = "www.youtube.com";
    static constexpr std::string_view fixedVideoID = "kozunaVideo";

    KOZYoutubePlayViewController();
    ~KOZYoutubePlayViewController() override;

    std::shared_ptr<WKWebView> wkWebView;
    std::shared_ptr<UIProgressView> progressView;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<DisposeBag> disposeBag;
    std::string videoID;

    void setupWKWebView();
    void setupProgressView();
    // The web view's change of `keyPath`; only "estimatedProgress" counts.
    void observeValue(std::string_view keyPath, double value);

private:
    std::uint64_t progressObserver_ = 0;
};
