// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and box in every language Brix speaks: each caption fits its control, and no text is left in English.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>

#include "analysis/problems.h"
#include "analysis/solver.h"
#include "journal/journal.h"
#include "places/places.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_test_support.h"
#include "windows/board/skin_loader.h"
#include "windows/coach/coach_window.h"
#include "windows/controls/wrap_button.h"
#include "windows/help/about.h"
#include "windows/help/help_window.h"
#include "windows/problems/problem_words.h"
#include "windows/problems/problems_window.h"
#include "windows/program/language.h"
#include "windows/program/program.h"
#include "windows/program/startup.h"
#include "windows/statistics/journal_notice.h"
#include "windows/statistics/statistics_window.h"

using namespace brix;
using namespace brix::test;

namespace {

// The languages whose translations are complete, and so must fit and leave nothing in English.
// A language offered only in part stays out of this list.
QStringList completeLanguages() { return translatedLanguages(); }

// --- Texts kept as they are in every language --------------------------------------------------

// A player-visible text that may equal its English source, in every language (none named) or in
// the languages named, and why. Kept short on purpose: every entry is a text no translator is
// asked about, or a word that one language spells as English does.
struct KeptText {
    const char* text;
    const char* languages;  // codes separated by spaces; empty: every language
    const char* why;
};
const KeptText kKeptTexts[] = {
    {"Brix", "", "the program's name"},
    {"Wood", "", "the test skin's name: a folder of the player's, shown as it is named"},
    {"Walnut", "", "a skin's name in the test journal, as the player's folder is named"},
    {"OK", "", "Qt's own button: most of the languages say OK too"},
    {"Plus", "de fr nl pl", "the shape's name is the same word in these languages"},
    {"Start", "de", "German says Start too"},
    {"No", "es it", "Spanish and Italian say No too"},
    {"Date", "fr", "French writes Date too"},
    {"Coach", "fr it nl", "the coach keeps its English name in French, Italian and Dutch, as their guides call it"},
    {"Help", "nl", "Dutch says Help too"},
    {"Complement", "nl", "Dutch says Complement too (the problem's hole follows the word)"},
};

// Controls whose text is the player's or a file's, never a translation: whether it fits is
// still checked, whether it is English is not.
const QStringList& playersOwnControls() {
    static const QStringList own{
        QStringLiteral("bestscore"),   // the record as bestscore.ini holds it
        QStringLiteral("typedStart"),  // the start the player types in Brix Problems
        QStringLiteral("typedGoal"),   // and its goal hole
        QStringLiteral("Label4"),      // the web site's address
        QStringLiteral("Label6"),      // the forum's address
    };
    return own;
}

bool keptAsItIs(const QString& text, const QString& language) {
    // A menu entry's shortcut after its tab is a key's name, the same in every language.
    static const QRegularExpression holes(QStringLiteral("\\b[A-G][1-7]\\b"));
    const QString caption = text.section(QLatin1Char('\t'), 0, 0);
    const QString withoutHoles = QString(caption).remove(holes).trimmed();
    for (const KeptText& kept : kKeptTexts) {
        const QStringList only = QString::fromLatin1(kept.languages).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString keptText = QString::fromUtf8(kept.text);
        if ((caption == keptText || withoutHoles == keptText) && (only.isEmpty() || only.contains(language))) return true;
    }
    // Numbers, hole names, web addresses and signs read the same in every language.
    QString rest = caption;
    rest.remove(holes);
    if (rest.startsWith(QLatin1String("https://"))) return true;
    return !std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

// A caption as the player reads it: a mnemonic's ampersand is not shown.
QString shownText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// The height a caption needs to be seen whole. A line of several lines needs its lines' boxes; one
// line needs only its glyphs: a fallback font's line box (Japanese and Chinese are drawn from one
// with a generous ascent and descent) may be taller than the room while every glyph is inside it.
int drawnHeight(const QFontMetrics& fm, const QString& text, int boxHeight) {
    if (text.contains(QLatin1Char('\n')) || boxHeight >= 2 * fm.lineSpacing()) return boxHeight;
    return std::min(boxHeight, fm.tightBoundingRect(shownText(text)).height());
}

// --- Painted words ------------------------------------------------------------------------------

// A paint device that keeps the words drawn on it and nothing else: what a control that paints
// its own text (a chart) shows the player.
class WordCatcher : public QPaintDevice {
public:
    explicit WordCatcher(const QWidget& widget) : size_(widget.size()), dpiX_(widget.logicalDpiX()), dpiY_(widget.logicalDpiY()) {
        engine_.width = size_.width();
    }
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList words() const { return engine_.words; }
    // Words drawn past the control's left or right edge, each with how many pixels are cut off.
    std::vector<std::pair<QString, int>> cutOff() const { return engine_.cutOff; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            case PdmWidthMM: return size_.width() * 254 / (10 * dpiX_);
            case PdmHeightMM: return size_.height() * 254 / (10 * dpiY_);
            case PdmDpiX: case PdmPhysicalDpiX: return dpiX_;
            case PdmDpiY: case PdmPhysicalDpiY: return dpiY_;
            case PdmNumColors: return 0x7fffffff;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            words << item.text();
            // Where the painter stands is the control's own coordinates (render() draws from 0, 0).
            const double x = at.x() + painter()->transform().dx();
            const int past = static_cast<int>(std::ceil(std::max(-x, x + item.width() - width)));
            if (past > 0) cutOff.emplace_back(item.text(), past);
        }
        Type type() const override { return QPaintEngine::User; }
        QStringList words;
        std::vector<std::pair<QString, int>> cutOff;
        int width = 0;
    };
    QSize size_;
    int dpiX_, dpiY_;
    mutable Engine engine_;
};

struct PaintedWords {
    QStringList words;
    std::vector<std::pair<QString, int>> cutOff;
};

PaintedWords paintedWords(QWidget& widget) {
    WordCatcher catcher(widget);
    widget.render(&catcher, QPoint(), QRegion(), QWidget::DrawChildren);
    return {catcher.words(), catcher.cutOff()};
}

// --- Looking at windows ------------------------------------------------------------------------

// What looking at every window in one language found.
struct Findings {
    QStringList misfits;                       // every caption that does not fit, said in full
    std::map<QString, QStringList> texts;      // the window's name: every text the player sees there
    std::map<QString, QStringList> textWhere;  // the same, each with the control that shows it
    QStringList windows;                       // the names of the windows looked at, in order
    bool ownTranslation = true;                // Brix's own translation was there to load
};

class Looker {
public:
    explicit Looker(Findings& found) : found_(found) {}

