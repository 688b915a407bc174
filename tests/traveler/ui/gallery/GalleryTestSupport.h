#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/ImageProvider.h"
#include "traveler/ui/gallery/ImageViewController.h"
#include "traveler/ui/gallery/ImageViewController.h"
#include "traveler/ui/gallery/SomeImageProvider.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/gallery/GalleryViewControllerDatasource.h"
#include "traveler/ui/gallery/GalleryGeometry.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/ui/gallery/GalleryTestAppDelegate.h"
#include "tests/traveler/ui/gallery/ImageViewControllerTestAccess.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The user turns the device: the orientation the application reads, and
// the notification the phone posts for every change, flat ones included.
inline void turnDevice(UIDeviceOrientation orientation) {
    UIOrientationState::current().deviceOrientation = orientation;
    NotificationCenter::defaultCenter().post(UIDeviceOrientationDidChangeNotification);
}

// A photo source that has no address for any photo, so pages never reach
// the network: what a gallery does around its pages needs no photo.
class NoPhotoProvider : public ImageProvider {
public:
    void provideImage(const std::function<void(std::shared_ptr<UIImage>)>& completion) override { completion(nullptr); }
    void provideImage(int, const std::function<void(std::optional<std::string>)>& completion) override {
        completion(std::nullopt);
    }
};


// A key window whose delegate answers for it, a presenting screen holding a
// 100 × 100 thumbnail at (20, 300) that shows a 400 × 200 photo, the
// manual clock and the debug log's lines. Puts the application back after.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        UIOrientationState::current().reset();
        UIView::resetAnimationRecords();
        appDelegate = std::make_shared<GalleryTestAppDelegate>();
        window = appDelegate->window;
        UIApplication::shared().setDelegate(appDelegate);
        presenter = std::make_shared<UIViewController>();
        window->setRootViewController(presenter);
        window->makeKeyAndVisible();
        thumbnail = std::make_shared<UIImageView>(CGRect{20, 300, 100, 100});
        thumbnail->setImage(std::make_shared<UIImage>("thumb", CGSize{400, 200}, 1.0));
        presenter->view()->addSubview(thumbnail);
        previousSink = setKOZLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        RunLoop::main().advance(5);
        // Downloads this test started end here, not in the next test's log.
        ImageViewController::settleDownloadsForTesting();
        setKOZLogSink(std::move(previousSink));
        UIApplication::shared().resetForTesting();
        UIOrientationState::current().reset();
    }

    std::shared_ptr<GalleryViewController> makeGallery(int count = 3, int start = 0,
                                                       GalleryConfiguration configuration = defaultGalleryConfiguration(),
                                                       std::shared_ptr<UIView> header = nullptr,
                                                       std::shared_ptr<UIView> footer = nullptr) {
        return GalleryViewController::make(std::make_shared<NoPhotoProvider>(), thumbnail, count, start,
                                           std::move(configuration), std::move(header), std::move(footer));
    }
    // Presents and lets the present transition and its fade-ins finish.
    void present(const std::shared_ptr<GalleryViewController>& gallery) {
        presenter->present(gallery, true);
        RunLoop::main().advance(1);
    }
    // The log lines that are not the swipe's backdrop alphas.
    std::vector<std::string> galleryLog() const {
        std::vector<std::string> lines;
        for (const auto& line : log)
            if (line.find("\"") != std::string::npos) lines.push_back(line);
        return lines;
    }

    ScopedManualClock clock;
    std::shared_ptr<GalleryTestAppDelegate> appDelegate;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> presenter;
    std::shared_ptr<UIImageView> thumbnail;
    std::vector<std::string> log;
    KOZLogSink previousSink;
};

