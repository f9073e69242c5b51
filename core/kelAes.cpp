#include "core/kelAes.h"

#include <cstring>

namespace {

uint8_t xtime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

uint8_t multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    while (b) {
        if (b & 1) product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

uint8_t rotateLeft(uint8_t x, int n) { return static_cast<uint8_t>((x << n) | (x >> (8 - n))); }

} // namespace

kelAes::~kelAes() {
    // The round keys are the key itself in another form; do not leave them on the stack.
    volatile uint8_t* keys = roundKeys;
    for (size_t i = 0; i < sizeof(roundKeys); ++i) keys[i] = 0;
}

// S-box: the multiplicative inverse in GF(2^8) mod x^8+x^4+x^3+x+1, then the affine map with 0x63.
// The inverses come from walking the powers of the generator 3 alongside the powers of its inverse.
void kelAes::buildTables() {
    uint8_t p = 1, q = 1;
    do {
        p = static_cast<uint8_t>(p ^ xtime(p));  // p *= 3
        q ^= static_cast<uint8_t>(q << 1);       // q /= 3
        q ^= static_cast<uint8_t>(q << 2);
        q ^= static_cast<uint8_t>(q << 4);
        if (q & 0x80) q ^= 0x09;
        uint8_t s = static_cast<uint8_t>(q ^ rotateLeft(q, 1) ^ rotateLeft(q, 2) ^ rotateLeft(q, 3) ^
                                         rotateLeft(q, 4) ^ 0x63);
        sbox[p] = s;
    } while (p != 1);
    sbox[0] = 0x63;
    for (int i = 0; i < 256; ++i) inverseSbox[sbox[i]] = static_cast<uint8_t>(i);
}

int kelAes::setKey(const uint8_t* key, int keyBits) {
    rounds = 0;
    int words;
    switch (keyBits) {
    case 128: words = 4; break;
    case 192: words = 6; break;
    case 256: words = 8; break;
    default: return 1;
    }
    if (!key) return 1;
    buildTables();
    const int totalWords = 4 * (words + 7);
    std::memcpy(roundKeys, key, static_cast<size_t>(words) * 4);
    uint8_t rcon = 1;
    for (int i = words; i < totalWords; ++i) {
        uint8_t t[4];
        std::memcpy(t, roundKeys + (i - 1) * 4, 4);
        if (i % words == 0) {
            uint8_t first = t[0];
            t[0] = static_cast<uint8_t>(sbox[t[1]] ^ rcon);
            t[1] = sbox[t[2]];
            t[2] = sbox[t[3]];
            t[3] = sbox[first];
            rcon = xtime(rcon);
        } else if (words > 6 && i % words == 4) {
            for (auto& b : t) b = sbox[b];
        }
        for (int j = 0; j < 4; ++j) roundKeys[i * 4 + j] = roundKeys[(i - words) * 4 + j] ^ t[j];
    }
    rounds = words + 6;
    return 0;
}

void kelAes::encryptBlock(const uint8_t in[16], uint8_t out[16]) const {
    if (!rounds) return;
    uint8_t s[16];
    for (int i = 0; i < 16; ++i) s[i] = in[i] ^ roundKeys[i];
    for (int round = 1; round <= rounds; ++round) {
        uint8_t t[16];
        // SubBytes and ShiftRows together: the state is column-major, row r shifts left by r.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) t[c * 4 + r] = sbox[s[((c + r) % 4) * 4 + r]];
        if (round != rounds) {
            for (int c = 0; c < 4; ++c) {
                uint8_t* col = t + c * 4;
                uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                uint8_t all = a0 ^ a1 ^ a2 ^ a3;
                col[0] = static_cast<uint8_t>(a0 ^ all ^ xtime(a0 ^ a1));
                col[1] = static_cast<uint8_t>(a1 ^ all ^ xtime(a1 ^ a2));
                col[2] = static_cast<uint8_t>(a2 ^ all ^ xtime(a2 ^ a3));
                col[3] = static_cast<uint8_t>(a3 ^ all ^ xtime(a3 ^ a0));
            }
        }
        for (int i = 0; i < 16; ++i) s[i] = t[i] ^ roundKeys[round * 16 + i];
    }
    std::memcpy(out, s, 16);
}

void kelAes::decryptBlock(const uint8_t in[16], uint8_t out[16]) const {
    if (!rounds) return;
    uint8_t s[16];
    for (int i = 0; i < 16; ++i) s[i] = in[i] ^ roundKeys[rounds * 16 + i];
    for (int round = rounds - 1; round >= 0; --round) {
        uint8_t t[16];
        // InvShiftRows and InvSubBytes: row r shifts right by r.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) t[((c + r) % 4) * 4 + r] = inverseSbox[s[c * 4 + r]];
        for (int i = 0; i < 16; ++i) t[i] ^= roundKeys[round * 16 + i];
        if (round != 0) {
            for (int c = 0; c < 4; ++c) {
                uint8_t* col = t + c * 4;
                uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = multiply(a0, 14) ^ multiply(a1, 11) ^ multiply(a2, 13) ^ multiply(a3, 9);
                col[1] = multiply(a0, 9) ^ multiply(a1, 14) ^ multiply(a2, 11) ^ multiply(a3, 13);
                col[2] = multiply(a0, 13) ^ multiply(a1, 9) ^ multiply(a2, 14) ^ multiply(a3, 11);
                col[3] = multiply(a0, 11) ^ multiply(a1, 13) ^ multiply(a2, 9) ^ multiply(a3, 14);
            }
        }
        std::memcpy(s, t, 16);
    }
    std::memcpy(out, s, 16);
}
