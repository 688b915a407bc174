#pragma once

#include "platform/foundation/values/Variant.h"
#include "platform/foundation/values/Data.h"
#include "platform/ui/controllers/UINavigationController.h"

#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIImage;
class UIViewController;

// Shared helpers for code that has no screen of its own to start from.
// Stateless; main thread only.
class Util {
public:
    // The screen on top, from the key window's root: the end of the chain of
    // presented screens; a tab bar controller there gives its selected
    // screen itself (a selected navigation controller, not its top). Null
    // when there is no key window or it has no root.
    static std::shared_ptr<UIViewController> topViewController();

    // The screen on top, from the key window's root: the end of the chain
    // of presented screens; then a tab bar controller's selected screen (for
    // a navigation controller, its visible screen, or the navigation
    // controller when it shows none; a paging container there is not looked
    // into); else a navigation controller's visible screen (or the
    // navigation controller), and when that is a paging container its
    // current page (or the container without one); else a paging
    // container's current page (or the container). Null when there is no
    // key window or it has no root.
    static std::shared_ptr<UIViewController> topViewControllerB();

    // Paging containers live in a kit above this area, so start-up installs
    // how to tell one and read its page: none when `screen` is no container,
    // else its current page (null when it shows none). Unset, no screen is a
    // container. It is a question the lookup asks of a kit, not a screen
    // anything opens, so it is this helper's own slot, not a screens struct.
    using PagingContainerPage = std::function<std::optional<std::shared_ptr<UIViewController>>(
        const std::shared_ptr<UIViewController>& screen)>;
    static PagingContainerPage& pagingContainerPage();

    // True when `text` is present and equals `compare` once both are
    // upper-cased (full Unicode case mapping: "straße" equals "STRASSE").
    // The bundled resource <filename>.json read as an object; none when the
    // file is missing or is not a JSON object (a parse failure also writes a
    // debug line naming the file).
    static std::optional<Variant::Map> loadJson(const std::string& filename);

    // True when one of `vcs`, in order, is a T, or, for one that is a
    // navigation controller, when one of its stack is (the navigation
    // controller itself is then not tested). An empty list gives false.
    template <class T>
    static bool containedViewController(const std::vector<std::shared_ptr<UIViewController>>& vcs) {
        for (const auto& screen : vcs) {
            if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen)) {
                for (const auto& inner : navigation->viewControllers()) {
                    if (std::dynamic_pointer_cast<T>(inner)) return true;
                }
            } else if (std::dynamic_pointer_cast<T>(screen)) {
                return true;
            }
        }
        return false;
    }

    static bool equalsIgnoreCase(const std::optional<std::string>& text, std::string_view compare);

    // One GET of `imageURL` through the plain HTTP client (never with the
    // API's headers); `block` runs once on the main queue with the bytes
    // that arrived (none when none did, whatever the status) and the image
    // made of them (none here: images stay names and bytes). A text that is
    // not an http or https address calls back with neither.
    static void downloadImage(const std::string& imageURL,
                              std::function<void(std::shared_ptr<UIImage>, std::optional<Data>)> block);
    // Lets every download under way finish and its block run, at most
    // `maxSeconds`: a test's downloads end inside that test, and a test that
    // expects none started looks once any would have arrived.
    static void settleDownloadsForTesting(double maxSeconds = 5);
};
