#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/url/URL.h"
#include "platform/net/HTTPTypes.h"
#include "platform/ui/images/ImageCache.h"

#include <cstddef>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class UIImage;
class UIImageView;

// Loads remote images into image views through an ImageCache.
//
// load() puts the placeholder (or no image) on the view at once, unless the
// memory cache already has the image, which is then shown at once instead.
// Otherwise the disk cache is tried, then the network: a plain GET over the
// loader's own HTTP session, so no header of the application's API (its
// token above all) ever goes with it. Only http and https URLs with a host
// are fetched; anything else leaves the placeholder (or no image), sends
// nothing and reports nothing. A body larger than `maximumBytes`, a status
// outside 200–299 or a transport failure keeps the placeholder and reports
// the error to the completion; the loader itself logs nothing.
//
// The last request per image view wins: each load replaces the view's
// `imageLoadTask`, which cancels the older transfer, and an answer arriving
// for a replaced or destroyed load is dropped without touching the view or
// calling its completion. The loader never keeps a view alive.
//
// The completion runs on the main thread: for a network answer in the turn
// the answer arrives, for a cache hit on a later turn of the main queue
// (never inside load()). An image that came from the network fades in over
// 0.35 s when `animated`; cached images appear without a fade.
// Main thread only.
class ImageLoader {
public:
    using Completion = std::function<void(std::shared_ptr<UIImage> image, std::optional<HTTPError> error,
                                          ImageCacheType cacheType, std::optional<URL> url)>;
    using FetchResult = std::expected<Data, HTTPError>;
    using FetchCompletion = std::function<void(FetchResult)>;
    using Cancel = std::function<void()>;
    // The transport: fetches `url` with no extra headers, refusing bodies
    // over `maximumBytes`, and calls the completion once, on the main thread;
    // the returned function (may be empty) cancels the transfer. Tests put a
    // recording fake here.
    using Fetch = std::function<Cancel(const URL& url, std::size_t maximumBytes, FetchCompletion completion)>;

    static constexpr std::size_t defaultMaximumBytes = 20u * 1024 * 1024;
    static constexpr double fadeDuration = 0.35;

    // The loader the application's image views share, over ImageCache::shared().
    static ImageLoader& shared();

    // An empty `fetch` means the HTTP session (made on first use).
    explicit ImageLoader(ImageCache& cache, Fetch fetch = nullptr, std::size_t maximumBytes = defaultMaximumBytes);
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    void load(UIImageView& view, const std::optional<URL>& url, std::shared_ptr<UIImage> placeholder = nullptr,
              bool animated = true, Completion completion = nullptr);
    // Forgets the view's load in flight, if any; its answer is dropped.
    void cancel(UIImageView& view);

    // Replaces the transport; empty goes back to the HTTP session.
    void setFetch(Fetch fetch);
    // The body at `url` through the loader's transport and size limit, for
    // callers that need the bytes (to decode pixels) rather than an image
    // view; no cache. Only http and https URLs with a host are fetched,
    // anything else answers nothing. The completion runs on the main thread,
    // never inside the call.
    void fetchBytes(const URL& url, FetchCompletion completion);
    ImageCache& cache() { return cache_; }
    std::size_t maximumBytes() const { return maximumBytes_; }
    // How many image views' loads from `host` (a URL's host, no port) wait
    // for their transfer now; a delivered, replaced or cancelled load no
    // longer counts.
    std::size_t loadsUnderWay(const std::string& host) const;

    // A fetch over a new HTTP session of its own; what the loader uses by default.
    static Fetch httpFetch();

private:
    struct Operation;
    void deliver(const std::shared_ptr<Operation>& operation, FetchResult result);

    ImageCache& cache_;
    Fetch fetch_;
    std::size_t maximumBytes_;
    std::shared_ptr<bool> alive_;
    // Loads waiting for their transfer, by host; shared with the loads,
    // which may outlive the loader.
    std::shared_ptr<std::map<std::string, std::size_t>> fetchingByHost_;
};
