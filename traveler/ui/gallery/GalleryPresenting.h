#pragma once

#include <functional>
#include <memory>
#include <string>

class GalleryViewController;
class UIView;
class UIViewController;

// How screens open the photo gallery: operations every view controller has
// (the phone code adds them to the platform's controller). Main thread only.
namespace ext {

// Presents a gallery the screen has built, animated, through the gallery's
// own present transition; the completion (a do-nothing one when absent) is
// the presentation's. A null gallery (one make() refused) presents nothing.
void presentImageGallery(UIViewController& presenter, const std::shared_ptr<GalleryViewController>& gallery,
                         std::function<void()> completion = [] {});

// Builds and presents a gallery of one photo out of the tapped thumbnail:
// the default configuration, a screen-wide title overlay of 100 points
// without a title, and callbacks that write "LAUNCHED", "CLOSED",
// "SWIPE-DISMISSED" and "LANDED AT INDEX: " + index to the debug log.
void presentSinglePhotoGallery(UIViewController& presenter, const std::string& url,
                               const std::shared_ptr<UIView>& displacedView);

// Sets the four callbacks to write those log lines; `landed` runs after the
// landing line (a screen updates its overlays there).
void setGalleryLogCompletions(GalleryViewController& gallery, std::function<void(int index)> landed = nullptr);

}  // namespace ext
