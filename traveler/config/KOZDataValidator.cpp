#include "traveler/config/KOZDataValidator.h"

#include "platform/text/UnicodeText.h"
#include "traveler/config/vocabulary/Constants.h"

std::optional<std::string> KOZDataValidator::userName(std::string_view text) {
    const std::string name = text::trimming(text, text::CharacterSet::whitespacesAndNewlines);
    if (name.empty()) return std::string(Constants::StringValue::inputName);
    if (text::graphemeCount(name) <= 2) return std::string("이름은 3자 이상 입력해 주세요.");
    return std::nullopt;
}
