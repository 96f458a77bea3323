// SPDX-License-Identifier: GPL-3.0-or-later
// The clean board window: its controls and their places; the game itself is the board base's.
#include "windows/board/frmBoard1.h"

#include "layout/layout.h"
#include "windows/controls/fixed_window.h"
#include "windows/controls/fonts.h"
#include "windows/controls/pictures.h"
#include "windows/board/play_assist.h"
#include "windows/controls/wrap_button.h"

namespace brix {
namespace {

PictureBox* referenceControl(QWidget* parent, const char* name, Picture picture, int left) {
    auto* control = new PictureBox(parent);
    control->setObjectName(QString::fromLatin1(name));
    placeTwips(*control, {left, 4560, layout::kHoleSide, layout::kHoleSide});
    control->setPicture(std::move(picture));
    control->hide();
    return control;
}

}  // namespace

frmBoard1::frmBoard1(const std::filesystem::path& programFolder) : BoardWindowOf(programFolder, 10, 5) {
    setObjectName(QStringLiteral("frmBoard1"));
    setWindowTitle(gameTitle());
    makeFixedWindow(*this, layout::clean::kWindow);

    //: The clean board's button that shows or hides an arrow for every jump; it wraps on two lines.
    Command1 = new WrapButton(BoardWindow::tr("Show All Moves"), this);  // the caption takes two lines
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(*Command1, {3840, 480, 1095, 495});
    Command1->setAutoDefault(true);  // Enter presses the focused button
    connect(Command1, &QPushButton::clicked, this, &frmBoard1::Command1_Click);

    Count_text = new QLineEdit(QStringLiteral("32"), this);
    Count_text->setObjectName(QStringLiteral("Count_text"));
    placeTwips(*Count_text, {840, 480, 495, 525});
    Count_text->setFont(namedFont(kMsSansSerif, 18));
    Count_text->setReadOnly(true);
    Count_text->setEnabled(false);
    Count_text->setTextMargins(0, 0, 0, 0);

    //: The clean board's label beside the count of pegs left; it wraps on two lines in a narrow room.
    Label2 = new QLabel(BoardWindow::tr("Pegs  Left"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    placeTwips(*Label2, {240, 480, 615, 495});
    Label2->setFont(namedFont(kMsSansSerif, 9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PegEmpty = referenceControl(this, "PegEmpty", makePicture(discPicture(kPegEmptyColour)), 1200);
    PegBlue = referenceControl(this, "PegBlue", makePicture(discPicture(kPegBlueColour)), 720);
    PegRed = referenceControl(this, "PegRed", makePicture(discPicture(kPegRedColour)), 240);

    for (Hole h = 0; h < kHoleCount; ++h) {
        auto* hole = new PictureBox(this);
        hole->setObjectName(QString::fromLatin1(holeName(h).data(), static_cast<int>(holeName(h).size())));
        placeTwips(*hole, layout::holeRect(layout::kCleanBoardA1, h));
        connect(hole, &PictureBox::clicked, this, [this, h] { Hole_Click(h); });
        Holes[static_cast<std::size_t>(h)] = hole;
    }

    for (ArrowArray a : kArrowArrays) {
        const Picture picture = makePicture(arrowPicture(a));  // one picture shared by the array
        const QString arrayName = QString::fromLatin1(arrowArrayName(a).data(), 2);
        for (int i = 0; i < kArrowsPerArray; ++i) {
            auto* arrow = new PictureBox(this);
            arrow->setObjectName(arrayName + QLatin1Char('_') + QString::number(i));
            placeTwips(*arrow, layout::arrowRect(layout::kCleanBoardA1, moveAt(a, i)));
            arrow->setPicture(picture);
            arrow->hide();
            arrows(a)[static_cast<std::size_t>(i)] = arrow;
        }
    }

    Label1 = new QLabel(QStringLiteral("Brix"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(layout::toPixels(3840), layout::toPixels(3960));
    Label1->setFont(namedFont(kMicrosoftSansSerif, 26.25, true));
    Label1->adjustSize();

    Command1->setFocus();
    count_timer->start();
    new PlayAssist(*this);  // once every control is there
}

frmBoard1::~frmBoard1() = default;

//: The clean board's title.
QString frmBoard1::gameTitle() { return BoardWindow::tr("Brix Play"); }

// The board's lower left corner, which the designed board leaves empty.
QRect frmBoard1::problemLabelPlace() const { return toQRect({240, 3900, 1380, 1140}); }

void frmBoard1::Hole_Click(Hole hole) { playClick(hole); }

void frmBoard1::Command1_Click() { playHintToggle(); }

}  // namespace brix
