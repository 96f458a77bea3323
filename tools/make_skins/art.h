// SPDX-License-Identifier: GPL-3.0-or-later
// Shared drawing kit of the skin generator: the skin board's places in pixels, noise, blur and flattening.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "layout/layout.h"
#include "rules/board.h"

namespace skinart {

// The skin board's places come from the board layout; a bitmap pixel is one logical pixel.
inline QRect pixelRect(const brix::layout::Rect& twips) {
    const brix::layout::Rect p = twips.pixels();
    return {p.left, p.top, p.width, p.height};
}

inline constexpr int kWindowSide = brix::layout::toPixels(brix::layout::skin::kWindow.width);
inline const QRect kBackgroundRect = pixelRect(brix::layout::skin::kBackground);
inline const QRect kExitRect = pixelRect(brix::layout::skin::kExit);
inline const QRect kPegsLeftRect = pixelRect(brix::layout::skin::kPegsLeft);
inline const QRect kShowMovesRect = pixelRect(brix::layout::skin::kShowMoves);
inline const QRect kTitleRect = pixelRect(brix::layout::skin::kTitle);
inline const QRect kCount1Rect = pixelRect(brix::layout::skin::kTensDigit);
inline const QRect kCount2Rect = pixelRect(brix::layout::skin::kUnitsDigit);
inline constexpr int kHoleSide = brix::layout::toPixels(brix::layout::kHoleSide);
inline constexpr int kArrowSide = brix::layout::toPixels(brix::layout::kArrowSide);

// Top-left corner of a hole, and of a move's hint arrow, in window pixels.
QPoint holeCorner(brix::Hole h);
QRect holeRect(brix::Hole h);
QRect arrowRect(const brix::Move& m);

// Everything a skin folder holds, before it is written.
struct SkinArt {
    QString name;
    QString description;  // SkinData.txt: for people only, the game never reads it
    QImage pegBlue, pegEmpty, pegRed;
    QImage background, border, exit, pegsLeft, showMoves, title;
    std::array<QImage, 10> digits;
    QImage arrowDown, arrowUp, arrowLeft, arrowRight;
};

// What one skin draws. Each part but the background is art with transparency, drawn in the
// window's place of its control; assemble() lays it over what lies beneath it on the board.
struct SkinPainter {
    QString name;
    QString description;
    std::function<QImage()> background;  // opaque, the board's size
    std::function<QImage()> border;      // the whole window, clear over the board
    std::function<QImage(brix::CellState)> hole;
    std::function<QImage()> title, pegsLeft, exit, showMoves;
    std::function<std::array<QImage, 10>()> digits;
    QColor arrowBody, arrowEdge;
};
SkinArt assemble(const SkinPainter& painter);

SkinArt makeWalnut();
SkinArt makeSlate();

// Writes <skins>/<name>/ with SkinData.txt and the 23 bitmaps; false with a reason on failure.
bool writeSkin(const SkinArt& art, const QString& skinsFolder, QString* error);

// The skin board as a player sees it, built from a skin folder's bitmaps with white see-through.
QImage composePreview(const QString& skinFolder, QString* error);

// ---- drawing kit ----

// A transparent canvas to paint a picture on, before it is flattened.
QImage canvas(int w, int h);
QImage canvas(QSize s);

// Smooth value noise in [0, 1] from a fixed seed; fbm sums octaves of it.
float noise(float x, float y, std::uint32_t seed);
float fbm(float x, float y, int octaves, std::uint32_t seed);
// A fixed pseudo-random value in [0, 1] for one lattice point.
float hash01(int x, int y, std::uint32_t seed);

float clamp01(float v);
float smoothstep(float a, float b, float v);
QColor mix(const QColor& a, const QColor& b, float t);
QRgb rgb(float r, float g, float b);

// Box blur in three passes (close to a Gaussian), on a premultiplied picture.
QImage blurred(const QImage& img, int radius);

// Fills the path blurred into a soft glow of the colour, added onto the canvas.
void glow(QImage& target, const QPainterPath& path, const QColor& colour, int radius, float strength);

// Turns painted art (with alpha) into a skin bitmap: where nothing was painted the pixel is
// pure white, the see-through colour; elsewhere the art is laid over what shows beneath it
// on the board, and pure white is nudged to off-white so nothing opaque turns see-through.
QImage flatten(const QImage& art, const QImage& beneath);
// An opaque picture with pure white nudged to off-white.
QImage opaque(const QImage& img);
// The board's border laid over its background: what every other picture is drawn upon.
QImage baseOf(const QImage& background, const QImage& border);

// Text as an outline, fitted into a box (scaled down to fit, never up beyond pixelSize).
QPainterPath textPath(const QString& text, const QString& family, int pixelSize, bool bold, bool italic,
                      qreal letterSpacing = 0);
QPainterPath fitted(const QPainterPath& path, const QRectF& box, Qt::Alignment align, bool keepAspect = true);

// A picture frame around an opening, its four mitred sides lit from the top left. The profile gives
// the height across a side (depth: distance from the outer edge; width: the side's width); the
// material turns a point and its light into a colour. The opening stays transparent.
struct FrameSample {
    int side = 0;        // 0 top, 1 right, 2 bottom, 3 left
    float along = 0;     // distance along the side, in the direction of its grain
    float depth = 0;     // distance from the outer edge
    float width = 0;     // the side's width
    float joint = 1;     // distance to the mitre joint, in pixels
};
struct FrameLight {
    float diffuse = 0;   // 0 facing away from the light .. 1 facing it
    float specular = 0;  // sharp highlight, 0 .. 1
};
using FrameProfile = std::function<float(float depth, float width)>;
using FrameMaterial = std::function<QRgb(const FrameSample&, const FrameLight&)>;
QImage frame(const QRect& opening, const FrameProfile& profile, const FrameMaterial& material, float shininess);

// The hint arrow of one direction, a solid triangle filling its 8 by 8 box.
QImage arrowImage(brix::ArrowArray a, const QColor& body, const QColor& edge);

}  // namespace skinart
