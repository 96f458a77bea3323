// SPDX-License-Identifier: GPL-3.0-or-later
// The transparent picture control: its properties and their store, the see-through mask, auto-size and the window drag.
#include "windows/controls/TransPicBox.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "layout/layout.h"

namespace brix {

bool InDesignMode() { return false; }

namespace {

constexpr auto kTwipsPerPixel = static_cast<float>(layout::kTwipsPerPixel);

// A picture's see-through region is built once per picture object and mask colour and
// then shared by every control that shows that picture (33 holes share three pictures).
// An entry remembers its picture weakly, so a new picture that happens to reuse the address
// of a dead one is not mistaken for it.
struct MaskEntry {
    std::weak_ptr<const QPixmap> owner;
    QRegion region;
};

std::map<std::pair<const QPixmap*, std::int32_t>, MaskEntry>& maskCache() {
    static std::map<std::pair<const QPixmap*, std::int32_t>, MaskEntry> cache;
    return cache;
}

bool samePictureObject(const std::weak_ptr<const QPixmap>& a, const Picture& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

QColor colorFromValue(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFFU), static_cast<int>((v >> 8) & 0xFFU), static_cast<int>((v >> 16) & 0xFFU));
}

const QRegion& opaqueRegion(const Picture& picture, std::int32_t maskColor) {
    auto& cache = maskCache();
    const auto key = std::make_pair(picture.get(), maskColor);
    auto found = cache.find(key);
    if (found != cache.end() && samePictureObject(found->second.owner, picture)) return found->second.region;
    std::erase_if(cache, [](const auto& entry) { return entry.second.owner.expired(); });
    const QBitmap opaque = picture->createMaskFromColor(colorFromValue(maskColor), Qt::MaskInColor);
    auto& entry = cache[key];
    entry.owner = picture;
    entry.region = QRegion(opaque);
    return entry.region;
}

bool wholeFactor(double zoom) { return std::abs(zoom - std::round(zoom)) < 1e-9; }

// A picture and its mask at a size other than their own, made once per picture, colour and
// size and shared like the regions above.
struct ScaledEntry {
    std::weak_ptr<const QPixmap> owner;
    QRegion region;
    QPixmap pixmap;
};

using ScaledKey = std::tuple<const QPixmap*, std::int32_t, int, int>;

std::map<ScaledKey, ScaledEntry>& scaledCache() {
    static std::map<ScaledKey, ScaledEntry> cache;
    return cache;
}

const ScaledEntry& scaledPicture(const Picture& picture, std::int32_t maskColor, QSize size) {
    auto& cache = scaledCache();
    const ScaledKey key{picture.get(), maskColor, size.width(), size.height()};
    auto found = cache.find(key);
    if (found != cache.end() && samePictureObject(found->second.owner, picture)) return found->second;
    std::erase_if(cache, [](const auto& entry) { return entry.second.owner.expired(); });

    const QImage source = picture->toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb see = colorFromValue(maskColor).rgb() & 0xFFFFFFU;
    const auto kept = [&](int x, int y) { return (source.pixel(x, y) & 0xFFFFFFU) != see; };
    const int w = source.width();
    const int h = source.height();
    // Nearest neighbour keeps the mask's edges hard, at any factor.
    const auto sourceX = [&](int x) { return std::min(w - 1, x * w / size.width()); };
    const auto sourceY = [&](int y) { return std::min(h - 1, y * h / size.height()); };
    QRegion region;
    for (int y = 0; y < size.height(); ++y) {
        int runStart = -1;
        for (int x = 0; x <= size.width(); ++x) {
            const bool in = x < size.width() && kept(sourceX(x), sourceY(y));
            if (in && runStart < 0) runStart = x;
            if (!in && runStart >= 0) {
                region += QRect(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }

    QImage shown;
    const double factor = static_cast<double>(size.width()) / std::max(1, w);
    if (wholeFactor(factor) && size.height() == h * static_cast<int>(std::round(factor))) {
        shown = source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        // Only the colours are smoothed, and from kept pixels only: each see-through pixel
        // next to kept ones first takes their colour (a few rings deep, as far as smoothing
        // reaches), so no see-through white bleeds into an edge; the mask then cuts the edge.
        QImage colours = source;
        std::vector<bool> filled(static_cast<std::size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) filled[static_cast<std::size_t>(y * w + x)] = kept(x, y);
        for (int ring = 0; ring < 3; ++ring) {
            std::vector<bool> next = filled;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    if (filled[static_cast<std::size_t>(y * w + x)]) continue;
                    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1), QPoint(-1, -1),
                                           QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1)}) {
                        const int nx = x + d.x();
                        const int ny = y + d.y();
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !filled[static_cast<std::size_t>(ny * w + nx)])
                            continue;
                        colours.setPixel(x, y, colours.pixel(nx, ny));
                        next[static_cast<std::size_t>(y * w + x)] = true;
                        break;
                    }
                }
            }
            filled = std::move(next);
        }
        shown = colours.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    auto& entry = cache[key];
    entry.owner = picture;
    entry.region = region;
    entry.pixmap = QPixmap::fromImage(shown);
    return entry;
}

