/*
 * Checks the path of a stored secret: text becomes UTF-8, is padded with zeros to 16-byte blocks,
 * enciphered under the installation's key file and written as Base64. EncryptField and
 * DecryptField change the field in place and find the key through the data folder, so a TempHome
 * must exist before either is called. The Base64 functions and the inlining of image files into
 * HTML are checked here as well.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CoreHooks.h"
#include "core/kelAes.h"
#include "core/kelBase64.h"
#include "core/kelCipher.h"
#include "core/kelFile.h"
#include "support/HookGuard.h"
#include "support/TempHome.h"

namespace {

// Asked anew on every call, because the path moves with the TempHome in force.
std::string keyPath() { return kelCipher::keyFilePath().toUtf8(); }

std::vector<uint8_t> readKey() {
    std::ifstream in(keyPath(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Puts a key of the test's own into the data folder before anything enciphers.
void writeKey(const std::vector<uint8_t>& key) {
    // A fresh home may not have the folder yet, and an ofstream creates none: without this step
    // the write would fail silently and the test would run under another key.
    kelFile::createFolders(kelFile::getFolder(kelCipher::keyFilePath()));
    std::ofstream(keyPath(), std::ios::binary).write(reinterpret_cast<const char*>(key.data()), std::streamsize(key.size()));
}

// Shared by the whole program, since recordLog has no object to write to; a test that counts
// entries has to clear it first.
std::vector<std::string> logged;
void recordLog(const kelString& text) { logged.push_back(text.toUtf8()); }

} // namespace

TEST(Base64, EncodesAndDecodesTheStandardAlphabet) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    // The lengths 0 to 3 cover each form of padding, and the last case yields the two alphabet
    // characters that are neither letters nor digits.
    const Case cases[] = {{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& c : cases) {
        auto* data = reinterpret_cast<const uint8_t*>(c.bytes.data());
        EXPECT_EQ(base64Encode(data, c.bytes.size()).toUtf8(), c.text);
        auto back = base64Decode(kelString::fromUtf8(c.text));
        EXPECT_EQ(std::string(back.begin(), back.end()), c.bytes);
    }
    struct Decode {
        const char16_t* text;
        std::string bytes;
    };
    // Decoding is lenient: missing padding is accepted, and the first character outside the
    // alphabet, '=' included, ends the text. "YW Jj" stops at the blank with 12 bits, enough for
    // one byte, and the lone Z in "YWJjZ" carries only 6 bits and is dropped.
    const Decode decodes[] = {{u"YWI", "ab"}, {u"YW Jj", "a"}, {u"YWJjZ", "abc"}, {u"YQ==YWJj", "a"}, {u"*YWJj", ""}};
    for (const auto& d : decodes) {
        auto back = base64Decode(d.text);
        EXPECT_EQ(std::string(back.begin(), back.end()), d.bytes) << kelString(d.text);
    }
    std::vector<uint8_t> all(256);
    // Covers every byte value; 256 is 85 groups of three and one byte over, so the padded end is
    // covered too.
    for (int i = 0; i < 256; ++i) all[size_t(i)] = uint8_t(i);
    std::string text;
    base64EncodeToUtf8(text, all.data(), all.size());
    EXPECT_EQ(base64DecodeUtf8(text), all);
}

TEST(StoredTextCipher, RoundTripsAndHasTheStoredShape) {
    corvanta::test::TempHome home;
    struct Case {
        const char16_t* text;
        int storedLength;
    };
    // The stored length follows from the UTF-8 bytes: 16 bytes fill one block exactly and give 24
    // characters with no extra block, while 17 bytes need two blocks, 32 bytes, and give 44. The
    // last text has 50 bytes, so 64 after padding and 88 characters. Empty text stays empty.
    const Case cases[] = {
        {u"", 0},
        {u"a", 24},
        {u"0123456789abcdef", 24},
        {u"0123456789abcdefg", 44},
        {u"M\u00fcller", 24},
        {u"\u5bc6\u7801 \U0001F511 and a longer pass phrase of many words", 88},
    };
    for (const auto& c : cases) {
        kelString field = c.text;
        // The returned text must equal the field after the call, which holds the enciphered form
        // by then.
        kelString copy = EncryptField(field);
        EXPECT_EQ(field.compareTo(copy), 0);
        EXPECT_EQ(field.length(), c.storedLength) << kelString(c.text);
        if (c.storedLength) {
            EXPECT_NE(field.compareTo(c.text), 0);
        }
        // Zero padding has to be gone again, or the comparison would fail for every text that does
        // not fill its last block.
        DecryptField(field);
        EXPECT_EQ(field.compareTo(c.text), 0) << kelString(c.text);
    }
}

TEST(StoredTextCipher, StoredLengthHoldsTheLongestTextOfACharacterCount) {
    corvanta::test::TempHome home;
    // Three-byte characters are the widest per UTF-16 unit; a surrogate pair takes four bytes for two.
    for (int32_t count : {1, 5, 6, 16, 40, 100}) {
        // A field's column or buffer can be sized by storedLength, so it has to be an upper bound
        // that the widest text reaches: 5 euro signs are 15 bytes and give 24 characters, 6 are 18
        // bytes and give 44.
        kelString widest, pairs, plain;
        for (int32_t i = 0; i < count; ++i) {
            widest.append(kelString(u"\u20ac"));
            plain.append(kelString(u"p"));
        }
        // A pair takes two units, so an odd count leaves one unit unused and a count of 1 leaves
        // the text empty.
        for (int32_t i = 0; i + 1 < count; i += 2) pairs.append(kelString(u"\U0001F511"));
        EXPECT_EQ(EncryptField(widest).length(), kelCipher::storedLength(count)) << count;
        EXPECT_LE(EncryptField(pairs).length(), kelCipher::storedLength(count)) << count;
        EXPECT_LE(EncryptField(plain).length(), kelCipher::storedLength(count)) << count;
    }
    EXPECT_EQ(kelCipher::storedLength(0), 0);
}

TEST(StoredTextCipher, MakesOnePrivateKeyPerInstallation) {
    kelString first, second;
    {
        // The first EncryptField in this empty home has to create the key file; the later one must
        // only read it.
        corvanta::test::TempHome home;
        first = u"secret";
        EncryptField(first);
        struct stat st {};
        ASSERT_EQ(stat(keyPath().c_str(), &st), 0);
        // Only the owner may read or write the key, whatever else the folder allows.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(st.st_size, 16);
        const auto key = readKey();
        kelString again = u"secret";
        EXPECT_EQ(EncryptField(again).compareTo(first), 0);  // deterministic under the kept key
        EXPECT_EQ(readKey(), key);
    }
    {
        corvanta::test::TempHome other;
        second = u"secret";
        EncryptField(second);
    }
    EXPECT_NE(first.compareTo(second), 0);  // another installation, another key
}

TEST(StoredTextCipher, IsAesEcbOverZeroPaddedUtf8UnderTheKeyFile) {
    corvanta::test::TempHome home;
    std::vector<uint8_t> key(16);
    for (int i = 0; i < 16; ++i) key[size_t(i)] = uint8_t(i);
    writeKey(key);
    // The text has 32 ASCII bytes and the two bytes of the accented letter, 34 in all, which
    // padding brings to 48.
    kelString field = u"0123456789abcdef0123456789abcdef\u00e9";  // two equal blocks, then one of 2 bytes
    EncryptField(field);
    std::vector<uint8_t> stored = base64Decode(field);
    ASSERT_EQ(stored.size(), 48u);
    // In ECB mode each block is enciphered on its own, so equal clear blocks give equal stored
    // ones; any chaining would break this and make existing stored values unreadable.
    EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + 16, stored.begin() + 16));
    kelAes aes;
    aes.setKey(key.data(), 128);
    uint8_t last[16];
    aes.decryptBlock(&stored[32], last);
    // C3 A9 is the UTF-8 form of the letter; the initialiser leaves the other 14 bytes zero, which
    // is the expected padding.
    const uint8_t expected[16] = {0xC3, 0xA9};
    EXPECT_TRUE(std::equal(last, last + 16, expected));
}

TEST(StoredTextCipher, ForeignValuesAndMissingKeysNeverFailLoudly) {
    corvanta::test::TempHome home;
    kelString plain = u"not enciphered at all";
    DecryptField(plain);  // meaningless text, no crash
    kelString broken = u"QUJD";  // 3 bytes: filled up to one block
    DecryptField(broken);

    std::vector<uint8_t> shortKey(5, 1);
    // Becomes the home in force from here on, so the short key lands in its folder and not in the
    // first one.
    corvanta::test::TempHome damaged;
    writeKey(shortKey);
    logged.clear();
    kelString field = u"secret";
    {
        // The inner block limits the replaced log hook to this one call.
        corvanta::test::HookGuard hooks{coreHooks()};
        coreHooks().writeLog = recordLog;
        EncryptField(field);
    }
    // A key of 5 bytes cannot be used. The field is emptied and one entry logged, so a caller that
    // stores the field afterwards loses the value but does not write it in clear.
    EXPECT_TRUE(field.isEmpty());  // never the clear text in its place
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(readKey(), shortKey);  // a damaged key file is not replaced
}

TEST(HtmlImage, InlinesOnlyImageFiles) {
    corvanta::test::TempHome home;
    const std::string folder = home.root().string() + "/";
    // The last name holds a quote in its extension, which would end the src attribute early if it
    // were copied into the HTML.
    for (const char* name : {"logo.gif", "logo.PNG", "logo.html", "logo", "logo.gif\" onload=\"x"})
        std::ofstream(folder + name, std::ios::binary) << "abc";
    std::ofstream(folder + "empty.jpg", std::ios::binary);
    kelString html;
    // The extension is matched without regard to case but copied as spelled, so PNG stays in
    // capitals in the media type.
    ASSERT_TRUE(imageFileToHtmlImg(folder + "logo.gif", html));
    EXPECT_EQ(html.toUtf8(), "<img src=\"data:image/gif;base64,YWJj\" alt=\"Image\" />");
    ASSERT_TRUE(imageFileToHtmlImg(folder + "logo.PNG", html));
    EXPECT_EQ(html.toUtf8(), "<img src=\"data:image/PNG;base64,YWJj\" alt=\"Image\" />");
    // Refused are a wrong extension, none, one with foreign characters, an empty file and a file
    // that does not exist.
    for (const char* refused : {"logo.html", "logo", "logo.gif\" onload=\"x", "empty.jpg", "missing.bmp"})
        EXPECT_FALSE(imageFileToHtmlImg(folder + refused, html)) << refused;
    kelString data;
    // The plain encoder takes any file; the check of the extension belongs to the HTML function
    // alone.
    EXPECT_TRUE(base64EncodeFile(folder + "logo.html", data));
    EXPECT_EQ(data.toUtf8(), "YWJj");
}
