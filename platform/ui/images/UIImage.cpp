#include "platform/ui/images/UIImage.h"

#include "platform/foundation/system/DataDirectory.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/ImageCache.h"
#include "platform/ui/images/internal/PNGStructure.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

namespace {
struct Asset {
    CGSize size;
    CGFloat scale;
};

// One name of the catalogue: the file chosen for it, and once asked for,
// the image it gave (nullptr when it is no whole PNG).
struct CatalogueEntry {
    std::filesystem::path file;
    CGFloat scale = 1;
    bool decoded = false;
    std::shared_ptr<UIImage> image;
};

struct NamedImages {
    std::mutex lock;
    std::map<std::string, Asset, std::less<>> assets;
    std::map<std::string, CatalogueEntry, std::less<>> catalogue;
};

NamedImages& namedImages() {
    static NamedImages images;
    return images;
}

// Far above any icon or full-screen picture of ours; a larger file is no asset.
constexpr std::uintmax_t kCatalogueFileLimit = 16u << 20;

// "<name>", "<name>@2x" or "<name>@3x" of a file stem: the name and its scale.
std::pair<std::string, CGFloat> catalogueName(const std::string& stem) {
    for (const auto& [suffix, scale] : {std::pair{"@2x", 2.0}, std::pair{"@3x", 3.0}}) {
        if (stem.size() > 3 && stem.ends_with(suffix)) return {stem.substr(0, stem.size() - 3), scale};
    }
    return {stem, 1.0};
}

// The screen's own scale first, then the larger.
bool betterScale(CGFloat candidate, CGFloat current) {
    const CGFloat screen = UIWindow::screenScale();
    if ((candidate == screen) != (current == screen)) return candidate == screen;
    return candidate > current;
}

// A file of the resources folder a setting names: read by the rule of a
// named path, so a pipe or a device there is refused unopened. Nothing, with
// why, when it cannot be read.
std::optional<Data> readCatalogueFile(const CatalogueEntry& entry, std::string& why) {
    std::string bytes;
    if (DataDirectory::readNamedFile(entry.file.string(), bytes, why, kCatalogueFileLimit) != DataDirectory::Open::file)
        return std::nullopt;
    if (bytes.empty()) {
        why = "is empty";
        return std::nullopt;
    }
    return dataFromString(bytes);
}
}  // namespace

struct UIImage::PendingBitmap {
    Data bytes;
    std::once_flag decoded;
    std::shared_ptr<CGImage> bitmap;
};

const std::shared_ptr<CGImage>& UIImage::cgImage() const {
    if (!pending_) return cgImage_;
    std::call_once(pending_->decoded, [this] {
        // The structure was checked when the file was read; pixels that
        // still do not decode leave the image without a bitmap.
        if (auto decoded = decodeBitmap(pending_->bytes, scale_)) pending_->bitmap = decoded->cgImage_;
        pending_->bytes = Data();
    });
    return pending_->bitmap;
}

std::shared_ptr<UIImage> UIImage::fromCatalogueFile(std::string name, const Data& bytes, CGFloat scale) {
    const auto pixels = intactPNGSize(bytes);
    if (!pixels || static_cast<std::uint64_t>(pixels->width) * pixels->height > defaultMaximumPixels) return nullptr;
    auto image = std::make_shared<UIImage>(std::move(name), CGSize{pixels->width / scale, pixels->height / scale}, scale);
    image->pending_ = std::make_shared<PendingBitmap>();
    image->pending_->bytes = bytes;
    return image;
}

std::shared_ptr<UIImage> UIImage::named(std::string_view name) {
    auto& images = namedImages();
    std::lock_guard guard(images.lock);
    if (auto it = images.assets.find(name); it != images.assets.end()) {
        return std::make_shared<UIImage>(it->first, it->second.size, it->second.scale);
    }
    auto it = images.catalogue.find(name);
    if (it == images.catalogue.end()) return nullptr;
    auto& entry = it->second;
    if (!entry.decoded) {
        entry.decoded = true;
        std::string why = "is no whole PNG";
        if (const auto bytes = readCatalogueFile(entry, why))
            entry.image = fromCatalogueFile(it->first, *bytes, entry.scale);
        if (!entry.image) {
            // Said once, as the name is read once. The image stands in the
            // name's place and draws nothing: a state of a control that asks
            // for it shows no picture rather than another state's.
            std::fprintf(stderr, "UIImage: cannot read the image %s (%s); nothing is drawn in its place\n",
                         entry.file.c_str(), why.c_str());
            entry.image = std::make_shared<UIImage>(std::string(), CGSize{}, entry.scale);
        }
    }
    return entry.image;
}

