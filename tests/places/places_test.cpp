// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user folder: where the files live, what the first start makes, and the installed skins merged with the user's.
#include "places/places.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>

#include "files/files.h"
#include "skins/catalogue.h"
#include "skins/shared_skins.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace brix;
using Names = std::vector<std::string>;

namespace {

// A fresh folder for one test, removed afterwards; the shared skins setting is put back too.
class Folder : public ::testing::Test {
protected:
    void SetUp() override {
        // One case looks at the folders as "nobody", who must be able to reach them.
        folder_.emplace("brix-places-", brix::testing::Reach::Everyone);
        dir_ = folder_->path();
    }
    void TearDown() override {
        skins::setSharedSkinsFolder(std::nullopt);
        folder_.reset();
    }
    // Whether a case that becomes "nobody" cannot run here: as root, with no folder nobody reaches.
    bool nobodyCannotReach() const { return ::geteuid() == 0 && !folder_->everyoneCanReach(); }
    void touch(const fs::path& relative, std::string_view content = "") {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << content;
    }
    void makeSkin(const fs::path& skins, const std::string& name) { touch(skins / name / "SkinData.txt"); }
    std::string read(const fs::path& relative) {
        return files::readFileBytes(dir_ / relative).value_or("<missing>");
    }

    std::optional<brix::testing::TempFolder> folder_;
    fs::path dir_;
};

// Runs f in a child process and returns its result (0..255), or 255 when it did not end by
// itself within a few seconds: a start that waits on a pipe fails the test instead of hanging it.
template <typename F>
int inChild(F f, bool fullDisk = false, bool ordinaryUser = false) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        if (fullDisk) {  // every write that would make a file grow fails, even for root
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (ordinaryUser && ::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(200);
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

int entriesOf(const fs::path& folder) {
    int n = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
}

}  // namespace

TEST(UserDataFolder, IsXdgDataHomeBrixElseTheHomesLocalShareBrix) {
    EXPECT_EQ(places::userDataFolder("/data", "/home/ada"), fs::path("/data/brix"));
    EXPECT_EQ(places::userDataFolder(nullptr, "/home/ada"), fs::path("/home/ada/.local/share/brix"));
    // An empty or relative XDG_DATA_HOME is ignored, as the XDG base directory rule has it.
    EXPECT_EQ(places::userDataFolder("", "/home/ada"), fs::path("/home/ada/.local/share/brix"));
    EXPECT_EQ(places::userDataFolder("data", "/home/ada"), fs::path("/home/ada/.local/share/brix"));
    EXPECT_EQ(places::userDataFolder(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(places::userDataFolder("", "relative"), std::nullopt);
}

TEST(MergeSkinNames, GivesOneListSortedIgnoringCaseWithEachNameOnce) {
    EXPECT_EQ(skins::mergeSkinNames({"Marble", "walnut"}, {"Slate", "Walnut"}),
              (Names{"Marble", "Slate", "Walnut", "walnut"}));  // equal but for case: byte order
    EXPECT_EQ(skins::mergeSkinNames({"Walnut", "Mine"}, {"Slate", "Walnut"}), (Names{"Mine", "Slate", "Walnut"}));
    EXPECT_EQ(skins::mergeSkinNames({}, {"Slate", "Walnut"}), (Names{"Slate", "Walnut"}));
    EXPECT_EQ(skins::mergeSkinNames({"Mine"}, {}), (Names{"Mine"}));
    EXPECT_EQ(skins::mergeSkinNames({}, {}), Names{});
}

TEST_F(Folder, TheMergedListingHoldsBothFoldersEntriesInTheListingsFormat) {
    makeSkin("user", "Walnut");
    makeSkin("user", "Mine");
    touch("user/notes.txt");
    makeSkin("installed", "Walnut");
    makeSkin("installed", "Slate");
    EXPECT_EQ(skins::makeMergedListing(dir_ / "user", dir_ / "installed"), "Mine\r\nnotes.txt\r\nSlate\r\nWalnut\r\n");
    // A missing folder of the user's lists the installed skins alone, and the other way round.
    EXPECT_EQ(skins::makeMergedListing(dir_ / "none", dir_ / "installed"), "Slate\r\nWalnut\r\n");
    EXPECT_EQ(skins::makeMergedListing(dir_ / "user", dir_ / "none"), "Mine\r\nnotes.txt\r\nWalnut\r\n");
    EXPECT_EQ(skins::makeMergedListing(dir_ / "none", dir_ / "none"), "");
}

TEST_F(Folder, ASkinIsReadFromTheUsersFolderFirstThenTheInstalledOne) {
    const fs::path user = dir_ / "user", installed = dir_ / "installed";
    makeSkin("user", "Walnut");
    makeSkin("installed", "Walnut");
    makeSkin("installed", "Slate");
    fs::create_directories(user / "Slate");  // no SkinData.txt: not a skin, so the installed one is read
    EXPECT_EQ(skins::resolveSkinFolder(user, installed, "Walnut"), user / "Walnut");
    EXPECT_EQ(skins::resolveSkinFolder(user, installed, "Slate"), installed / "Slate");
    // A name that is a skin in neither folder stays in the user's, where its load reports what is missing.
    EXPECT_EQ(skins::resolveSkinFolder(user, installed, "Gone"), user / "Gone");
    // Without installed skins (the portable program folder) the own folder is all there is.
    EXPECT_EQ(skins::resolveSkinFolder(user, std::nullopt, "Slate"), user / "Slate");
}

TEST_F(Folder, TheCatalogueListsAndFindsTheInstalledSkinsOnlyWhenTheyAreSet) {
    makeSkin("data/Skins", "Mine");
    makeSkin("data/Skins", "Walnut");
    makeSkin("installed", "Walnut");
    makeSkin("installed", "Slate");
    const fs::path data = dir_ / "data";

    // The portable program folder: its own Skins alone.
    ASSERT_TRUE(skins::writeListing(data));
    EXPECT_EQ(read("data/SkinsList.txt"), "Mine\r\nWalnut\r\n");
    EXPECT_EQ(skins::skinFolder(data, "Slate"), data / "Skins" / "Slate");

    skins::setSharedSkinsFolder(dir_ / "installed");
    ASSERT_TRUE(skins::writeListing(data));
    EXPECT_EQ(read("data/SkinsList.txt"), "Mine\r\nSlate\r\nWalnut\r\n");
    const Names lines = files::split(read("data/SkinsList.txt"), files::kLineEnd);
    EXPECT_EQ(skins::installedSkins(data, lines), (Names{"Mine", "Slate", "Walnut"}));
    EXPECT_EQ(skins::skinFolder(data, "Slate"), dir_ / "installed" / "Slate");
    EXPECT_EQ(skins::skinFolder(data, "Walnut"), data / "Skins" / "Walnut");  // the user's wins
}

TEST_F(Folder, TheFirstStartMakesTheFolderWithTheResetRecordAndAListing) {
    const fs::path user = dir_ / "share" / "brix";
    ASSERT_TRUE(places::prepareUserFolder(user));
    EXPECT_TRUE(fs::is_directory(user / "Skins"));
    EXPECT_EQ(read("share/brix/bestscore.ini"), "Nobody Scored %~%32\r\n");
    EXPECT_EQ(read("share/brix/SkinsList.txt"), "");
    EXPECT_FALSE(fs::exists(user / "RunCheck.bat"));

    // A later start leaves the player's files alone.
    touch("share/brix/bestscore.ini", "Ada Scored %~%1\r\n");
    touch("share/brix/SkinsList.txt", "Mine\r\n");
    ASSERT_TRUE(places::prepareUserFolder(user));
    EXPECT_EQ(read("share/brix/bestscore.ini"), "Ada Scored %~%1\r\n");
    EXPECT_EQ(read("share/brix/SkinsList.txt"), "Mine\r\n");
}

TEST_F(Folder, AFolderThatCannotBeMadeIsRefused) {
    touch("file");
    EXPECT_FALSE(places::prepareUserFolder(dir_ / "file" / "brix"));
}

TEST_F(Folder, AWritablePortableFolderIsUsedAsItIsAndNothingElseIsMade) {
    const fs::path exe = dir_ / "program", user = dir_ / "user";
    fs::create_directories(exe);
    const places::Places chosen = places::choosePlaces(exe, dir_ / "share" / "brix", true, user);
    EXPECT_EQ(chosen.folder, exe);
    EXPECT_EQ(chosen.sharedSkins, std::nullopt);
    EXPECT_FALSE(chosen.perUser);
    EXPECT_FALSE(fs::exists(user));
}

TEST_F(Folder, AnInstalledProgramUsesThePerUserFolderWithTheInstalledSkinsEvenWhenItsFolderCanBeWritten) {
    const fs::path exe = dir_ / "usr" / "games", installed = dir_ / "usr" / "share" / "brix", user = dir_ / "user";
    fs::create_directories(exe);
    makeSkin("usr/share/brix/Skins", "Walnut");
    for (bool writable : {false, true}) {
        const places::Places chosen = places::choosePlaces(exe, installed, writable, user);
        EXPECT_EQ(chosen.folder, user);
        EXPECT_EQ(chosen.sharedSkins, installed / "Skins");
        EXPECT_TRUE(chosen.perUser);
        EXPECT_EQ(read("user/bestscore.ini"), "Nobody Scored %~%32\r\n");
    }
}

TEST_F(Folder, AProgramFolderThatCannotBeWrittenListsItsOwnSkinsBesideTheUsers) {
    const fs::path exe = dir_ / "cdrom", user = dir_ / "user";
    makeSkin("cdrom/Skins", "Walnut");
    const places::Places chosen = places::choosePlaces(exe, dir_ / "share" / "brix", false, user);
    EXPECT_EQ(chosen.folder, user);
    EXPECT_EQ(chosen.sharedSkins, exe / "Skins");
}

TEST_F(Folder, APortableFolderThatCannotBeWrittenIsUsedAfterAllWithoutAPerUserFolder) {
    const fs::path exe = dir_ / "cdrom";
    makeSkin("cdrom/Skins", "Walnut");
    touch("file");
    for (const std::optional<fs::path>& user : {std::optional<fs::path>(), std::optional<fs::path>(dir_ / "file" / "brix")}) {
        const places::Places chosen = places::choosePlaces(exe, dir_ / "share" / "brix", false, user, dir_);
        EXPECT_EQ(chosen.folder, exe);
        EXPECT_FALSE(chosen.temporary);
    }
}

TEST_F(Folder, AFirstStartOnAFullDiskLeavesNoEmptyFileAndTheNextStartMakesThem) {
    const fs::path user = dir_ / "share" / "brix";
    EXPECT_EQ(inChild([&] { return places::prepareUserFolder(user) ? 1 : 0; }, true), 1);
    EXPECT_TRUE(fs::is_directory(user / "Skins"));
    // Not an empty record, which would keep every game from being recorded until Clear Score.
    EXPECT_FALSE(fs::exists(fs::symlink_status(user / "bestscore.ini")));
    EXPECT_EQ(entriesOf(user), 2);  // Skins and the empty listing, no temporary file
    ASSERT_TRUE(places::prepareUserFolder(user));
    EXPECT_EQ(read("share/brix/bestscore.ini"), "Nobody Scored %~%32\r\n");
}

TEST_F(Folder, AnEmptyPerUserRecordGetsTheResetRecordButAPortableFoldersKeepsItsMeaning) {
    touch("share/brix/bestscore.ini", "");
    ASSERT_TRUE(places::prepareUserFolder(dir_ / "share" / "brix"));
    EXPECT_EQ(read("share/brix/bestscore.ini"), "Nobody Scored %~%32\r\n");

    // In a portable program folder an empty record means what it always did: nothing is
    // recorded until the player clears the score.
    touch("program/bestscore.ini", "");
    const places::Places chosen = places::choosePlaces(dir_ / "program", dir_ / "share" / "none", true, dir_ / "user");
    EXPECT_EQ(chosen.folder, dir_ / "program");
    EXPECT_EQ(read("program/bestscore.ini"), "");
}

TEST_F(Folder, APipeInThePlaceOfThePerUserListingIsReplacedWithoutWaitingOnIt) {
    const fs::path user = dir_ / "share" / "brix";
    fs::create_directories(user);
    ASSERT_EQ(::mkfifo((user / "SkinsList.txt").c_str(), 0600), 0);
    fs::create_symlink(dir_ / "gone", user / "bestscore.ini");  // not ours to touch
    EXPECT_EQ(inChild([&] { return places::prepareUserFolder(user) ? 1 : 0; }), 1);
    EXPECT_TRUE(files::FileExists(user / "SkinsList.txt"));
    EXPECT_TRUE(fs::is_symlink(user / "bestscore.ini"));
    // From there the skin check lists the skins as for any other listing.
    makeSkin("share/brix/Skins", "Mine");
    ASSERT_TRUE(skins::writeListing(user));
    EXPECT_EQ(read("share/brix/SkinsList.txt"), "Mine\r\n");
}

TEST_F(Folder, AnInstalledProgramWithoutAUsablePerUserFolderUsesAFolderForThisRunAndNeverItsOwn) {
    const fs::path exe = dir_ / "usr" / "games", installed = dir_ / "usr" / "share" / "brix", temp = dir_ / "tmp";
    fs::create_directories(exe);
    fs::create_directories(temp);
    makeSkin("usr/share/brix/Skins", "Walnut");
    touch("home-file");
    fs::create_directories(dir_ / "fifo-home" / ".local" / "share");
    ASSERT_EQ(::mkfifo((dir_ / "fifo-home" / ".local" / "share" / "brix").c_str(), 0600), 0);
    struct Case { const char* what; std::optional<fs::path> user; };
    const Case cases[] = {
        {"no HOME, no XDG_DATA_HOME (or only relative ones)", std::nullopt},
        {"HOME is a file", dir_ / "home-file" / ".local" / "share" / "brix"},
        {"brix there is a pipe", dir_ / "fifo-home" / ".local" / "share" / "brix"},
    };
    for (const Case& c : cases) {
        for (bool writable : {false, true}) {
            const places::Places chosen = places::choosePlaces(exe, installed, writable, c.user, temp);
            EXPECT_TRUE(chosen.temporary) << c.what;
            EXPECT_EQ(chosen.folder.parent_path(), temp) << c.what;
            EXPECT_EQ(chosen.sharedSkins, installed / "Skins") << c.what;
            EXPECT_EQ(chosen.refusedUserFolder, c.user) << c.what;
            EXPECT_EQ(files::readFileBytes(chosen.folder / "bestscore.ini"), "Nobody Scored %~%32\r\n") << c.what;
            EXPECT_TRUE(files::FileExists(chosen.folder / "SkinsList.txt")) << c.what;
            EXPECT_EQ(entriesOf(exe), 0) << c.what;  // nothing beside the program
            // The installed skins are listed for it as for a per-user folder.
            skins::setSharedSkinsFolder(chosen.sharedSkins);
            ASSERT_TRUE(skins::writeListing(chosen.folder));
            EXPECT_EQ(files::readFileBytes(chosen.folder / "SkinsList.txt"), "Walnut\r\n") << c.what;
            skins::setSharedSkinsFolder(std::nullopt);
            fs::remove_all(chosen.folder);
        }
    }
}

TEST_F(Folder, APerUserFolderThatCannotBeWrittenIsNotUsed) {
    if (::getuid() != 0 && ::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
    if (nobodyCannotReach()) GTEST_SKIP() << "no temporary folder lets the ordinary user the case becomes reach the folders";
    const fs::path exe = dir_ / "usr" / "games", installed = dir_ / "usr" / "share" / "brix", temp = dir_ / "tmp";
    fs::create_directories(exe);
    fs::create_directories(installed / "Skins");
    fs::create_directories(temp);
    fs::permissions(temp, fs::perms::all);
    fs::create_directories(dir_ / "home" / ".local" / "share" / "brix" / "Skins");  // there, but not the player's to write
    fs::create_directories(dir_ / "bare-home");                                     // nothing there, and nothing can be made
    for (const fs::path& user : {dir_ / "home" / ".local" / "share" / "brix", dir_ / "bare-home" / ".local" / "share" / "brix"}) {
        const int chosenTemporary = inChild(
            [&] {
                const places::Places chosen = places::choosePlaces(exe, installed, false, user, temp);
                return chosen.temporary && chosen.folder.parent_path() == temp &&
                               files::FileExists(chosen.folder / "bestscore.ini")
                           ? 1
                           : 0;
            },
            false, true);
        EXPECT_EQ(chosenTemporary, 1) << user;
    }
    EXPECT_EQ(entriesOf(exe), 0);
}
