// The block cipher behind the stored-text cipher: AES (FIPS-197) with 128, 192 or 256-bit keys.
// The substitution boxes are derived from GF(2^8) at key setup, so the program carries no tables;
// an engine is made on the stack for each use and forgets the key with it.
#pragma once

#include <cstdint>

class kelAes {
public:
    kelAes() = default;
    ~kelAes();
    kelAes(const kelAes&) = delete;
    kelAes& operator=(const kelAes&) = delete;

    // 0 on success; 1 (and an unusable engine) for a length other than 128, 192 or 256 bits.
    int setKey(const uint8_t* key, int keyBits);
    // One block each; in and out may be the same buffer. Nothing happens before a successful setKey.
    void encryptBlock(const uint8_t in[16], uint8_t out[16]) const;
    void decryptBlock(const uint8_t in[16], uint8_t out[16]) const;

    int getRounds() const { return rounds; }

private:
    void buildTables();

    int rounds = 0;  // 10, 12 or 14 once a key is set
    uint8_t roundKeys[15 * 16] = {};
    uint8_t sbox[256] = {};
    uint8_t inverseSbox[256] = {};
};
