// SPDX-License-Identifier: GPL-3.0-or-later
// The help window and the guide's figures that the program knows best: its version and the skin files' sizes.
#include "windows/help/help_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "layout/layout.h"
#include "skins/catalogue.h"
#include "windows/help/about.h"
#include "windows/controls/screen_place.h"
#include "windows/program/language.h"

namespace brix {
namespace {

// Wide enough for the key table, tall enough for a section at a time, in logical pixels.
constexpr QSize kDesignedSize(600, 640);
// Beside the menu, clear of its frame on its right, on the 1600 x 1200 screen the windows are
// designed for (the menu's client area ends at x = 959).
constexpr QPoint kDesignedPlace(976, 120);

// The place of the control each skin file is drawn into; a bitmap the size of its control is
// shown pixel for pixel.
layout::Rect controlOf(skins::Role role) {
    namespace s = layout::skin;
    switch (role) {
        case skins::Role::PegBlue: return s::kPegBlue;
        case skins::Role::PegEmpty: return s::kPegEmpty;
        case skins::Role::PegRed: return s::kPegRed;
        case skins::Role::Background: return s::kBackground;
        case skins::Role::Border: return s::kWindow;  // the whole window; its control reaches past the edge
        case skins::Role::ExitButton: return s::kExit;
        case skins::Role::PegsLeft: return s::kPegsLeft;
        case skins::Role::ShowMoves: return s::kShowMoves;
        case skins::Role::Title: return s::kTitle;
        case skins::Role::CountTens: return s::kTensDigit;
        case skins::Role::CountUnits: return s::kUnitsDigit;
        case skins::Role::Digit: return s::digitBitmap(0);
        case skins::Role::ArrowDown:
        case skins::Role::ArrowUp:
        case skins::Role::ArrowLeft:
        case skins::Role::ArrowRight: break;
    }
    return {0, 0, layout::kArrowSide, layout::kArrowSide};
}

// One table row per skin file, in the order the files are first loaded.
QString skinFileRows() {
    QString rows;
    for (const std::string_view file : skins::skinFiles()) {
        skins::Role role = skins::Role::Digit;
        for (const skins::LoadStep& step : skins::loadOrder())
            if (step.file == file) {
                role = step.role;
                break;
            }
        const layout::Rect p = controlOf(role).pixels();
        rows += QStringLiteral("<tr><td><code>%1</code></td><td>%2&nbsp;&times;&nbsp;%3</td></tr>\n")
                    .arg(QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())))
                    .arg(p.width)
                    .arg(p.height);
    }
    return rows;
}

}  // namespace

QString HelpWindow::guideFile() {
    const QLocale speaking;
    if (speaking.language() != QLocale::English && speaking.language() != QLocale::C) {
        const QString translated = translatedFile(speaking, QStringLiteral("brix_help"), QStringLiteral(".html"),
                                                  translationFolders(QStringLiteral(":/help")));
        if (!translated.isEmpty()) return translated;
    }
    return QStringLiteral(":/help/brix_help.html");
}

QString HelpWindow::guideHtml() {
    QFile file(guideFile());
    if (!file.open(QIODevice::ReadOnly)) return QCoreApplication::translate("brix::Help", "<p>The guide is missing from this build.</p>");
    QString html = QString::fromUtf8(file.readAll());
    html.replace(QStringLiteral("@VERSION@"), programVersion());
    html.replace(QStringLiteral("@SKIN_FILE_COUNT@"), QString::number(skins::kSkinFileCount));
    html.replace(QStringLiteral("@SKIN_FILE_ROWS@"), skinFileRows());
    html.replace(QStringLiteral("@MARKER_FILE@"), QString::fromLatin1(skins::kMarkerFile.data(),
                                                                      static_cast<qsizetype>(skins::kMarkerFile.size())));
    return html;
}

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QCoreApplication::translate("brix::Help", "Brix Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setHtml(guideHtml());
    layout->addWidget(browser_);
    setGeometry(QRect(kDesignedPlace, kDesignedSize));
    keepFittedOnScreen(*this);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("closeShortcut"));
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    browser_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(browser_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = browser_->createStandardContextMenu(at);
        menu->setObjectName(QStringLiteral("helpWindowMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        emit contextMenuOpening(menu);
        menu->popup(browser_->viewport()->mapToGlobal(at));
    });
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::present() {
    // On showing it is cut down to the free area of a small screen (a scale factor of 2 halves
    // it) and placed wholly on it.
    if (!isVisible()) resize(kDesignedSize);
    show();
    raise();
    activateWindow();
}

}  // namespace brix
