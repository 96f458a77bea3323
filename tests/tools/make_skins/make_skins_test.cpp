// SPDX-License-Identifier: GPL-3.0-or-later
// Runs brix-make-skins and brix-stage as the build does, and checks what they leave behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Outcome of one child process run; the defaults of -1 and an empty error text stand for a run
// that did not finish normally.
struct RunResult {
    int exitCode = -1;
    QString errors;
};

// Starts the program and waits up to 120000 ms. A timeout or a crash returns the default
// RunResult; otherwise it returns the exit code and everything written to standard error, decoded
// with the local 8-bit encoding.
RunResult runProgram(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

// A file replaced by a rename gets a new inode; one left alone keeps it.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    // Returns 0 when stat fails, for example for a missing file, so two missing files compare
    // equal.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A missing or unreadable file yields empty bytes, the same as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opens for writing (created or truncated) and every byte is written.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Reads size bytes starting at offset at as a little-endian unsigned number, the byte order of BMP
// headers. For example, bytes 28 00 00 00 at offset 14 give 0x28 = 40. The bytes must lie inside
// b, so callers check the header length first.
quint32 le(const QByteArray& b, int at, int size) {
    quint32 v = 0;
    // Walking from the highest byte down shifts the earlier bytes up: for bytes 18 01 with size 2,
    // v becomes 0x01 and then 0x0118 = 280.
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}

// A folder's entries as one readable line, in a fixed order.
std::string entriesOf(const QString& folder, QDir::Filters filters) {
    // NoDotAndDotDot keeps "." and ".." out, so only real entries are compared.
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot);
    // Sorting makes the line independent of the order the file system returns entries in;
    // QStringList::sort here is case-sensitive.
    names.sort();
    return names.join(", ").toStdString();
}

// Pure white, tested on the red, green and blue bytes only, so the alpha byte does not matter; a
// pixel of 0xFFFEFFFF is not see-through.
bool isSeeThrough(QRgb p) { return (p & 0xFFFFFFU) == 0xFFFFFFU; }

// File name and expected pixel size of one shipped picture.
struct Bitmap {
    const char* file;
    int width;
    int height;
};

// Each picture at the size the skin board lays it out (its twips / 15).
const std::vector<Bitmap> kBitmaps{
    {"pegblue.bmp", 24, 24},   {"pegempty.bmp", 24, 24},   {"pegred.bmp", 24, 24},    {"background.bmp", 345, 345},
    {"border.bmp", 424, 424},  {"exit.bmp", 21, 21},       {"pegsleft.bmp", 143, 38}, {"showmoves.bmp", 89, 62},
    {"brixtitle.bmp", 168, 29}, {"nbr0.bmp", 14, 29},      {"nbr1.bmp", 14, 29},      {"nbr2.bmp", 14, 29},
    {"nbr3.bmp", 14, 29},      {"nbr4.bmp", 14, 29},       {"nbr5.bmp", 14, 29},      {"nbr6.bmp", 14, 29},
    {"nbr7.bmp", 14, 29},      {"nbr8.bmp", 14, 29},       {"nbr9.bmp", 14, 29},      {"ad.bmp", 8, 8},
    {"au.bmp", 8, 8},          {"al.bmp", 8, 8},           {"ar.bmp", 8, 8},
};

// The skin folders the generator must write, listed in sorted order so their joined form matches
// what entriesOf returns.
const QStringList kSkins{"Slate", "Walnut"};

// One run of the generator shared by the cases of a test process.
class ShippedSkins : public ::testing::Test {
protected:
    // Runs the generator once, into a fresh temporary folder, before the first case; every case
    // then reads the same output, which is why dir_ and result_ are static.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<QTemporaryDir>();
        result_ = runProgram(BRIX_MAKE_SKINS, {skinsFolder()});
    }
    // Dropping the QTemporaryDir deletes the generated folder after the last case.
    static void TearDownTestSuite() { dir_.reset(); }

    // If the shared run failed, each case stops here with the generator's error text, rather than
    // failing later on missing files.
    void SetUp() override { ASSERT_EQ(result_.exitCode, 0) << result_.errors.toStdString(); }

    // The generator is pointed at a Skins folder inside the temporary directory, which it has to
    // create itself.
    static QString skinsFolder() { return dir_->filePath("Skins"); }
    static QString path(const QString& skin, const QString& file) {
        return QDir(skinsFolder()).filePath(skin + "/" + file);
    }
    static QImage image(const QString& skin, const QString& file) {
        // Converting to RGB32 gives pixel() values of the form 0xFFRRGGBB, whatever format the
        // file decodes to.
        return QImage(path(skin, file)).convertToFormat(QImage::Format_RGB32);
    }

    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline RunResult result_;
};

