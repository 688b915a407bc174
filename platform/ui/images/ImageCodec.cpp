// Pixel decoding, scaling and PNG encoding of UIImage, on libpng and
// libjpeg. Their headers stay in this file.
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/images/internal/PNGStructure.h"

#include <png.h>
#include <zlib.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>

namespace {

using Pixels = std::vector<std::uint8_t>;

// Zero sides are refused here, so decoders and scaler can count on at least one pixel. The cap is
// a pixel count, not bytes: 4000 by 3000 is 12,000,000 and needs four times that as RGBA.
bool withinCap(std::uint64_t width, std::uint64_t height, std::uint64_t maximumPixels) {
    // Sides come from 32-bit fields or from callers' size_t; refuse anything
    // whose product could not even be formed.
    if (width == 0 || height == 0) return false;
    // With both sides at most 32 bits, the product below fits in 64 bits and cannot wrap to a
    // small number that would pass the cap.
    if (width > 0xFFFFFFFFull || height > 0xFFFFFFFFull) return false;
    return width * height <= maximumPixels;
}

bool codecStartsWith(const Data& bytes, std::initializer_list<std::uint8_t> prefix) {
    // The length test must come first: std::equal walks the whole prefix and would read past the
    // end of a shorter input.
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::shared_ptr<CGImage> decodePNG(const Data& bytes, std::uint64_t maximumPixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // This reads only as far as the header, so the sides are known and can be checked before
    // memory is taken for the pixels.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    if (!withinCap(image.width, image.height, maximumPixels)) {
        png_image_free(&image);
        return nullptr;
    }
    // The format must be set before PNG_IMAGE_SIZE, which computes from it: 100 by 50 in RGBA
    // gives 20,000 bytes. libpng converts palette, grey and 16-bit files to these four 8-bit
    // channels, so callers see one layout.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding, which the index arithmetic in upright()
    // and scaleBitmap() relies on.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return std::make_shared<CGImage>(image.width, image.height, std::move(pixels));
}

// Big-endian, as PNG stores its numbers: 00 00 01 2C gives 300. The caller must have checked that
// four bytes exist at `at`. The casts keep a top byte of 0x80 or more from being shifted into the
// sign bit of an int.
std::uint32_t pngUnsigned(const Data& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

// The array of five is a four-letter literal with its terminator, which is left out of the
// comparison. The caller checks the bounds.
bool pngChunkIs(const Data& bytes, std::size_t at, const char (&type)[5]) {
    return std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// The bit depths the standard allows for each colour type.
bool pngDepthFits(std::uint8_t colourType, std::uint8_t depth) {
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

// --- JPEG

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to the manager, and jpegFail casts
    // it to the whole JpegError to reach `jump`.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that this handler not return. The jump lands in decodeJpegInto, so it may be
// called only while that frame is active.
[[noreturn]] void jpegFail(j_common_ptr info) {
    // The decoder's default would end the process; go back to the caller.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Warnings about damaged data arrive here as well as trace messages. Ignoring them lets decoding
// go on, so a JPEG with recoverable damage still gives a picture.
void jpegQuiet(j_common_ptr, int) {}
void jpegNoMessage(j_common_ptr) {}

// Far more scans than an encoder writes (about ten): each one passes over the
// whole picture again, so a small file of thousands would take minutes.
constexpr int kJpegMaximumScans = 500;

// Told before each step of reading the scans.
void jpegScanLimit(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kJpegMaximumScans) jpegFail(info);
}

// Takes the most significant byte first in either order: the bytes 12 01 read as little-endian
// give 0x0112. The caller guarantees `size` readable bytes, at most four.
std::uint32_t readUnsigned(const std::uint8_t* at, int size, bool bigEndian) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        const int index = bigEndian ? i : size - 1 - i;
        value = (value << 8) | at[index];
    }
    return value;
}

// The EXIF orientation (1–8) of an APP1 "Exif" segment; 1 when absent or
// malformed. Every offset is checked against the segment.
int exifOrientation(const std::uint8_t* data, std::size_t size) {
    // 14 is the six-byte "Exif" mark plus the eight-byte TIFF header, so the byte order and the
    // directory offset can be read below without further checks.
    if (size < 14 || std::memcmp(data, "Exif\0\0", 6) != 0) return 1;
    const std::uint8_t* tiff = data + 6;
    const std::size_t length = size - 6;
    bool bigEndian;
    if (tiff[0] == 'M' && tiff[1] == 'M') {
        bigEndian = true;
    } else if (tiff[0] == 'I' && tiff[1] == 'I') {
        bigEndian = false;
    } else {
        return 1;
    }
    const std::uint32_t ifd = readUnsigned(tiff + 4, 4, bigEndian);
    // Testing `ifd > length` first keeps the subtraction from wrapping; the second test leaves
    // room for the two-byte entry count.
    if (ifd > length || length - ifd < 2) return 1;
    const std::uint32_t count = readUnsigned(tiff + ifd, 2, bigEndian);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Entries are 12 bytes each and follow the count. With the directory at 8, entry 0 starts
        // at 10 and entry 1 at 22, both counted from the TIFF header rather than from the segment.
        const std::uint64_t entry = ifd + 2 + 12ull * i;
        if (entry + 12 > length) return 1;
        if (readUnsigned(tiff + entry, 2, bigEndian) != 0x0112) continue;
        // An entry holds a two-byte tag, a two-byte type and a four-byte count before its value. A
        // short value sits in the first two bytes of its field in both byte orders, so two bytes
        // are read.
        const std::uint32_t value = readUnsigned(tiff + entry + 8, 2, bigEndian);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

UIImage::Orientation orientationFromExif(int value) {
    switch (value) {
        case 2: return UIImage::Orientation::upMirrored;
        case 3: return UIImage::Orientation::down;
        case 4: return UIImage::Orientation::downMirrored;
        case 5: return UIImage::Orientation::leftMirrored;
        case 6: return UIImage::Orientation::right;
        case 7: return UIImage::Orientation::rightMirrored;
        case 8: return UIImage::Orientation::left;
        default: return UIImage::Orientation::up;
    }
}

// Owned by decodeJPEG, outside the frame that longjmp returns to, so the row buffer is still
// released when decoding fails halfway. `rgb` holds three bytes a pixel.
struct DecodedJpeg {
    std::size_t width = 0, height = 0;
    Pixels rgb;
    int orientation = 1;
};

// Kept apart from the C++ objects it fills: nothing with a destructor lives
// in this frame between setjmp and a jump back to it.
bool decodeJpegInto(const Data& bytes, std::uint64_t maximumPixels, DecodedJpeg& out) {
    jpeg_decompress_struct info;
    JpegError error;
    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);
    progress.progress_monitor = jpegScanLimit;
    // jpeg_std_error fills in all the default handlers, so the replacements must come after it.
    // The manager has to be in place before jpeg_create_decompress, which can itself report an
    // error.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegQuiet;
    error.manager.output_message = jpegNoMessage;
    // Returns 0 when first called and 1 after jpegFail jumps, so this branch is the shared exit
    // for every libjpeg error below.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Set after creation because jpeg_create_decompress clears the structure, keeping the error
    // manager but not this pointer.
    info.progress = &progress;
    // libjpeg reads straight from `bytes` without copying, so the data must stay unchanged until
    // the decompressor is destroyed.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // Must precede jpeg_read_header, which otherwise skips APP1 segments. 0xFFFF is enough for a
    // whole segment, whose length field has 16 bits.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        !withinCap(info.image_width, info.image_height, maximumPixels)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    for (auto marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1) {
            const int found = exifOrientation(marker->data, marker->data_length);
            // A file may have several APP1 segments, XMP among them, and exifOrientation gives 1
            // for those. Skipping 1 keeps such a segment from undoing an orientation already
            // found.
            if (found != 1) out.orientation = found;
        }
    }
    // jpeg_read_header picks a default output space, so this has to follow it and precede
    // jpeg_start_decompress. Grey files are expanded to three channels; a CMYK file cannot be
    // converted to RGB by libjpeg and ends in jpegFail.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.width = info.output_width;
    out.height = info.output_height;
    out.rgb.resize(out.width * out.height * 3);
    // jpeg_read_scanlines advances output_scanline itself, so the row pointer is worked out afresh
    // on each turn.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The pixels of `source` turned so that an image of that orientation stands
// upright.
std::shared_ptr<CGImage> upright(const CGImage& source, UIImage::Orientation orientation) {
    using O = UIImage::Orientation;
    const std::size_t w = source.width(), h = source.height();
    const bool swaps = orientation == O::left || orientation == O::right || orientation == O::leftMirrored ||
                       orientation == O::rightMirrored;
    // Quarter turns exchange the sides. A 4 by 3 source marked `right` gives a 3 by 4 result,
    // whose top right pixel (2, 0) comes from source (0, 0).
    const std::size_t dw = swaps ? h : w, dh = swaps ? w : h;
    Pixels pixels(dw * dh * 4);
    const auto& from = source.pixels();
    for (std::size_t dy = 0; dy < dh; ++dy) {
        for (std::size_t dx = 0; dx < dw; ++dx) {
            std::size_t sx = dx, sy = dy;
            // Maps backwards, from each target pixel to its source pixel, so every target pixel is
            // written exactly once. In the cases that swap sides, dx runs up to h - 1 and dy up to
            // w - 1, which keeps sx and sy in range.
            switch (orientation) {
                case O::up: break;
                case O::upMirrored: sx = w - 1 - dx; break;
                case O::down: sx = w - 1 - dx, sy = h - 1 - dy; break;
                case O::downMirrored: sy = h - 1 - dy; break;
                case O::leftMirrored: sx = dy, sy = dx; break;
                case O::right: sx = dy, sy = h - 1 - dx; break;
                case O::rightMirrored: sx = w - 1 - dy, sy = h - 1 - dx; break;
                case O::left: sx = w - 1 - dy, sy = dx; break;
            }
            std::memcpy(&pixels[(dy * dw + dx) * 4], &from[(sy * w + sx) * 4], 4);
        }
    }
    return std::make_shared<CGImage>(dw, dh, std::move(pixels));
}

std::shared_ptr<CGImage> decodeJPEG(const Data& bytes, std::uint64_t maximumPixels) {
    DecodedJpeg decoded;
    if (!decodeJpegInto(bytes, maximumPixels, decoded)) return nullptr;
    Pixels rgba(decoded.width * decoded.height * 4);
    for (std::size_t i = 0, n = decoded.width * decoded.height; i < n; ++i) {
        rgba[i * 4] = decoded.rgb[i * 3];
        rgba[i * 4 + 1] = decoded.rgb[i * 3 + 1];
        rgba[i * 4 + 2] = decoded.rgb[i * 3 + 2];
        // JPEG has no alpha, so each pixel is made opaque.
        rgba[i * 4 + 3] = 255;
    }
    CGImage raw(decoded.width, decoded.height, std::move(rgba));
    // The orientation is applied to the pixels here, so the caller gets an upright bitmap and must
    // not turn it again.
    return upright(raw, orientationFromExif(decoded.orientation));
}

// Bilinear, sampling at pixel centres; edges repeat.
std::shared_ptr<CGImage> scaleBitmap(const CGImage& source, std::size_t width, std::size_t height) {
    // Needs nonzero target sides and a nonempty source: the divisions and the `sh - 1` and `sw -
    // 1` below depend on it. resized() checks both.
    Pixels pixels(width * height * 4);
    const auto& from = source.pixels();
    const std::size_t sw = source.width(), sh = source.height();
    const double fx = static_cast<double>(sw) / static_cast<double>(width);
    const double fy = static_cast<double>(sh) / static_cast<double>(height);
    for (std::size_t y = 0; y < height; ++y) {
        // Halving four rows gives positions 0.5 and 2.5, each midway between two rows. Doubling
        // two rows gives -0.25 for the first, clamped to 0, and 1.25 for the last, clamped to 1.
        const double syf = std::clamp((static_cast<double>(y) + 0.5) * fy - 0.5, 0.0, static_cast<double>(sh - 1));
        // The position is never negative, so the cast rounds down. On the last row y1 equals y0,
        // and the blend yields that row itself.
        const std::size_t y0 = static_cast<std::size_t>(syf), y1 = std::min(y0 + 1, sh - 1);
        const double ty = syf - static_cast<double>(y0);
        for (std::size_t x = 0; x < width; ++x) {
            const double sxf =
                std::clamp((static_cast<double>(x) + 0.5) * fx - 0.5, 0.0, static_cast<double>(sw - 1));
            const std::size_t x0 = static_cast<std::size_t>(sxf), x1 = std::min(x0 + 1, sw - 1);
            const double tx = sxf - static_cast<double>(x0);
            for (std::size_t c = 0; c < 4; ++c) {
                const double top = from[(y0 * sw + x0) * 4 + c] * (1 - tx) + from[(y0 * sw + x1) * 4 + c] * tx;
                const double bottom = from[(y1 * sw + x0) * 4 + c] * (1 - tx) + from[(y1 * sw + x1) * 4 + c] * tx;
                // The weights add up to 1, so the result stays within 0 to 255 and fits the byte:
                // 100 above and 200 below with ty 0.25 give 125.
                pixels[(y * width + x) * 4 + c] = static_cast<std::uint8_t>(std::lround(top * (1 - ty) + bottom * ty));
            }
        }
    }
    return std::make_shared<CGImage>(width, height, std::move(pixels));
}

}  // namespace

