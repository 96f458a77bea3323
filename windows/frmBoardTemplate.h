// Placeholder for the frmBoardTemplate window until it is built.
#pragma once

#include <QWidget>

namespace brix {

class Forms;

class frmBoardTemplate : public QWidget {
    Q_OBJECT
public:
    explicit frmBoardTemplate(Forms& forms, QWidget* parent = nullptr) : QWidget(parent), forms_(forms) {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    void Form_Load() {}

private:
    Forms& forms_;
};

}  // namespace brix