    // Every visible control of a window that is up now: whether its text fits, and what it says.
    void look(QWidget& window, const QString& name) {
        if (!QTest::qWaitFor([&] { return window.isVisible(); })) {
            found_.misfits << QStringLiteral("%1: the window never came up").arg(name);
            return;
        }
        if (QLayout* l = window.layout()) l->activate();
        QCoreApplication::processEvents();
        found_.windows << name;
        quiet_ = false;
        see(name, QStringLiteral("window title"), window.windowTitle());
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != &window) continue;
            lookAtControl(name, *w);
        }
    }

    // A menu up on the screen: it grows with its entries, but no wider than the screen.
    void lookAtMenu(QMenu& menu, const QString& name) {
        found_.windows << name;
        quiet_ = false;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            see(name, QStringLiteral("entry"), action->text());
            if (action->menu()) lookAtMenu(*action->menu(), name);
        }
        const int screen = menu.screen()->availableGeometry().width();
        if (menu.sizeHint().width() > screen)
            misfit(name, menu, menu.title(), menu.sizeHint().width() - screen, QStringLiteral("the screen's width"));
    }

private:
    void see(const QString& window, const QString& where, const QString& text) {
        if (quiet_ || text.trimmed().isEmpty()) return;
        found_.texts[window] << shownText(text);
        found_.textWhere[window] << where + QStringLiteral(": \"") + shownText(text) + QLatin1Char('"');
    }

    static QString who(const QWidget& w) {
        const QString name = w.objectName().isEmpty() ? QStringLiteral("(unnamed)") : w.objectName();
        return name + QStringLiteral(" (") + QString::fromLatin1(w.metaObject()->className()) + QLatin1Char(')');
    }

    void misfit(const QString& window, const QWidget& w, const QString& text, int lack, const QString& what) {
        found_.misfits << QStringLiteral("%1: %2 \"%3\" lacks %4 px of %5")
                              .arg(window, who(w), shownText(text).left(80))
                              .arg(lack)
                              .arg(what);
    }

    // Width and height the text needs against what it has; a shortfall is a misfit.
    void compare(const QString& window, const QWidget& w, const QString& text, QSize need, QSize have) {
        if (need.width() > have.width()) misfit(window, w, text, need.width() - have.width(), QStringLiteral("width"));
        if (need.height() > have.height()) misfit(window, w, text, need.height() - have.height(), QStringLiteral("height"));
    }

    void lookAtControl(const QString& window, QWidget& w) {
        quiet_ = playersOwnControls().contains(w.objectName());
        const QString where = who(w);
        see(window, where + QStringLiteral(" tooltip"), w.toolTip());
        if (auto* label = qobject_cast<QLabel*>(&w)) {
            if (label->text().isEmpty()) return;
            see(window, where, label->text());
            lookAtLabel(window, *label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
            if (button->text().isEmpty()) return;
            see(window, where, button->text());
            lookAtButton(window, *button);
        } else if (auto* group = qobject_cast<QGroupBox*>(&w)) {
            see(window, where, group->title());
            if (group->minimumSizeHint().width() > group->width())
                misfit(window, w, group->title(), group->minimumSizeHint().width() - group->width(), QStringLiteral("width"));
        } else if (auto* tabs = qobject_cast<QTabBar*>(&w)) {
            lookAtTabs(window, *tabs);
        } else if (auto* combo = qobject_cast<QComboBox*>(&w)) {
            lookAtCombo(window, *combo);
        } else if (auto* header = qobject_cast<QHeaderView*>(&w)) {
            lookAtHeader(window, *header);
        } else if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
            lookAtLineEdit(window, *edit);
        } else if (auto* text = qobject_cast<QTextEdit*>(&w)) {
            see(window, where, text->toPlainText());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&w)) {
            see(window, where, plain->toPlainText());
        } else if (auto* bar = qobject_cast<QMenuBar*>(&w)) {
            for (QAction* action : bar->actions()) see(window, where, action->text());
            if (bar->sizeHint().width() > bar->width())
                misfit(window, w, QStringLiteral("(menu bar)"), bar->sizeHint().width() - bar->width(), QStringLiteral("width"));
        } else if (QByteArray(w.metaObject()->className()).startsWith("brix::") && !w.inherits("QAbstractScrollArea")) {
            // A control of ours that paints its own words: they must have the room it asks for.
            const PaintedWords painted = paintedWords(w);
            for (const QString& word : painted.words) see(window, where, word);
            for (const auto& [word, past] : painted.cutOff) misfit(window, w, word, past, QStringLiteral("width"));
            const QSize need = w.minimumSizeHint();
            if (need.isValid()) compare(window, w, QStringLiteral("(its painted words)"), need, w.size());
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(&w); view && view->model() && !qobject_cast<QHeaderView*>(view))
            lookAtItems(window, *view, QModelIndex(), 0);
    }

    void lookAtLabel(const QString& window, QLabel& label) {
        const QString& text = label.text();
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            // The label's own layout of its rich text is the measure.
            if (label.wordWrap())
                compare(window, label, text, QSize(0, label.heightForWidth(label.width())), label.size());
            else
                compare(window, label, text, label.minimumSizeHint(), label.size());
            return;
        }
        const int m = label.margin();
        const QRect room = label.contentsRect().adjusted(m, m, -m, -m);
        int flags = Qt::TextExpandTabs | static_cast<int>(label.alignment());
        if (label.buddy()) flags |= Qt::TextShowMnemonic;
        if (label.wordWrap()) flags |= Qt::TextWordWrap;
        const QRect need =
            label.fontMetrics().boundingRect(QRect(0, 0, label.wordWrap() ? room.width() : 100000, 100000), flags, text);
        if (label.wordWrap()) {
            // Wrapped text breaks where the label's own layout breaks it (Japanese and Chinese break
            // between any two characters): the label's height for its width is the measure.
            const int frame = label.height() - room.height();
            const int tall = drawnHeight(label.fontMetrics(), text, label.heightForWidth(label.width()) - frame);
            compare(window, label, text, QSize(need.width(), tall), room.size());
            return;
        }
        compare(window, label, text, QSize(need.width(), drawnHeight(label.fontMetrics(), text, need.height())), room.size());
    }

    void lookAtButton(const QString& window, QAbstractButton& button) {
        auto* push = qobject_cast<QPushButton*>(&button);
        if (!push) {
            // Check boxes and the like: the style's own measure of text, indicator and spacing.
            compare(window, button, button.text(), button.sizeHint(), button.size());
            return;
        }
        // Where the style draws the caption: the button less its frame (and default indicator).
        // The style's smallest button is no measure here: a designed button may be smaller.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        if (push->autoDefault() || push->isDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        const QFontMetrics fm = push->fontMetrics();
        int iconWidth = 0;
        if (!push->icon().isNull()) iconWidth = push->iconSize().width() + 4;
        QSize need;
        if (qobject_cast<WrapButton*>(push)) {
            // A caption that wraps onto more lines: each word on a line of its own at worst.
            need = fm.boundingRect(QRect(0, 0, room.width() - iconWidth, 100000),
                                   Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, push->text())
                       .size();
        } else {
            need = fm.size(Qt::TextShowMnemonic, push->text());
            need.setHeight(drawnHeight(fm, push->text(), need.height()));
        }
        compare(window, button, button.text(), QSize(need.width() + iconWidth, need.height()), room.size());
    }

    void lookAtTabs(const QString& window, QTabBar& tabs) {
        const int space = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
        for (int i = 0; i < tabs.count(); ++i) {
            if (!tabs.isTabVisible(i)) continue;
            see(window, QStringLiteral("tab"), tabs.tabText(i));
            const QRect r = tabs.tabRect(i);
            const int need = tabs.fontMetrics().size(Qt::TextShowMnemonic, tabs.tabText(i)).width() + space;
            if (need > r.width()) misfit(window, tabs, tabs.tabText(i), need - r.width(), QStringLiteral("width (elided)"));
            if (r.right() > tabs.width()) misfit(window, tabs, tabs.tabText(i), r.right() - tabs.width(), QStringLiteral("the bar's width"));
        }
    }

    void lookAtCombo(const QString& window, QComboBox& combo) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        const QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        for (int i = 0; i < combo.count(); ++i) {
            const QString item = combo.itemText(i);
            see(window, QStringLiteral("item of ") + who(combo), item);
            int need = combo.fontMetrics().horizontalAdvance(item);
            if (!combo.itemIcon(i).isNull()) need += combo.iconSize().width() + 4;
            if (need > room.width()) misfit(window, combo, item, need - room.width(), QStringLiteral("width"));
        }
    }

    void lookAtHeader(const QString& window, QHeaderView& header) {
        if (!header.model()) return;
        // Said as the list's heading: the header itself bears no name.
        const QWidget& list = header.parentWidget() ? *header.parentWidget() : header;
        for (int i = 0; i < header.count(); ++i) {
            if (header.isSectionHidden(i)) continue;
            const QString text = header.model()->headerData(i, header.orientation(), Qt::DisplayRole).toString();
            see(window, QStringLiteral("heading of ") + who(list), text);
            if (header.orientation() != Qt::Horizontal) continue;
            const int need = header.sectionSizeHint(i), have = header.sectionSize(i);
            if (need > have) misfit(window, list, text, need - have, QStringLiteral("width (its heading)"));
        }
    }

    void lookAtLineEdit(const QString& window, QLineEdit& edit) {
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
        const QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                               .marginsRemoved(edit.textMargins())
                               .adjusted(2, 0, -2, 0);  // the line edit's own margin on either side
        // A read-only box shows a caption; an editable one the player's own typing.
        const QString caption = edit.isReadOnly() ? edit.text() : QString();
        for (const QString& text : {caption, edit.text().isEmpty() ? edit.placeholderText() : QString()}) {
            if (text.isEmpty()) continue;
            see(window, who(edit), text);
            compare(window, edit, text, QSize(edit.fontMetrics().horizontalAdvance(text), edit.fontMetrics().height()),
                    QSize(room.width(), std::max(room.height(), edit.fontMetrics().height())));
        }
    }

    void lookAtItems(const QString& window, QAbstractItemView& view, const QModelIndex& parent, int depth) {
        const QAbstractItemModel& model = *view.model();
        for (int r = 0; r < std::min(model.rowCount(parent), 60); ++r) {
            for (int c = 0; c < model.columnCount(parent); ++c) {
                const QModelIndex index = model.index(r, c, parent);
                see(window, QStringLiteral("item of ") + who(view), index.data(Qt::DisplayRole).toString());
                if (c == 0 && depth < 3 && model.hasChildren(index)) lookAtItems(window, view, index, depth + 1);
            }
        }
    }

    Findings& found_;
    bool quiet_ = false;  // the control looked at now shows the player's own text
};

