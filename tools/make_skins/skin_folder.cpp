// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a skin folder (24-bit bitmaps and SkinData.txt) and composes a skin board preview from one.
#include "tools/make_skins/art.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>

#include <array>
#include <string>
#include <utility>

#include "rules/game.h"
#include "skins/catalogue.h"

namespace skinart {
namespace {

void put16(QByteArray& b, quint16 v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& b, quint32 v) {
    put16(b, static_cast<quint16>(v & 0xFFFF));
    put16(b, static_cast<quint16>(v >> 16));
}

// A plain 24-bit bottom-up bitmap with the 40-byte info header, the form every bitmap loader reads.
QByteArray bmp24(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const quint32 rowBytes = (static_cast<quint32>(w) * 3 + 3) & ~3U;
    const quint32 dataSize = rowBytes * static_cast<quint32>(h);
    QByteArray b;
    b.reserve(static_cast<int>(54 + dataSize));
    b.append("BM", 2);
    put32(b, 54 + dataSize);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, static_cast<quint32>(w));
    put32(b, static_cast<quint32>(h));
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, dataSize);
    put32(b, 3780);  // 96 dots per inch
    put32(b, 3780);
    put32(b, 0);
    put32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            b.append(static_cast<char>(qBlue(row[x])));
            b.append(static_cast<char>(qGreen(row[x])));
            b.append(static_cast<char>(qRed(row[x])));
        }
        for (quint32 pad = static_cast<quint32>(w) * 3; pad < rowBytes; ++pad) b.append('\0');
    }
    return b;
}

bool save(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    return true;
}

// The picture of the skin that goes to a control of the skin board.
const QImage& imageFor(const SkinArt& art, const brix::skins::LoadStep& step) {
    using brix::skins::Role;
    switch (step.role) {
    case Role::PegBlue: return art.pegBlue;
    case Role::PegEmpty: return art.pegEmpty;
    case Role::PegRed: return art.pegRed;
    case Role::Background: return art.background;
    case Role::Border: return art.border;
    case Role::ExitButton: return art.exit;
    case Role::PegsLeft: return art.pegsLeft;
    case Role::ShowMoves: return art.showMoves;
    case Role::Title: return art.title;
    case Role::CountTens:
    case Role::CountUnits: return art.digits[0];  // both count digits start at zero
    case Role::Digit: return art.digits.at(static_cast<std::size_t>(step.index));
    case Role::ArrowDown: return art.arrowDown;
    case Role::ArrowUp: return art.arrowUp;
    case Role::ArrowLeft: return art.arrowLeft;
    case Role::ArrowRight: return art.arrowRight;
    }
    return art.background;
}

QString fileName(std::string_view file) { return QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())); }

}  // namespace

bool writeSkin(const SkinArt& art, const QString& skinsFolder, QString* error) {
    const QString folder = QDir(skinsFolder).filePath(art.name);
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QDir dir(folder);
    QByteArray data = art.description.toLatin1();
    data.replace("\n", "\r\n");
    if (!save(dir.filePath("SkinData.txt"), data, error)) return false;
    // Each file once, in the order the game first loads it.
    std::array<bool, brix::skins::kSkinFileCount> written{};
    for (const brix::skins::LoadStep& step : brix::skins::loadOrder()) {
        bool& done = written.at(brix::skins::skinFileIndex(step.file));
        if (done) continue;
        if (!save(dir.filePath(fileName(step.file)), bmp24(imageFor(art, step)), error)) return false;
        done = true;
    }
    return true;
}

namespace {

// A skin bitmap as the board shows it: pure white is see-through on every control but the background.
QImage masked(const QImage& img) {
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xFFFFFFU) == 0xFFFFFFU) row[x] = 0;
    }
    return out;
}