TEST_F(ShippedSkins, EachSkinFolderHoldsSkinDataAndThe23BitmapsAtTheBoardsSizes) {
    EXPECT_EQ(entriesOf(skinsFolder(), QDir::AllEntries), kSkins.join(", ").toStdString());
    for (const QString& skin : kSkins) {
        SCOPED_TRACE(skin.toStdString());
        QStringList expected{"SkinData.txt"};
        for (const Bitmap& b : kBitmaps) expected << b.file;
        expected.sort();
        EXPECT_EQ(entriesOf(QDir(skinsFolder()).filePath(skin), QDir::AllEntries), expected.join(", ").toStdString());
        EXPECT_FALSE(bytesOf(path(skin, "SkinData.txt")).isEmpty());
        for (const Bitmap& b : kBitmaps) {
            SCOPED_TRACE(b.file);
            const QByteArray bytes = bytesOf(path(skin, b.file));
            // 54 bytes is the 14-byte file header plus the 40-byte info header, enough for every
            // offset read below.
            ASSERT_GE(bytes.size(), 54);
            EXPECT_EQ(bytes.left(2), QByteArray("BM"));
            EXPECT_EQ(le(bytes, 14, 4), 40U);  // the plain info header
            EXPECT_EQ(le(bytes, 18, 4), static_cast<quint32>(b.width));
            // Width and height are read as unsigned, so only a positive height written in the
            // header matches here.
            EXPECT_EQ(le(bytes, 22, 4), static_cast<quint32>(b.height));
            EXPECT_EQ(le(bytes, 28, 2), 24U);  // bits per pixel
            EXPECT_EQ(le(bytes, 30, 4), 0U);   // uncompressed
            // Besides the raw header, the file must also decode through Qt at the same size.
            const QImage img(path(skin, b.file));
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), QSize(b.width, b.height));
        }
    }
}

// The corner pixels of each 24 by 24 hole picture must be white, and points 8 pixels from the
// centre (12, 12) in each direction must be opaque.
TEST_F(ShippedSkins, HolesAreSeeThroughOnlyOutsideTheirRoundShape) {
    for (const QString& skin : kSkins)
        for (const char* file : {"pegred.bmp", "pegblue.bmp", "pegempty.bmp"}) {
            SCOPED_TRACE((skin + "/" + file).toStdString());
            const QImage img = image(skin, file);
            for (QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
                EXPECT_TRUE(isSeeThrough(img.pixel(corner)));
            for (QPoint inside : {QPoint(12, 12), QPoint(4, 12), QPoint(20, 12), QPoint(12, 4), QPoint(12, 20)})
                EXPECT_FALSE(isSeeThrough(img.pixel(inside)));
        }
}

// QImage equality compares every pixel, so each pair must differ in at least one pixel.
TEST_F(ShippedSkins, ThePeggedAndPickedUpHolesLookDifferentFromEachOther) {
    for (const QString& skin : kSkins) {
        SCOPED_TRACE(skin.toStdString());
        const QImage red = image(skin, "pegred.bmp"), blue = image(skin, "pegblue.bmp"),
                     empty = image(skin, "pegempty.bmp");
        EXPECT_NE(red, blue);
        EXPECT_NE(red, empty);
        EXPECT_NE(blue, empty);
    }
}

TEST_F(ShippedSkins, ArrowsPointTheirWayWithSeeThroughBesideTheTip) {
    struct Case {
        const char* file;
        int dx, dy;  // the direction the arrow points
    };
    const Case cases[] = {{"ar.bmp", 1, 0}, {"al.bmp", -1, 0}, {"au.bmp", 0, -1}, {"ad.bmp", 0, 1}};
    for (const QString& skin : kSkins)
        for (const Case& c : cases) {
            SCOPED_TRACE((skin + "/" + c.file).toStdString());
            const QImage img = image(skin, c.file);
            // Counts the opaque pixels of each 8 by 8 arrow in the half nearer its base and in the
            // half nearer its tip.
            int baseHalf = 0, tipHalf = 0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    if (isSeeThrough(img.pixel(x, y))) continue;
                    // along is the distance from the base edge toward the tip. For al.bmp (dx -1),
                    // a pixel at x 1 has along 6 and counts in the tip half, while one at x 6 has
                    // along 1 and counts in the base half.
                    const int along = c.dx != 0 ? (c.dx > 0 ? x : 7 - x) : (c.dy > 0 ? y : 7 - y);
                    (along < 4 ? baseHalf : tipHalf) += 1;
                }
            // The base half must hold more opaque pixels than the tip half, and the tip half must
            // not be empty.
            EXPECT_GT(baseHalf, tipHalf);
            EXPECT_GT(tipHalf, 0);
            // Both corners beside the tip show the board.
            const int tipX = c.dx > 0 ? 7 : 0, tipY = c.dy > 0 ? 7 : 0;
            // For a horizontal arrow the tip corners are the top and bottom of the tip column; for
            // a vertical arrow they are the left and right of the tip row.
            if (c.dx != 0) {
                EXPECT_TRUE(isSeeThrough(img.pixel(tipX, 0)));
                EXPECT_TRUE(isSeeThrough(img.pixel(tipX, 7)));
            } else {
                EXPECT_TRUE(isSeeThrough(img.pixel(0, tipY)));
                EXPECT_TRUE(isSeeThrough(img.pixel(7, tipY)));
            }
        }
}

