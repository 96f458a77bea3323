// SPDX-License-Identifier: GPL-3.0-or-later
// The skin board window: its layout and stacking, its focus-driven clicks, its digits and the exit.
#include "windows/board/frmBoardTemplate.h"

#include "layout/layout.h"
#include "windows/controls/fixed_window.h"
#include "windows/board/play_assist.h"
#include "windows/controls/screen_place.h"

namespace brix {
namespace {

namespace skin = layout::skin;

QString arrayName(std::string_view array, int index) {
    return QString::fromLatin1(array.data(), static_cast<qsizetype>(array.size())) + QLatin1Char('_') +
           QString::number(index);
}

}  // namespace

frmBoardTemplate::frmBoardTemplate(const std::filesystem::path& programFolder)
    : BoardWindowOf(programFolder, 100, 50) {
    setObjectName(QStringLiteral("frmBoardTemplate"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(toQRect(skin::kWindow).size());
    setGeometry(toQRect(skin::kWindow));
    keepOnScreen(*this);

    // Each picture control is read from the window's layout: the defaults, except that the
    // background is opaque.
    const PropertyBag defaults;
    const auto picture = [this, &defaults](const QString& name, const layout::Rect& place,
                                           const PropertyBag* saved = nullptr) {
        auto* control = new TransPicBox(this);
        control->setObjectName(name);
        control->ReadProperties(saved ? *saved : defaults);
        placeTwips(*control, place);
        return control;
    };
    const auto takesClicks = [](TransPicBox* control) { control->setFocusPolicy(Qt::ClickFocus); };

    // Created from the bottom of the stack up: a later sibling lies above an earlier one.
    NBR[9] = picture(QStringLiteral("NBR_9"), skin::digitBitmap(9));
    PropertyBag opaque;
    opaque.WriteProperty(QStringLiteral("BackStyle"), std::int32_t{1}, std::int32_t{TransPicBox::kDefaultBackStyle});
    TransPicBox1 = picture(QStringLiteral("TransPicBox1"), skin::kBackground, &opaque);
    takesClicks(TransPicBox1);
    TransPicBox2 = picture(QStringLiteral("TransPicBox2"), skin::kBorder);
    Count2 = picture(QStringLiteral("Count2"), skin::kUnitsDigit);
    Count1 = picture(QStringLiteral("Count1"), skin::kTensDigit);
    for (int d = 8; d >= 1; --d) NBR[static_cast<std::size_t>(d)] = picture(arrayName("NBR", d), skin::digitBitmap(d));

    const auto makeArrow = [&](ArrowArray a, int i) {
        TransPicBox* arrow =
            picture(arrayName(arrowArrayName(a), i), layout::arrowRect(layout::kSkinBoardA1, moveAt(a, i)));
        arrow->hide();
        arrows(a)[static_cast<std::size_t>(i)] = arrow;
    };
    for (ArrowArray a : kArrowArrays)
        for (int i = kArrowsPerArray - 1; i >= 1; --i) makeArrow(a, i);

    PegBlue = picture(QStringLiteral("PegBlue"), skin::kPegBlue);
    PegRed = picture(QStringLiteral("PegRed"), skin::kPegRed);
    PegEmpty = picture(QStringLiteral("PegEmpty"), skin::kPegEmpty);
    for (Hole h = kHoleCount - 1; h >= 0; --h) {
        const std::string_view name = holeName(h);
        TransPicBox* hole = picture(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                                    layout::holeRect(layout::kSkinBoardA1, h));
        takesClicks(hole);
        connect(hole, &TransPicBox::gotFocus, this, [this, h] { Hole_GotFocus(h); });
        Holes[static_cast<std::size_t>(h)] = hole;
    }

    for (ArrowArray a : {ArrowArray::AD, ArrowArray::AL, ArrowArray::AR, ArrowArray::AU}) makeArrow(a, 0);

    TransPicBox3 = picture(QStringLiteral("TransPicBox3"), skin::kExit);
    takesClicks(TransPicBox3);
    connect(TransPicBox3, &TransPicBox::gotFocus, this, &frmBoardTemplate::TransPicBox3_GotFocus);
    TransPicBox4 = picture(QStringLiteral("TransPicBox4"), skin::kPegsLeft);
    TransPicBox5 = picture(QStringLiteral("TransPicBox5"), skin::kShowMoves);
    takesClicks(TransPicBox5);
    connect(TransPicBox5, &TransPicBox::gotFocus, this, &frmBoardTemplate::TransPicBox5_GotFocus);
    TransPicBox6 = picture(QStringLiteral("TransPicBox6"), skin::kTitle);
    // The skin's pictures carry no words, so screen readers get them here.
    //: Spoken by a screen reader for the skin board's exit picture.
    TransPicBox3->setAccessibleName(BoardWindow::tr("Exit"));
    TransPicBox5->setAccessibleName(BoardWindow::tr("Show All Moves"));
    NBR[0] = picture(QStringLiteral("NBR_0"), skin::digitBitmap(0));

    Count_text = new QLineEdit(QStringLiteral("32"), this);
    Count_text->setObjectName(QStringLiteral("Count_text"));
    placeTwips(*Count_text, skin::kCountText);
    Count_text->setReadOnly(true);
    Count_text->setEnabled(false);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeTwips(*Text1, skin::kText1);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    placeTwips(*Text2, skin::kText2);
    // Showing the window puts the focus on Text2, which does nothing.
    setTabOrder(Text2, Text1);
    Text2->setFocus();

    count_timer->start();
    new PlayAssist(*this);  // once every control is there
}

frmBoardTemplate::~frmBoardTemplate() = default;

//: The skin board's title, which the window system shows in its task list (the skin has no title bar).
QString frmBoardTemplate::gameTitle() { return BoardWindow::tr("Brix: The Game"); }

void frmBoardTemplate::loadWindow() { TransPicBox2->setIsFormMovable(true); }

// Along the border's foot, left of the pegs-left picture: the skin has no title bar to say it.
QRect frmBoardTemplate::problemLabelPlace() const { return toQRect({600, 5805, 2550, 510}); }

void frmBoardTemplate::Hole_GotFocus(Hole hole) {
    playClick(hole);
    TransPicBox1->setFocus();
}

void frmBoardTemplate::TransPicBox5_GotFocus() {
    playHintToggle();
    TransPicBox1->setFocus();
}

void frmBoardTemplate::TransPicBox3_GotFocus() { close(); }

void frmBoardTemplate::count_timer_Timer() {
    BoardWindow::count_timer_Timer();
    const auto [tens, units] = SplitCount(countText());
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

}  // namespace brix