// --- Pseudo-languages made here ----------------------------------------------------------------

// Every text 40 % longer, its letters accented: what a wordy language does to a window. Tags,
// placeholders and mnemonics stay as they are, so the texts still work.
class LongerLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        if (!source || !*source) return {};
        const QString text = QString::fromUtf8(source);
        static const QString plain = QStringLiteral("aeiouyAEIOUY");
        static const QString accented = QStringLiteral("àéîõüýÀÉÎÕÜÝ");
        QString out;
        bool inTag = false;
        int letters = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            QChar c = text[i];
            if (c == QLatin1Char('<')) inTag = true;
            if (!inTag && c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
                out += c;
                out += text[++i];
                continue;
            }
            if (!inTag && c.isLetter()) {
                ++letters;
                if (const qsizetype at = plain.indexOf(c); at >= 0) c = accented[at];
            }
            if (c == QLatin1Char('>')) inTag = false;
            out += c;
        }
        if (letters == 0) return text;
        return out + QLatin1Char(' ') + QString((letters * 2 + 4) / 5, QChar(0x0175));  // ŵ
    }
};

// Every text left in English: a language nobody translated.
class EnglishLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        return source ? QString::fromUtf8(source) : QString();
    }
};

// --- Every window, opened as the player opens it --------------------------------------------