// The control's own picture, shown until an instance's saved properties are read. One
// object for all instances, dropped with the application.
Picture samplePicture() {
    static Picture sample;
    if (!sample) {
        QPixmap pixmap(150, 120);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        QLinearGradient gradient(0, 20, 0, 100);
        gradient.setColorAt(0, QColor(220, 0, 0));
        gradient.setColorAt(1, QColor(255, 220, 0));
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(22);
        painter.setFont(font);
        painter.setPen(QPen(QBrush(gradient), 1));
        painter.drawText(QRect(0, 0, 150, 120), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Transparent PictureBox"));
        painter.end();
        sample = makePicture(std::move(pixmap));
        qAddPostRoutine([] { sample.reset(); });
    }
    return sample;
}

std::int16_t narrowTo16(std::int32_t value, const char* property) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error(std::string(property) + ": " + std::to_string(value) + " does not fit 16 bits");
    return static_cast<std::int16_t>(value);
}

// Appearance, BackStyle and BorderStyle each know two values.
std::int16_t checkedStyle(std::int32_t value, const char* property) {
    const std::int16_t narrow = narrowTo16(value, property);
    if (narrow != 0 && narrow != 1)
        throw std::invalid_argument(std::string(property) + ": invalid property value " + std::to_string(value));
    return narrow;
}

}  // namespace

// ---- PropertyBag ----

template <class T>
T PropertyBag::read(const QString& name, const T& defaultValue) const {
    const auto found = values_.constFind(name);
    if (found == values_.constEnd()) return defaultValue;
    if (const T* value = std::get_if<T>(&found.value())) return *value;
    throw std::invalid_argument("property " + name.toStdString() + " holds a value of another type");
}

std::int32_t PropertyBag::ReadProperty(const QString& name, std::int32_t defaultValue) const {
    return read(name, defaultValue);
}
bool PropertyBag::ReadProperty(const QString& name, bool defaultValue) const { return read(name, defaultValue); }
Picture PropertyBag::ReadProperty(const QString& name, const Picture& defaultValue) const {
    return read(name, defaultValue);
}

void PropertyBag::WriteProperty(const QString& name, const Value& value, const Value& defaultValue) {
    if (value == defaultValue)
        values_.remove(name);
    else
        values_.insert(name, value);
}

// ---- TransPicBox ----

TransPicBox::TransPicBox(QWidget* parent) : QWidget(parent) {
    // Move events without a held button arm a pending drag, so they must arrive too.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    storePicture(samplePicture());
}

void TransPicBox::storeAppearance(std::int32_t value) {
    appearance_ = checkedStyle(value, "Appearance");
    update();
}

void TransPicBox::storeBackStyle(std::int32_t value) {
    const std::int16_t narrow = checkedStyle(value, "BackStyle");
    if (narrow == backStyle_) return;
    backStyle_ = narrow;
    updateMask();
    update();
}

void TransPicBox::storeBorderStyle(std::int32_t value) {
    borderStyle_ = checkedStyle(value, "BorderStyle");
    update();
}

void TransPicBox::setAppearance(std::int32_t value) {
    storeAppearance(value);
    emit propertyChanged(QStringLiteral("Appearance"));
}

void TransPicBox::setBackStyle(std::int32_t value) {
    storeBackStyle(value);
    emit propertyChanged(QStringLiteral("BackStyle"));
}

void TransPicBox::setBorderStyle(std::int32_t value) {
    storeBorderStyle(value);
    emit propertyChanged(QStringLiteral("BorderStyle"));
}

void TransPicBox::setMaskColor(std::int32_t value) {
    if (value != maskColor_) {
        maskColor_ = value;
        updateMask();
        update();
    }
    emit propertyChanged(QStringLiteral("MaskColor"));
}

void TransPicBox::storePicture(const brix::Picture& picture) {
    if (picture == picture_) return;  // the same object: nothing to redraw or re-mask
    picture_ = picture;
    updateMask();
    update();
}

void TransPicBox::setPicture(const brix::Picture& picture) {
    storePicture(picture);
    if (autoSize_) applyAutoSize();
    emit propertyChanged(QStringLiteral("Picture"));
}

