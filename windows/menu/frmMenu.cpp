// SPDX-License-Identifier: GPL-3.0-or-later
// The menu window: its controls, the best score it shows, and the hand-over to the boards.
#include "windows/menu/frmMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>
#include <filesystem>

#include "files/files.h"
#include "score/best_score.h"
#include "skins/catalogue.h"
#include "windows/controls/boxes.h"
#include "windows/controls/fixed_window.h"
#include "windows/controls/fonts.h"

namespace brix {
namespace {

const char* const kResetQuestion = QT_TRANSLATE_NOOP("brix::frmMenu", "Are You Sure You Want To Reset The Scores?");
const char* const kResetTitle = QT_TRANSLATE_NOOP("brix::frmMenu", "Are You Sure?");
const char* const kHelpText = QT_TRANSLATE_NOOP("brix::frmMenu", "If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the "
    "folder location of this program.");
const char* const kResetFailedText = QT_TRANSLATE_NOOP("brix::frmMenu", "The scores could not be reset: bestscore.ini in the program folder cannot be written. "
    "The best score stays as it was.");

template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A label of the menu: white, at its place, in its font, centred unless told otherwise.
void setUpLabel(QLabel& label, int left, int top, int width, int height, double pointSize,
                Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop) {
    placeTwips(label, {left, top, width, height});
    label.setFont(namedFont(kMsSansSerif, pointSize));
    label.setAlignment(alignment);
    label.setWordWrap(true);
    label.setAutoFillBackground(true);
}

void setUpButton(QPushButton& button, int left, int top, int width, int height, const QString& tip) {
    placeTwips(button, {left, top, width, height});
    button.setFont(namedFont(kMsSansSerif, 12));
    button.setToolTip(tip);
    // Enter presses the focused button, and no button is the window's default.
    button.setAutoDefault(true);
    button.setDefault(false);
}

}  // namespace

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

void SortedComboBox::addSorted(const QString& text, const QVariant& data) {
    // The place after every name that sorts equal ignoring case, so those keep the order they
    // came in. Names usually come already sorted, so the end is tried before the halving.
    const auto sortsBefore = [&](int i) { return QString::compare(text, itemText(i), Qt::CaseInsensitive) < 0; };
    int low = 0;
    int high = count();
    if (high > 0 && !sortsBefore(high - 1)) low = high;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (sortsBefore(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    insertItem(low, text, data);
}

frmMenu::frmMenu(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("frmMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Brix Menu"));
    // Its controls sit at fixed places: mirroring would flip how each draws (the list's arrow,
    // the labels' alignment) but not where it sits, half a mirror of the window it was drawn as.
    setLayoutDirection(Qt::LeftToRight);
    makeFixedWindow(*this, {9210, 2385, 5175, 5790});

    Label1 = named(new QLabel(QStringLiteral("Brix"), this), "Label1");
    Label1->move(layout::toPixels(1980), layout::toPixels(240));
    Label1->setFont(namedFont(kMicrosoftSansSerif, 26.25, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->adjustSize();

    Command1 = named(new QPushButton(tr("Play Clean Style"), this), "Command1");
    setUpButton(*Command1, 780, 1080, 3615, 615, tr("Play The Boring Clean Version"));
    connect(Command1, &QPushButton::clicked, this, &frmMenu::Command1_Click);

    SkinsList = named(new SortedComboBox(this), "SkinsList");
    placeTwips(*SkinsList, {780, 2160, 3615, 315});
    SkinsList->setEditable(false);
    SkinsList->setToolTip(tr("Select A Skin To Play"));
    SkinsList->setEnabled(false);

    Command4 = named(new QPushButton(tr("Play Skin Style"), this), "Command4");
    setUpButton(*Command4, 780, 2520, 3615, 615, tr("Make Sure To First Select A Skin"));
    Command4->setEnabled(false);
    connect(Command4, &QPushButton::clicked, this, &frmMenu::Command4_Click);

    Label7 = named(new QLabel(tr("Download Some Skins At"), this), "Label7");
    setUpLabel(*Label7, 780, 3360, 3615, 255, 9.75);

    Label6 = named(new ClickLabel(QString::fromLatin1(kForumAddress), this), "Label6");
    setUpLabel(*Label6, 360, 3600, 4515, 255, 9.75);
    Label6->setToolTip(QString::fromLatin1(kForumAddress));
    Label6->setCursor(Qt::CrossCursor);
    connect(Label6, &ClickLabel::clicked, this, &frmMenu::Label6_Click);

    Label3 = named(new QLabel(tr("Brix by the Brix team"), this), "Label3");
    setUpLabel(*Label3, 780, 4080, 3615, 255, 9.75);

    Label4 = named(new ClickLabel(QString::fromLatin1(kWebSiteAddress), this), "Label4");
    setUpLabel(*Label4, 1380, 4320, 2415, 255, 9.75);
    Label4->setToolTip(QString::fromLatin1(kWebSiteAddress));
    Label4->setCursor(Qt::CrossCursor);
    connect(Label4, &ClickLabel::clicked, this, &frmMenu::Label4_Click);

    Label2 = named(new ClickLabel(tr("Best Score"), this), "Label2");
    setUpLabel(*Label2, 240, 4680, 1455, 495, 13.5, Qt::AlignLeft | Qt::AlignTop);
    Label2->setToolTip(tr("Click If Scores don't Show"));
    connect(Label2, &ClickLabel::clicked, this, &frmMenu::Label2_Click);

    Command3 = named(new QPushButton(tr("Clear Score"), this), "Command3");
    setUpButton(*Command3, 3240, 4680, 1695, 375, tr("Reset The Score"));
    connect(Command3, &QPushButton::clicked, this, &frmMenu::Command3_Click);

    bestscore = named(new QLineEdit(tr("No Scores Found"), this), "bestscore");
    placeTwips(*bestscore, {240, 5160, 4695, 420});
    bestscore->setFont(namedFont(kMsSansSerif, 12));
    bestscore->setAlignment(Qt::AlignHCenter);
    bestscore->setReadOnly(true);
    bestscore->setEnabled(false);

    SkinTimer = named(new QTimer(this), "SkinTimer");
    SkinTimer->setInterval(100);
    connect(SkinTimer, &QTimer::timeout, this, &frmMenu::SkinTimer_Timer);

    QWidget* const order[] = {Label1, bestscore, Label2, Label3, Label4, Command3,
                              Command4, SkinsList, Label6, Label7, Command1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    // The first control in that order that can take the focus.
    Command3->setFocus();
}

frmMenu::~frmMenu() = default;

void frmMenu::Form_Load() {
    SkinCheck();
    ShowBestScore();
}

void frmMenu::ShowBestScore() {
    const score::ShownRecord shown = score::readShownRecord(score::bestScorePath(programFolder_));
    TextList.clear();
    for (const std::string& part : shown.parts) TextList << QString::fromStdString(part);
    bestscore->setText(QString::fromStdString(shown.text));
}

void frmMenu::showRecord(const QString& menuText) { bestscore->setText(menuText); }

void frmMenu::Command1_Click() { emit cleanGameRequested(); }

void frmMenu::Command3_Click() {
    QMessageBox ask(QMessageBox::NoIcon, tr(kResetTitle), tr(kResetQuestion), QMessageBox::Yes | QMessageBox::No, this);
    if (ask.exec() != QMessageBox::Yes) return;
    if (!score::writeRecord(score::bestScorePath(programFolder_), score::kResetRecord)) {
        tell(this, QMessageBox::Warning, kAppTitle, tr(kResetFailedText));
        return;
    }
    ShowBestScore();
}

void frmMenu::Label2_Click() {
    tell(this, QMessageBox::Critical, kAppTitle, tr(kHelpText));
}

// Whether the browser opens is not our business: no message either way.
void frmMenu::Label4_Click() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSiteAddress))); }

void frmMenu::Label6_Click() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kForumAddress))); }

void frmMenu::closeEvent(QCloseEvent* event) {
    unloading_ = true;
    emit unloadStarted();
    const auto script = programFolder_ / std::string(skins::kScriptFile);
    if (files::FileExists(script)) {
        std::error_code ec;
        std::filesystem::remove(script, ec);  // a file that will not go is left where it is
    }
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

}  // namespace brix