const std::vector<int>& winningLine() {
    static const std::vector<int> line = analysis::Solver().bestLine(brix::startingPegs());
    return line;
}

journal::GameRecord pastGame(std::int64_t started, journal::BoardKind board, std::size_t jumps, journal::Outcome outcome) {
    journal::GameRecord g;
    g.started = started;
    g.ended = started + 1000;
    g.board = std::move(board);
    g.line.assign(winningLine().begin(), winningLine().begin() + static_cast<long>(jumps));
    g.outcome = outcome;
    return g;
}

// A box the program shows, looked at while it is up and then answered.
BoxAnswerer::Answer lookThen(Looker& looker, const QString& name, BoxAnswerer::Answer answer) {
    return BoxAnswerer::checkThen([&looker, name](QWidget* box) { looker.look(*box, name); }, std::move(answer));
}

// Waits until the boxes queued so far have all come up and been answered.
void waitForBoxes(const BoxAnswerer& boxes, int count, const QString& what) {
    if (!QTest::qWaitFor([&] { return boxes.seen().size() >= count; }, 20000))
        qWarning("%s: %d of %d boxes came up", qPrintable(what), int(boxes.seen().size()), count);
}

// The right-click menu of a window, opened as the player opens it, looked at and closed.
void lookAtContextMenu(Looker& looker, QWidget& window, QWidget& at, const QString& menuName, const QString& name) {
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, at.mapTo(&window, at.rect().center()));
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] {
            menu = window.findChild<QMenu*>(menuName);
            return menu && menu->isVisible();
        })) {
        qWarning("%s: no right-click menu %s", qPrintable(name), qPrintable(menuName));
        return;
    }
    looker.lookAtMenu(*menu, name);
    menu->close();
}

// The menu, its boxes, and the boxes of a program folder without a skin listing.
void menuAndItsBoxes(Looker& looker) {
    ProgramFolder folder;
    folder.setBestScore(kResetBestScore);
    BoxAnswerer boxes;
    boxes.then(lookThen(looker, QStringLiteral("box: no skin listing"), BoxAnswerer::press(QMessageBox::Ok)));
    frmMenu& menu = folder.forms().menu();
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    waitForBoxes(boxes, 1, QStringLiteral("the menu's load"));
    looker.look(menu, QStringLiteral("frmMenu"));
    lookAtContextMenu(looker, menu, *menu.Label3, QStringLiteral("menuWindowMenu"), QStringLiteral("menu: right-click menu"));

    boxes.then(lookThen(looker, QStringLiteral("box: best score help"), BoxAnswerer::press(QMessageBox::Ok)));
    clickControl(menu.Label2);
    waitForBoxes(boxes, 2, QStringLiteral("Best Score"));
    boxes.then(lookThen(looker, QStringLiteral("box: clear the score?"), BoxAnswerer::press(QMessageBox::No)));
    menu.Command3->click();
    waitForBoxes(boxes, 3, QStringLiteral("Clear Score"));
    boxes.then(lookThen(looker, QStringLiteral("box: no skin picked"), BoxAnswerer::press(QMessageBox::Ok)));
    menu.readChosenSkin(&menu);
    waitForBoxes(boxes, 4, QStringLiteral("no skin picked"));
    boxes.then(lookThen(looker, QStringLiteral("box: About Brix"), BoxAnswerer::press(QMessageBox::Ok)));
    folder.forms().help().showAbout(&menu);
    waitForBoxes(boxes, 5, QStringLiteral("About"));
    {
        FileWritesFail writesFail;
        boxes.then(lookThen(looker, QStringLiteral("box: clear the score?"), BoxAnswerer::press(QMessageBox::Yes)));
        boxes.then(lookThen(looker, QStringLiteral("box: score not cleared"), BoxAnswerer::press(QMessageBox::Ok)));
        menu.Command3->click();
        waitForBoxes(boxes, 7, QStringLiteral("a failed Clear Score"));
    }
    folder.forms().help().showHelp();
    looker.look(*folder.forms().help().helpWindow(), QStringLiteral("Brix Help"));
}

