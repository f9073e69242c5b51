/*
 * Checks the clipboard and global memory calls of the compat layer against the Win32 rules that
 * callers rely on. Text travels as a global block: it is allocated, locked to be filled, unlocked
 * and handed to the open clipboard. The tests cover conversion between text formats, the need to
 * open before use, and the lock count and handle checks of the blocks.
 */
#include "compat/win32/Clipboard.h"

#include <cstring>

#include "HeadlessWindows.h"

using corvanta::test::HeadlessWindows;

class ClipboardTest : public HeadlessWindows {
protected:
    static bool copy(const std::u16string& text) {
        if (!OpenClipboard(nullptr)) return false;
        EmptyClipboard();
        // One extra unit holds the terminator: "Grüße 123" has 9 units, so the block takes 20
        // bytes.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
        std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(char16_t));
        GlobalUnlock(block);
        // On success the clipboard owns the block, so it is not freed here.
        bool ok = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        CloseClipboard();
        return ok;
    }
};

TEST_F(ClipboardTest, UnicodeTextGoesAndComesBackAndAlsoAsEightBitText) {
    ASSERT_TRUE(copy(u"Grüße 123"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE h = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(GlobalLock(h))), u"Grüße 123");
    GlobalUnlock(h);
    // Only Unicode text was stored; the eight-bit form is derived from it.
    HANDLE narrow = GetClipboardData(CF_TEXT);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(narrow)), "Gr\xC3\xBC\xC3\x9F" "e 123"); // UTF-8
    GlobalUnlock(narrow);
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    CloseClipboard();
}

TEST_F(ClipboardTest, OneOwnerAtATimeAndNothingWithoutOpening) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    HGLOBAL block = GlobalAlloc(GHND, 4);
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    // A refused block still belongs to the caller.
    GlobalFree(block);
}

TEST_F(ClipboardTest, GlobalBlocksAreZeroedSizedAndUnknownHandlesRefused) {
    HGLOBAL moveable = GlobalAlloc(GMEM_MOVEABLE, 10);
    ASSERT_NE(moveable, nullptr);
    EXPECT_EQ(GlobalSize(moveable), 10u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(moveable));
    EXPECT_EQ(bytes[9], 0);
    // A second lock gives the same address and raises the count to two, hence two unlocks below.
    EXPECT_TRUE(GlobalLock(moveable) == bytes);
    EXPECT_TRUE(GlobalUnlock(moveable));  // still locked once
    EXPECT_FALSE(GlobalUnlock(moveable)); // now unlocked
    EXPECT_EQ(GlobalFree(moveable), nullptr);
    EXPECT_EQ(GlobalLock(moveable), nullptr); // freed
    // GlobalFree returns null on success and the handle itself on failure.
    EXPECT_EQ(GlobalFree(moveable), moveable);
    HGLOBAL fixed = GlobalAlloc(GPTR, 3);
    // For fixed memory the handle is the address.
    EXPECT_EQ(GlobalLock(fixed), fixed);
    GlobalFree(fixed);
    int local = 0;
    EXPECT_EQ(GlobalLock(&local), nullptr);
}