// Walks the chunks and returns the header's size only after reaching IEND with every checksum on
// the way matching. The pixel data is not inflated, so a file accepted here can still fail in
// decodePNG; UIImage::cgImage() allows for that.
std::optional<PNGPixelSize> intactPNGSize(const Data& bytes) {
    if (!codecStartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return std::nullopt;
    constexpr std::size_t signatureLength = 8;
    constexpr std::uint32_t largestLength = 0x7FFFFFFF;
    std::optional<PNGPixelSize> size;
    bool needsPalette = false, palette = false, pixels = false;
    // A chunk takes 12 bytes besides its data: length, type and checksum. `at` never passes the
    // end, so the subtraction cannot wrap; a 13-byte header chunk moves it from 8 to 33.
    for (std::size_t at = signatureLength; bytes.size() - at >= 12;) {
        const std::uint32_t length = pngUnsigned(bytes, at);
        if (length > largestLength || bytes.size() - at - 12 < length) return std::nullopt;
        const auto* typeAndData = bytes.data() + at + 4;
        // The checksum covers the four type bytes and the data but not the length field, hence
        // `length + 4` from the type onwards.
        const auto checksum = crc32(crc32(0L, Z_NULL, 0), typeAndData, length + 4);
        if (checksum != pngUnsigned(bytes, at + 8 + length)) return std::nullopt;
        const std::size_t data = at + 8;
        if (!size) {
            // The header comes first.
            if (!pngChunkIs(bytes, at + 4, "IHDR") || length != 13) return std::nullopt;
            const std::uint32_t width = pngUnsigned(bytes, data), height = pngUnsigned(bytes, data + 4);
            const std::uint8_t depth = bytes[data + 8], colourType = bytes[data + 9];
            if (width == 0 || height == 0 || width > largestLength || height > largestLength ||
                !pngDepthFits(colourType, depth) || bytes[data + 10] != 0 || bytes[data + 11] != 0 ||
                bytes[data + 12] > 1)
                return std::nullopt;
            size = PNGPixelSize{width, height};
            needsPalette = colourType == 3;
        } else if (pngChunkIs(bytes, at + 4, "PLTE")) {
            palette = true;
        } else if (pngChunkIs(bytes, at + 4, "IDAT")) {
            // An indexed image needs its palette before the first pixel data.
            if (needsPalette && !palette) return std::nullopt;
            pixels = true;
        } else if (pngChunkIs(bytes, at + 4, "IEND")) {
            return pixels ? size : std::nullopt;
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    // The bytes ran out before IEND, as in a truncated file.
    return std::nullopt;
}

// The format is chosen by the leading bytes alone, never by a file name or a declared type.
// Unknown formats, failed decodes and pictures over the cap all give nullptr.
std::shared_ptr<UIImage> UIImage::decodeBitmap(const Data& bytes, CGFloat scale, std::uint64_t maximumPixels) {
    std::shared_ptr<CGImage> bitmap;
    if (codecStartsWith(bytes, {0x89, 'P', 'N', 'G'})) {
        bitmap = decodePNG(bytes, maximumPixels);
    } else if (codecStartsWith(bytes, {0xFF, 0xD8, 0xFF})) {
        bitmap = decodeJPEG(bytes, maximumPixels);
    }
    if (!bitmap) return nullptr;
    return std::make_shared<UIImage>(std::move(bitmap), scale);
}

std::shared_ptr<UIImage> UIImage::resized(std::size_t pixelWidth, std::size_t pixelHeight,
                                          std::uint64_t maximumPixels) const {
    // For a catalogue image this call may run the deferred decoding, and it gives null when the
    // pixels turn out not to decode.
    const auto& bitmap = cgImage();
    if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0) return nullptr;
    if (!withinCap(pixelWidth, pixelHeight, maximumPixels)) return nullptr;
    // The requested sides describe the upright picture, so turning comes before scaling. The new
    // image has scale 1, which makes its size in points equal its pixels.
    const auto source = orientation_ == Orientation::up ? bitmap : upright(*bitmap, orientation_);
    return std::make_shared<UIImage>(scaleBitmap(*source, pixelWidth, pixelHeight), 1.0);
}

std::shared_ptr<UIImage> UIImage::resizedToWidth(std::size_t pixelWidth, std::uint64_t maximumPixels) const {
    const auto& bitmap = cgImage();
    if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0) return nullptr;
    // Proportions are taken from the picture as it is seen: a stored 4000 by 3000 marked `right`
    // counts as 3000 by 4000, so a width of 300 gives a height of 400.
    const bool swaps = orientation_ == Orientation::left || orientation_ == Orientation::right ||
                       orientation_ == Orientation::leftMirrored || orientation_ == Orientation::rightMirrored;
    const double width = static_cast<double>(swaps ? bitmap->height() : bitmap->width());
    const double height = static_cast<double>(swaps ? bitmap->width() : bitmap->height());
    // At least one row is kept: 1000 by 1 reduced to width 10 would otherwise round to 0 and be
    // refused by resized().
    const double scaled = std::max(1.0, std::round(height * static_cast<double>(pixelWidth) / width));
    // Checked while still a double, since converting a value too large for size_t is undefined.
    // resized() then applies the cap to the full product.
    if (scaled > static_cast<double>(maximumPixels)) return nullptr;
    return resized(pixelWidth, static_cast<std::size_t>(scaled), maximumPixels);
}

std::optional<Data> UIImage::pngData() const {
    const auto& bitmap = cgImage();
    if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0) return std::nullopt;
    // The orientation is not written to the PNG, so it is worked into the pixels first.
    const auto source = orientation_ == Orientation::up ? bitmap : upright(*bitmap, orientation_);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source->width());
    image.height = static_cast<png_uint_32>(source->height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, libpng only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source->pixels().data(), 0, nullptr)) {
        return std::nullopt;
    }
    Data bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, source->pixels().data(), 0, nullptr)) {
        return std::nullopt;
    }
    // The second call sets `size` to the bytes really written, so any surplus is cut off.
    bytes.resize(size);
    return bytes;
}

std::optional<Data> UIImagePNGRepresentation(const std::shared_ptr<UIImage>& image) {
    if (!image) return std::nullopt;
    return image->pngData();
}
