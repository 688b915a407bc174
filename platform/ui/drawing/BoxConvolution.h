#pragma once

#include <cstddef>
#include <cstdint>

// The platform's box convolution of interleaved four-channel 8-bit pixels:
// every channel of every output pixel is the rounded mean of the
// kernelWidth × kernelHeight box centred on it, with pixels beyond the edge
// repeating the edge pixel. The four channels are treated alike, whatever
// their order. Kernel sides must be odd (an even side is a caller error and
// is treated as the next odd one). `source` and `destination` are separate
// buffers of height rows of rowBytes bytes. Pure; any thread.
void boxConvolveARGB8888(const std::uint8_t* source, std::uint8_t* destination, std::size_t width, std::size_t height,
                         std::size_t rowBytes, std::uint32_t kernelHeight, std::uint32_t kernelWidth);
