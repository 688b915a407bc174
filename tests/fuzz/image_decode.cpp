// Picked, downloaded and cached images are decoded from bytes anyone may
// have written: any input gives an image within the pixel cap or none.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/ui/images/UIImage.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Data bytes(data, data + size);
    constexpr std::uint64_t cap = 4096 * 4096;
    if (auto image = UIImage::decodeBitmap(bytes, 2.0, cap)) {
        const auto pixels = static_cast<std::uint64_t>(image->size().width * 2.0) *
                            static_cast<std::uint64_t>(image->size().height * 2.0);
        FUZZ_CHECK(pixels <= cap, std::to_string(pixels));
    }
    (void)UIImage::decode(bytes, 1.0, cap);
    return 0;
}
