#include "platform/ui/images/ImageCache.h"

#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::uint32_t bigEndian(const Data& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

std::optional<CGSize> pngSize(const Data& bytes) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof signature || !std::equal(std::begin(signature), std::end(signature), bytes.begin()))
        return std::nullopt;
    // The first chunk must be IHDR: length, type, then width and height.
    if (bytes.size() < 24 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        return CGSize{};
    return CGSize{static_cast<CGFloat>(bigEndian(bytes, 16, 4)), static_cast<CGFloat>(bigEndian(bytes, 20, 4))};
}

std::optional<CGSize> jpegSize(const Data& bytes) {
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) return std::nullopt;
    std::size_t i = 2;
    while (i + 1 < bytes.size()) {
        if (bytes[i] != 0xFF) break;
        std::uint8_t marker = bytes[i + 1];
        if (marker == 0xFF) {  // fill byte before a marker
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length field
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // image data began before any frame header
        if (i + 4 > bytes.size()) break;
        std::size_t length = bigEndian(bytes, i + 2, 2);
        if (length < 2) break;
        bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (i + 9 > bytes.size()) break;
            return CGSize{static_cast<CGFloat>(bigEndian(bytes, i + 7, 2)), static_cast<CGFloat>(bigEndian(bytes, i + 5, 2))};
        }
        i += 2 + length;
    }
    return CGSize{};
}

// An entry's own name: sixteen hexadecimal digits (fileName below).
bool isEntryName(std::string_view name) {
    return name.size() == 16 && name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// What is no folder in the cache folder's place (a file, a link, a pipe) is
// set aside with one line, and a folder with wider rights made private,
// as the data folder it lives in; the entries' half-written copies a kill
// left are removed. Once for each folder in the process.
void prepare(const fs::path& folder) {
    static std::mutex lock;
    static std::set<std::string> prepared;
    std::lock_guard guard(lock);
    if (!prepared.insert(folder.string()).second) return;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return;
    if (!S_ISDIR(st.st_mode)) {
        std::string error;
        if (auto aside = DataDirectory::setAside(folder.string(), {}, error))
            std::fprintf(stderr, "ImageCache: %s is not a folder; set aside as %s, the cache starts empty%s\n",
                         folder.c_str(), aside->c_str(), error.empty() ? "" : (" (" + error + ")").c_str());
        else
            std::fprintf(stderr, "ImageCache: %s is not a folder and cannot be set aside (%s); nothing is cached on disk\n",
                         folder.c_str(), error.c_str());
        return;
    }
    if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid()) ::chmod(folder.c_str(), 0700);
    DataDirectory::removeLeftovers(folder.string(), isEntryName);
}

std::optional<fs::path> diskFolder(bool create) {
    auto base = create ? DataDirectory::create() : DataDirectory::path();
    if (!base) return std::nullopt;
    fs::path folder = fs::path(*base) / "ImageCache";
    prepare(folder);
    if (create && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    return folder;
}

// FNV-1a: file names only need to spread; the URL line inside each file
// settles which URL it holds.
std::string fileName(const std::string& key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : key) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string name(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) name[static_cast<std::size_t>(i)] = digits[hash & 0xF];
    return name;
}

// A loopback host: localhost, [::1], or an IPv4 address of 127.0.0.0/8 in
// its four decimal parts (127.0.0.1.example is a name like any other).
bool isLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    int parts = 0;
    for (std::size_t start = 0; start <= host.size(); ++parts) {
        auto end = host.find('.', start);
        if (end == std::string_view::npos) end = host.size();
        const auto part = host.substr(start, end - start);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127"))
            return false;
        start = end + 1;
    }
    return parts == 4;
}

// Marks an entry used now, by the clock every wait reads: the time the
// entries used longest ago are told by.
void stamp(const std::string& entry) {
    const double now = Clock::current().now();
    if (!(std::fabs(now) < 1e17)) return;  // no time a file's stamp holds
    const double seconds = std::floor(now);
    const timespec times[2] = {{static_cast<time_t>(seconds), static_cast<long>((now - seconds) * 1e9)},
                               {static_cast<time_t>(seconds), static_cast<long>((now - seconds) * 1e9)}};
    ::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Removes the entries used longest ago until those left hold at most
// `budget` bytes; `kept`, just stored, stays.
void trim(const fs::path& folder, std::uint64_t budget, const std::string& kept) {
    struct Held {
        timespec used;
        std::string path;
        std::uint64_t size;
    };
    std::vector<Held> held;
    std::uint64_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        struct stat st {};
        if (!isEntryName(it->path().filename().string()) || ::lstat(it->path().c_str(), &st) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        held.push_back({st.st_mtim, it->path().string(), static_cast<std::uint64_t>(st.st_size)});
        total += static_cast<std::uint64_t>(st.st_size);
    }
    if (total <= budget) return;
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) {
        if (a.used.tv_sec != b.used.tv_sec) return a.used.tv_sec < b.used.tv_sec;
        if (a.used.tv_nsec != b.used.tv_nsec) return a.used.tv_nsec < b.used.tv_nsec;
        return a.path < b.path;
    });
    for (const auto& entry : held) {
        if (total <= budget) break;
        if (entry.path == kept || ::unlink(entry.path.c_str()) != 0) continue;
        total -= entry.size;
    }
}

}  // namespace

