#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CGImage;

// An image is a name, a size in points and a scale, and, for images made
// over a bitmap (CGContext.h, decoded bytes, the asset catalogue), its pixels.
// Named images come from the asset catalogue the application registers at
// start (a folder of PNG files, see registerCatalogue) or from single assets
// registered by size (registerAsset, which win over the catalogue); an
// unknown name gives nullptr, as the phone's UIImage(named:) gives nil.
// Images are immutable and shared; "copies" with another rendering mode or
// alpha are new objects. Images loaded from the network reach image views
// through a separate loader, not through here.
class UIImage : public Object {
public:
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };
    enum class Orientation { up, down, left, right, upMirrored, downMirrored, leftMirrored, rightMirrored };

    // The registered asset of that name, else the catalogue's image of that
    // name (its file read on the first ask and kept, its pixels decoded on
    // the first ask for them), or nullptr. The name carries no scale suffix.
    // A catalogue file that cannot be read or is no whole PNG is said in one
    // line on stderr on the first ask, naming it and why, and gives an image
    // with no name, no size and no pixels, which draws nothing. Any thread.
    static std::shared_ptr<UIImage> named(std::string_view name);
    // Adds or replaces an asset of that size, without pixels; it stands
    // before a catalogue image of the same name. Normally tests.
    static void registerAsset(std::string name, CGSize size, CGFloat scale = 2.0);
    // Drops the assets registerAsset added; the catalogue stays.
    static void removeAllAssets();

    // Makes the PNG files of `folder` the asset catalogue, in place of any
    // earlier one: "<name>@2x.png" is the image "<name>" at scale 2 (its size
    // in points is its pixel size ÷ 2), "@3x" at scale 3, no suffix scale 1.
    // Where a name has several files, the one of the screen's scale wins,
    // else the largest. Only the listing is read here; a file is read when
    // its name is first asked for, and its pixels decoded when they are (a
    // launch shows many images whose pixels nothing reads). A missing folder
    // gives an empty catalogue. Whatever stands under a ".png" name is its
    // image's file; one that cannot be read (a pipe, a device, a folder,
    // past 16 MiB) or is no whole PNG (cut short, changed, of another kind
    // or above defaultMaximumPixels) draws nothing (named). Any thread.
    static void registerCatalogue(const std::string& folder);
    static void removeCatalogue();
    // The names the catalogue holds, sorted.
    static std::vector<std::string> catalogueNames();

    UIImage(std::string name, CGSize size, CGFloat scale = 2.0, RenderingMode mode = RenderingMode::automatic,
            CGFloat alpha = 1.0);

    // The image in `bytes` (the phone's UIImage(data:scale:)): a PNG or JPEG
    // whose header gives a positive pixel size of at most `maximumPixels`
    // (width × height), sized in points at `scale`. Headers are read, pixels
    // are not kept (nothing here draws them), so the cap refuses a
    // decompression bomb before anything would decode it. Anything else,
    // zero sides or a larger image gives nullptr. Any thread.
    static std::shared_ptr<UIImage> decode(const Data& bytes, CGFloat scale, std::uint64_t maximumPixels);

    // The most pixels (width × height) decoded from or resized to by default:
    // a 40-megapixel photo passes, a decompression bomb does not.
    static constexpr std::uint64_t defaultMaximumPixels = 40'000'000;

    // The pixels of a PNG or JPEG (the phone's UIImage(data:) once drawn),
    // by the maintained decoders, over a bitmap at `scale`. A JPEG's EXIF
    // orientation is applied to the pixels, so the image stands upright
    // with orientation `up`. Anything that is not a whole PNG or JPEG, a
    // side of zero, more than `maximumPixels` (checked from the header,
    // before any pixel is decoded) or a JPEG of more than 500 scans gives
    // nullptr. Any thread.
    static std::shared_ptr<UIImage> decodeBitmap(const Data& bytes, CGFloat scale = 1.0,
                                                 std::uint64_t maximumPixels = defaultMaximumPixels);

    // This image's pixels, upright, scaled (bilinear) to exactly that many
    // pixels, at scale 1. nullptr for an image without a bitmap, a side of
    // zero, or more than `maximumPixels`. Any thread.
    std::shared_ptr<UIImage> resized(std::size_t pixelWidth, std::size_t pixelHeight,
                                     std::uint64_t maximumPixels = defaultMaximumPixels) const;
    // Scaled to `pixelWidth`, the height in proportion (rounded, at least
    // one pixel); smaller images are enlarged. Same failures as resized.
    std::shared_ptr<UIImage> resizedToWidth(std::size_t pixelWidth,
                                            std::uint64_t maximumPixels = defaultMaximumPixels) const;
    // The upright pixels as an 8-bit RGBA PNG (UIImagePNGRepresentation);
    // none for an image without a bitmap. Any thread.
    std::optional<Data> pngData() const;

    // An image over a bitmap: its size in points is the pixel size ÷ scale.
    UIImage(std::shared_ptr<CGImage> cgImage, CGFloat scale, Orientation orientation = Orientation::up);

    const std::string& name() const { return name_; }
    // The bitmap, for images made over one (catalogue images too, whose
    // file is decoded on this first ask); null for assets registered by size.
    // Any thread.
    const std::shared_ptr<CGImage>& cgImage() const;
    Orientation imageOrientation() const { return orientation_; }
    CGSize size() const { return size_; }
    CGFloat scale() const { return scale_; }
    RenderingMode renderingMode() const { return renderingMode_; }
    // 1 unless made by withAlpha.
    CGFloat alpha() const { return alpha_; }

    std::shared_ptr<UIImage> withRenderingMode(RenderingMode mode) const;
    std::shared_ptr<UIImage> withAlpha(CGFloat alpha) const;

private:
    // The catalogue's image of a file's bytes, its pixels decoded on the
    // first ask; nullptr for bytes that are no whole PNG or too large.
    static std::shared_ptr<UIImage> fromCatalogueFile(std::string name, const Data& bytes, CGFloat scale);

    std::string name_;
    CGSize size_;
    CGFloat scale_;
    RenderingMode renderingMode_;
    CGFloat alpha_;
    std::shared_ptr<CGImage> cgImage_;
    // A catalogue image's file until its pixels are first asked for, shared
    // with the copies made of it.
    struct PendingBitmap;
    std::shared_ptr<PendingBitmap> pending_;
    Orientation orientation_ = Orientation::up;
};

// The phone's free function for UIImage::pngData; none for no image.
std::optional<Data> UIImagePNGRepresentation(const std::shared_ptr<UIImage>& image);
