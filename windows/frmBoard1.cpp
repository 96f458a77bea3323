// The clean board window: its controls, its two timers, and the start of a clean game.
#include "windows/frmBoard1.h"

#include <QCloseEvent>

#include "windows/fixed_window.h"
#include "windows/fonts.h"
#include "windows/forms.h"
#include "windows/frmBoardTemplate.h"
#include "windows/frmMenu.h"
#include "windows/game_end_box.h"
#include "windows/pictures.h"
#include "windows/wrap_button.h"

namespace brix {
namespace {

constexpr int kHoleTwips = 360;
constexpr int kArrowTwips = 120;

int holeLeft(Hole h) { return 240 + 720 * gridPoint(h).column; }
int holeTop(Hole h) { return 4560 - 720 * (gridPoint(h).row - 1); }

PictureBox* referenceControl(QWidget* parent, const char* name, Picture picture, int left) {
    auto* control = new PictureBox(parent);
    control->setObjectName(QString::fromLatin1(name));
    placeTwips(*control, left, 4560, kHoleTwips, kHoleTwips);
    control->setPicture(std::move(picture));
    control->hide();
    return control;
}

}  // namespace

frmBoard1::frmBoard1(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms) {
    setObjectName(QStringLiteral("frmBoard1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Brix Play"));
    makeFixedWindow(*this, 8805, 7875, 5175, 5175);

    count_timer = new QTimer(this);
    count_timer->setObjectName(QStringLiteral("count_timer"));
    count_timer->setTimerType(Qt::PreciseTimer);
    count_timer->setInterval(5);
    connect(count_timer, &QTimer::timeout, this, &frmBoard1::count_timer_Timer);

    Command1 = new WrapButton(QStringLiteral("Show All Moves"), this);  // the caption takes two lines
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(*Command1, 3840, 480, 1095, 495);
    Command1->setAutoDefault(true);  // Enter presses the focused button
    connect(Command1, &QPushButton::clicked, this, &frmBoard1::Command1_Click);

    Checker = new QTimer(this);
    Checker->setObjectName(QStringLiteral("Checker"));
    Checker->setTimerType(Qt::PreciseTimer);
    Checker->setInterval(10);
    connect(Checker, &QTimer::timeout, this, &frmBoard1::Checker_Timer);

    Count_text = new QLineEdit(QStringLiteral("32"), this);
    Count_text->setObjectName(QStringLiteral("Count_text"));
    placeTwips(*Count_text, 840, 480, 495, 525);
    Count_text->setFont(namedFont(kMsSansSerif, 18));
    Count_text->setReadOnly(true);
    Count_text->setEnabled(false);
    Count_text->setTextMargins(0, 0, 0, 0);

    Label2 = new QLabel(QStringLiteral("Pegs  Left"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    placeTwips(*Label2, 240, 480, 615, 495);
    Label2->setFont(namedFont(kMsSansSerif, 9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PegEmpty = referenceControl(this, "PegEmpty", makePicture(discPicture(kPegEmptyColour)), 1200);
    PegBlue = referenceControl(this, "PegBlue", makePicture(discPicture(kPegBlueColour)), 720);
    PegRed = referenceControl(this, "PegRed", makePicture(discPicture(kPegRedColour)), 240);

    for (Hole h = 0; h < kHoleCount; ++h) {
        auto* hole = new PictureBox(this);
        hole->setObjectName(QString::fromLatin1(holeName(h).data(), static_cast<int>(holeName(h).size())));
        placeTwips(*hole, holeLeft(h), holeTop(h), kHoleTwips, kHoleTwips);
        connect(hole, &PictureBox::clicked, this, [this, h] { Hole_Click(h); });
        Holes[static_cast<std::size_t>(h)] = hole;
    }

    for (ArrowArray a : kArrowArrays) {
        const Picture picture = makePicture(arrowPicture(a));  // one picture shared by the array
        const QString arrayName = QString::fromLatin1(arrowArrayName(a).data(), 2);
        for (int i = 0; i < kArrowsPerArray; ++i) {
            const Move& m = moveAt(a, i);
            const int left = holeLeft(m.from);
            const int top = holeTop(m.from);
            int x = left, y = top;
            switch (a) {
                case ArrowArray::AR: x = left + 360; y = top + 120; break;
                case ArrowArray::AL: x = left - 120; y = top + 120; break;
                case ArrowArray::AU: x = left + 120; y = top - 120; break;
                case ArrowArray::AD: x = left + 120; y = top + 360; break;
            }
            auto* arrow = new PictureBox(this);
            arrow->setObjectName(arrayName + QLatin1Char('_') + QString::number(i));
            placeTwips(*arrow, x, y, kArrowTwips, kArrowTwips);
            arrow->setPicture(picture);
            arrow->hide();
            arrows(a)[static_cast<std::size_t>(i)] = arrow;
        }
    }

    Label1 = new QLabel(QStringLiteral("Brix"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(px(3840), px(3960));
    Label1->setFont(namedFont(kMicrosoftSansSerif, 26.25, true));
    Label1->adjustSize();

    Command1->setFocus();
    count_timer->start();
}

frmBoard1::~frmBoard1() = default;

void frmBoard1::Form_Load() {
    values_.load();
    Checker->start();
}

void frmBoard1::Hole_Click(Hole hole) { clickHole(*this, values_, hole); }

void frmBoard1::Command1_Click() {
    hints_.hold([this] {
        toggleHints(*this, values_);
        return true;
    });
}

void frmBoard1::Checker_Timer() {
    if (!hints_.hold([this] { return scanTick(*this, values_); })) return;
    Checker->stop();
    RunGameEnd(*this, *this, forms_);
}

void frmBoard1::count_timer_Timer() { countTick(*this); }

std::optional<CellState> frmBoard1::cellState(Hole h) const {
    const QPixmap* shown = Holes[static_cast<std::size_t>(h)]->picture().get();
    if (!shown) return std::nullopt;
    for (CellState s : {CellState::Empty, CellState::Peg, CellState::Selected})
        if (shown == reference(s)->picture().get()) return s;
    return std::nullopt;
}

void frmBoard1::setCellState(Hole h, CellState s) {
    Holes[static_cast<std::size_t>(h)]->setPicture(reference(s)->picture());
}

void frmBoard1::setArrowVisible(ArrowArray a, int index, bool visible) {
    hints_.set(a, index, visible);
}

std::string frmBoard1::countText() const { return Count_text->text().toStdString(); }

void frmBoard1::setCountText(std::string_view text) {
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (Count_text->text() != t) Count_text->setText(t);
}

std::array<PictureBox*, kArrowsPerArray>& frmBoard1::arrows(ArrowArray a) {
    switch (a) {
        case ArrowArray::AR: return AR;
        case ArrowArray::AL: return AL;
        case ArrowArray::AU: return AU;
        case ArrowArray::AD: break;
    }
    return AD;
}

PictureBox* frmBoard1::reference(CellState s) const {
    switch (s) {
        case CellState::Empty: return PegEmpty;
        case CellState::Peg: return PegRed;
        case CellState::Selected: break;
    }
    return PegBlue;
}

void frmBoard1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Checker->stop();
    if (frmMenu* menu = forms_.menuIfOpen(); menu && !menu->unloading()) menu->show();
}

void StartCleanGame(Forms& forms) {
    frmBoard1& board = forms.board1();
    writeStartingLayout(board);
    board.show();
    if (frmMenu* menu = forms.menuIfOpen()) menu->hide();
}

}  // namespace brix