TEST_F(ShippedSkins, TheBackgroundIsSolidAndTheBorderOpenOnlyOverTheBoard) {
    // The board's place inside the 424 by 424 border: 345 by 345 like background.bmp, starting 40
    // pixels in on each axis.
    const QRect board(40, 40, 345, 345);
    for (const QString& skin : kSkins) {
        SCOPED_TRACE(skin.toStdString());
        const QImage background = image(skin, "background.bmp");
        int white = 0;
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x) white += isSeeThrough(background.pixel(x, y));
        // Any pure white pixel in the background would show through as see-through, so none is
        // allowed.
        EXPECT_EQ(white, 0);

        const QImage border = image(skin, "border.bmp");
        int openOutside = 0, closedInside = 0;
        for (int y = 0; y < border.height(); ++y)
            for (int x = 0; x < border.width(); ++x) {
                const bool open = isSeeThrough(border.pixel(x, y));
                if (!board.contains(x, y)) openOutside += open;
                // A 12-pixel band inside the board edge is left unchecked, so the frame may
                // overlap the board's rim; QRect(52, 52, 321, 321) must be all white.
                if (board.adjusted(12, 12, -12, -12).contains(x, y)) closedInside += !open;
            }
        EXPECT_EQ(openOutside, 0);   // the window's edges are all frame
        EXPECT_EQ(closedInside, 0);  // and the board shows through it
    }
}

TEST_F(ShippedSkins, PegsLeftLeavesTheCounterDigitsUncovered) {
    // The pegs-left picture lies above the first digit of the count where the two overlap.
    const QRect pegsLeft(213, 387, 143, 38), count1(344, 392, 14, 29);
    // pegsLeft covers x 213..355 and y 387..424; count1 covers x 344..357 and y 392..420. They
    // share x 344..355 and y 392..420, and shifting by -(213, 387) gives x 131..142 and y 5..33 in
    // the picture's own pixels.
    const QRect overlap = pegsLeft.intersected(count1).translated(-pegsLeft.topLeft());
    ASSERT_FALSE(overlap.isEmpty());
    for (const QString& skin : kSkins) {
        SCOPED_TRACE(skin.toStdString());
        const QImage img = image(skin, "pegsleft.bmp");
        int covering = 0;
        // QRect's right and bottom are inclusive, hence <= in both loops.
        for (int y = overlap.top(); y <= overlap.bottom(); ++y)
            for (int x = overlap.left(); x <= overlap.right(); ++x) covering += !isSeeThrough(img.pixel(x, y));
        EXPECT_EQ(covering, 0);
    }
}

TEST_F(ShippedSkins, TheTenDigitsAreTenDifferentPictures) {
    for (const QString& skin : kSkins) {
        SCOPED_TRACE(skin.toStdString());
        std::vector<QImage> digits;
        for (int d = 0; d < 10; ++d) digits.push_back(image(skin, QStringLiteral("nbr%1.bmp").arg(d)));
        // Starting b at a + 1 compares each of the 45 pairs once.
        for (int a = 0; a < 10; ++a)
            for (int b = a + 1; b < 10; ++b) EXPECT_NE(digits[a], digits[b]) << a << " and " << b;
    }
}