WebImage::WebImage(URL url, std::size_t byteCount, CGSize pixelSize)
    : UIImage(url.absoluteString(), pixelSize, 1.0), url_(std::move(url)), byteCount_(byteCount) {}

std::optional<CGSize> WebImage::headerSize(const Data& bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

std::shared_ptr<WebImage> WebImage::decode(const URL& url, const Data& bytes) {
    return std::make_shared<WebImage>(url, bytes.size(), headerSize(bytes).value_or(CGSize{}));
}

ImageCache& ImageCache::shared() {
    static ImageCache cache;
    return cache;
}

ImageCache::ImageCache(std::size_t memoryBudgetBytes, std::uint64_t diskBudgetBytes)
    : budget_(memoryBudgetBytes), diskBudget_(diskBudgetBytes) {}

std::string ImageCache::key(const URL& url) {
    const std::string& text = url.absoluteString();
    if (!url.host() || !isLoopback(*url.host()) || !url.port()) return text;
    // The port is the authority's last ":digits", after the host (and the
    // brackets of an IPv6 one).
    const auto start = text.find("//");
    if (start == std::string::npos) return text;
    const auto end = text.find_first_of("/?#", start + 2);
    const std::string_view authority(text.data() + start + 2,
                                     (end == std::string::npos ? text.size() : end) - start - 2);
    const auto colon = authority.rfind(':');
    if (colon == std::string_view::npos || authority.find(']', colon) != std::string_view::npos) return text;
    const std::size_t at = start + 2 + colon;
    return text.substr(0, at) + text.substr(at + authority.size() - colon);
}

std::shared_ptr<WebImage> ImageCache::imageFromMemory(const std::string& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    recency_.splice(recency_.begin(), recency_, found->second.order);
    return found->second.image;
}

std::shared_ptr<WebImage> ImageCache::imageFromDisk(const URL& url) {
    auto folder = diskFolder(false);
    if (!folder) return nullptr;
    const std::string name = key(url);
    const std::string entry = (*folder / fileName(name)).string();
    std::string text, why;
    switch (DataDirectory::readFile(entry, text, why)) {
    case DataDirectory::Open::file:
        break;
    case DataDirectory::Open::unsound: {
        std::string error;
        if (auto aside = DataDirectory::setAside(entry, {}, error))
            std::fprintf(stderr, "ImageCache: %s %s; set aside as %s, the image is fetched again\n", entry.c_str(),
                         why.c_str(), aside->c_str());
        return nullptr;
    }
    default:
        return nullptr;
    }
    // The key line settles which image the entry holds; its bytes follow it.
    const auto lineEnd = text.find('\n');
    if (lineEnd == std::string::npos || std::string_view(text).substr(0, lineEnd) != name) return nullptr;
    const Data bytes(text.begin() + static_cast<std::ptrdiff_t>(lineEnd + 1), text.end());
    stamp(entry);
    auto image = WebImage::decode(url, bytes);
    remember(name, image);
    return image;
}

void ImageCache::store(const std::shared_ptr<WebImage>& image, const Data* bytes) {
    if (!image) return;
    const std::string name = key(image->url());
    remember(name, image);
    if (!bytes) return;
    std::string contents = name + "\n";
    contents.append(bytes->begin(), bytes->end());
    // One body past the whole budget would only push every other out.
    if (contents.size() > diskBudget_) return;
    auto folder = diskFolder(true);
    if (!folder) return;
    const std::string entry = (*folder / fileName(name)).string();
    // A cache file that fails to write is simply not there next time.
    if (!DataDirectory::writeFileAtomically(entry, contents, 0600)) return;
    stamp(entry);
    trim(*folder, diskBudget_, entry);
}

void ImageCache::remember(const std::string& key, const std::shared_ptr<WebImage>& image) {
    if (auto found = entries_.find(key); found != entries_.end()) {
        cost_ -= found->second.image->byteCount();
        recency_.erase(found->second.order);
        entries_.erase(found);
    }
    // An image larger than the whole budget would only push everything else out.
    if (image->byteCount() > budget_) return;
    recency_.push_front(key);
    entries_.emplace(key, Entry{image, recency_.begin()});
    cost_ += image->byteCount();
    while (cost_ > budget_ && !recency_.empty()) {
        auto last = entries_.find(recency_.back());
        cost_ -= last->second.image->byteCount();
        entries_.erase(last);
        recency_.pop_back();
    }
}

void ImageCache::clearMemory() {
    entries_.clear();
    recency_.clear();
    cost_ = 0;
}

void ImageCache::calculateSize(std::function<void(std::size_t, std::uint64_t)> completion) const {
    std::size_t count = 0;
    std::uint64_t total = 0;
    if (auto folder = diskFolder(false)) {
        std::error_code error;
        for (fs::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code sizeError;
            if (!it->is_regular_file(sizeError)) continue;
            auto size = it->file_size(sizeError);
            if (sizeError) continue;
            ++count;
            total += size;
        }
    }
    if (!completion) return;
    DispatchQueue::main().async([completion = std::move(completion), count, total] { completion(count, total); });
}

void ImageCache::clearDisk(std::function<void()> completion) {
    if (auto folder = diskFolder(false)) {
        std::error_code error;
        fs::remove_all(*folder, error);
    }
    if (completion) DispatchQueue::main().async(std::move(completion));
}
