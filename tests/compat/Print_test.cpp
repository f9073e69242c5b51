#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeCupsServer.h"
#include "compat/win32/Print.h"

namespace {

using corvanta::test::FakeCupsServer;

std::vector<std::u16string> enumerate(DWORD flags, LPWSTR server, DWORD level) {
    DWORD needed = 0, returned = 0;
    EXPECT_FALSE(EnumPrintersW(flags, server, level, nullptr, 0, &needed, &returned));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    std::vector<BYTE> buffer(needed + 4);
    EXPECT_TRUE(EnumPrintersW(flags, server, level, buffer.data(), needed, &needed, &returned));
    std::vector<std::u16string> names;
    for (DWORD i = 0; i < returned; ++i) {
        if (level == 1) names.emplace_back(reinterpret_cast<PRINTER_INFO_1W*>(buffer.data())[i].pName);
        else names.emplace_back(reinterpret_cast<PRINTER_INFO_2W*>(buffer.data())[i].pPrinterName);
    }
    return names;
}

} // namespace

TEST(PrinterList, WithoutCupsOnlyThePdfPrinterIsThere) {
    corvanta::test::pointCupsNowhere();
    EXPECT_EQ(enumerate(0x46, nullptr, 1), (std::vector<std::u16string>{u"PDF"}));
    char16_t empty[] = u"";
    EXPECT_EQ(enumerate(0x06, empty, 2), (std::vector<std::u16string>{u"PDF"}));
    EXPECT_EQ(compat::DefaultPrinterName(), u"PDF");
}

TEST(PrinterList, CupsDestinationsFollowThePdfPrinter) {
    FakeCupsServer cups({{"Front_Desk", "na_letter_8.5x11in", false}, {"Kitchen", "iso_a4_210x297mm", true},
                         {"pdf", "", false}});
    EXPECT_EQ(enumerate(0x46, nullptr, 1), (std::vector<std::u16string>{u"PDF", u"Front_Desk", u"Kitchen"}));
    EXPECT_EQ(enumerate(0x06, nullptr, 2), (std::vector<std::u16string>{u"PDF", u"Front_Desk", u"Kitchen"}));
    EXPECT_EQ(compat::DefaultPrinterName(), u"Kitchen");
}

TEST(PrinterList, RefusesOtherServersAndLevels) {
    corvanta::test::pointCupsNowhere();
    DWORD needed = 1, returned = 1;
    char16_t server[] = u"\\\\other";
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, server, 1, nullptr, 0, &needed, &returned));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &returned));
    EXPECT_EQ(returned, 0u);
}
