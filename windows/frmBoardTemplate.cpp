// The skin board window: its layout and stacking, its two timers, the focus-driven clicks and the exit.
#include "windows/frmBoardTemplate.h"

#include <QCloseEvent>

#include "windows/fixed_window.h"
#include "windows/forms.h"
#include "windows/frmBoard1.h"
#include "windows/frmMenu.h"
#include "windows/game_end_box.h"

namespace brix {
namespace {

constexpr int kHoleTwips = 360;
constexpr int kArrowTwips = 120;

// The holes and arrows stand where the clean board has them, 600 twips right and down.
int holeLeft(Hole h) { return 840 + 720 * gridPoint(h).column; }
int holeTop(Hole h) { return 5880 - 720 * gridPoint(h).row; }

QPoint arrowPlace(ArrowArray a, int index) {
    const Move& m = moveAt(a, index);
    const int left = holeLeft(m.from);
    const int top = holeTop(m.from);
    switch (a) {
        case ArrowArray::AR: return {left + 360, top + 120};
        case ArrowArray::AL: return {left - 120, top + 120};
        case ArrowArray::AU: return {left + 120, top - 120};
        case ArrowArray::AD: break;
    }
    return {left + 120, top + 360};
}

QString arrayName(std::string_view array, int index) {
    return QString::fromLatin1(array.data(), static_cast<qsizetype>(array.size())) + QLatin1Char('_') +
           QString::number(index);
}

}  // namespace

frmBoardTemplate::frmBoardTemplate(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms) {
    setObjectName(QStringLiteral("frmBoardTemplate"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(px(6360), px(6360));
    setGeometry(px(6750), px(3780), px(6360), px(6360));

    // Each picture control is read from the window's layout: the defaults, except that the
    // background is opaque.
    const PropertyBag defaults;
    const auto picture = [this, &defaults](const QString& name, int left, int top, int width, int height,
                                           const PropertyBag* layout = nullptr) {
        auto* control = new TransPicBox(this);
        control->setObjectName(name);
        control->ReadProperties(layout ? *layout : defaults);
        placeTwips(*control, left, top, width, height);
        return control;
    };
    const auto takesClicks = [](TransPicBox* control) { control->setFocusPolicy(Qt::ClickFocus); };

    // Created from the bottom of the stack up: a later sibling lies above an earlier one.
    NBR[9] = picture(QStringLiteral("NBR_9"), 6840, 120 + 360 * 9, 210, 435);
    PropertyBag opaque;
    opaque.WriteProperty(QStringLiteral("BackStyle"), std::int32_t{1}, std::int32_t{TransPicBox::kDefaultBackStyle});
    TransPicBox1 = picture(QStringLiteral("TransPicBox1"), 600, 600, 5175, 5175, &opaque);
    takesClicks(TransPicBox1);
    TransPicBox2 = picture(QStringLiteral("TransPicBox2"), 0, 0, 6375, 6375);
    Count2 = picture(QStringLiteral("Count2"), 5400, 5880, 210, 435);
    Count1 = picture(QStringLiteral("Count1"), 5160, 5880, 210, 435);
    for (int d = 8; d >= 1; --d) NBR[static_cast<std::size_t>(d)] = picture(arrayName("NBR", d), 6840, 120 + 360 * d, 210, 435);

    const auto makeArrow = [&](ArrowArray a, int i) {
        const QPoint at = arrowPlace(a, i);
        TransPicBox* arrow = picture(arrayName(arrowArrayName(a), i), at.x(), at.y(), kArrowTwips, kArrowTwips);
        arrow->hide();
        arrows(a)[static_cast<std::size_t>(i)] = arrow;
    };
    for (ArrowArray a : kArrowArrays)
        for (int i = kArrowsPerArray - 1; i >= 1; --i) makeArrow(a, i);

    PegBlue = picture(QStringLiteral("PegBlue"), 3360, 7080, kHoleTwips, kHoleTwips);
    PegRed = picture(QStringLiteral("PegRed"), 2880, 7080, kHoleTwips, kHoleTwips);
    PegEmpty = picture(QStringLiteral("PegEmpty"), 3840, 7080, kHoleTwips, kHoleTwips);
    for (Hole h = kHoleCount - 1; h >= 0; --h) {
        const std::string_view name = holeName(h);
        TransPicBox* hole = picture(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                                    holeLeft(h), holeTop(h), kHoleTwips, kHoleTwips);
        takesClicks(hole);
        connect(hole, &TransPicBox::gotFocus, this, [this, h] { Hole_GotFocus(h); });
        Holes[static_cast<std::size_t>(h)] = hole;
    }

    for (ArrowArray a : {ArrowArray::AD, ArrowArray::AL, ArrowArray::AR, ArrowArray::AU}) makeArrow(a, 0);

    TransPicBox3 = picture(QStringLiteral("TransPicBox3"), 5925, 150, 315, 315);
    takesClicks(TransPicBox3);
    connect(TransPicBox3, &TransPicBox::gotFocus, this, &frmBoardTemplate::TransPicBox3_GotFocus);
    TransPicBox4 = picture(QStringLiteral("TransPicBox4"), 3195, 5805, 2145, 570);
    TransPicBox5 = picture(QStringLiteral("TransPicBox5"), 4320, 960, 1335, 930);
    takesClicks(TransPicBox5);
    connect(TransPicBox5, &TransPicBox::gotFocus, this, &frmBoardTemplate::TransPicBox5_GotFocus);
    TransPicBox6 = picture(QStringLiteral("TransPicBox6"), 600, 105, 2520, 435);
    NBR[0] = picture(QStringLiteral("NBR_0"), 6840, 120, 210, 435);

    Count_text = new QLineEdit(QStringLiteral("32"), this);
    Count_text->setObjectName(QStringLiteral("Count_text"));
    placeTwips(*Count_text, 7560, 2040, 510, 510);
    Count_text->setReadOnly(true);
    Count_text->setEnabled(false);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeTwips(*Text1, 7560, 2640, 255, 495);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    placeTwips(*Text2, 7800, 2640, 255, 495);
    // Showing the window puts the focus on Text2, which does nothing.
    setTabOrder(Text2, Text1);
    Text2->setFocus();

    Checker = new QTimer(this);
    Checker->setObjectName(QStringLiteral("Checker"));
    Checker->setTimerType(Qt::PreciseTimer);
    Checker->setInterval(100);
    connect(Checker, &QTimer::timeout, this, &frmBoardTemplate::Checker_Timer);

    count_timer = new QTimer(this);
    count_timer->setObjectName(QStringLiteral("count_timer"));
    count_timer->setTimerType(Qt::PreciseTimer);
    count_timer->setInterval(50);
    connect(count_timer, &QTimer::timeout, this, &frmBoardTemplate::count_timer_Timer);
    count_timer->start();
}

frmBoardTemplate::~frmBoardTemplate() = default;

void frmBoardTemplate::Form_Load() {
    values_.load();
    Checker->start();
    TransPicBox2->setIsFormMovable(true);
}

void frmBoardTemplate::Hole_GotFocus(Hole hole) {
    clickHole(*this, values_, hole);
    TransPicBox1->setFocus();
}

void frmBoardTemplate::TransPicBox5_GotFocus() {
    toggleHints(*this, values_);
    TransPicBox1->setFocus();
}

void frmBoardTemplate::TransPicBox3_GotFocus() {
    close();
    if (frmMenu* menu = forms_.menuIfOpen(); menu && !menu->unloading()) menu->show();
}

void frmBoardTemplate::Checker_Timer() {
    if (!hints_.hold([this] { return scanTick(*this, values_); })) return;
    Checker->stop();
    RunGameEnd(*this, *this, forms_);
}

void frmBoardTemplate::count_timer_Timer() {
    countTick(*this);
    const auto [tens, units] = SplitCount(countText_);
    // The player can type into the digit boxes (Text2 has the focus when the window comes
    // up), so each tick compares with what they hold now, not with what it wrote last.
    const auto show = [](QLineEdit* box, const std::string& text) {
        const QString wanted = QString::fromStdString(text);
        if (box->text() != wanted) box->setText(wanted);
    };
    show(Text1, tens);
    show(Text2, units);
    // Given every tick; a digit that stays the same object repaints nothing.
    const auto digit = [this](const std::string& text) -> TransPicBox* {
        if (text.size() != 1 || text[0] < '0' || text[0] > '9') return nullptr;
        return NBR[static_cast<std::size_t>(text[0] - '0')];
    };
    if (TransPicBox* d = digit(tens)) Count1->setPicture(d->Picture());
    if (TransPicBox* d = digit(units)) Count2->setPicture(d->Picture());
}

std::optional<CellState> frmBoardTemplate::cellState(Hole h) const {
    const QPixmap* shown = Holes[static_cast<std::size_t>(h)]->Picture().get();
    if (!shown) return std::nullopt;  // no picture is no state, even before the skin is loaded
    for (CellState s : {CellState::Empty, CellState::Peg, CellState::Selected})
        if (shown == reference(s)->Picture().get()) return s;
    return std::nullopt;
}

void frmBoardTemplate::setCellState(Hole h, CellState s) {
    Holes[static_cast<std::size_t>(h)]->setPicture(reference(s)->Picture());
}

void frmBoardTemplate::setArrowVisible(ArrowArray a, int index, bool visible) {
    hints_.set(a, index, visible);
}

std::string frmBoardTemplate::countText() const { return countText_; }

void frmBoardTemplate::setCountText(std::string_view text) {
    if (text == countText_) return;
    countText_ = std::string(text);
    Count_text->setText(QString::fromStdString(countText_));
}

std::array<TransPicBox*, kArrowsPerArray>& frmBoardTemplate::arrows(ArrowArray a) {
    switch (a) {
        case ArrowArray::AR: return AR;
        case ArrowArray::AL: return AL;
        case ArrowArray::AU: return AU;
        case ArrowArray::AD: break;
    }
    return AD;
}

TransPicBox* frmBoardTemplate::reference(CellState s) const {
    switch (s) {
        case CellState::Empty: return PegEmpty;
        case CellState::Peg: return PegRed;
        case CellState::Selected: break;
    }
    return PegBlue;
}

void frmBoardTemplate::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The window is deleted a little later; no tick may run a scan or a game end before.
    Checker->stop();
    count_timer->stop();
    if (frmMenu* menu = forms_.menuIfOpen(); menu && !menu->unloading()) menu->show();
}

}  // namespace brix
