// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests' shared fixture: program folders, test skins, either board opened and played, box answering.
#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <map>
#include <sys/resource.h>

#include "skins/catalogue.h"
#include "windows/board/board_timer.h"
#include "windows/board/keyboard_cursor.h"
#include "windows/controls/picture_box.h"

namespace brix::test {

// --- The program folder --------------------------------------------------------------------

ProgramFolder::ProgramFolder() = default;

ProgramFolder::~ProgramFolder() {
    forms_.reset();
    makeFolderWritable(dir_.path());
}

std::filesystem::path ProgramFolder::path() const { return std::filesystem::path(QFile::encodeName(dir_.path()).toStdString()); }

QString ProgramFolder::file(const QString& name) const { return dir_.filePath(name); }

void ProgramFolder::setBestScore(const std::optional<QByteArray>& content) {
    QFile f(file(QStringLiteral("bestscore.ini")));
    if (!content) {
        f.remove();
        return;
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write the test's bestscore.ini");
    f.write(*content);
}

std::optional<QByteArray> ProgramFolder::bestScore() const {
    QFile f(file(QStringLiteral("bestscore.ini")));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

QStringList ProgramFolder::entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

Forms& ProgramFolder::forms() {
    // The coach answers from the solved table the build generated, as the staged program does.
    if (!forms_) forms_ = std::make_unique<Forms>(path(), BRIX_SOLVED_TABLE_FILE);
    return *forms_;
}

frmMenu& ProgramFolder::startMenu() {
    // Without a skin listing the skin check says so in a box before the menu shows; these
    // tests are about the rest of the menu, so that box is just closed.
    BoxAnswerer startBoxes;
    frmMenu& menu = forms().menu();
    menu.show();
    return menu;
}

// --- Test skins ----------------------------------------------------------------------------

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

void installTestSkin(ProgramFolder& folder) {
    writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
    QFile listing(folder.file(QStringLiteral("SkinsList.txt")));
    if (!listing.open(QIODevice::WriteOnly)) qFatal("cannot write the listing");
}

// --- Either board --------------------------------------------------------------------------

QString nameOf(BoardKind kind) {
    return kind == BoardKind::Clean ? QStringLiteral("clean board") : QStringLiteral("skin board");
}

BoardKind kindOf(const BoardWindow& board) {
    return qobject_cast<const frmBoard1*>(&board) ? BoardKind::Clean : BoardKind::Skin;
}

void addBothBoards() {
    QTest::addColumn<BoardKind>("kind");
    for (BoardKind kind : kBothBoards) QTest::newRow(qPrintable(nameOf(kind))) << kind;
}

void prepareBothBoards(ProgramFolder& folder) {
    folder.setBestScore(kResetBestScore);
    installTestSkin(folder);
}

BoardWindow& openBoard(ProgramFolder& folder, BoardKind kind) {
    frmMenu& menu = folder.startMenu();
    BoardWindow* board = nullptr;
    if (kind == BoardKind::Clean) {
        menu.Command1->click();
        board = folder.forms().cleanBoardIfOpen();
    } else {
        if (!QTest::qWaitFor([&] { return menu.Command4->isEnabled(); })) qFatal("the skins never came");
        menu.SkinsList->setCurrentIndex(menu.SkinsList->findText(QStringLiteral("Wood")));
        menu.Command4->click();
        board = folder.forms().skinBoardIfOpen();
    }
    if (!board || !QTest::qWaitForWindowExposed(board)) qFatal("the %s did not come up", qPrintable(nameOf(kind)));
    board->activateWindow();
    if (!QTest::qWaitForWindowActive(board)) qFatal("the board did not become the active window");
    return *board;
}

// --- Reading a board -----------------------------------------------------------------------

namespace {

// A board is built from one kind of picture control: the clean board from PictureBox, the skin
// board from TransPicBox. Found by object name, as a test finds every control.
QWidget* pictureControl(const BoardWindow& board, const QString& name) {
    if (auto* plain = board.findChild<PictureBox*>(name)) return plain;
    return board.findChild<TransPicBox*>(name);
}

const QPixmap* shownPicture(const QWidget& control) {
    if (const auto* plain = qobject_cast<const PictureBox*>(&control)) return plain->picture().get();
    if (const auto* trans = qobject_cast<const TransPicBox*>(&control)) return trans->Picture().get();
    return nullptr;
}

}  // namespace

QWidget* holeControl(const BoardWindow& board, const QString& hole) { return pictureControl(board, hole); }

QString holeState(const BoardWindow& board, const QString& hole) {
    const QWidget* control = pictureControl(board, hole);
    if (!control) return QStringLiteral("missing");
    const QPixmap* shown = shownPicture(*control);
    if (!shown) return QStringLiteral("none");
    const std::pair<const char*, const char*> references[] = {
        {"PegEmpty", "Empty"}, {"PegRed", "Peg"}, {"PegBlue", "Selected"}};
    for (const auto& [name, state] : references) {
        const QWidget* reference = pictureControl(board, QString::fromLatin1(name));
        if (reference && shown == shownPicture(*reference)) return QString::fromLatin1(state);
    }
    return QStringLiteral("none");
}

QStringList boardStates(const BoardWindow& board) {
    QStringList states;
    for (Hole h = 0; h < kHoleCount; ++h) {
        const QString name = QString::fromLatin1(holeName(h).data(), 2);
        states << name + QLatin1Char('=') + holeState(board, name);
    }
    return states;
}

QStringList visibleArrows(const BoardWindow& board) {
    QStringList names;
    for (const char* array : {"AR", "AL", "AU", "AD"}) {
        for (int i = 0; i < kArrowsPerArray; ++i) {
            const QString name = QString::fromLatin1(array) + QLatin1Char('_') + QString::number(i);
            const QWidget* arrow = pictureControl(board, name);
            if (arrow && !arrow->isHidden()) names << name;
        }
    }
    names.sort();
    return names;
}

Hole hole(const QString& name) {
    const auto h = holeFromName(name.toStdString());
    if (!h) qFatal("no hole %s", qPrintable(name));
    return *h;
}

bool boardAtRest(const BoardWindow& board) {
    // A stopped timer never ticks again; a running one is at rest while it sleeps.
    const auto resting = [](const BoardTimer* t) { return !t->isActive() || t->asleep(); };
    return resting(board.Checker) && resting(board.count_timer);
}

// --- Clicking and keys ---------------------------------------------------------------------

void clickControl(QWidget* control) {
    if (!control) qFatal("clicking a control that is not there");
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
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

void clickHoles(BoardWindow& board, const QStringList& holes) {
    // The skin board's holes are see-through at their corners: only a click through the window
    // reaches what the player sees there.
    const bool onScreen = kindOf(board) == BoardKind::Skin;
    for (const QString& name : holes) {
        QWidget* control = holeControl(board, name);
        if (onScreen)
            clickOnScreen(control);
        else
            clickControl(control);
    }
}

void clickHintToggle(BoardWindow& board) {
    if (auto* clean = qobject_cast<frmBoard1*>(&board))
        clickControl(clean->Command1);
    else
        clickOnScreen(static_cast<frmBoardTemplate&>(board).TransPicBox5);
}

void pressKey(BoardWindow& board, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &board) qFatal("the board has no control with the focus");
    QTest::keyClick(target, key);
}

QList<Qt::Key> keysTo(Hole from, Hole to) {
    // Breadth first over the holes, one arrow key per step.
    const std::pair<ArrowArray, Qt::Key> steps[] = {
        {ArrowArray::AR, Qt::Key_Right}, {ArrowArray::AL, Qt::Key_Left},
        {ArrowArray::AU, Qt::Key_Up}, {ArrowArray::AD, Qt::Key_Down}};
    std::map<Hole, std::pair<Hole, Qt::Key>> cameFrom;
    std::deque<Hole> queue{from};
    cameFrom[from] = {from, Qt::Key_unknown};
    while (!queue.empty()) {
        const Hole at = queue.front();
        queue.pop_front();
        for (const auto& [direction, key] : steps) {
            const Hole next = cursorStep(at, direction);
            if (cameFrom.count(next)) continue;
            cameFrom[next] = {at, key};
            queue.push_back(next);
        }
    }
    QList<Qt::Key> keys;
    for (Hole at = to; at != from; at = cameFrom.at(at).first) keys.prepend(cameFrom.at(at).second);
    return keys;
}

void walkTo(BoardWindow& board, const QString& name) {
    KeyboardCursor* cursor = board.keyboardCursor();
    if (!cursor->isShown()) pressKey(board, Qt::Key_Up);  // the first arrow only shows it
    for (Qt::Key key : keysTo(cursor->hole(), hole(name))) pressKey(board, key);
    if (cursor->hole() != hole(name)) qFatal("the cursor did not reach %s", qPrintable(name));
}

const QStringList kShortGame{
    QStringLiteral("B2"), QStringLiteral("D4"),  // B2 over C4
    QStringLiteral("E4"), QStringLiteral("C4"),  // E4 over D4
    QStringLiteral("G2"), QStringLiteral("E4"),  // G2 over F2
    QStringLiteral("D2"), QStringLiteral("D4"),  // D2 over D3
    QStringLiteral("D5"), QStringLiteral("D3"),  // D5 over D4
    QStringLiteral("D7"), QStringLiteral("D5"),  // D7 over D6
};

PlayedBoard::PlayedBoard(BoardKind kind, const std::function<void(ProgramFolder&)>& beforeStart) : kind(kind) {
    folder.setBestScore(kResetBestScore);
    if (beforeStart) beforeStart(folder);
    if (kind == BoardKind::Skin) installTestSkin(folder);
    window = &openBoard(folder, kind);
}

QString PlayedBoard::seen() {
    if (!settle()) return QStringLiteral("the board never came to rest");
    return boardStates(*window).join(' ') + " | count " + QString::fromStdString(window->countText()) + " | " +
           arrows().join(' ');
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

// --- Modal boxes ---------------------------------------------------------------------------

BoxAnswerer::BoxAnswerer() {
    timer_.setInterval(2);
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
    timer_.start();
}

void BoxAnswerer::poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == last_.data() || !box->isVisible()) return;
    last_ = box;
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.parent = box->parentWidget();
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        seen.kind = QStringLiteral("message");
        seen.text = message->text();
        seen.icon = message->icon();
        seen.buttons = message->standardButtons();
    } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
        seen.kind = QStringLiteral("input");
        seen.text = input->labelText();
        seen.defaultText = input->textValue();
    } else {
        seen.kind = QString::fromLatin1(box->metaObject()->className());
    }
    seen_.append(seen);
    if (answers_.empty()) {
        box->close();
        return;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(box);
}

BoxAnswerer::Answer BoxAnswerer::press(QMessageBox::StandardButton button) {
    return [button](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QAbstractButton* b = message ? message->button(button) : nullptr;
        if (b)
            b->click();
        else
            box->close();
    };
}

BoxAnswerer::Answer BoxAnswerer::typeAndOk(const QString& name) {
    return [name](QWidget* box) {
        auto* input = qobject_cast<QInputDialog*>(box);
        if (!input) {
            box->close();
            return;
        }
        input->setTextValue(name);
        input->accept();
    };
}

BoxAnswerer::Answer BoxAnswerer::cancel() {
    return [](QWidget* box) {
        if (auto* input = qobject_cast<QInputDialog*>(box))
            input->reject();
        else
            box->close();
    };
}

BoxAnswerer::Answer BoxAnswerer::checkThen(std::function<void(QWidget*)> before, Answer answer) {
    return [before = std::move(before), answer = std::move(answer)](QWidget* box) {
        before(box);
        answer(box);
    };
}

// --- Painting ------------------------------------------------------------------------------

void PaintWatcher::watch(QWidget* widget) {
    paints_.insert(widget, 0);
    widget->installEventFilter(this);
}

bool PaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && paints_.contains(watched)) ++paints_[watched];
    return false;
}

bool paintsCaughtUp(QWidget& marker) {
    PaintWatcher painted;
    painted.watch(&marker);
    marker.update();
    return QTest::qWaitFor([&] { return painted.paints(&marker) > 0; });
}

// --- Failing writes ------------------------------------------------------------------------

bool makeFolderReadOnly(const QString& folder) {
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile probe(QDir(folder).filePath(QStringLiteral("write-probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        makeFolderWritable(folder);
        return false;
    }
    return true;
}

void makeFolderWritable(const QString& folder) {
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
}

FileWritesFail::FileWritesFail() {
    // A write past the limit raises SIGXFSZ, whose default action ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    oldLimit_ = limit.rlim_cur;
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileWritesFail::~FileWritesFail() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(oldLimit_);
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace brix::test