// A second generator run, into another folder, must produce byte-identical files.
TEST_F(ShippedSkins, ASecondRunWritesTheSameBytes) {
    QTemporaryDir again;
    const RunResult second = runProgram(BRIX_MAKE_SKINS, {again.filePath("Skins")});
    ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
    for (const QString& skin : kSkins)
        for (const QString& file : QDir(QDir(skinsFolder()).filePath(skin)).entryList(QDir::Files)) {
            SCOPED_TRACE((skin + "/" + file).toStdString());
            EXPECT_EQ(bytesOf(path(skin, file)), bytesOf(QDir(again.filePath("Skins")).filePath(skin + "/" + file)));
        }
}

TEST(MakeSkins, AnswersBadArgumentsWithUsageAndAnUnwritableFolderWithItsName) {
    const RunResult none = runProgram(BRIX_MAKE_SKINS, {});
    // No arguments is a usage error with exit code 2, distinct from the exit code 1 of the failed
    // folder creation below.
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.errors.contains("usage")) << none.errors.toStdString();

    QTemporaryDir dir;
    const QString blocker = dir.filePath("Skins");
    // A plain file at the target path makes creating the Skins folder fail.
    ASSERT_TRUE(writeBytes(blocker, "a file where the folder should go"));
    const RunResult blocked = runProgram(BRIX_MAKE_SKINS, {blocker});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.errors.contains("cannot create")) << blocked.errors.toStdString();
    // The message must name the path with the platform's native separators.
    EXPECT_TRUE(blocked.errors.contains(QDir::toNativeSeparators(blocker))) << blocked.errors.toStdString();
}

TEST(Staging, ListsEveryEntryOfSkinsSortedIgnoringCaseWithCrLfAndKeepsTheBestScore) {
    QTemporaryDir program;
    QDir dir(program.path());
    // Mixed-case names check that the order ignores case: apple must come before Slate, although
    // uppercase letters sort first by byte value.
    for (const char* folder : {"Skins/Walnut", "Skins/apple", "Skins/Slate"}) ASSERT_TRUE(dir.mkpath(folder));
    // A plain file inside Skins is listed too, so the listing does not keep to folders.
    ASSERT_TRUE(writeBytes(dir.filePath("Skins/notes.txt"), "not a skin"));
    // An existing best score must survive staging byte for byte.
    ASSERT_TRUE(writeBytes(dir.filePath("bestscore.ini"), "Ann Scored %~%4\r\n"));
    // A stale listing must be replaced, not added to.
    ASSERT_TRUE(writeBytes(dir.filePath("SkinsList.txt"), "Old\r\n"));

    const RunResult stage = runProgram(BRIX_STAGE, {program.path()});
    ASSERT_EQ(stage.exitCode, 0) << stage.errors.toStdString();
    // Expected order is apple, notes.txt, Slate, Walnut, each line ending in CR LF, with nothing
    // of "Old" left.
    EXPECT_EQ(bytesOf(dir.filePath("SkinsList.txt")), QByteArray("apple\r\nnotes.txt\r\nSlate\r\nWalnut\r\n"));
    EXPECT_EQ(bytesOf(dir.filePath("bestscore.ini")), QByteArray("Ann Scored %~%4\r\n"));

    // A listing that would not change is left as it is, not written anew.
    const ino_t written = inodeOf(dir.filePath("SkinsList.txt"));
    // Stages again with nothing changed.
    ASSERT_EQ(runProgram(BRIX_STAGE, {program.path()}).exitCode, 0);
    EXPECT_EQ(inodeOf(dir.filePath("SkinsList.txt")), written);
}

TEST(Staging, WritesTheResetRecordOnlyWhenThereIsNoBestScore) {
    QTemporaryDir program;
    const RunResult stage = runProgram(BRIX_STAGE, {program.path()});
    ASSERT_EQ(stage.exitCode, 0) << stage.errors.toStdString();
    // With no bestscore.ini present, staging writes the reset record.
    EXPECT_EQ(bytesOf(QDir(program.path()).filePath("bestscore.ini")), QByteArray("Nobody Scored %~%32\r\n"));
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath("SkinsList.txt")));  // no Skins folder, no listing
}

}  // namespace
