// SPDX-License-Identifier: GPL-3.0-or-later
// The boards' holes as buttons for assistive tools, and the spoken names of holes, count and hint toggle.
#include "windows/board/accessible_board.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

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
        case CellState::Empty: return holeText(hole) + QStringLiteral(", empty");
        case CellState::Peg: return holeText(hole) + QStringLiteral(", peg");
        case CellState::Selected: break;
    }
    return holeText(hole) + QStringLiteral(", picked up");
}

QString pegsLeftSpokenName(const QString& count) {
    return count + (count == QLatin1String("1") ? QStringLiteral(" peg left") : QStringLiteral(" pegs left"));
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
    const QString description = hintsShown ? QStringLiteral("Showing every possible jump as an arrow")
                                           : QStringLiteral("Jump arrows hidden");
    if (control.accessibleDescription() != description) control.setAccessibleDescription(description);
}

}  // namespace brix