void TransPicBox::setAutoSize(bool value) {
    autoSize_ = value;
    emit propertyChanged(QStringLiteral("AutoSize"));
    if (autoSize_) applyAutoSize();
}

void TransPicBox::setIsFormMovable(bool value) {
    isFormMovable_ = value;
    emit propertyChanged(QStringLiteral("IsFormMovable"));
}

QSize TransPicBox::naturalSize() const { return picture_ ? picture_->size() : QSize(); }

QSize TransPicBox::shownSize() const {
    if (!picture_) return {};
    if (zoom_ == 1.0) return picture_->size();
    return {std::max(1, static_cast<int>(std::lround(picture_->width() * zoom_))),
            std::max(1, static_cast<int>(std::lround(picture_->height() * zoom_)))};
}

void TransPicBox::applyAutoSize() {
    // Resizing to the size it already has still costs the window system work, on every
    // digit tick; skip it.
    if (picture_ && size() != shownSize()) resize(shownSize());
}

void TransPicBox::setZoom(double zoom) {
    if (zoom <= 0 || zoom == zoom_) return;
    zoom_ = zoom;
    updateMask();
    if (autoSize_) applyAutoSize();
    update();
}

void TransPicBox::updateMask() {
    const bool seeThrough = backStyle_ == 0;
    if (!seeThrough) {
        clearMask();
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        return;
    }
    // Nothing but mask-coloured pixels (or no picture at all): nothing is drawn and nothing
    // is hit. An empty mask would mean "no mask" to the window system, so the control
    // lets the mouse through instead.
    const QRegion region = !picture_ ? QRegion()
                           : zoom_ == 1.0 ? opaqueRegion(picture_, maskColor_)
                                          : scaledPicture(picture_, maskColor_, shownSize()).region;
    if (region.isEmpty()) {
        clearMask();
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setMask(region);
    }
}

void TransPicBox::InitProperties() {
    autoSize_ = kDefaultAutoSize;
    isFormMovable_ = kDefaultIsFormMovable;
}

void TransPicBox::ReadProperties(const PropertyBag& bag) {
    // Everything is read and checked before anything is applied, so a bad store leaves the
    // instance as it was.
    const std::int32_t appearance = bag.ReadProperty(QStringLiteral("Appearance"), kDefaultAppearance);
    const std::int32_t backStyle = bag.ReadProperty(QStringLiteral("BackStyle"), kDefaultBackStyle);
    const std::int32_t borderStyle = bag.ReadProperty(QStringLiteral("BorderStyle"), kDefaultBorderStyle);
    const std::int32_t maskColor = bag.ReadProperty(QStringLiteral("MaskColor"), kDefaultMaskColor);
    const brix::Picture picture = bag.ReadProperty(QStringLiteral("Picture"), brix::Picture());
    const bool autoSize = bag.ReadProperty(QStringLiteral("AutoSize"), kDefaultAutoSize);
    const bool isFormMovable = bag.ReadProperty(QStringLiteral("IsFormMovable"), kDefaultIsFormMovable);
    checkedStyle(appearance, "Appearance");
    checkedStyle(backStyle, "BackStyle");
    checkedStyle(borderStyle, "BorderStyle");

    storeAppearance(appearance);
    storeBackStyle(backStyle);
    storeBorderStyle(borderStyle);
    if (maskColor != maskColor_) {
        maskColor_ = maskColor;
        updateMask();
    }
    // Through the setter, which reports "Picture"; AutoSize is read only afterwards, so the
    // picture does not resize the instance now but at its next resize.
    setPicture(picture);
    autoSize_ = autoSize;
    isFormMovable_ = isFormMovable;
}

void TransPicBox::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Appearance"), std::int32_t{appearance_}, kDefaultAppearance);
    bag.WriteProperty(QStringLiteral("BackStyle"), std::int32_t{backStyle_}, kDefaultBackStyle);
    bag.WriteProperty(QStringLiteral("BorderStyle"), std::int32_t{borderStyle_}, kDefaultBorderStyle);
    bag.WriteProperty(QStringLiteral("MaskColor"), maskColor_, kDefaultMaskColor);
    bag.WriteProperty(QStringLiteral("Picture"), picture_, brix::Picture());
    bag.WriteProperty(QStringLiteral("AutoSize"), autoSize_, kDefaultAutoSize);
    bag.WriteProperty(QStringLiteral("IsFormMovable"), isFormMovable_, kDefaultIsFormMovable);
}

