// The game end: recount, decide, ask or tell, record, then back to the menu.
#include "windows/game_end_box.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include "rules/game_end.h"
#include "score/best_score.h"
#include "windows/forms.h"
#include "windows/frmBoard1.h"
#include "windows/frmBoardTemplate.h"
#include "windows/frmMenu.h"

namespace brix {
namespace {

// The name box: OK on an empty field and Cancel both give the empty name.
QString askName(QWidget& parent) {
    QInputDialog box(&parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(kNameTitle);
    box.setLabelText(kNamePrompt);
    box.setTextValue(QString());
    // A long prompt wraps like a classic input box's instead of widening the box.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setWordWrap(true);
    if (box.exec() != QDialog::Accepted) return QString();
    return box.textValue();
}

void tell(QWidget& parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, &parent);
    box.exec();
}

}  // namespace

void RunGameEnd(QWidget& boardWindow, BoardView& board, Forms& forms) {
    board.setCountText("0");
    countTick(board);
    const std::string pegsLeft = board.countText();
    QPointer<QWidget> window(&boardWindow);

    const auto file = score::bestScorePath(forms.programFolder());
    if (decideGameEnd(score::readBestCount(file), pegsLeft) == EndBranch::BeatsOrTies) {
        const std::string name = askName(boardWindow).toStdString();
        frmMenu& menu = forms.menu();
        if (score::writeRecord(file, score::makeRecord(name, pegsLeft))) {
            menu.bestscore->setText(QString::fromStdString(score::makeMenuText(name, pegsLeft)));
        } else {
            // The old record is still in the file; the menu must not claim otherwise.
            menu.ShowBestScore();
            tell(window ? *window : static_cast<QWidget&>(menu), QMessageBox::Warning, kAppTitle, kScoreNotSavedText);
        }
    } else {
        tell(boardWindow, QMessageBox::Critical, kNotBeatenTitle, kNotBeatenText);
    }

    if (window) window->close();
    forms.menu().show();
}

}  // namespace brix