// A listing with no skin in it, and a skin that cannot be read.
void skinBoxes(Looker& looker) {
    {
        ProgramFolder folder;
        QFile(folder.file(QStringLiteral("SkinsList.txt"))).open(QIODevice::WriteOnly);
        BoxAnswerer boxes;
        boxes.then(lookThen(looker, QStringLiteral("box: no skins"), BoxAnswerer::press(QMessageBox::Ok)));
        folder.forms().menu().show();
        waitForBoxes(boxes, 1, QStringLiteral("an empty listing"));
    }
    ProgramFolder folder;
    installTestSkin(folder);
    QFile::remove(folder.file(QStringLiteral("Skins/Wood/border.bmp")));
    frmMenu& menu = folder.startMenu();
    if (!QTest::qWaitFor([&] { return menu.Command4->isEnabled(); })) return;
    menu.SkinsList->setCurrentIndex(menu.SkinsList->findText(QStringLiteral("Wood")));
    BoxAnswerer boxes;
    boxes.then(lookThen(looker, QStringLiteral("box: the skin cannot be read"), BoxAnswerer::press(QMessageBox::Ok)));
    menu.Command4->click();
    waitForBoxes(boxes, 1, QStringLiteral("a broken skin"));
}

// A board fresh, with its right-click menu and the coach, then played to its end: the end's boxes.
void boardToItsEnd(Looker& looker, BoardKind kind, const QByteArray& bestScore, bool writesFail) {
    const QString board = kind == BoardKind::Clean ? QStringLiteral("frmBoard1") : QStringLiteral("frmBoardTemplate");
    PlayedBoard played(kind);
    played.folder.setBestScore(bestScore);
    QVERIFY(played.settle());
    looker.look(*played.window, board);
    lookAtContextMenu(looker, *played.window, *played.control(QStringLiteral("D4")), QStringLiteral("boardMenu"),
                      board + QStringLiteral(": right-click menu"));
    played.key(Qt::Key_C);
    QPointer<CoachWindow> coach = played.folder.forms().coachIfMade();
    QVERIFY(coach && QTest::qWaitForWindowExposed(coach));
    // The figures fill in once worked out: their words are what the player reads.
    const auto figuresIn = [&] {
        return QTest::qWaitFor([&] {
            for (QLabel* figure : coach->findChildren<QLabel*>())
                if (figure->text().contains(QChar(0x2026))) return false;
            return true;
        }, 20000);
    };
    if (!figuresIn()) qWarning("the coach's figures never came");
    looker.look(*coach, QStringLiteral("coach"));
    looker.look(*played.window, board + QStringLiteral(" with the coach"));
    played.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(played.window));

    std::optional<FileWritesFail> failing;
    if (writesFail) failing.emplace();
    BoxAnswerer boxes;
    const bool beaten = bestScore == kResetBestScore;
    if (beaten) {
        boxes.then(lookThen(looker, QStringLiteral("box: your name?"), BoxAnswerer::typeAndOk(QStringLiteral("Ann"))));
        if (writesFail) boxes.then(lookThen(looker, QStringLiteral("box: score not saved"), BoxAnswerer::press(QMessageBox::Ok)));
    } else {
        boxes.then(lookThen(looker, QStringLiteral("box: not beaten"), BoxAnswerer::press(QMessageBox::Ok)));
    }
    clickHoles(*played.window, kShortGame);
    waitForBoxes(boxes, beaten && writesFail ? 2 : 1, QStringLiteral("the game's end"));
    failing.reset();
    if (coach && coach->isVisible()) {
        if (!figuresIn()) qWarning("the coach's figures never came");
        looker.look(*coach, QStringLiteral("coach after the game"));
    }
    frmMenu& menu = played.folder.forms().menu();
    if (QTest::qWaitFor([&] { return menu.isVisible(); })) looker.look(menu, QStringLiteral("frmMenu after a game"));
}

