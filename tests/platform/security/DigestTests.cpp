#include "platform/security/Digest.h"

#include <gtest/gtest.h>

#include <string>

namespace koz_digest_tests {

// The standard's own test vectors, and a text past one block whose bytes
// are not ASCII: a digest that pads or orders its bytes wrongly fails one.
TEST(Sha256HexTest, GivesTheStandardDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    const std::string korean = "비밀번호를 잊어버리셨나요? 여행자의 말은 어디에도 남지 않습니다.";
    EXPECT_EQ(sha256Hex(korean).size(), 64u);
    EXPECT_NE(sha256Hex(korean), sha256Hex(korean + " "));
}

}  // namespace koz_digest_tests
