#pragma once

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

// A screen that writes its life-cycle calls into a shared trace as
// "name.event", separated by spaces, so a test can assert a whole order at once.
class TracingController : public UIViewController {
public:
    TracingController(std::string name, std::shared_ptr<std::string> trace)
        : name_(std::move(name)), trace_(std::move(trace)) {}

    const std::string& name() const { return name_; }
    void viewDidLoad() override { note("load"); }
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

private:
    void note(const char* event) {
        if (!trace_->empty()) *trace_ += ' ';
        *trace_ += name_ + "." + event;
    }
    std::string name_;
    std::shared_ptr<std::string> trace_;
};

// A screen that asks for a change (a pop, a dismissal, a push) at one
// moment of its own appearance, as a screen that cannot show leaves while
// it is pushed or presented; it asks once.
class AskingController : public TracingController {
public:
    enum class Moment { load, willAppear, didAppear };
    AskingController(std::string name, std::shared_ptr<std::string> trace, Moment moment,
                     std::function<void(UIViewController&)> ask)
        : TracingController(std::move(name), std::move(trace)), moment_(moment), ask_(std::move(ask)) {}
    void viewDidLoad() override {
        TracingController::viewDidLoad();
        at(Moment::load);
    }
    void viewWillAppear(bool animated) override {
        TracingController::viewWillAppear(animated);
        at(Moment::willAppear);
    }
    void viewDidAppear(bool animated) override {
        TracingController::viewDidAppear(animated);
        at(Moment::didAppear);
    }

private:
    void at(Moment moment) {
        if (moment != moment_ || !ask_) return;
        auto ask = std::exchange(ask_, nullptr);
        ask(*this);
    }
    Moment moment_;
    std::function<void(UIViewController&)> ask_;
};

// Owns the clock, a key window on a fresh application and a trace; puts the
// application back afterwards.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
    }
    void TearDown() override {
        RunLoop::main().drain();
        UIApplication::shared().resetForTesting();
    }

    std::shared_ptr<TracingController> screen(const std::string& name) {
        return std::make_shared<TracingController>(name, trace);
    }
    // Shows `root` in the key window and forgets the trace so far.
    void show(const std::shared_ptr<UIViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        trace->clear();
    }
    std::string takeTrace() {
        std::string t = *trace;
        trace->clear();
        return t;
    }

    ScopedManualClock clock;
    std::shared_ptr<std::string> trace = std::make_shared<std::string>();
    std::shared_ptr<UIWindow> window;
};
