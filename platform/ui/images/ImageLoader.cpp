#include "platform/ui/images/ImageLoader.h"

#include "platform/foundation/values/Object.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/ui/views/UIImageView.h"

#include <map>
#include <string>
#include <utility>

// One load of one image view. Only the view's `imageLoadTask` holds it, so
// while it is alive its view is alive too: the raw pointer stays valid, and a
// replaced or destroyed load simply no longer locks.
struct ImageLoader::Operation : Object {
    UIImageView* view = nullptr;
    URL url;
    bool animated = true;
    Completion completion;
    Cancel cancel;

    Operation(UIImageView* view, URL url, bool animated, Completion completion)
        : view(view), url(std::move(url)), animated(animated), completion(std::move(completion)) {}
    ~Operation() override {
        uncount();
        if (cancel) cancel();
    }

    bool isCurrent() const { return view->imageLoadTask.get() == this; }
    // Ends the load: the view's slot is emptied without cancelling a transfer
    // that is already over.
    void finish() {
        uncount();
        cancel = nullptr;
        view->imageLoadTask.reset();
    }

    // Counts the load as waiting for its transfer from its host until it ends.
    void count(const std::shared_ptr<std::map<std::string, std::size_t>>& fetching) {
        countedHost = url.host().value_or("");
        ++(*fetching)[countedHost];
        counts = fetching;
    }
    void uncount() {
        auto fetching = counts.lock();
        counts.reset();
        if (!fetching) return;
        if (auto entry = fetching->find(countedHost); entry != fetching->end() && --entry->second == 0)
            fetching->erase(entry);
    }
    std::weak_ptr<std::map<std::string, std::size_t>> counts;
    std::string countedHost;
};

namespace {

bool isFetchable(const std::optional<URL>& url) {
    return url && url->isHTTP() && url->host() && !url->host()->empty();
}

void showImage(UIImageView& view, std::shared_ptr<UIImage> image, bool fade) {
    auto shared = std::dynamic_pointer_cast<UIView>(view.weak_from_this().lock());
    if (!fade || !shared) {
        view.setImage(std::move(image));
        return;
    }
    UIView::transition(shared, ImageLoader::fadeDuration, UIViewAnimationOptions::transitionCrossDissolve,
                       [&view, image = std::move(image)] { view.setImage(image); });
}

}  // namespace

ImageLoader& ImageLoader::shared() {
    static ImageLoader loader(ImageCache::shared());
    return loader;
}

ImageLoader::ImageLoader(ImageCache& cache, Fetch fetch, std::size_t maximumBytes)
    : cache_(cache),
      maximumBytes_(maximumBytes),
      alive_(std::make_shared<bool>(true)),
      fetchingByHost_(std::make_shared<std::map<std::string, std::size_t>>()) {
    setFetch(std::move(fetch));
}

ImageLoader::~ImageLoader() = default;

void ImageLoader::setFetch(Fetch fetch) { fetch_ = fetch ? std::move(fetch) : httpFetch(); }

ImageLoader::Fetch ImageLoader::httpFetch() {
    // One session per host the fetch function is asked for, each made on its
    // first request so that a loader nobody uses starts no transfer thread.
    // Apart, because libcurl ends a transfer cancelled while its host name is
    // still being looked up only once the look-up is over, holding its
    // session's transfer thread meanwhile: a photo host that does not resolve
    // (a cell scrolled away cancels its load) would otherwise hold every
    // other host's photos for as long as the look-up takes, seconds.
    struct SessionHolder {
        std::map<std::string, std::shared_ptr<HTTPSession>> sessions;
    };
    auto holder = std::make_shared<SessionHolder>();
    return [holder](const URL& url, std::size_t maximumBytes, FetchCompletion completion) -> Cancel {
        const std::string host = url.scheme().value_or("") + "://" + url.host().value_or("") + ":" +
                                 (url.port() ? std::to_string(*url.port()) : "");
        auto& session = holder->sessions[host];
        if (!session) {
            HTTPSessionConfiguration configuration;
            configuration.timeoutIntervalForRequest = 15;
            configuration.maximumBodyBytes = maximumBytes;
            session = HTTPSession::make(configuration);
        }
        auto request = session->request(url, HTTPMethod::GET, std::nullopt, HTTPHeaders{});
        request->validateStatus();
        request->responseData([completion = std::move(completion)](const DataResponse& response) {
            if (!response.result) return completion(std::unexpected(response.result.error()));
            completion(response.data);
        });
        std::weak_ptr<HTTPTask> task = request->task();
        return [task] {
            if (auto running = task.lock()) running->cancel();
        };
    };
}