// A board held in memory and played through the game's own rules, so the preview shows what
// a game would: the jumps, the picked-up peg, the hint arrows and the count.
class PreviewBoard {
public:
    PreviewBoard() : game_(brix::GameModel::starting()) { game_.toggleHints(); }

    void click(const char* hole) { game_.click(*brix::holeFromName(hole)); }
    // One scan and one count, as the board's timers would run them with the hints shown.
    void settle() {
        game_.scanTick();
        game_.countTick();
    }
    brix::CellState cell(brix::Hole h) const { return game_.cellState(h).value_or(brix::CellState::Empty); }
    bool arrowShown(const brix::Move& m) const { return game_.arrowShown(brix::moveId(m.array, m.index)); }
    std::string countText() const { return game_.countText(); }

private:
    brix::GameModel game_;
};

QImage boardView(const QDir& dir, const PreviewBoard& board) {
    const QString count = QString::fromStdString(board.countText());
    auto load = [&](const QString& file) { return QImage(dir.filePath(file)); };
    QImage view(kWindowSide, kWindowSide, QImage::Format_RGB32);
    view.fill(QColor(128, 128, 128));
    QPainter p(&view);
    // Bottom of the stack first: background, border, digits, arrows and holes, then the buttons and title.
    p.drawImage(kBackgroundRect.topLeft(), load("background.bmp"));
    p.drawImage(0, 0, masked(load("border.bmp")));
    p.drawImage(kCount2Rect.topLeft(), masked(load(QStringLiteral("nbr%1.bmp").arg(count.right(1)))));
    p.drawImage(kCount1Rect.topLeft(), masked(load(QStringLiteral("nbr%1.bmp").arg(count.left(1)))));
    const QImage pegs[3] = {masked(load("pegempty.bmp")), masked(load("pegred.bmp")), masked(load("pegblue.bmp"))};
    for (int h = 0; h < brix::kHoleCount; ++h)
        p.drawImage(holeCorner(h), pegs[static_cast<int>(board.cell(h))]);
    const QImage arrows[4] = {masked(load("ar.bmp")), masked(load("al.bmp")), masked(load("au.bmp")),
                              masked(load("ad.bmp"))};
    for (const brix::Move& m : brix::allMoves())
        if (board.arrowShown(m)) p.drawImage(arrowRect(m).topLeft(), arrows[static_cast<int>(m.array)]);
    p.drawImage(kExitRect.topLeft(), masked(load("exit.bmp")));
    p.drawImage(kPegsLeftRect.topLeft(), masked(load("pegsleft.bmp")));
    p.drawImage(kShowMovesRect.topLeft(), masked(load("showmoves.bmp")));
    p.drawImage(kTitleRect.topLeft(), masked(load("brixtitle.bmp")));
    return view;
}

}  // namespace

QImage composePreview(const QString& skinFolder, QString* error) {
    const QDir dir(skinFolder);
    for (const char* f : {"background.bmp", "border.bmp", "pegred.bmp", "pegblue.bmp", "pegempty.bmp"})
        if (QImage(dir.filePath(f)).isNull()) {
            if (error) *error = QStringLiteral("cannot load %1").arg(QDir::toNativeSeparators(dir.filePath(f)));
            return {};
        }
    PreviewBoard start;
    start.settle();

    // A few jumps in, with one peg picked up, to judge the three hole pictures side by side.
    PreviewBoard later;
    for (const auto& [from, to] : {std::pair{"D2", "D4"}, {"B1", "D3"}, {"C1", "C3"}, {"E1", "C1"}}) {
        later.click(from);
        later.click(to);
    }
    later.click("F2");
    later.settle();

    QImage preview(2 * kWindowSide + 16, kWindowSide, QImage::Format_RGB32);
    preview.fill(QColor(60, 60, 60));
    QPainter p(&preview);
    p.drawImage(0, 0, boardView(dir, start));
    p.drawImage(kWindowSide + 16, 0, boardView(dir, later));
    return preview;
}

}  // namespace skinart
