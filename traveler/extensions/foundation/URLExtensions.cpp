#include "traveler/extensions/foundation/URLExtensions.h"

#include "platform/foundation/url/URL.h"
#include "platform/foundation/url/URLComponents.h"
#include "platform/text/PercentEncoding.h"
#include "platform/text/UnicodeText.h"
#include "traveler/extensions/foundation/StringExtensions.h"

#include <cctype>
#include <optional>
#include <vector>

namespace ext {

namespace {

std::vector<URLQueryItem> itemsOf(const URL& url) {
    return URLComponents(url, false).queryItems().value_or(std::vector<URLQueryItem>{});
}

}  // namespace

std::map<std::string, std::string> queryItems(const URL& url) {
    std::map<std::string, std::string> result;
    for (const auto& item : itemsOf(url)) {
        if (item.value) {
            result.insert_or_assign(item.name, *item.value);
        } else {
            result.erase(item.name);
        }
    }
    return result;
}

std::map<std::string, std::string> queryItemsConcat(const URL& url) {
    std::map<std::string, std::string> result;
    for (const auto& item : itemsOf(url)) {
        bool seen = false;
        for (const auto& entry : result) {
            if (equalsIgnoreCase(entry.first, item.name)) {
                seen = true;
                break;
            }
        }
        if (seen) {
            auto it = result.find(item.name);
            std::string joined = it == result.end() ? std::string() : it->second;
            joined += '^';
            joined += item.value && !item.value->empty() ? *item.value : std::string(" ");
            result.insert_or_assign(item.name, std::move(joined));
        } else if (item.value) {
            result.insert_or_assign(item.name, *item.value);
        }
    }
    return result;
}

Variant::Map queryItemsWithArray(const URL& url) {
    Variant::Map result;
    for (const auto& item : itemsOf(url)) {
        const auto name = text::removingPercentEncoding(item.name);
        if (!name || !item.value) continue;
        const auto value = text::removingPercentEncoding(*item.value);
        if (!value) continue;

        if (text::contains(*name, "[]")) {
            const std::string key = text::replacingOccurrences(text::lowercased(*name), "[]", "");
            auto it = result.find(key);
            if (it != result.end()) {
                if (auto* list = it->second.list()) {
                    list->push_back(*value);
                    continue;
                }
            }
            result.insert_or_assign(key, Variant(Variant::List{Variant(*value)}));
        } else {
            result.insert_or_assign(*name, Variant(*value));
        }
    }
    return result;
}

bool isWebAddress(std::string_view text) {
    std::string lower(text.substr(0, 8));
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t start = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    return start > 0 && text.size() > start && text[start] != '/';
}

std::string escapedComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace ext
