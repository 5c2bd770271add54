// The version resource of tavrolen-calc.exe, read as any Windows program
// reads another's: the translation list, then the first translation's
// string table.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::wstring kTool = [] {
    const std::string path = TAVROLEN_CALC_EXE;
    return std::wstring(path.begin(), path.end());  // the build path is ASCII
}();

class VersionResource : public ::testing::Test {
  protected:
    // Loads the whole version record once for each test. A failed ASSERT here makes gtest skip the
    // test body, so Query never runs on an empty record_.
    void SetUp() override {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(kTool.c_str(), &ignored);
        ASSERT_GT(size, 0u) << "no version resource in " << TAVROLEN_CALC_EXE;
        record_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(kTool.c_str(), 0, size, record_.data()));
    }

    // The value under `key`, or nullptr with size 0 when there is none.
    const void* Query(const std::wstring& key, UINT& size) {
        // The result points into record_, so it is good only while the fixture lives and record_
        // is not resized. The unit of size depends on the value: characters for a string, bytes
        // for the translation list and the fixed part.
        void* value = nullptr;
        size = 0;
        if (!VerQueryValueW(record_.data(), key.c_str(), &value, &size))
            return nullptr;
        return value;
    }

    // The "LLLLCCCC" key of the first pair of the translation list.
    std::wstring FirstTranslationKey() {
        UINT size = 0;
        const auto* pairs =
            static_cast<const std::uint16_t*>(Query(L"\\VarFileInfo\\Translation", size));
        // One pair is two 16-bit words, language then code page, so fewer than 4 bytes hold no
        // complete pair.
        if (pairs == nullptr || size < 4)
            return {};
        // Eight hex digits and the terminator. The words 0x0419 and 0x04E3 give "041904E3"; the
        // padding to four digits matters because the string table is looked up by exactly this
        // text.
        wchar_t key[9];
        std::swprintf(key, 9, L"%04X%04X", pairs[0], pairs[1]);
        return key;
    }

    std::wstring String(const std::wstring& name) {
        UINT size = 0;
        const auto* text = static_cast<const wchar_t*>(
            Query(L"\\StringFileInfo\\" + FirstTranslationKey() + L"\\" + name, size));
        // The marker keeps an absent entry apart from one that is present but empty, which
        // ProductName is expected to be.
        return text == nullptr ? L"<missing>" : std::wstring(text);
    }

  private:
    std::vector<unsigned char> record_;
};

TEST_F(VersionResource, FirstTranslationIsRussianInCodePage1251) {
    EXPECT_EQ(FirstTranslationKey(), L"041904E3");
}

TEST_F(VersionResource, FileVersionOfTheFirstTranslationIsTheRelease) {
    EXPECT_EQ(String(L"FileVersion"), L"1.0.0.1");
}

TEST_F(VersionResource, StringTableEntries) {
    EXPECT_EQ(String(L"ProductVersion"), L"1.0.0.0");
    EXPECT_EQ(String(L"ProductName"), L"");
    EXPECT_EQ(String(L"CompanyName"), L"Tavrolen");
}

TEST_F(VersionResource, FixedPartHoldsTheFileAndProductVersion) {
    UINT size = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\", size));
    ASSERT_NE(fixed, nullptr);
    ASSERT_GE(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // Each half packs two 16-bit parts, the higher first: 0x00010000 is 1.0 and 0x00000001 is 0.1,
    // together 1.0.0.1.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
}

}  // namespace
