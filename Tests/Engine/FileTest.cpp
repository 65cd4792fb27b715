/*
 * Checks how files are read and decoded into text, which paths fail to load, and how relative
 * paths are resolved. The fixture writes raw bytes to its folder and returns the path in the form
 * the loader takes. The project folder is shared by the whole process, so the test that sets it
 * clears it again at its end. Resolving paths needs no files, so that test does without the
 * fixture.
 */
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A fresh folder per test, so that tests running side by side never share files.
class FileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
        Folder = fs::temp_directory_path() /
                 ("BrewhollowFileTest-" + std::to_string(getpid()) + "-" + Info->test_suite_name() + "-" + Info->name());
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
    }

    FString Write(const std::string& Name, const std::string& Bytes) const
    {
        const fs::path Path = Folder / Name;
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // the statement, so the file is complete before its path is returned.
        std::ofstream(Path, std::ios::binary) << Bytes;
        return FString::FromUTF8(Path.string());
    }

    fs::path Folder;
};

TEST_F(FileTest, LoadsTextByItsByteOrderMark)
{
    using namespace std::string_literals;
    struct FCase
    {
        const char* Name;
        std::string Bytes;
        std::u16string Expected;
    };
    // The s suffix keeps embedded zero bytes, and split literals stop a hex escape from swallowing
    // the next letter. Bytes 3D D8 00 DE read low byte first give D83D DE00. Invalid UTF-8 becomes
    // U+FFFD, while a lone UTF-16 surrogate passes through unchanged.
    const FCase Cases[] = {
        {"utf8-bom", "\xEF\xBB\xBF{\"a\":\"\xC3\xA9\"}", u"{\"a\":\"\u00E9\"}"},
        {"utf8-bom-only", "\xEF\xBB\xBF", u""},
        {"utf16le", "\xFF\xFEh\0\xE9\0"s, u"h\u00E9"},
        {"utf16le-pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, u"\xD83D\xDE00"},
        {"utf16le-odd", "\xFF\xFE" "a\0b"s, u"a"},  // a last lone byte forms no unit
        {"utf16be", "\xFE\xFF\0h\0\xE9"s, u"h\u00E9"},
        {"utf16be-lone-surrogate", "\xFE\xFF\xDC\x00\0x"s, u"\xDC00x"},
        {"no-bom", "h\xC3\xA9llo \xF0\x9F\x98\x80", u"h\u00E9llo \xD83D\xDE00"},
        {"invalid-utf8", "a\xFF" "b\xC3", u"a\xFFFD" "b\xFFFD"},
        {"bom-in-the-middle", "x\xEF\xBB\xBF", u"x\uFEFF"},
        {"nul-bytes", "a\0b"s, std::u16string(u"a\0b", 3)},
        {"empty", "", u""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FString Path = Write(Case.Name, Case.Bytes);
        // Old text makes it visible that even an empty file replaces the content.
        FString Text(TEXT("stale"));
        EXPECT_TRUE(FFileHelper::LoadFileToString(Text, *Path));
        EXPECT_EQ(Text.GetStdString(), Case.Expected);
        EXPECT_EQ(FFileHelper::DecodeText(Case.Bytes).GetStdString(), Case.Expected);
    }
}

TEST_F(FileTest, UnreadablePathsFailAndLeaveTheTextEmpty)
{
    const fs::path Sub = Folder / "Sub";
    fs::create_directories(Sub);
    // Covers a missing file, a folder with and without a slash, an empty path and a missing parent
    // folder.
    const std::string Paths[] = {(Folder / "Missing.json").string(), Sub.string(), Sub.string() + "/", "",
                                 (Folder / "Missing" / "Deeper.json").string()};
    for (const std::string& Path : Paths)
    {
        SCOPED_TRACE(Path);
        FString Text(TEXT("stale"));
        EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *FString::FromUTF8(Path)));
        EXPECT_TRUE(Text.IsEmpty());
    }
}

TEST_F(FileTest, ProjectFolderJoinedWithADoubleSlashFindsTheFile)
{
    Write("TestingJSON4", "{}");
    Write("Data.json", "{\"a\":1}");
    FPaths::SetProjectDir(FString::FromUTF8(Folder.string()));
    EXPECT_TRUE(FPaths::ProjectDir().EndsWith(TEXT("/")));
    // The project folder already ends in a slash, so Base ends in three; inside a path the system
    // treats such a run as one.
    const FString Base = FPaths::ConvertRelativePathToFull(FPaths::ProjectDir()) + TEXT("//");

    FString Text;
    EXPECT_TRUE(FFileHelper::LoadFileToString(Text, *(Base + TEXT("TestingJSON4"))));
    EXPECT_EQ(Text.GetStdString(), u"{}");
    EXPECT_TRUE(FFileHelper::LoadFileToString(Text, *(Base + TEXT("Data.json"))));
    EXPECT_EQ(Text.GetStdString(), u"{\"a\":1}");
    // The name is used as it stands: no extension is added.
    EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *(Base + TEXT("Data"))));
    EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *(Base + TEXT("TestingJSON4.json"))));
    // An empty name names the folder itself, which is no file.
    EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Base));
    FPaths::SetProjectDir(FString());
}

TEST(Paths, RelativePathsBecomeAbsoluteAndKeepATrailingSlash)
{
    const std::string Cwd = fs::current_path().string();
    struct FCase
    {
        const char* Path;
        std::string Expected;
    };
    // Dot segments are resolved in the text: in /abs/./y/../z the dot drops out and y cancels with
    // the two dots, leaving /abs/z. An empty path means the working folder, with a slash added.
    const FCase Cases[] = {
        {"Sub/File.json", Cwd + "/Sub/File.json"},
        {"Dir/", Cwd + "/Dir/"},
        {"./c", Cwd + "/c"},
        {"a/../b", Cwd + "/b"},
        {"", Cwd + "/"},
        {"/abs/x", "/abs/x"},
        {"/abs/dir/", "/abs/dir/"},
        {"/abs/./y/../z", "/abs/z"},
        {"Caf\xC3\xA9/", Cwd + "/Caf\xC3\xA9/"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(FPaths::ConvertRelativePathToFull(FString::FromUTF8(Case.Path)).ToUTF8(), Case.Expected) << Case.Path;
}
}