std::size_t ImageLoader::loadsUnderWay(const std::string& host) const {
    const auto entry = fetchingByHost_->find(host);
    return entry == fetchingByHost_->end() ? 0 : entry->second;
}

void ImageLoader::cancel(UIImageView& view) {
    if (std::dynamic_pointer_cast<Operation>(view.imageLoadTask)) view.imageLoadTask.reset();
}

void ImageLoader::fetchBytes(const URL& url, FetchCompletion completion) {
    if (!completion || !isFetchable(url)) return;
    std::weak_ptr<bool> alive = alive_;
    // The transport answers on the main thread; a later turn keeps the
    // promise of never answering inside the call for transports that answer
    // at once.
    (void)fetch_(url, maximumBytes_, [alive, completion = std::move(completion)](FetchResult result) mutable {
        if (alive.expired()) return;
        DispatchQueue::main().async(
            [completion = std::move(completion), result = std::move(result)]() mutable { completion(std::move(result)); });
    });
}

void ImageLoader::load(UIImageView& view, const std::optional<URL>& url, std::shared_ptr<UIImage> placeholder,
                       bool animated, Completion completion) {
    cancel(view);
    if (!isFetchable(url)) {
        view.setImage(std::move(placeholder));
        return;
    }

    auto operation = std::make_shared<Operation>(&view, *url, animated, std::move(completion));
    std::weak_ptr<Operation> weak = operation;

    if (auto image = cache_.imageFromMemory(ImageCache::key(*url))) {
        view.setImage(image);
        if (!operation->completion) return;
        view.imageLoadTask = operation;
        DispatchQueue::main().async([weak, image] {
            auto current = weak.lock();
            if (!current || !current->isCurrent()) return;
            auto handler = std::move(current->completion);
            URL loaded = current->url;
            current->finish();
            handler(image, std::nullopt, ImageCacheType::memory, loaded);
        });
        return;
    }

    view.setImage(std::move(placeholder));
    view.imageLoadTask = operation;

    if (auto image = cache_.imageFromDisk(*url)) {
        DispatchQueue::main().async([weak, image] {
            auto current = weak.lock();
            if (!current || !current->isCurrent()) return;
            auto handler = std::move(current->completion);
            URL loaded = current->url;
            UIImageView& target = *current->view;
            current->finish();
            target.setImage(image);
            if (handler) handler(image, std::nullopt, ImageCacheType::disk, loaded);
        });
        return;
    }

    std::weak_ptr<bool> alive = alive_;
    operation->count(fetchingByHost_);
    auto cancelTransfer = fetch_(*url, maximumBytes_, [this, weak, alive](FetchResult result) {
        if (alive.expired()) return;
        auto current = weak.lock();
        if (!current || !current->isCurrent()) return;
        deliver(current, std::move(result));
    });
    // A fake may have answered inside the call; the load is then over.
    if (auto current = weak.lock(); current && current->isCurrent()) current->cancel = std::move(cancelTransfer);
}

void ImageLoader::deliver(const std::shared_ptr<Operation>& operation, FetchResult result) {
    if (result && result->size() > maximumBytes_) {
        result = std::unexpected(HTTPError::urlError(HTTPError::dataLengthExceedsMaximum,
                                                     "The image is larger than the loader accepts.",
                                                     operation->url.absoluteString()));
    }
    auto handler = std::move(operation->completion);
    URL url = operation->url;
    bool animated = operation->animated;
    UIImageView& view = *operation->view;
    operation->finish();

    if (!result) {
        if (handler) handler(nullptr, result.error(), ImageCacheType::none, url);
        return;
    }
    auto image = WebImage::decode(url, *result);
    cache_.store(image, &*result);
    showImage(view, image, animated);
    if (handler) handler(image, std::nullopt, ImageCacheType::none, url);
}
