// SPDX-License-Identifier: GPL-3.0-or-later
// The boards' holes as buttons for assistive tools, and the spoken names of holes, count and hint toggle.
#include "windows/board/accessible_board.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace brix {
namespace {

const char* const kHoleProperty = "boardHole";
const char* const kCursorProperty = "underKeyboardCursor";
const char* const kPressName = "boardHolePress";

// What pressing a hole does, kept with the hole's control so the press action can find it.
class HolePress : public QObject {
public:
    HolePress(QObject* control, std::function<void()> press) : QObject(control), press_(std::move(press)) {
        setObjectName(QString::fromLatin1(kPressName));
    }
    void operator()() const { press_(); }

private:
    std::function<void()> press_;
};

// A hole reads as a button: its name carries the state, it shows as focused while the
// keyboard cursor is on it, and pressing it is a click on the hole.
class AccessibleHole : public QAccessibleWidget {
public:
    explicit AccessibleHole(QWidget* control) : QAccessibleWidget(control, QAccessible::Button) {
        addControllingSignal(QStringLiteral("destroyed()"));
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = widget()->property(kCursorProperty).toBool();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        // Only makeAccessibleHole gives a control a child of this name.
        QObject* press = widget()->findChild<QObject*>(QString::fromLatin1(kPressName), Qt::FindDirectChildrenOnly);
        if (press) (*static_cast<HolePress*>(press))();
    }
};

QAccessibleInterface* holeFactory(const QString& /*className*/, QObject* object) {
    if (!object || !object->isWidgetType() || !object->property(kHoleProperty).isValid()) return nullptr;
    return new AccessibleHole(static_cast<QWidget*>(object));
}

QString holeText(Hole hole) {
    const std::string_view name = holeName(hole);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QString holeSpokenName(Hole hole, CellState state) {
    switch (state) {
        //: Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.
        case CellState::Empty: return QCoreApplication::translate("brix::BoardWindow", "%1, empty").arg(holeText(hole));
        //: Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.
        case CellState::Peg: return QCoreApplication::translate("brix::BoardWindow", "%1, peg").arg(holeText(hole));
        case CellState::Selected: break;
    }
    //: Spoken by a screen reader for the hole whose peg the player has picked up to jump with.
    return QCoreApplication::translate("brix::BoardWindow", "%1, picked up").arg(holeText(hole));
}

QString pegsLeftSpokenName(const QString& count) {
    bool isNumber = false;
    const int pegs = count.toInt(&isNumber);
    // Whatever is not the plain count (the box can be typed into) is spoken as it stands.
    if (!isNumber || QString::number(pegs) != count)
        return QCoreApplication::translate("brix::BoardWindow", "%1 pegs left").arg(count);
    // English has no plural forms without a translation loaded, so its one form for one peg
    // is a text of its own; each text still carries every plural form a language needs.
    //: Spoken by a screen reader for the count of pegs left on the board.
    return pegs == 1 ? QCoreApplication::translate("brix::BoardWindow", "%n peg left", nullptr, pegs)
                     : QCoreApplication::translate("brix::BoardWindow", "%n pegs left", nullptr, pegs);
}

void makeAccessibleHole(QWidget& control, Hole hole, std::function<void()> press) {
    static const bool installed = [] {
        QAccessible::installFactory(holeFactory);
        return true;
    }();
    (void)installed;
    control.setProperty(kHoleProperty, hole);
    new HolePress(&control, std::move(press));
    control.setAccessibleName(holeText(hole));
}

void setHoleState(QWidget& control, Hole hole, CellState state) {
    const QString name = holeSpokenName(hole, state);
    if (control.accessibleName() != name) control.setAccessibleName(name);
}

void setUnderKeyboardCursor(QWidget& control, bool under) {
    control.setProperty(kCursorProperty, under);
    if (!under) return;
    QAccessibleEvent focus(&control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void setHintToggleState(QWidget& control, bool hintsShown) {
    //: Spoken by a screen reader for the "Show All Moves" button or picture, which toggles the arrows.
    const QString description = hintsShown ? QCoreApplication::translate("brix::BoardWindow", "Showing every possible jump as an arrow")
                                           : QCoreApplication::translate("brix::BoardWindow", "Jump arrows hidden");
    if (control.accessibleDescription() != description) control.setAccessibleDescription(description);
}

}  // namespace brix
