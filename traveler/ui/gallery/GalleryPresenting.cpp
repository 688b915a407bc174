/*
 * Connects a screen to the gallery: one function presents a gallery already built, one installs
 * logging callbacks, and one builds a single-photo gallery and passes it through the other two.
 */
#include "traveler/ui/gallery/GalleryPresenting.h"

#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/ui/gallery/SomeImageProvider.h"

#include <vector>

namespace ext {

void presentImageGallery(UIViewController& presenter, const std::shared_ptr<GalleryViewController>& gallery,
                         std::function<void()> completion) {
    if (!gallery) return;
    // The completion is handed on to the presenter, so it runs for the presentation and not for a
    // later page landing.
    KOZPresenter::present(gallery, presenter.sharedController(), true, std::move(completion));
}

void setGalleryLogCompletions(GalleryViewController& gallery, std::function<void(int index)> landed) {
    gallery.launchedCompletion = [] { KOZLog("LAUNCHED"); };
    gallery.closedCompletion = [] { KOZLog("CLOSED"); };
    gallery.swipedToDismissCompletion = [] { KOZLog("SWIPE-DISMISSED"); };
    // The callback is moved into the closure, which then owns it. It may be empty, hence the test
    // after the log line.
    gallery.landedPageAtIndexCompletion = [landed = std::move(landed)](int index) {
        KOZLog("LANDED AT INDEX: " + std::to_string(index));
        if (landed) landed(index);
    };
}

void presentSinglePhotoGallery(UIViewController& presenter, const std::string& url,
                               const std::shared_ptr<UIView>& displacedView) {
    // One URL, a count of 1 and a start index of 0 have to agree: make() answers null when the
    // count exceeds the provider's list or the index is outside the count.
    auto provider = std::make_shared<SomeImageProvider>(std::vector<std::string>{url});
    auto header = KOZPhotoLayerHeaderView::make({0, 0, SCREEN_WIDTH(), 100});
    auto gallery = GalleryViewController::make(provider, displacedView, 1, 0, defaultGalleryConfiguration());
    if (!gallery) return;
    // Overlays and callbacks are set on the finished gallery but before it is presented, so they
    // are in place when it appears.
    gallery->headerView = header;
    gallery->footerView = nullptr;
    setGalleryLogCompletions(*gallery);
    presentImageGallery(presenter, gallery);
}

}  // namespace ext
