// SPDX-License-Identifier: GPL-3.0-or-later
// Tiny skins written as BMP files for the tests, and helpers that read and click the skin board.
#include "tests/support/skin_test_support.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <map>

#include "tests/support/window_test_support.h"
#include "windows/controls/picture_box.h"
#include "windows/menu/frmMenu.h"

#include "rules/board.h"
#include "skins/catalogue.h"

namespace brix::test {

QSize skinBitmapSize(const QString& file) {
    static const std::map<QString, QSize> sizes{
        {QStringLiteral("background.bmp"), {345, 345}}, {QStringLiteral("border.bmp"), {424, 424}},
        {QStringLiteral("exit.bmp"), {21, 21}},         {QStringLiteral("pegsleft.bmp"), {143, 38}},
        {QStringLiteral("showmoves.bmp"), {89, 62}},    {QStringLiteral("brixtitle.bmp"), {168, 29}},
        {QStringLiteral("pegblue.bmp"), {24, 24}},      {QStringLiteral("pegempty.bmp"), {24, 24}},
        {QStringLiteral("pegred.bmp"), {24, 24}},       {QStringLiteral("ad.bmp"), {8, 8}},
        {QStringLiteral("au.bmp"), {8, 8}},             {QStringLiteral("al.bmp"), {8, 8}},
        {QStringLiteral("ar.bmp"), {8, 8}},
    };
    const auto found = sizes.find(file);
    return found != sizes.end() ? found->second : QSize(14, 29);  // the ten digits
}

QImage cornerPicture(QSize size, QColor colour, int corner) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    const int w = size.width(), h = size.height();
    for (const QPoint at : {QPoint(0, 0), QPoint(w - corner, 0), QPoint(0, h - corner), QPoint(w - corner, h - corner)})
        painter.fillRect(QRect(at, QSize(corner, corner)), Qt::white);
    return image;
}

void writeTestSkin(const QString& skinsFolder, const QString& name) {
    const QDir folder(QDir(skinsFolder).filePath(name));
    QDir().mkpath(folder.path());
    QFile marker(folder.filePath(QStringLiteral("SkinData.txt")));
    if (!marker.open(QIODevice::WriteOnly)) qFatal("cannot write a test skin");
    marker.close();
    int hue = 0;
    for (std::string_view fileView : skins::skinFiles()) {
        const QString file = QString::fromLatin1(fileView.data(), static_cast<qsizetype>(fileView.size()));
        const QSize size = skinBitmapSize(file);
        const QColor colour = QColor::fromHsv((hue += 15) % 360, 200, 180);
        QImage image;
        if (file == QStringLiteral("background.bmp")) {
            image = QImage(size, QImage::Format_RGB32);
            image.fill(colour);  // drawn whole, white or not
        } else if (file == QStringLiteral("border.bmp")) {
            image = QImage(size, QImage::Format_RGB32);
            image.fill(colour);
            QPainter(&image).fillRect(QRect(40, 40, size.width() - 80, size.height() - 80), Qt::white);
        } else {
            image = cornerPicture(size, colour, std::max(1, size.width() / 6));
        }
        if (!image.save(folder.filePath(file), "BMP")) qFatal("cannot write a test skin bitmap");
    }
}

QString holeState(const frmBoardTemplate& board, const QString& hole) {
    const auto* control = board.findChild<TransPicBox*>(hole);
    if (!control) return QStringLiteral("missing");
    const QPixmap* shown = control->Picture().get();
    if (!shown) return QStringLiteral("none");
    if (shown == board.PegEmpty->Picture().get()) return QStringLiteral("Empty");
    if (shown == board.PegRed->Picture().get()) return QStringLiteral("Peg");
    if (shown == board.PegBlue->Picture().get()) return QStringLiteral("Selected");
    return QStringLiteral("none");
}

QStringList boardStates(const frmBoardTemplate& board) {
    QStringList states;
    for (Hole h = 0; h < kHoleCount; ++h) {
        const QString name = QString::fromLatin1(holeName(h).data(), 2);
        states << name + QLatin1Char('=') + holeState(board, name);
    }
    return states;
}