// Brix Statistics over a few games, the box of a game whose skin is gone, and the journal's own box.
void statisticsAndItsBoxes(Looker& looker) {
    ProgramFolder folder;
    prepareBothBoards(folder);
    const std::filesystem::path file = journal::journalPath(folder.path());
    {
        journal::Journal journal(file);
        journal.record(journal.newGame(), pastGame(1'700'000'000'000, journal::cleanBoard(), 31, journal::Outcome::Finished));
        journal.record(journal.newGame(),
                       pastGame(1'700'000'100'000, journal::skinBoard("Walnut"), 29, journal::Outcome::Finished));
        journal.record(journal.newGame(), pastGame(1'700'000'200'000, journal::cleanBoard(), 5, journal::Outcome::Abandoned));
        QVERIFY(journal.flush(std::chrono::seconds(10)));
    }
    folder.forms().keepJournalIn(file);
    folder.startMenu();
    StatisticsWindow& statistics = folder.forms().showStatistics();
    QVERIFY(QTest::qWaitForWindowExposed(&statistics));
    looker.look(statistics, QStringLiteral("Brix Statistics"));

    BoxAnswerer boxes;
    boxes.then(lookThen(looker, QStringLiteral("box: the game's skin is gone"), BoxAnswerer::press(QMessageBox::Ok)));
    folder.forms().replayGame(pastGame(1'700'000'100'000, journal::skinBoard("Walnut"), 29, journal::Outcome::Finished));
    waitForBoxes(boxes, 1, QStringLiteral("a replay without its skin"));

    // Export to a folder that is not there: the file dialog answered, the box that says so.
    boxes.then([](QWidget* box) {
        auto* dialog = qobject_cast<QFileDialog*>(box);
        if (!dialog) {
            box->close();
            return;
        }
        dialog->selectFile(QStringLiteral("/nonexistent-brix-folder/games.csv"));
        static_cast<QDialog*>(dialog)->accept();  // as its Save button does
    });
    boxes.then(lookThen(looker, QStringLiteral("box: the games cannot be exported"), BoxAnswerer::press(QMessageBox::Ok)));
    statistics.activateWindow();
    QTest::mouseClick(statistics.findChild<QPushButton*>(QStringLiteral("exportGames")), Qt::LeftButton);
    waitForBoxes(boxes, 3, QStringLiteral("a failed export"));

    journal::FaultReport fault;
    fault.fault = journal::Fault::Other;
    fault.file = file;
    fault.detail = "disk I/O error";
    QMessageBox* notice = showJournalProblem(fault);
    looker.look(*notice, QStringLiteral("box: the journal cannot be kept"));
    notice->close();

    // A journal that is not one: the window says so where its figures would be.
    brix::testing::TempFolder elsewhere("brix-fit-");
    const std::filesystem::path garbage = elsewhere.path() / "journal.sqlite";
    std::ofstream(garbage, std::ios::binary) << std::string(8192, 'z');
    StatisticsWindow unreadable(garbage);
    unreadable.show();
    looker.look(unreadable, QStringLiteral("Brix Statistics, a journal it cannot read"));
}

// Brix Problems, a problem on the clean board played to its goal, and one played into a corner.
void problemsAndTheirBoxes(Looker& looker) {
    ProgramFolder folder;
    prepareBothBoards(folder);
    folder.startMenu();
    folder.forms().showProblems();
    ProblemsWindow& window = folder.forms().problems();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("problemList"));
    const analysis::Problem* plus = analysis::findProblem("shape-plus");
    QVERIFY(plus);
    const auto found = list->findItems(problemName(*plus), Qt::MatchExactly | Qt::MatchRecursive, 0);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
    looker.look(window, QStringLiteral("Brix Problems"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("playClean")), Qt::LeftButton);
    frmBoard1* board = folder.forms().cleanBoardIfOpen();
    QVERIFY(board && QTest::qWaitForWindowExposed(board));
    looker.look(*board, QStringLiteral("frmBoard1 with a problem"));

    BoxAnswerer boxes;
    boxes.then(lookThen(looker, QStringLiteral("box: solved"), BoxAnswerer::press(QMessageBox::Close)));
    for (const int id : analysis::GoalSolver(plus->goal).line(plus->start)) {
        const Move& m = allMoves()[static_cast<std::size_t>(id)];
        board->pressHole(m.from);
        board->pressHole(m.to);
    }
    waitForBoxes(boxes, 1, QStringLiteral("a solved problem"));

    // Undone to its start and played the wrong way: the jumps run out short of the goal.
    QVERIFY(QTest::qWaitFor([&] { return boardAtRest(*board); }));
    boxes.then(lookThen(looker, QStringLiteral("box: stuck"), BoxAnswerer::press(QMessageBox::Ok)));
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    board->restart();
    const auto canJump = [&](const Move& m) {
        return board->game().is(m.from, CellState::Peg) && board->game().is(m.over, CellState::Peg) &&
               board->game().is(m.to, CellState::Empty);
    };
    for (int guard = 0; guard < 40 && boxes.seen().size() < 2; ++guard) {
        std::optional<Move> any;
        for (const Move& m : allMoves())
            if (canJump(m)) any = m;
        if (!any) break;
        board->pressHole(any->from);
        board->pressHole(any->to);
    }
    waitForBoxes(boxes, 2, QStringLiteral("a problem played into a corner"));
}

// The start-up's boxes about a folder for this run alone.
void startupBoxes(Looker& looker) {
    QTemporaryDir dir;
    places::Places places;
    places.folder = QFile::encodeName(dir.path()).toStdString();
    places.temporary = true;
    places.refusedUserFolder = std::filesystem::path("/home/ann/.local/share/brix");
    BoxAnswerer boxes;
    boxes.then(lookThen(looker, QStringLiteral("box: a folder for this run"), BoxAnswerer::press(QMessageBox::Ok)));
    tellAboutAFolderForThisRun(places);
    places.folder = "/nonexistent/brix-run";
    places.refusedUserFolder.reset();
    boxes.then(lookThen(looker, QStringLiteral("box: no folder at all"), BoxAnswerer::press(QMessageBox::Ok)));
    tellAboutAFolderForThisRun(places);
    waitForBoxes(boxes, 2, QStringLiteral("start-up"));
}

// Every window and box, in whatever language the application speaks now.
Findings lookAtEverything() {
    Findings found;
    Looker looker(found);
    startupBoxes(looker);
    menuAndItsBoxes(looker);
    skinBoxes(looker);
    boardToItsEnd(looker, BoardKind::Clean, kResetBestScore, false);
    boardToItsEnd(looker, BoardKind::Skin, QByteArray("Ann Scored %~%1\r\n"), false);
    boardToItsEnd(looker, BoardKind::Clean, kResetBestScore, true);
    statisticsAndItsBoxes(looker);
    problemsAndTheirBoxes(looker);
    return found;
}