void UIImage::registerAsset(std::string name, CGSize size, CGFloat scale) {
    if (name.empty()) return;
    auto& images = namedImages();
    std::lock_guard guard(images.lock);
    images.assets[std::move(name)] = Asset{size, scale > 0 ? scale : 1.0};
}

void UIImage::removeAllAssets() {
    auto& images = namedImages();
    std::lock_guard guard(images.lock);
    images.assets.clear();
}

void UIImage::registerCatalogue(const std::string& folder) {
    std::map<std::string, CatalogueEntry, std::less<>> catalogue;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& path = it->path();
        // Whatever stands under a picture's name is that picture's file:
        // one that cannot be read (a pipe, a folder) is said when it is asked for.
        if (path.extension() != ".png") continue;
        auto [name, scale] = catalogueName(path.stem().string());
        if (name.empty()) continue;
        auto found = catalogue.find(name);
        if (found != catalogue.end() && !betterScale(scale, found->second.scale)) continue;
        catalogue[std::move(name)] = CatalogueEntry{path, scale, false, nullptr};
    }
    auto& images = namedImages();
    std::lock_guard guard(images.lock);
    images.catalogue = std::move(catalogue);
}

void UIImage::removeCatalogue() {
    auto& images = namedImages();
    std::lock_guard guard(images.lock);
    images.catalogue.clear();
}

std::vector<std::string> UIImage::catalogueNames() {
    auto& images = namedImages();
    std::lock_guard guard(images.lock);
    std::vector<std::string> names;
    for (const auto& [name, entry] : images.catalogue) names.push_back(name);
    return names;
}

std::shared_ptr<UIImage> UIImage::decode(const Data& bytes, CGFloat scale, std::uint64_t maximumPixels) {
    const auto pixels = WebImage::headerSize(bytes);
    if (!pixels || !(pixels->width >= 1) || !(pixels->height >= 1)) return nullptr;
    // Both sides come from 32-bit header fields, so the product is exact in a double.
    if (pixels->width * pixels->height > static_cast<double>(maximumPixels)) return nullptr;
    const CGFloat pointScale = scale > 0 ? scale : 1.0;
    return std::make_shared<UIImage>("", CGSize{pixels->width / pointScale, pixels->height / pointScale}, pointScale);
}

UIImage::UIImage(std::string name, CGSize size, CGFloat scale, RenderingMode mode, CGFloat alpha)
    : name_(std::move(name)), size_(size), scale_(scale > 0 ? scale : 1.0), renderingMode_(mode),
      alpha_(std::clamp(alpha, 0.0, 1.0)) {}

UIImage::UIImage(std::shared_ptr<CGImage> cgImage, CGFloat scale, Orientation orientation)
    : scale_(scale > 0 ? scale : 1.0), renderingMode_(RenderingMode::automatic), alpha_(1.0),
      cgImage_(std::move(cgImage)), orientation_(orientation) {
    if (cgImage_) {
        size_ = {static_cast<CGFloat>(cgImage_->width()) / scale_, static_cast<CGFloat>(cgImage_->height()) / scale_};
    }
}

std::shared_ptr<UIImage> UIImage::withRenderingMode(RenderingMode mode) const {
    auto made = std::make_shared<UIImage>(name_, size_, scale_, mode, alpha_);
    made->cgImage_ = cgImage_;
    made->pending_ = pending_;
    made->orientation_ = orientation_;
    return made;
}

std::shared_ptr<UIImage> UIImage::withAlpha(CGFloat alpha) const {
    auto made = std::make_shared<UIImage>(name_, size_, scale_, renderingMode_, alpha);
    made->cgImage_ = cgImage_;
    made->pending_ = pending_;
    made->orientation_ = orientation_;
    return made;
}
