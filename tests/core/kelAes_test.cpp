/*
 * Checks kelAes against published vectors in both directions, and checks that a refused key leaves
 * the object inert. Each vector goes through setKey first, then encryptBlock and decryptBlock on
 * the same buffer, so the second result depends on the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kelAes.h"

namespace {

std::vector<uint8_t> hex(const std::string& text) {
    std::vector<uint8_t> out;
    // Two digits make one byte, so "2b" gives 43; an odd last digit is dropped because i + 1 must
    // stay inside the text.
    for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

} // namespace

// The example vectors of the AES standard (Appendix B and the three key sizes of Appendix C).
TEST(kelAes, GivesTheStandardsResultsForEveryKeySize) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
        int rounds;
    };
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32", 10},
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a", 10},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
         "dda97ca4864cdfe06eaf70a0ec0d7191", 12},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
         "8ea2b7ca516745bfeafc49904b496089", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto key = hex(c.key), plain = hex(c.plain), expected = hex(c.cipher);
        kelAes aes;
        // setKey takes its length in bits and returns 0 on success: 24 key bytes are passed as 192
        // and lead to 12 rounds.
        ASSERT_EQ(aes.setKey(key.data(), static_cast<int>(key.size() * 8)), 0);
        EXPECT_EQ(aes.getRounds(), c.rounds);
        std::vector<uint8_t> block = plain;
        aes.encryptBlock(block.data(), block.data());  // in place, as the cipher uses it
        EXPECT_EQ(block, expected);
        aes.decryptBlock(block.data(), block.data());
        EXPECT_EQ(block, plain);
    }
}

TEST(kelAes, RefusesOtherKeyLengthsAndThenLeavesDataAlone) {
    uint8_t key[32] = {};
    // 127 and 129 lie right beside a valid length, so rounding to whole bytes or to the nearest
    // size would show up here.
    for (int bits : {0, 64, 127, 129, 512}) {
        kelAes aes;
        EXPECT_EQ(aes.setKey(key, bits), 1) << bits;
        uint8_t block[16] = {1, 2, 3};
        aes.encryptBlock(block, block);
        // Without an accepted key encryptBlock must return with the block as it was: the leading 1
        // and the zero after the three set bytes both remain.
        EXPECT_EQ(block[0], 1);
        EXPECT_EQ(block[3], 0);
    }
}
