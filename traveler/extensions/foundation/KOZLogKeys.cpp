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
    // One-time codes, travel documents and where money goes.
    "verification", "smscode",      "passport",  "passportnumber", "passportno",
};
// The same in Korean, where words are written glued. A name that is no
// other word counts anywhere in the key (새비밀번호, 비밀번호확인):
// password, verification number and code, security code, PIN, resident,
// account, passport, coupon and invitation numbers.
constexpr std::string_view kKoreanSecretParts[] = {
    "비밀번호", "비번", "패스워드", "인증번호", "인증코드", "보안코드", "핀번호", "주민번호", "주민등록번호",
    "계좌번호", "여권번호", "쿠폰번호", "쿠폰코드", "초대코드",
};
// Names that begin other words too (암호화, 인증서, 메일함, 카드사, 계좌이체):
// one only at the end of the key, or before a word of form (카드번호,
// 메일주소) or a particle (비밀번호는, 카드로).
constexpr std::string_view kKoreanSecretNames[] = {
    "암호", "인증", "휴대폰", "핸드폰", "휴대전화", "전화", "연락처", "메일", "토큰", "세션", "쿠키", "카드",
    "계좌", "여권",
};
constexpr std::string_view kKoreanForms[] = {"번호", "주소", "코드", "정보"};
constexpr std::string_view kKoreanParticles[] = {
    "은", "는", "이", "가", "을", "를", "도", "만", "에", "의", "로", "으로", "와", "과", "란", "이란", "에서",
};

bool isKoreanParticle(std::string_view rest) { return std::ranges::find(kKoreanParticles, rest) != std::end(kKoreanParticles); }

// What may follow a Korean name in its key: nothing, a word of form (with
// its particle), a particle, or an English word of form ("카드no").
bool endsAKoreanName(std::string_view rest) {
    if (rest.empty() || isKoreanParticle(rest)) return true;
    for (std::string_view form : kKoreanForms) {
        if (rest.starts_with(form) && (rest.size() == form.size() || isKoreanParticle(rest.substr(form.size())))) return true;
    }
    return isSecretNameForm(rest);
}

bool namesAKoreanSecret(std::string_view folded) {
    for (std::string_view part : kKoreanSecretParts) {
        if (folded.find(part) != std::string_view::npos) return true;
    }
    for (std::string_view name : kKoreanSecretNames) {
        for (auto at = folded.find(name); at != std::string_view::npos; at = folded.find(name, at + 1)) {
            if (endsAKoreanName(folded.substr(at + name.size()))) return true;
        }
    }
    return false;
}

// Secret keys that are ordinary words as well ("card 3 of 10", "pin 12
// tapped", "layout pass", "카드 3장", "세션 2개"): alone, with no form word
// after them, they name a value only with a sign before it ("card: …").
constexpr std::string_view kOrdinaryWordKeys[] = {
    "card", "cards", "pin", "pins", "pass", "mail", "tel", "mobile", "hp", "phone", "session", "sessions", "auth",
    "refresh", "sid", "lat", "lng",
};
constexpr std::string_view kKoreanOrdinaryWordKeys[] = {"카드", "메일", "전화", "휴대폰", "핸드폰", "휴대전화", "세션"};

bool isOrdinaryWordKey(std::string_view key) {
    const std::vector<std::string> words = logKeyWords(key);
    if (words.size() != 1) return false;
    const std::string& word = words.front();
    if (std::ranges::find(kOrdinaryWordKeys, word) != std::end(kOrdinaryWordKeys)) return true;
    for (std::string_view name : kKoreanOrdinaryWordKeys) {
        if (word.starts_with(name) && (word.size() == name.size() || isKoreanParticle(std::string_view(word).substr(name.size()))))
            return true;
    }
    return false;
}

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
    if (namesAKoreanSecret(folded)) return true;
    const std::vector<std::string> words = logKeyWords(key);
    if (namesASecretPart(words)) return true;
    // An address itself ("email", "user[email]") but not a setting about
    // mail ("email_subscription").
    if (folded.ends_with("email") || folded.ends_with("email]")) return true;
    return isShortSecretName(words);
}

bool takesAValueWithoutASign(std::string_view key) { return isSecretKey(key) && !isOrdinaryWordKey(key); }

}  // namespace koz_log
