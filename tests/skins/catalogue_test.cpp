// The skin catalogue's files and lines: the listing script, the listing, its lines and which of them are skins.
#include "skins/catalogue.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <set>

namespace fs = std::filesystem;
using namespace brix::skins;

namespace {

// A fresh program folder for one test, removed afterwards.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device entropy;
        dir_ = fs::temp_directory_path() / ("brix-skins-" + std::to_string(entropy()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    void touch(const fs::path& relative, std::string_view content = "") {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << content;
    }
    void makeSkin(const std::string& name) { touch(fs::path("Skins") / name / "SkinData.txt"); }
    std::string read(const fs::path& relative) { return readFileBytes(dir_ / relative).value_or("<missing>"); }

    fs::path dir_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(RunCheckScript, IsEchoOffThenTheDirCommandEachEndedByCrLf) {
    EXPECT_EQ(runCheckScript("C:\\Games\\Brix"),
              "echo off\r\n"
              "dir \"C:\\Games\\Brix\\Skins\"/B /P > \"C:\\Games\\Brix\\SkinsList.txt\"\r\n");
    // The program folder goes in as given, whatever its separators.
    EXPECT_EQ(runCheckScript("/opt/brix"),
              "echo off\r\ndir \"/opt/brix\\Skins\"/B /P > \"/opt/brix\\SkinsList.txt\"\r\n");
}

TEST(Listing, SplitsAtCrLfOnlyAndKeepsTheEmptyLastLine) {
    struct Case {
        std::string content;
        Lines lines;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"Wood", {"Wood"}},
        {"Wood\r\n", {"Wood", ""}},
        {"Marble\r\nnotes.txt\r\nWood\r\n", {"Marble", "notes.txt", "Wood", ""}},
        {"\r\n", {"", ""}},
        {"a\nb\rc", {"a\nb\rc"}},  // a lone LF or CR is part of the line
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        const Lines lines = splitListing(c.content);
        EXPECT_EQ(lines, c.lines) << "content: " << c.content;
        EXPECT_EQ(lastIndex(lines), static_cast<int>(c.lines.size()) - 1);
    }
}

TEST(Listing, OneNameWithoutALineEndHasLastIndexZeroSoNoSkinsAreOffered) {
    EXPECT_EQ(lastIndex(splitListing("Wood")), 0);
    EXPECT_EQ(lastIndex(splitListing("")), -1);
    EXPECT_EQ(lastIndex(splitListing("Wood\r\n")), 1);
}

TEST(SafeSkinName, OnlyOnePlainFolderNameIsASkinName) {
    for (std::string_view ok : {"Wood", "Dark Slate", "wood.v2", "...", ".hidden", "name with 'quotes'"})
        EXPECT_TRUE(isSafeSkinName(ok)) << ok;
    for (std::string_view bad : {"", ".", "..", "../outside", "..\\outside", "a/b", "a\\b", "/etc", "C:\\x",
                                 "Wood/"})
        EXPECT_FALSE(isSafeSkinName(bad)) << bad;
    EXPECT_FALSE(isSafeSkinName(std::string_view("Wo\0od", 5)));
}

TEST_F(ProgramFolder, FileExistsOnlyForAFileThatOpensForReading) {
    touch("plain.txt", "x");
    touch("empty.txt");
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);

    EXPECT_TRUE(FileExists(dir_ / "plain.txt"));
    EXPECT_TRUE(FileExists(dir_ / "empty.txt"));
    EXPECT_FALSE(FileExists(dir_ / "folder"));
    EXPECT_FALSE(FileExists(dir_ / "missing.txt"));
    EXPECT_FALSE(FileExists(dir_ / "missing" / "x.txt"));
    EXPECT_FALSE(FileExists(dir_ / "pipe"));  // would block the reader instead of answering
    EXPECT_FALSE(FileExists(""));

    if (geteuid() != 0) {  // the superuser reads anything
        touch("locked.txt", "x");
        fs::permissions(dir_ / "locked.txt", fs::perms::none);
        EXPECT_FALSE(FileExists(dir_ / "locked.txt"));
    }
}

TEST_F(ProgramFolder, TheListingNamesEveryEntryOfSkinsSortedIgnoringCaseEachEndedByCrLf) {
    makeSkin("Wood");
    makeSkin("marble");
    fs::create_directories(dir_ / "Skins" / "Empty");
    touch("Skins/notes.txt", "not a skin");
    touch("Skins/Wood/inner.bmp");  // only entries directly inside Skins are listed

    EXPECT_EQ(makeListing(dir_ / "Skins"), "Empty\r\nmarble\r\nnotes.txt\r\nWood\r\n");
}

TEST_F(ProgramFolder, AMissingOrEmptySkinsFolderGivesAnEmptyListing) {
    EXPECT_EQ(makeListing(dir_ / "Skins"), "");
    fs::create_directories(dir_ / "Skins");
    EXPECT_EQ(makeListing(dir_ / "Skins"), "");
}

TEST_F(ProgramFolder, ANameHoldingALineBreakIsLeftOutOfTheListing) {
    makeSkin("Wood");
    makeSkin("Evil\r\n..");
    EXPECT_EQ(makeListing(dir_ / "Skins"), "Wood\r\n");
}

TEST_F(ProgramFolder, WritingTheListingReplacesTheOldOneWholeAndLeavesNoTemporaryFile) {
    touch("SkinsList.txt", "Old\r\nStale\r\nLines\r\n");
    makeSkin("Wood");
    makeSkin("Marble");

    ASSERT_TRUE(writeListing(dir_));
    EXPECT_EQ(read("SkinsList.txt"), "Marble\r\nWood\r\n");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(ProgramFolder, AListingThatCannotBeWrittenLeavesTheOldOneAndSaysSo) {
    touch("SkinsList.txt", "Old\r\n");
    makeSkin("Wood");
    {
        // No file of this process may grow, even as the superuser: the write itself fails.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit none = old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        const bool written = writeListing(dir_);
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(written);
    }
    EXPECT_EQ(read("SkinsList.txt"), "Old\r\n");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(ProgramFolder, AListingThatCannotTakeItsPlaceLeavesNoTemporaryFileBehind) {
    fs::create_directories(dir_ / "SkinsList.txt" / "inside");  // the name is taken by a folder
    makeSkin("Wood");
    EXPECT_FALSE(writeListing(dir_));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 0);
}

TEST_F(ProgramFolder, ReadingTheListingGivesItsBytesAndCreatesAnEmptyOneWhenItIsMissing) {
    touch("SkinsList.txt", "Wood\r\nMarble\r\n");
    EXPECT_EQ(readListing(dir_), "Wood\r\nMarble\r\n");
    EXPECT_EQ(read("SkinsList.txt"), "Wood\r\nMarble\r\n");

    fs::remove(dir_ / "SkinsList.txt");
    EXPECT_EQ(readListing(dir_), "");
    EXPECT_TRUE(FileExists(dir_ / "SkinsList.txt"));  // the next start finds a listing
    EXPECT_EQ(read("SkinsList.txt"), "");

    // A folder in its place reads as empty and stays a folder.
    fs::remove(dir_ / "SkinsList.txt");
    fs::create_directories(dir_ / "SkinsList.txt");
    EXPECT_EQ(readListing(dir_), "");
    EXPECT_TRUE(fs::is_directory(dir_ / "SkinsList.txt"));
}

TEST_F(ProgramFolder, TheScriptIsWrittenAsItsExactBytes) {
    const std::string script = runCheckScript(dir_.string());
    touch("RunCheck.bat", "something much longer than the script that must not survive at its end ......");
    ASSERT_TRUE(writeFileBytes(dir_ / "RunCheck.bat", script));
    EXPECT_EQ(read("RunCheck.bat"), script);
}

TEST_F(ProgramFolder, OnlySafeLinesWhoseFolderHoldsTheMarkerAreSkins) {
    makeSkin("Wood");
    makeSkin("Marble");
    fs::create_directories(dir_ / "Skins" / "NoMarker");
    touch("Skins/notes.txt");
    touch("Skins/SkinData.txt");           // what an empty line would point at
    touch("Outside/SkinData.txt");         // a folder beside Skins
    fs::create_directories(dir_ / "Skins" / "Folder" / "SkinData.txt");  // marker that is a folder

    const Lines lines{"Wood", "NoMarker", "notes.txt", "Marble", "", "..", ".", "../Outside", "Folder", "Gone"};
    EXPECT_EQ(installedSkins(dir_, lines), (Lines{"Wood", "Marble"}));
}

TEST(LoadOrder, LoadsTwentyFivePicturesFromTwentyThreeFilesWithTheZeroDigitThreeTimes) {
    const auto& order = loadOrder();
    std::vector<std::string_view> zeroControls;
    for (const auto& step : order)
        if (step.file == "nbr0.bmp") zeroControls.push_back(step.control);
    EXPECT_EQ(zeroControls, (std::vector<std::string_view>{"Count1", "Count2", "NBR_0"}));

    const auto& files = skinFiles();
    for (const auto& step : order) EXPECT_NE(std::find(files.begin(), files.end(), step.file), files.end());
    EXPECT_EQ(std::set<std::string_view>(files.begin(), files.end()).size(), files.size());
}
