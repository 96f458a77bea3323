// Writes a skin folder (24-bit bitmaps and SkinData.txt) and composes a skin board preview from one.
#include "tools/make_skins/art.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>

#include <utility>
#include <vector>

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

std::vector<std::pair<QString, const QImage*>> filesOf(const SkinArt& art) {
    std::vector<std::pair<QString, const QImage*>> files{
        {"pegblue.bmp", &art.pegBlue},     {"pegempty.bmp", &art.pegEmpty},  {"pegred.bmp", &art.pegRed},
        {"background.bmp", &art.background}, {"border.bmp", &art.border},    {"exit.bmp", &art.exit},
        {"pegsleft.bmp", &art.pegsLeft},   {"showmoves.bmp", &art.showMoves}, {"brixtitle.bmp", &art.title},
    };
    for (int d = 0; d < 10; ++d) files.emplace_back(QStringLiteral("nbr%1.bmp").arg(d), &art.digits[d]);
    files.emplace_back("ad.bmp", &art.arrowDown);
    files.emplace_back("au.bmp", &art.arrowUp);
    files.emplace_back("al.bmp", &art.arrowLeft);
    files.emplace_back("ar.bmp", &art.arrowRight);
    return files;
}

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
    for (const auto& [file, image] : filesOf(art))
        if (!save(dir.filePath(file), bmp24(*image), error)) return false;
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

struct Position {
    std::array<brix::CellState, brix::kHoleCount> cells{};
};

void jump(Position& pos, const char* from, const char* to) {
    const auto f = brix::holeFromName(from), t = brix::holeFromName(to);
    for (const brix::Move& m : brix::allMoves())
        if (f && t && m.from == *f && m.to == *t && pos.cells[m.from] == brix::CellState::Peg &&
            pos.cells[m.over] == brix::CellState::Peg && pos.cells[m.to] == brix::CellState::Empty) {
            pos.cells[m.from] = pos.cells[m.over] = brix::CellState::Empty;
            pos.cells[m.to] = brix::CellState::Peg;
        }
}

QImage boardView(const QDir& dir, const Position& pos, const QString& count) {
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
        p.drawImage(holeCorner(h), pegs[static_cast<int>(pos.cells[h])]);
    const QImage arrows[4] = {masked(load("ar.bmp")), masked(load("al.bmp")), masked(load("au.bmp")),
                              masked(load("ad.bmp"))};
    for (const brix::Move& m : brix::allMoves())
        if (pos.cells[m.from] == brix::CellState::Peg && pos.cells[m.over] == brix::CellState::Peg &&
            pos.cells[m.to] == brix::CellState::Empty)
            p.drawImage(arrowRect(m).topLeft(), arrows[static_cast<int>(m.array)]);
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
    Position start;
    for (int h = 0; h < brix::kHoleCount; ++h) start.cells[h] = brix::startingState(h);

    // A few jumps in, with one peg picked up, to judge the three hole pictures side by side.
    Position later = start;
    jump(later, "D2", "D4");
    jump(later, "B1", "D3");
    jump(later, "C1", "C3");
    jump(later, "E1", "C1");
    int pegs = 0;
    for (auto c : later.cells) pegs += c != brix::CellState::Empty;
    later.cells[*brix::holeFromName("F2")] = brix::CellState::Selected;

    QImage preview(2 * kWindowSide + 16, kWindowSide, QImage::Format_RGB32);
    preview.fill(QColor(60, 60, 60));
    QPainter p(&preview);
    p.drawImage(0, 0, boardView(dir, start, "32"));
    p.drawImage(kWindowSide + 16, 0, boardView(dir, later, QString::number(pegs)));
    return preview;
}

}  // namespace skinart