void TransPicBox::Resize() {
    if (autoSize_) applyAutoSize();
    if (!InDesignMode()) {
        for (auto& guide : lines_) guide.visible = false;
        return;
    }
    // A dotted frame inset 1 twip at the top and left and 25 at the right and bottom, with
    // both diagonals, so an instance without a picture can be seen while laying out.
    const float w = static_cast<float>(width()) * kTwipsPerPixel;
    const float h = static_cast<float>(height()) * kTwipsPerPixel;
    lines_[0].line = QLineF(1, 1, w - 25, h - 25);
    lines_[1].line = QLineF(1, h - 25, w - 25, 1);
    lines_[2].line = QLineF(1, 1, w - 25, 1);
    lines_[3].line = QLineF(1, 1, 1, h - 25);
    lines_[4].line = QLineF(w - 25, h - 25, w - 25, 1);
    lines_[5].line = QLineF(w - 25, h - 25, 1, h - 25);
}

void TransPicBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Resize();
}

void TransPicBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Opaque: the whole rectangle, background colour where the picture does not reach.
    // See-through: the widget's mask already leaves out the mask-coloured pixels.
    if (backStyle_ != 0) painter.fillRect(rect(), palette().window());
    // On a scaled screen each bitmap pixel becomes a block of whole pixels: smoothing would
    // blend the see-through mask colour into the edges the mask keeps and fringe them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (picture_ && zoom_ == 1.0)
        painter.drawPixmap(0, 0, *picture_);
    else if (picture_)
        painter.drawPixmap(0, 0, scaledPicture(picture_, maskColor_, shownSize()).pixmap);
    if (borderStyle_ != 0) {
        painter.setPen(appearance_ != 0 ? palette().dark().color() : palette().windowText().color());
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    bool anyGuide = false;
    for (const auto& guide : lines_) anyGuide = anyGuide || guide.visible;
    if (anyGuide) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
        for (const auto& guide : lines_)
            if (guide.visible) painter.drawLine(guide.line);
    }
}

void TransPicBox::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/, float x, float y) {
    if (button != Qt::LeftButton || !isFormMovable_) return;
    // Whole twips, halves to the even neighbour (the default rounding mode).
    const float startX = std::nearbyint(x);
    const float startY = std::nearbyint(y);
    // A press beyond what 16 bits hold cannot be stored, so it starts no drag.
    constexpr float lo = std::numeric_limits<std::int16_t>::min();
    constexpr float hi = std::numeric_limits<std::int16_t>::max();
    if (!(startX >= lo && startX <= hi && startY >= lo && startY <= hi)) return;
    dragPending_ = true;
    dragStartX_ = static_cast<std::int16_t>(startX);
    dragStartY_ = static_cast<std::int16_t>(startY);
}

void TransPicBox::MouseMove(Qt::MouseButtons /*buttons*/, Qt::KeyboardModifiers /*shift*/, float /*x*/,
                            float /*y*/) {
    if (dragPending_ || dragging_) {
        dragPending_ = false;
        dragging_ = true;
    }
}

void TransPicBox::MouseUp(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, float x, float y) {
    if (!dragging_) return;
    dragging_ = false;
    // The window moves once, by the distance between press and release.
    QWidget* form = window();
    const float left = static_cast<float>(form->x()) * kTwipsPerPixel - (static_cast<float>(dragStartX_) - x);
    const float top = static_cast<float>(form->y()) * kTwipsPerPixel - (static_cast<float>(dragStartY_) - y);
    form->move(static_cast<int>(std::lround(left / kTwipsPerPixel)), static_cast<int>(std::lround(top / kTwipsPerPixel)));
}

void TransPicBox::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position() * kTwipsPerPixel;
    MouseDown(event->button(), event->modifiers(), static_cast<float>(at.x()), static_cast<float>(at.y()));
    // Last, since the host may close the window in answer.
    if (event->button() == Qt::LeftButton && (focusPolicy() & Qt::ClickFocus)) emit gotFocus();
}

void TransPicBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position() * kTwipsPerPixel;
    MouseMove(event->buttons(), event->modifiers(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void TransPicBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position() * kTwipsPerPixel;
    MouseUp(event->button(), event->modifiers(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

QPixmap liftedPicture(const Picture& picture, std::int32_t maskColor, QSize size) {
    if (!picture || size.isEmpty()) return {};
    const ScaledEntry& scaled = scaledPicture(picture, maskColor, size);
    QPixmap lifted(size);
    lifted.fill(Qt::transparent);
    QPainter painter(&lifted);
    painter.setClipRegion(scaled.region);
    painter.drawPixmap(0, 0, scaled.pixmap);
    return lifted;
}

}  // namespace brix
