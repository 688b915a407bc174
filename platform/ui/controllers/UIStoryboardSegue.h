#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

class UIViewController;

// A transition from one screen to another named by an identifier. Interface
// files do not exist here, so segues come from a process-wide registry of
// destination factories, kept per source controller class (its exact
// dynamic type) or per storyboard (the source's storyboardName); the class
// entry wins when both exist. UIViewController::performSegue makes the
// segue, calls prepare on the source, then perform: a push when the source
// sits in a navigation controller, a modal presentation otherwise. A
// navigation controller as destination is always presented, since one
// navigation controller cannot be pushed onto another.
//
// An identifier nothing is registered for, or a factory giving null, is a
// programming error: make throws std::logic_error naming the identifier (the
// phone stops the process). Registration normally happens once at start;
// main thread only.
class UIStoryboardSegue {
public:
    using Factory = std::function<std::shared_ptr<UIViewController>()>;

    UIStoryboardSegue(std::string identifier, std::shared_ptr<UIViewController> source,
                      std::shared_ptr<UIViewController> destination);
    virtual ~UIStoryboardSegue() = default;

    const std::string& identifier() const { return identifier_; }
    const std::shared_ptr<UIViewController>& source() const { return source_; }
    const std::shared_ptr<UIViewController>& destination() const { return destination_; }
    // The screen the destination shows first: a navigation controller's
    // first (root) controller, otherwise the destination itself.
    std::shared_ptr<UIViewController> destinationFirstController() const;

    virtual void perform();

    template <class Source>
    static void registerSegue(const std::string& identifier, Factory factory) {
        registerSegue(std::type_index(typeid(Source)), identifier, std::move(factory));
    }
    static void registerSegue(std::type_index sourceClass, const std::string& identifier, Factory factory);
    static void registerStoryboardSegue(const std::string& storyboard, const std::string& identifier,
                                        Factory factory);
    static bool hasSegue(const UIViewController& source, const std::string& identifier);
    static void unregisterAll();

    // Builds the segue from `source`; throws std::logic_error as above.
    static std::unique_ptr<UIStoryboardSegue> make(const std::shared_ptr<UIViewController>& source,
                                                   const std::string& identifier);

private:
    std::string identifier_;
    std::shared_ptr<UIViewController> source_;
    std::shared_ptr<UIViewController> destination_;
};