// --- The languages, each looked at once -------------------------------------------------------

// The windows' designed look: the menu, the boards and the boxes they and the start-up show.
bool designed(const QString& window) {
    return window.startsWith(QLatin1String("frm")) || window.startsWith(QLatin1String("box: "));
}

// The application speaks `code` as the program makes it speak, or a pseudo-language of the test's.
Findings findingsIn(const QString& code) {
    static std::map<QString, Findings> cache;
    if (const auto known = cache.find(code); known != cache.end()) return known->second;
    std::unique_ptr<QTranslator> pseudo;
    bool own = true;
    if (code == QLatin1String("C")) {
        speak(QLocale::c());
    } else if (code == QLatin1String("longer") || code == QLatin1String("english")) {
        speak(QLocale::c());
        if (code == QLatin1String("longer"))
            pseudo = std::make_unique<LongerLanguage>();
        else
            pseudo = std::make_unique<EnglishLanguage>();
        QCoreApplication::installTranslator(pseudo.get());
    } else {
        own = speak(languageFor(code)).own;
    }
    Findings found = lookAtEverything();
    found.ownTranslation = own;
    found.misfits.removeDuplicates();
    if (pseudo) QCoreApplication::removeTranslator(pseudo.get());
    speak(QLocale::c());
    // For whoever translates: every text each window shows, with the control that shows it.
    if (qEnvironmentVariableIsSet("BRIX_FIT_TEXTS"))
        for (const auto& [window, where] : found.textWhere)
            qInfo("[%s] %s\n    %s", qPrintable(code), qPrintable(window), qPrintable(where.join(QStringLiteral("\n    "))));
    return cache[code] = found;
}

// The texts left in English: in the language, equal to a text of the same window in English.
QStringList untranslated(const Findings& english, const Findings& language, const QString& code) {
    QStringList faults;
    for (const auto& [window, texts] : language.texts) {
        const auto inEnglish = english.texts.find(window);
        if (inEnglish == english.texts.end()) continue;
        const QStringList& where = language.textWhere.at(window);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (keptAsItIs(texts[i], code) || !inEnglish->second.contains(texts[i])) continue;
            faults << window + QStringLiteral(": ") + where[i].left(160);
        }
    }
    faults.removeDuplicates();
    return faults;
}

// The first 40 faults in full, then how many more: enough to act on without drowning the log.
QString report(const QString& language, const QString& what, const QStringList& faults) {
    QString text = QStringLiteral("%1 in %2 (%3):\n  ").arg(what, language).arg(faults.size()) + faults.mid(0, 40).join(QStringLiteral("\n  "));
    if (faults.size() > 40) text += QStringLiteral("\n  ... and %1 more").arg(faults.size() - 40);
    return text;
}

QStringList aboutWindows(const QStringList& faults, bool designedOnly) {
    QStringList picked;
    for (const QString& f : faults)
        if (!designedOnly || designed(f.section(QLatin1Char(':'), 0, 0))) picked << f;
    return picked;
}

