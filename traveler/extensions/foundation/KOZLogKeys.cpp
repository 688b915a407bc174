// Which keys name a secret or a contact (KOZLog.h, isSecretKey): the words
// of a key, the names that count as a whole word or a whole part of a
// compound, and the short names that count only as a word of their own.

#include "traveler/extensions/foundation/KOZLog.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A key cut into lower-case words at separators and at the humps of camel
// case: "emailAddress" → email, address; "user_pwd" → user, pwd.
std::vector<std::string> logKeyWords(std::string_view key) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const auto byte = static_cast<unsigned char>(c);
        if (!(byte >= 0x80 || std::isalnum(byte))) {
            flush();
            continue;
        }
        if (i > 0 && std::isupper(byte)) {
            const auto before = static_cast<unsigned char>(key[i - 1]);
            const bool nextLower = i + 1 < key.size() && std::islower(static_cast<unsigned char>(key[i + 1]));
            if (std::islower(before) || std::isdigit(before) || (std::isupper(before) && nextLower)) flush();
        }
        word += static_cast<char>(std::tolower(byte));
    }
    flush();
    return words;
}

// Short names of a secret or a contact, which are one only as a word of
// their own ("pin", not "shipping"; "tel", not "hotel"), alone or followed
// by words that only say which form it takes ("tel_no", "sessionId").
constexpr std::string_view kSecretShortNames[] = {
    "pwd", "pw", "pass", "pin", "otp", "sid", "tel", "mail", "email", "mobile", "hp", "cvc", "cvv", "csc",
    "session", "ssn", "creds", "auth", "refresh", "jwt", "bearer",
};
constexpr std::string_view kSecretNameForms[] = {
    "no", "nr", "num", "number", "addr", "address", "code", "id", "key", "value", "val", "text", "hash",
};

bool isSecretNameForm(std::string_view word) {
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return true;
    return std::ranges::find(kSecretNameForms, word) != std::end(kSecretNameForms);
}

bool isShortSecretName(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        bool named = false;
        for (std::string_view name : kSecretShortNames) {
            if (!word.starts_with(name)) continue;
            const std::string_view rest = std::string_view(word).substr(name.size());
            if (rest.empty() || isSecretNameForm(rest)) named = true;
        }
        if (!named) continue;
        if (std::all_of(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end(),
                        [](const std::string& after) { return isSecretNameForm(after); }))
            return true;
    }
    return false;
}

std::string lowerWithoutSeparators(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '_' || c == '-' || c == '.') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Names of a secret or a contact in English, each a whole word of a key or a
// whole run of its words ("accessToken", "verification_code", "card_number",
// "cardNo"), or the end of a word written glued ("accesstoken", "cardnumber"),
// never the start of a longer word ("cardinality").
constexpr std::string_view kSecretParts[] = {
    "token",       "password",      "passwd",    "passcode",    "secret",      "verificationcode", "verifycode",
    "authcode",    "certcode",      "accountnumber", "accountno", "bankaccount", "bankcode",
    "authorization", "devicekey",   "receivername", "pushkey",  "apikey",      "privatekey",
    "credential",  "cookie",        "sessionid", "sessid",      "onetime",     "securitycode",
    // Card fields (card, card_number, ispCardNo) and the codes that are worth money or a sign-up.
    "card",        "couponcode",    "invitecode", "invitefriendcode", "invitationcode", "referralcode",
    // Telephone numbers are personal data: phone_number, mobilePhone, cellphone, mobile_no.
    "phone",       "mobilenumber",  "mobileno",  "emailaddress",
};
// The same in Korean, where words are written glued and a name counts
// anywhere in the key (카드번호, 새비밀번호): password, verification number
// and code, security code, PIN, mobile and telephone, contact, e-mail,
// token, session, cookie, card and account numbers, resident number, coupon
// and invitation codes.
constexpr std::string_view kKoreanSecretParts[] = {
    "비밀번호", "비번", "암호", "패스워드", "인증번호", "인증코드", "보안코드", "핀번호", "휴대폰", "핸드폰",
    "휴대전화", "전화", "연락처", "메일", "토큰", "세션", "쿠키", "카드", "계좌", "주민번호", "주민등록번호",
    "쿠폰번호", "쿠폰코드", "초대코드",
};

bool isSecretPart(std::string_view run) { return std::ranges::find(kSecretParts, run) != std::end(kSecretParts); }

// A secret's name within one word written glued: at its end, or followed by
// a word of form or a plural "s" ("accesstokens", "cardno").
bool endsWithASecretPart(std::string_view word) {
    for (std::string_view part : kSecretParts) {
        for (auto at = word.find(part); at != std::string_view::npos; at = word.find(part, at + 1)) {
            const std::string_view rest = word.substr(at + part.size());
            if (rest.empty() || rest == "s" || isSecretNameForm(rest)) return true;
        }
    }
    return false;
}

bool namesASecretPart(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string run;
        for (std::size_t j = i; j < words.size() && run.size() < 32; ++j) {
            run += words[j];
            if (isSecretPart(run) || (run.ends_with('s') && isSecretPart(std::string_view(run).substr(0, run.size() - 1))))
                return true;
        }
        if (endsWithASecretPart(words[i])) return true;
    }
    return false;
}

}  // namespace

namespace koz_log {

bool isSecretKey(std::string_view key) {
    const std::string folded = lowerWithoutSeparators(key);
    // A position is personal: the coordinates the feed and nearby requests send.
    if (folded == "lat" || folded == "lng") return true;
    for (auto part : kKoreanSecretParts) {
        if (folded.find(part) != std::string::npos) return true;
    }
    const std::vector<std::string> words = logKeyWords(key);
    if (namesASecretPart(words)) return true;
    // An address itself ("email", "user[email]") but not a setting about
    // mail ("email_subscription").
    if (folded.ends_with("email") || folded.ends_with("email]")) return true;
    return isShortSecretName(words);
}

}  // namespace koz_log
