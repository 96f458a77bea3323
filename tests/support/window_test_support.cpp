// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests' shared fixtures: temporary program folders, box answering, board reading.
#include "tests/support/window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "windows/board/board_timer.h"
#include "windows/controls/picture_box.h"

namespace brix::test {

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

QString holeState(const frmBoard1& board, const QString& hole) {
    const auto* control = board.findChild<PictureBox*>(hole);
    if (!control) return QStringLiteral("missing");
    const QPixmap* shown = control->picture().get();
    if (!shown) return QStringLiteral("none");
    const std::pair<const char*, const char*> references[] = {
        {"PegEmpty", "Empty"}, {"PegRed", "Peg"}, {"PegBlue", "Selected"}};
    for (const auto& [name, state] : references) {
        const auto* reference = board.findChild<PictureBox*>(QString::fromLatin1(name));
        if (reference && shown == reference->picture().get()) return QString::fromLatin1(state);
    }
    return QStringLiteral("none");
}

QStringList visibleArrows(const frmBoard1& board) {
    QStringList names;
    for (const char* array : {"AR", "AL", "AU", "AD"}) {
        for (int i = 0; i < kArrowsPerArray; ++i) {
            const QString name = QString::fromLatin1(array) + QLatin1Char('_') + QString::number(i);
            const auto* arrow = board.findChild<PictureBox*>(name);
            if (arrow && !arrow->isHidden()) names << name;
        }
    }
    names.sort();
    return names;
}

void clickControl(QWidget* control) {
    if (!control) qFatal("clicking a control that is not there");
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void clickHoles(frmBoard1& board, const QStringList& holes) {
    for (const QString& hole : holes) clickControl(board.findChild<PictureBox*>(hole));
}

const QStringList kShortGame{
    QStringLiteral("B2"), QStringLiteral("D4"),  // B2 over C4
    QStringLiteral("E4"), QStringLiteral("C4"),  // E4 over D4
    QStringLiteral("G2"), QStringLiteral("E4"),  // G2 over F2
    QStringLiteral("D2"), QStringLiteral("D4"),  // D2 over D3
    QStringLiteral("D5"), QStringLiteral("D3"),  // D5 over D4
    QStringLiteral("D7"), QStringLiteral("D5"),  // D7 over D6
};

bool boardAtRest(const BoardWindow& board) {
    // A stopped timer never ticks again; a running one is at rest while it sleeps.
    const auto resting = [](const BoardTimer* t) { return !t->isActive() || t->asleep(); };
    return resting(board.Checker) && resting(board.count_timer);
}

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
