#pragma once

#include <string>
#include <string_view>

// SHA-256 of `bytes`, in lower-case hex (64 characters): what a store keeps
// in place of a text it must recognise again but never hold, such as a
// token or what a request carried. Pure; any thread.
std::string sha256Hex(std::string_view bytes);
