#include "platform/text/PercentEncoding.h"

#include "platform/foundation/url/PercentEscape.h"

#include "platform/text/UnicodeText.h"

#include <array>

namespace text {
namespace {

using Table = std::array<bool, 128>;

constexpr Table printableLess(std::string_view excluded) {
    Table table{};
    for (int c = 0x21; c <= 0x7E; ++c) table[c] = true;
    for (char c : excluded) table[static_cast<unsigned char>(c)] = false;
    return table;
}

constexpr Table alphanumericTable() {
    Table table{};
    for (int c = '0'; c <= '9'; ++c) table[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) table[c] = true;
    return table;
}

// Written out as the characters each set leaves out, which is how the sets
// differ from one another.
constexpr Table kHost = printableLess("\"#%/<>?@\\^`{|}");
constexpr Table kPath = printableLess("\"#%<>?[\\]^`{|}");
constexpr Table kQuery = printableLess("\"#%<>[\\]^`{|}");
constexpr Table kFragment = printableLess("\"#%<>[\\]^`{|}");
constexpr Table kUser = printableLess("\"#%/:<>?@[\\]^`{|}");
constexpr Table kAlphanumerics = alphanumericTable();

const Table& table(URLCharacterSet set) {
    switch (set) {
    case URLCharacterSet::urlHostAllowed: return kHost;
    case URLCharacterSet::urlPathAllowed: return kPath;
    case URLCharacterSet::urlQueryAllowed: return kQuery;
    case URLCharacterSet::urlFragmentAllowed: return kFragment;
    case URLCharacterSet::urlUserAllowed:
    case URLCharacterSet::urlPasswordAllowed: return kUser;
    case URLCharacterSet::alphanumerics: return kAlphanumerics;
    }
    return kAlphanumerics;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool isAllowed(URLCharacterSet set, char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 128 && table(set)[byte];
}

std::optional<std::string> addingPercentEncoding(std::string_view text, URLCharacterSet allowed) {
    if (!isWellFormedUTF8(text)) return std::nullopt;
    return percentEscaped(text, [allowed](unsigned char c) { return isAllowed(allowed, static_cast<char>(c)); });
}

std::optional<std::string> removingPercentEncoding(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    if (!isWellFormedUTF8(out)) return std::nullopt;
    return out;
}

}  // namespace text
