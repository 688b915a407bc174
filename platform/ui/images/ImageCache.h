#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/images/UIImage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

// Where a loaded image came from, as the image loader reports it.
enum class ImageCacheType { none, memory, disk };

// An image that came over the network. There are no pixels: it keeps the
// URL it came from and how many bytes it had. When the bytes start with a
// PNG or JPEG signature the header's width and height give its size (in
// points at scale 1); any other body, or a header cut short, gives size zero
// rather than a failure, since nothing here ever draws it.
class WebImage : public UIImage {
public:
    WebImage(URL url, std::size_t byteCount, CGSize pixelSize);

    static std::shared_ptr<WebImage> decode(const URL& url, const Data& bytes);
    // The pixel size read from a PNG or JPEG header; nothing for anything else.
    static std::optional<CGSize> headerSize(const Data& bytes);

    const URL& url() const { return url_; }
    std::size_t byteCount() const { return byteCount_; }

private:
    URL url_;
    std::size_t byteCount_;
};

// The memory-and-disk cache behind the image loader, keyed by what names
// the image (key()): the URL's absolute text, but for a loopback host, whose
// port is the one a local server took for its run, the text without its
// port, so an image a local server served is found again when the next run's
// server listens elsewhere. The memory side keeps the most recently used
// images up to a byte budget (the images' byte counts) and drops the least
// recently used beyond it. The disk side keeps each body in its own file
// under "ImageCache" in the data folder (worked out on every call, so a test
// that moves KOZ_HOME is followed), each file starting with its key on one
// line so that two names can never be confused, and serves it to later
// processes; it holds at most its disk budget of bodies, the entries used
// longest ago (each stamped with the clock's time as it is stored or
// served) going first once a store passes it. A file that cannot be read or
// written is treated as absent: the cache never fails its caller. The folder
// is private (0700); what is no folder in its place, or no file in an
// entry's, is set aside with one line; the half-written entries a kill left
// are removed as the folder is first used in the process.
// Main thread only; the size and clearing answers come later on the main
// queue, never inside the call.
class ImageCache {
public:
    static constexpr std::size_t defaultMemoryBudget = 64u * 1024 * 1024;
    // What the disk side holds, its entries' sizes together: room for a few
    // thousand photos of the marketplace's lists.
    static constexpr std::uint64_t defaultDiskBudget = 100u * 1024 * 1024;

    // The cache the application's image views share.
    static ImageCache& shared();

    explicit ImageCache(std::size_t memoryBudgetBytes = defaultMemoryBudget,
                        std::uint64_t diskBudgetBytes = defaultDiskBudget);

    // What names the image at `url`: its absolute text, less the port where
    // the host is a loopback address (127.0.0.0/8, [::1], localhost). Two
    // local servers at one time on different ports share a name for a path;
    // the fixture servers render each path from one catalogue, so the name
    // still says which image it is.
    static std::string key(const URL& url);

    std::shared_ptr<WebImage> imageFromMemory(const std::string& key);
    // Reads and decodes the stored body; it then also sits in memory.
    std::shared_ptr<WebImage> imageFromDisk(const URL& url);
    // Keeps the image in memory and, when `bytes` is given, its body on disk.
    void store(const std::shared_ptr<WebImage>& image, const Data* bytes);

    std::size_t memoryCount() const { return entries_.size(); }
    std::size_t memoryCost() const { return cost_; }
    void clearMemory();

    // The disk side's file count and total bytes, handed to `completion` on
    // the main queue.
    void calculateSize(std::function<void(std::size_t fileCount, std::uint64_t totalBytes)> completion) const;
    // Removes every stored file, then calls `completion` (if any) on the main queue.
    void clearDisk(std::function<void()> completion = nullptr);

private:
    void remember(const std::string& key, const std::shared_ptr<WebImage>& image);

    struct Entry {
        std::shared_ptr<WebImage> image;
        std::list<std::string>::iterator order;
    };
    std::size_t budget_;
    std::uint64_t diskBudget_;
    std::size_t cost_ = 0;
    std::list<std::string> recency_;  // most recent first
    std::unordered_map<std::string, Entry> entries_;
};
