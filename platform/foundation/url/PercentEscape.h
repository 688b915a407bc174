#pragma once

#include <string>
#include <string_view>

// The one percent-encoding loop of the code base: appends `text` to `out`,
// each byte that `keep` refuses written as "%" and two upper-case hex digits.
// `keep` is called with the byte as an unsigned char; what a caller keeps
// (unreserved characters, a URL component's set, ...) is its own rule.
template <class Keep>
void appendPercentEscaped(std::string& out, std::string_view text, Keep keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.reserve(out.size() + text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
}

template <class Keep>
std::string percentEscaped(std::string_view text, Keep keep) {
    std::string out;
    appendPercentEscaped(out, text, keep);
    return out;
}
