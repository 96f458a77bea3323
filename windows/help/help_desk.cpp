// SPDX-License-Identifier: GPL-3.0-or-later
// F1, the Help and About entries of the right-click menus, and the help window's life.
#include "windows/help/help_desk.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include "windows/help/about.h"
#include "windows/help/help_window.h"

namespace brix {

HelpDesk::HelpDesk() = default;

HelpDesk::~HelpDesk() { delete help_.data(); }

HelpWindow* HelpDesk::helpWindow() const { return help_.data(); }

void HelpDesk::watch(QWidget& window) {
    // A window shortcut reaches the window whichever control has the focus, before the
    // control sees the key, so no control of a board takes F1 for itself.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    f1->setObjectName(QStringLiteral("helpShortcut"));
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &HelpDesk::showHelp);
}

void HelpDesk::addEntries(QMenu& menu, QWidget& window) {
    if (!menu.isEmpty()) menu.addSeparator();
    QAction* help = menu.addAction(QCoreApplication::translate("brix::Help", "Help\tF1"));
    help->setObjectName(QStringLiteral("actionHelp"));
    connect(help, &QAction::triggered, this, &HelpDesk::showHelp);
    QAction* about = menu.addAction(QCoreApplication::translate("brix::Help", "About Brix"));
    about->setObjectName(QStringLiteral("actionAbout"));
    QPointer<QWidget> over(&window);
    // Queued, so the box runs its own loop after the menu has gone, not inside its signal.
    connect(about, &QAction::triggered, this, [this, over] { showAbout(over.data()); }, Qt::QueuedConnection);
}

void HelpDesk::showHelp() {
    if (!help_) {
        help_ = new HelpWindow;
        help_->setAttribute(Qt::WA_DeleteOnClose);
        connect(help_, &HelpWindow::contextMenuOpening, this,
                [this, window = help_.data()](QMenu* menu) { emit helpMenuOpening(menu, window); });
    }
    help_->present();
}

void HelpDesk::showAbout(QWidget* window) { brix::showAbout(window); }

void giveContextMenu(QWidget& window, const QString& name, std::function<void(QMenu&)> fill) {
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&window, &QWidget::customContextMenuRequested, &window,
                     [w = &window, name, fill = std::move(fill)](const QPoint& at) {
                         auto* menu = new QMenu(w);
                         menu->setObjectName(name);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         fill(*menu);
                         menu->popup(w->mapToGlobal(at));
                     });
}

}  // namespace brix
