// SPDX-License-Identifier: GPL-3.0-or-later
// A translator that marks every text it is asked for, and a walk over a window for the texts a player sees that came out unmarked.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <functional>

namespace brix::test {

// Gives every text back between ⟦ and ⟧, with its %1 and %n as they were: a text on screen
// without the marks never went through translation. Installed for as long as it lives.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        return QStringLiteral("⟦") + QString::fromUtf8(source) + QStringLiteral("⟧");
    }
};

// Whether any of the text stands outside the marks: what is left once the marked parts (marked
// parts within them too) are taken out holds a word, two letters in a row. Hole names, numbers
// and punctuation are no words.
inline bool hasUnmarkedWords(QString text) {
    static const QRegularExpression marked(QStringLiteral("⟦[^⟦⟧]*⟧"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    for (QString before; before != text;) {
        before = text;
        text.remove(marked);
    }
    return text.contains(word);
}

// Every text of the window and its children a player can see or hear (titles, labels, buttons,
// tips, accessible names and descriptions, list and table cells and headers, combo box
// entries, actions) that holds unmarked words, but those in `allowed` (names and data).
inline QStringList unmarkedTexts(const QWidget& root, const QStringList& allowed = {}) {
    QStringList found;
    const auto check = [&](const QWidget* w, const QString& what, const QString& text) {
        if (!allowed.contains(text) && hasUnmarkedWords(text))
            found << QStringLiteral("%1 %2: %3").arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                                 : w->objectName(),
                                                     what, text);
    };
    const auto checkModel = [&](const QWidget* w, const QAbstractItemModel* model) {
        if (!model) return;
        for (int c = 0; c < model->columnCount(); ++c)
            check(w, QStringLiteral("header"), model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < model->rowCount(parent); ++r)
                for (int c = 0; c < model->columnCount(parent); ++c) {
                    const QModelIndex i = model->index(r, c, parent);
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::StatusTipRole),
                                     int(Qt::AccessibleTextRole), int(Qt::AccessibleDescriptionRole)})
                        check(w, QStringLiteral("cell %1,%2").arg(r).arg(c), model->data(i, role).toString());
                    if (c == 0) walk(i);
                }
        };
        walk(QModelIndex());
    };
    QList<const QWidget*> widgets{&root};
    for (const QWidget* w : root.findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        if (w->isWindow()) check(w, QStringLiteral("title"), w->windowTitle());
        check(w, QStringLiteral("tip"), w->toolTip());
        check(w, QStringLiteral("status tip"), w->statusTip());
        check(w, QStringLiteral("accessible name"), w->accessibleName());
        check(w, QStringLiteral("accessible description"), w->accessibleDescription());
        if (const auto* l = qobject_cast<const QLabel*>(w)) check(w, QStringLiteral("text"), l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) check(w, QStringLiteral("text"), b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) check(w, QStringLiteral("title"), g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            check(w, QStringLiteral("placeholder"), e->placeholderText());
            if (e->isReadOnly()) check(w, QStringLiteral("text"), e->text());
        }
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) check(w, QStringLiteral("entry"), c->itemText(i));
        if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) checkModel(w, v->model());
        for (const QAction* a : w->actions()) {
            check(w, QStringLiteral("action"), a->text());
            check(w, QStringLiteral("action tip"), a->toolTip());
            check(w, QStringLiteral("action status tip"), a->statusTip());
        }
    }
    return found;
}

}  // namespace brix::test

// Fails the test case with the texts that came out unmarked, one a line.
#define BRIX_VERIFY_ALL_MARKED(window, ...)                                                        \
    do {                                                                                           \
        const QStringList unmarked_ = brix::test::unmarkedTexts(window __VA_OPT__(, ) __VA_ARGS__); \
        QVERIFY2(unmarked_.isEmpty(), qPrintable(unmarked_.join(QLatin1Char('\n'))));             \
    } while (false)