QStringList visibleArrows(const frmBoardTemplate& board) {
    QStringList names;
    for (const char* array : {"AR", "AL", "AU", "AD"}) {
        for (int i = 0; i < kArrowsPerArray; ++i) {
            const QString name = QString::fromLatin1(array) + QLatin1Char('_') + QString::number(i);
            const auto* arrow = board.findChild<TransPicBox*>(name);
            if (arrow && !arrow->isHidden()) names << name;
        }
    }
    names.sort();
    return names;
}

void clickWindowAt(QWidget& window, QPoint at) {
    if (!window.windowHandle()) qFatal("clicking a window that was never shown");
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void clickOnScreen(QWidget* control) {
    if (!control) qFatal("clicking a control that is not there");
    QWidget& window = *control->window();
    clickWindowAt(window, control->mapTo(&window, control->rect().center()));
}

void clickHolesOnScreen(frmBoardTemplate& board, const QStringList& holes) {
    for (const QString& hole : holes) clickOnScreen(board.findChild<TransPicBox*>(hole));
}

frmBoardTemplate& playTestSkin(ProgramFolder& folder) {
    writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
    QFile listing(folder.file(QStringLiteral("SkinsList.txt")));
    if (!listing.open(QIODevice::WriteOnly)) qFatal("cannot write the listing");
    listing.close();
    frmMenu& menu = folder.startMenu();
    if (!QTest::qWaitFor([&] { return menu.Command4->isEnabled(); })) qFatal("the skins never came");
    menu.SkinsList->setCurrentIndex(menu.SkinsList->findText(QStringLiteral("Wood")));
    menu.Command4->click();
    frmBoardTemplate* board = folder.forms().skinBoardIfOpen();
    if (!board || !QTest::qWaitForWindowExposed(board)) qFatal("the skin board did not come up");
    return *board;
}

PlayedBoard::PlayedBoard(const QString& kind, const std::function<void(ProgramFolder&)>& beforeStart) {
    folder.setBestScore(QByteArray("Nobody Scored %~%32\r\n"));
    if (beforeStart) beforeStart(folder);
    if (kind == QLatin1String("clean")) {
        frmMenu& menu = folder.startMenu();
        menu.Command1->click();
        frmBoard1* b = folder.forms().cleanBoardIfOpen();
        if (!b || !QTest::qWaitForWindowExposed(b)) qFatal("the clean board did not come up");
        window = b;
        clickHole = [b](const QString& h) { clickControl(b->findChild<PictureBox*>(h)); };
        arrows = [b] { return visibleArrows(*b); };
        state = [b](const QString& h) { return holeState(*b, h); };
        control = [b](const QString& h) -> QWidget* { return b->findChild<PictureBox*>(h); };
        toggleHints = [b] { clickControl(b->Command1); };
    } else {
        frmBoardTemplate* b = &playTestSkin(folder);
        window = b;
        clickHole = [b](const QString& h) { clickOnScreen(b->findChild<TransPicBox*>(h)); };
        arrows = [b] { return visibleArrows(*b); };
        state = [b](const QString& h) { return holeState(*b, h); };
        control = [b](const QString& h) -> QWidget* { return b->findChild<TransPicBox*>(h); };
        toggleHints = [b] { clickOnScreen(b->TransPicBox5); };
    }
}

QString PlayedBoard::seen() {
    if (!settle()) return QStringLiteral("the board never came to rest");
    QStringList holes;
    for (Hole h = 0; h < kHoleCount; ++h) {
        const QString name = QString::fromLatin1(holeName(h).data(), 2);
        holes << name + "=" + state(name);
    }
    return holes.join(' ') + " | count " + QString::fromStdString(window->countText()) + " | " + arrows().join(' ');
}

bool PlayedBoard::settle() { return QTest::qWaitFor([this] { return boardAtRest(*window); }); }

void PlayedBoard::key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, k, mods);
}

void PlayedBoard::jump(const QString& from, const QString& to) {
    clickHole(from);
    clickHole(to);
}

void PlayedBoard::rightClick(const QString& hole) {
    QWidget* c = control(hole);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, c->mapTo(window, c->rect().center()));
}

QMenu* PlayedBoard::menu() {
    QMenu* m = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        m = window->findChild<QMenu*>(QStringLiteral("boardMenu"));
        return m && m->isVisible();
    });
    return shown ? m : nullptr;
}

}  // namespace brix::test
