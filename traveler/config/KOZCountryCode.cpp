#include "traveler/config/KOZCountryCode.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/system/DataDirectory.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"

#include <algorithm>

std::string KOZCountryCode::buttonTitle() const { return name + " (+" + code + ")"; }

std::string KOZCountryCode::rowTitle() const { return name + " " + code; }

namespace KOZCountryCodes {

namespace {

std::optional<KOZCountryCode> countryCodeLine(std::string_view line) {
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    std::string name = ext::trim(line.substr(0, tab));
    // Text after a second tab is not part of the code.
    std::string_view rest = line.substr(tab + 1);
    rest = rest.substr(0, rest.find('\t'));
    std::string code = ext::trim(rest);
    if (!code.empty() && code.front() == '+') code.erase(code.begin());
    const bool digits =
        !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (name.empty() || !digits) return std::nullopt;
    return KOZCountryCode{std::move(name), std::move(code)};
}

}  // namespace

std::vector<KOZCountryCode> parse(std::string_view text) {
    std::vector<KOZCountryCode> codes;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto code = countryCodeLine(line)) codes.push_back(std::move(*code));
    }
    return codes;
}

std::vector<KOZCountryCode> load() {
    // A resource the phone verification cannot do without: one that cannot
    // be read, or is not there, is said (once) by the bundle.
    std::string text;
    const auto read = Bundle::main().resource(resourceName, text, maximumFileSize);
    if (read == DataDirectory::Open::file) return parse(text);
    if (read != DataDirectory::Open::absent) KOZLog("loadCountryCode error");
    return {};
}

std::optional<std::size_t> defaultIndex(const std::vector<KOZCountryCode>& codes) {
    if (codes.empty()) return std::nullopt;
    return std::min<std::size_t>(2, codes.size() - 1);
}

}  // namespace KOZCountryCodes
