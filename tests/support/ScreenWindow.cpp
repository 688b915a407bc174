#include "tests/support/ScreenWindow.h"

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"

ScreenWindow::ScreenWindow() : window_(std::make_shared<UIWindow>()) {}

ScreenWindow::ScreenWindow(const CGRect& frame) : window_(std::make_shared<UIWindow>(frame)) {}

ScreenWindow::~ScreenWindow() { close(); }

void ScreenWindow::show(std::shared_ptr<UIViewController> root) {
    window_->setRootViewController(std::move(root));
    window_->makeKeyAndVisible();
}

void ScreenWindow::close() {
    // The root first, while the window is visible: it disappears as a
    // screen taken off the phone's window does, then the application lets
    // go of the hidden window.
    window_->setRootViewController(nullptr);
    window_->setHidden(true);
}

std::shared_ptr<UIViewController> ScreenWindow::root() const { return window_->rootViewController(); }
