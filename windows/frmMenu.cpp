// The menu window: its controls, the best score it shows, and the hand-over to the boards.
#include "windows/frmMenu.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "windows/forms.h"
#include "windows/frmBoard1.h"
#include "windows/frmBoardTemplate.h"

namespace brix {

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

void SortedComboBox::addSorted(const QString& text) {
    int at = count();
    for (int i = 0; i < count(); ++i) {
        if (QString::compare(text, itemText(i), Qt::CaseInsensitive) < 0) {
            at = i;
            break;
        }
    }
    insertItem(at, text);
}

frmMenu::frmMenu(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms) {
    setObjectName(QStringLiteral("frmMenu"));
    Label1 = new QLabel(QStringLiteral("Brix"), this);
    Command1 = new QPushButton(QStringLiteral("Play Clean Style"), this);
    SkinsList = new SortedComboBox(this);
    Command4 = new QPushButton(QStringLiteral("Play Skin Style"), this);
    Label7 = new QLabel(QStringLiteral("Download Some Skins At"), this);
    Label6 = new ClickLabel(this);
    Label3 = new QLabel(this);
    Label4 = new ClickLabel(this);
    Label2 = new ClickLabel(QStringLiteral("Best Score"), this);
    Command3 = new QPushButton(QStringLiteral("Clear Score"), this);
    bestscore = new QLineEdit(this);
    SkinTimer = new QTimer(this);
    SkinsList->setEnabled(false);
    Command4->setEnabled(false);
    SkinTimer->setInterval(100);
    connect(SkinTimer, &QTimer::timeout, this, &frmMenu::SkinTimer_Timer);
    connect(Command4, &QPushButton::clicked, this, &frmMenu::Command4_Click);
}

frmMenu::~frmMenu() = default;

void frmMenu::Form_Load() {
    SkinCheck();
    ShowBestScore();
}

void frmMenu::ShowBestScore() {}
void frmMenu::Command1_Click() {}
void frmMenu::Command3_Click() {}
void frmMenu::Label2_Click() {}
void frmMenu::Label4_Click() {}
void frmMenu::Label6_Click() {}

void frmMenu::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }

}  // namespace brix