// One control of a kind with a caption, alone in a window: the fixture of the measure's own test.
QWidget* controlOfKind(const QString& kind, QWidget& window) {
    const QString caption = QStringLiteral("A caption much longer than its control");
    if (kind == QLatin1String("label")) return new QLabel(caption, &window);
    if (kind == QLatin1String("word-wrapped label")) {
        auto* label = new QLabel(caption, &window);
        label->setWordWrap(true);
        return label;
    }
    if (kind == QLatin1String("push button")) return new QPushButton(caption, &window);
    if (kind == QLatin1String("wrapping button")) return new WrapButton(caption, &window);
    if (kind == QLatin1String("check box")) return new QCheckBox(caption, &window);
    if (kind == QLatin1String("group box")) return new QGroupBox(caption, &window);
    if (kind == QLatin1String("tab")) {
        auto* tabs = new QTabBar(&window);
        tabs->addTab(caption);
        tabs->setUsesScrollButtons(false);  // clipped, not elided: what a cut-off tab looks like
        tabs->setElideMode(Qt::ElideNone);
        return tabs;
    }
    if (kind == QLatin1String("combo box item")) {
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Short"), caption});
        return combo;
    }
    if (kind == QLatin1String("heading")) {
        auto* table = new QTableWidget(1, 1, &window);
        table->setHorizontalHeaderLabels({caption});
        return table;
    }
    if (kind == QLatin1String("placeholder")) {
        auto* edit = new QLineEdit(&window);
        edit->setPlaceholderText(caption);
        return edit;
    }
    if (kind == QLatin1String("read-only box")) {
        auto* edit = new QLineEdit(caption, &window);
        edit->setReadOnly(true);
        return edit;
    }
    qFatal("no control of kind %s", qPrintable(kind));
}

}  // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void cleanupTestCase() { speak(QLocale::c()); }

    // The designed look is the measure's reference: in English every caption fits as designed,
    // and so does every caption of the windows that grow.
    void everyCaptionFitsInEnglish() {
        const Findings english = findingsIn(QStringLiteral("C"));
        QVERIFY2(english.misfits.isEmpty(), qPrintable(report(QStringLiteral("English"), QStringLiteral("Captions that do not fit"), english.misfits)));
        // Every window and box was reached.
        for (const char* window : {"frmMenu", "frmBoard1", "frmBoardTemplate", "coach", "Brix Statistics", "Brix Problems",
                                   "coach after the game", "Brix Help", "box: your name?", "box: not beaten", "box: score not saved", "box: solved",
                                   "box: stuck", "box: no skin listing", "box: no skins", "box: the skin cannot be read",
                                   "box: a folder for this run", "box: the journal cannot be kept", "box: the games cannot be exported",
                                   "Brix Statistics, a journal it cannot read"})
            QVERIFY2(english.windows.contains(QLatin1String(window)), window);
    }

    void everyCaptionFitsInEveryLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : completeLanguages()) QTest::newRow(qPrintable(code)) << code;
    }
    void everyCaptionFitsInEveryLanguage() {
        QFETCH(QString, code);
        const Findings found = findingsIn(code);
        QVERIFY2(found.ownTranslation, qPrintable(QStringLiteral("Brix has no translation for %1 built into the program, or an empty one: "
                                                                 "every text is still the English one").arg(code)));
        QVERIFY2(found.misfits.isEmpty(), qPrintable(report(code, QStringLiteral("Captions that do not fit"), found.misfits)));
        // Every window and box the English run reached came up in this language too.
        QStringList missing;
        for (const QString& window : findingsIn(QStringLiteral("C")).windows)
            if (!found.windows.contains(window)) missing << window;
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(report(code, QStringLiteral("Windows that never came up"), missing)));
    }

    void noTextIsLeftInEnglish_data() { everyCaptionFitsInEveryLanguage_data(); }
    void noTextIsLeftInEnglish() {
        QFETCH(QString, code);
        QVERIFY2(findingsIn(code).ownTranslation, qPrintable(QStringLiteral("Brix has no translation for %1 built into the program, "
                                                                             "or an empty one").arg(code)));
        const QStringList faults = untranslated(findingsIn(QStringLiteral("C")), findingsIn(code), code);
        QVERIFY2(faults.isEmpty(), qPrintable(report(code, QStringLiteral("Texts still in English"), faults)));
    }

    // A complete language has no message left for later in its translation file.
    void noMessageIsLeftUnfinished_data() { everyCaptionFitsInEveryLanguage_data(); }
    void noMessageIsLeftUnfinished() {
        QFETCH(QString, code);
        QFile ts(QStringLiteral(BRIX_TRANSLATIONS_FOLDER "/brix_%1.ts").arg(code));
        QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
        QStringList unfinished;
        QXmlStreamReader xml(&ts);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() == QLatin1String("translation") &&
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                unfinished << source.section(QLatin1Char('\n'), 0, 0).left(80);
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY2(unfinished.isEmpty(), qPrintable(report(code, QStringLiteral("Messages left unfinished in ") + ts.fileName(), unfinished)));
    }

    // The measure itself, on one control of each kind: a caption cut short is found and said
    // with the control's name and the pixels it lacks; the same caption with room to spare is not.
    void theMeasureFindsACaptionCutShort_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"label", "word-wrapped label", "push button", "wrapping button", "check box", "group box",
                                 "tab", "combo box item", "heading", "placeholder", "read-only box"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void theMeasureFindsACaptionCutShort() {
        QFETCH(QString, kind);
        for (const bool roomy : {false, true}) {
            QWidget window;
            window.setObjectName(QStringLiteral("fixture"));
            window.resize(900, 400);
            QWidget* control = controlOfKind(kind, window);
            control->setObjectName(QStringLiteral("control"));
            control->setGeometry(roomy ? QRect(10, 10, 800, 300) : QRect(10, 10, 90, 24));
            if (auto* table = qobject_cast<QTableWidget*>(control)) table->setColumnWidth(0, roomy ? 600 : 40);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Findings found;
            Looker(found).look(window, QStringLiteral("fixture"));
            const QStringList misfits = found.misfits.filter(QStringLiteral("control ("));
            if (roomy) {
                QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
            } else {
                QVERIFY2(!misfits.isEmpty(), qPrintable(kind + QStringLiteral(" cut short passes")));
                QVERIFY2(misfits.first().contains(QStringLiteral("A caption much longer")) &&
                             misfits.first().contains(QRegularExpression(QStringLiteral("lacks \\d+ px"))),
                         qPrintable(misfits.first()));
            }
        }
    }

    // The checks themselves: a wordy language must overflow the designed windows, and a language
    // left in English must be caught, or the checks above prove nothing.
    void theChecksCatchAWordyLanguageAndAnUntranslatedOne() {
        const Findings longer = findingsIn(QStringLiteral("longer"));
        const QStringList designedMisfits = aboutWindows(longer.misfits, true);
        for (const char* window : {"frmMenu"})
            QVERIFY2(designedMisfits.filter(QLatin1String(window)).size() > 0,
                     qPrintable(QStringLiteral("a 40 % longer language overflows nothing in %1:\n  ").arg(QLatin1String(window)) +
                                longer.misfits.join(QStringLiteral("\n  "))));
        qInfo("%s", qPrintable(report(QStringLiteral("the longer language"), QStringLiteral("Designed captions that overflow"), designedMisfits)));
        // And it counts as translated: every text differs from the English.
        const QStringList stillEnglish = aboutWindows(untranslated(findingsIn(QStringLiteral("C")), longer, QStringLiteral("longer")), true);
        qInfo("%s", qPrintable(report(QStringLiteral("the longer language"), QStringLiteral("Texts still in English"), stillEnglish)));

        const QStringList english = untranslated(findingsIn(QStringLiteral("C")), findingsIn(QStringLiteral("english")), QStringLiteral("english"));
        for (const char* window : {"frmMenu:", "box: best score help:", "box: your name?:", "Brix Statistics:"})
            QVERIFY2(english.filter(QLatin1String(window)).size() > 0,
                     qPrintable(QStringLiteral("a language left in English passes in %1").arg(QLatin1String(window))));
    }
};

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
