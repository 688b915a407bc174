#include "traveler/extensions/ui/Util.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/net/HTTPSession.h"
#include "platform/text/UnicodeText.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"


namespace {

// The key window's root, then to the end of the chain of presented screens.
std::shared_ptr<UIViewController> lastPresented() {
    auto window = UIApplication::shared().keyWindow();
    auto top = window ? window->rootViewController() : nullptr;
    if (!top) return nullptr;
    while (auto presented = top->presentedViewController()) top = presented;
    return top;
}

}  // namespace

std::shared_ptr<UIViewController> Util::topViewController() {
    auto top = lastPresented();
    if (!top) return nullptr;
    if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(top)) {
        if (auto selected = tabs->selectedViewController()) return selected;
    }
    return top;
}

std::shared_ptr<UIViewController> Util::topViewControllerB() {
    auto top = lastPresented();
    if (!top) return nullptr;

    if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(top)) {
        if (auto selected = tabs->selectedViewController()) {
            if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(selected)) {
                auto visible = navigation->visibleViewController();
                return visible ? visible : navigation;
            }
            return selected;
        }
    }
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(top)) {
        auto visible = navigation->visibleViewController();
        if (!visible) return navigation;
        auto page = pagingContainerPage() ? pagingContainerPage()(visible) : std::nullopt;
        return page && *page ? *page : visible;
    }
    if (auto page = pagingContainerPage() ? pagingContainerPage()(top) : std::nullopt) return *page ? *page : top;
    return top;
}

Util::PagingContainerPage& Util::pagingContainerPage() {
    static PagingContainerPage lookup;
    return lookup;
}

bool Util::equalsIgnoreCase(const std::optional<std::string>& text, std::string_view compare) {
    if (!text) return false;
    return text::equalsIgnoringCase(*text, compare);
}

std::optional<Variant::Map> Util::loadJson(const std::string& filename) {
    // One that cannot be read is said by the bundle; one not there answers
    // nothing, unsaid.
    constexpr std::size_t kLargestResource = std::size_t{16} << 20;
    std::string content;
    if (Bundle::main().resource(filename + ".json", content, kLargestResource, true) != DataDirectory::Open::file)
        return std::nullopt;
    auto json = JSON::parse(content);
    if (!json) {
        KOZLog("Error!! Unable to parse  " + filename + ".json");
        return std::nullopt;
    }
    if (!json->isObject()) return std::nullopt;
    const Variant value = json->toVariant();
    if (const Variant::Map* map = value.map()) return *map;
    return std::nullopt;
}

namespace {
// The plain client of downloadImage, made on first use and kept for the process.
const std::shared_ptr<HTTPSession>& utilDownloadSession() {
    static const auto session = HTTPSession::make();
    return session;
}
}  // namespace

void Util::settleDownloadsForTesting(double maxSeconds) { settleSession(*utilDownloadSession(), maxSeconds); }

void Util::downloadImage(const std::string& imageURL,
                         std::function<void(std::shared_ptr<UIImage>, std::optional<Data>)> block) {
    auto url = URL::fromString(imageURL);
    const bool web = url && (url->scheme() == std::optional<std::string>("http") ||
                             url->scheme() == std::optional<std::string>("https"));
    if (!web) {
        DispatchQueue::main().async([block = std::move(block)] {
            if (block) block(nullptr, std::nullopt);
        });
        return;
    }
    utilDownloadSession()->request(*url, HTTPMethod::GET, std::nullopt, HTTPHeaders())
        ->validateStatus()
        .responseData([block = std::move(block)](const DataResponse& response) {
            if (!block) return;
            if (response.data.empty()) block(nullptr, std::nullopt);
            else block(nullptr, response.data);
        });
}
