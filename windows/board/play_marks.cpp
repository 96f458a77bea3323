// SPDX-License-Identifier: GPL-3.0-or-later
// The board's marks of what happened: their switches, the short animations, and their drawing over the board.
#include "windows/board/play_marks.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <cmath>

#include "windows/board/board_zoom.h"

namespace brix {
namespace {

// HintArrow leaves the switch and reaches the shared return, so every path of the function returns
// a key.
QString seeKey(SeeWhat what) {
    switch (what) {
        case SeeWhat::LastJump: return QStringLiteral("see/lastJump");
        case SeeWhat::Flight: return QStringLiteral("see/flight");
        case SeeWhat::Landing: return QStringLiteral("see/landingHoles");
        case SeeWhat::HintArrow: break;
    }
    return QStringLiteral("see/hintArrow");
}

}  // namespace

// Each call opens the view settings file again. A key that is absent reads as off.
bool seeing(SeeWhat what) {
    return QSettings(viewSettingsFile(), QSettings::IniFormat).value(seeKey(what), false).toBool();
}

// The value is written as soon as it is set; PlayMarks keeps its own copy of the switches in on_.
void setSeeing(SeeWhat what, bool on) {
    QSettings(viewSettingsFile(), QSettings::IniFormat).setValue(seeKey(what), on);
}

PlayMarks::PlayMarks(QWidget& window, MarkedBoard board) : QWidget(&window), window_(window), board_(std::move(board)) {
    setObjectName(QStringLiteral("playMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Both animations run from 0 to 1. Each new value repaints the layer, and the end of a run
    // calls refresh, which hides the layer once nothing else is left to draw.
    for (QVariantAnimation* a : {&path_, &flight_}) {
        a->setStartValue(0.0);
        a->setEndValue(1.0);
        connect(a, &QVariantAnimation::valueChanged, this, [this] { update(); });
        connect(a, &QVariantAnimation::finished, this, [this] { refresh(); });
    }
    // The switches are read from the settings only here; values written to the settings later are
    // not read back.
    for (SeeWhat what : {SeeWhat::LastJump, SeeWhat::Flight, SeeWhat::Landing, SeeWhat::HintArrow})
        on_[static_cast<std::size_t>(what)] = seeing(what);
    path_.setDuration(kPathMs);
    flight_.setDuration(kFlightMs);
    // Only the window and the children that exist now are watched, for resizes and presses.
    window_.installEventFilter(this);
    for (QWidget* child : window_.findChildren<QWidget*>()) child->installEventFilter(this);
}

void PlayMarks::setOn(SeeWhat what, bool on) {
    on_[static_cast<std::size_t>(what)] = on;
    setSeeing(what, on);
    // Turning a mark off stops its animation at once, so it is not drawn for the rest of its run.
    if (!on && what == SeeWhat::LastJump) path_.stop();
    if (!on && what == SeeWhat::Flight) flight_.stop();
    // Clearing both stored values makes boardChanged compare against nothing, so it recomputes
    // them from the game under the new switch.
    landingFor_.reset();
    hint_.reset();
    boardChanged();
    // This runs even when boardChanged returned early, for example to hide the layer after an
    // animation was stopped.
    refresh();
}

bool PlayMarks::animating() const {
    return path_.state() == QAbstractAnimation::Running || flight_.state() == QAbstractAnimation::Running;
}

// The rectangle is in window coordinates. The layer covers window_.rect() from the origin, so
// these are also its own painting coordinates.
QRect PlayMarks::holeRect(Hole h) const {
    const QWidget* hole = board_.holeControl(h);
    return QRect(hole->mapTo(&window_, QPoint(0, 0)), hole->size());
}

QPoint PlayMarks::centreOf(Hole h) const { return holeRect(h).center(); }

void PlayMarks::jumped(int moveId) {
    // Any earlier jump's animation is cut off before the new one starts.
    finishNow();
    // moveId indexes allMoves; at() throws if the index is out of range.
    last_ = allMoves().at(static_cast<std::size_t>(moveId));
    if (isOn(SeeWhat::Flight)) flight_.start();
    if (isOn(SeeWhat::LastJump)) path_.start();
    refresh();
    // The signal fires only when at least one switched-on animation started.
    if (animating()) emit animationStarted();
}

void PlayMarks::boardChanged() {
    const GameModel& game = board_.game();
    const std::optional<Hole> landing = isOn(SeeWhat::Landing) ? game.pickedUp() : std::nullopt;
    const std::optional<int> hint = isOn(SeeWhat::HintArrow) ? game.shownHint() : std::nullopt;
    // Returning early when nothing changed saves a repaint for each unrelated board change.
    if (landing == landingFor_ && hint == hint_) return;
    landingFor_ = landing;
    hint_ = hint;
    refresh();
}

void PlayMarks::finishNow() {
    // Stopping leaves no timer behind; the last frame is the board as it is.
    path_.stop();
    flight_.stop();
    // stop() does not emit finished, so the finished handler never runs here; refresh has to be
    // called directly to hide the layer.
    refresh();
}

void PlayMarks::refresh() {
    const bool anything = animating() || landingFor_ || hint_;
    if (anything) {
        // The layer is raised each time so it stays above controls added or raised after it. Its
        // geometry is set only when it differs from the window's rectangle.
        if (geometry() != window_.rect()) setGeometry(window_.rect());
        raise();
        show();
        update();
    } else if (isVisible()) {
        hide();
    }
}

bool PlayMarks::eventFilter(QObject* watched, QEvent* event) {
    // While hidden, the layer is not resized; refresh sets its geometry when it is next shown.
    if (watched == &window_ && event->type() == QEvent::Resize && isVisible()) setGeometry(window_.rect());
    // A press never waits for an animation: it completes it first.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) && animating()) finishNow();
    return QWidget::eventFilter(watched, event);
}

void PlayMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order sets the stacking: landing rings at the bottom, then the path, the flight, and the
    // hint arrow on top.
    paintLanding(painter);
    paintPath(painter);
    paintFlight(painter);
    paintHintArrow(painter);
}

void PlayMarks::paintPath(QPainter& painter) const {
    if (!last_ || path_.state() != QAbstractAnimation::Running) return;
    // The alpha falls from 120 to 0 over the 700 ms run; halfway through it is 60.
    const double fade = 1.0 - path_.currentValue().toDouble();
    const QRect from = holeRect(last_->from);
    QPen pen(QColor(255, 190, 0, static_cast<int>(120 * fade)));
    // The width is a third of the hole, so a 30 px hole gives a 10 px line.
    pen.setWidthF(from.width() / 3.0);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(from.center(), centreOf(last_->to));
}

void PlayMarks::paintFlight(QPainter& painter) const {
    if (!last_ || flight_.state() != QAbstractAnimation::Running) return;
    const double t = flight_.currentValue().toDouble();
    const QRect to = holeRect(last_->to);
    const QRect over = holeRect(last_->over);
    // The landing hole shows empty until the peg arrives; the jumped peg fades away.
    painter.drawPixmap(to.topLeft(), board_.lifted(CellState::Empty, to.size()));
    painter.setOpacity(1.0 - t);
    painter.drawPixmap(over.topLeft(), board_.lifted(CellState::Peg, over.size()));
    painter.setOpacity(1.0);
    const QRect from = holeRect(last_->from);
    // Linear interpolation between the top-left corners: going from (0,0) to (80,0), the peg is at
    // (40,0) when t is 0.5.
    const QPointF at = QPointF(from.topLeft()) + (QPointF(to.topLeft()) - QPointF(from.topLeft())) * t;
    painter.drawPixmap(at.toPoint(), board_.lifted(CellState::Peg, from.size()));
}

void PlayMarks::paintLanding(QPainter& painter) const {
    if (!landingFor_) return;
    const Pegs pegs = board_.game().pegs();
    for (const Move& m : allMoves()) {
        // Only moves that start at the picked-up hole and can be jumped now get a ring.
        if (m.from != *landingFor_ || !canJump(pegs, m)) continue;
        const QRect hole = holeRect(m.to);
        QPen pen(QColor(0, 170, 60, 170));
        // The ring is 2 px outside the hole and at least 2 px wide; a 40 px hole gives a 4 px pen.
        pen.setWidthF(std::max(2.0, hole.width() / 10.0));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(hole).adjusted(-2, -2, 2, 2));
    }
}

void PlayMarks::paintHintArrow(QPainter& painter) const {
    if (!hint_) return;
    const Move& m = allMoves().at(static_cast<std::size_t>(*hint_));
    const QRect from = holeRect(m.from);
    const QPointF a = from.center();
    const QPointF b = QRectF(holeRect(m.to)).center();
    // along is the unit vector from the centre of the from hole to the centre of the to hole;
    // across is at right angles to it.
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF across(-along.y(), along.x());
    const double head = from.width() * 0.6;
    // A thick shaft and a wide head, scaled with the holes, so it reads at any zoom.
    QPen pen(QColor(0, 150, 40, 200));
    pen.setWidthF(from.width() / 4.0);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // The tip stops half a hole before the centre of the target, and the shaft starts half a hole
    // from the source centre. For a 40 px hole, the head is 24 px long and 28.8 px wide at its
    // base.
    const QPointF tip = b - along * (from.width() / 2.0);
    // The shaft ends 0.8 of the head's length before the tip, so its round cap lies under the
    // head.
    painter.drawLine(a + along * (from.width() / 2.0), tip - along * head * 0.8);
    QPainterPath arrowHead;
    arrowHead.moveTo(tip);
    arrowHead.lineTo(tip - along * head + across * head * 0.6);
    arrowHead.lineTo(tip - along * head - across * head * 0.6);
    arrowHead.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 150, 40, 220));
    painter.drawPath(arrowHead);
}

}  // namespace brix
