// Placeholder for the frmBoard1 window until it is built.
#pragma once

#include <QWidget>

namespace brix {

class Forms;

class frmBoard1 : public QWidget {
    Q_OBJECT
public:
    explicit frmBoard1(Forms& forms, QWidget* parent = nullptr) : QWidget(parent), forms_(forms) {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    void Form_Load() {}

private:
    Forms& forms_;
};

}  // namespace brix
