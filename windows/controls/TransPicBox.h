// SPDX-License-Identifier: GPL-3.0-or-later
// The transparent picture control the skin board is built from: a picture whose mask colour is see-through.
#pragma once

#include <QLineF>
#include <QMap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <variant>

#include "windows/controls/picture.h"

namespace brix {

// True only inside a development environment that lays windows out by hand; the program
// itself never is one, so the guide lines of TransPicBox never show at run time.
bool InDesignMode();

// The saved properties of one control instance: named values, each read with a default for
// when it is absent and written with a default so that a value equal to it is left out.
class PropertyBag {
public:
    using Value = std::variant<std::int32_t, bool, Picture>;

    // The stored value, or the default when the name is absent. A stored value of another
    // type than the default's throws std::invalid_argument.
    std::int32_t ReadProperty(const QString& name, std::int32_t defaultValue) const;
    bool ReadProperty(const QString& name, bool defaultValue) const;
    Picture ReadProperty(const QString& name, const Picture& defaultValue) const;

    // Stores the value, or removes the name when the value equals the default (pictures
    // compare by identity).
    void WriteProperty(const QString& name, const Value& value, const Value& defaultValue);

    bool contains(const QString& name) const { return values_.contains(name); }
    bool isEmpty() const { return values_.isEmpty(); }
    int size() const { return static_cast<int>(values_.size()); }

private:
    template <class T>
    T read(const QString& name, const T& defaultValue) const;

    QMap<QString, Value> values_;
};

// Shows one shared picture. While BackStyle is 0 the pixels of the mask colour are neither
// drawn nor hit: the widget's mask leaves them out, so a click there reaches whatever lies
// behind. With AutoSize on it takes its picture's natural size. With IsFormMovable on, a
// left press, a move and a release move the window that holds it by the distance between
// press and release, once, at the release.
//
// Mouse positions at MouseDown, MouseMove and MouseUp and the stored drag start are in
// twips (15 to a pixel); the widget's own geometry is in pixels as everywhere in Qt.
// The setters of Appearance, BackStyle and BorderStyle take 32-bit values and keep 16-bit
// ones: a value outside -32768..32767 throws std::overflow_error, a value the property does
// not know (anything but 0 and 1) throws std::invalid_argument; either way nothing is stored
// and nothing is reported.
class TransPicBox : public QWidget {
    Q_OBJECT
    // The seven properties in the order of the class interface, each with the description a
    // designer's property list shows for it (IsFormMovable has none).
    Q_PROPERTY(std::int32_t Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(std::int32_t BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(std::int32_t BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(std::int32_t MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(brix::Picture Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool IsFormMovable READ IsFormMovable WRITE setIsFormMovable)
    Q_CLASSINFO("Description:Appearance", "Returns/sets whether or not an object is painted at run time with 3-D effects.")
    Q_CLASSINFO("Description:BackStyle", "Indicates whether a Label or the background of a Shape is transparent or opaque.")
    Q_CLASSINFO("Description:BorderStyle", "Returns/sets the border style for an object.")
    Q_CLASSINFO("Description:MaskColor", "Returns/sets the color that specifies transparent areas in the MaskPicture.")
    Q_CLASSINFO("Description:Picture", "Returns/sets a graphic to be displayed in a control.")
    Q_CLASSINFO("Description:AutoSize", "Determines whether a control is automatically resized to display its entire contents.")
public:
    static constexpr std::int32_t kDefaultAppearance = 1;
    static constexpr std::int32_t kDefaultBackStyle = 0;
    static constexpr std::int32_t kDefaultBorderStyle = 0;
    static constexpr std::int32_t kDefaultMaskColor = 0xFFFFFF;  // red in the low byte, then green, then blue
    static constexpr bool kDefaultAutoSize = true;
    static constexpr bool kDefaultIsFormMovable = false;

    // A new instance shows the control's own sample picture, as on a design surface, until
    // its saved properties are read.
    explicit TransPicBox(QWidget* parent = nullptr);

    std::int32_t Appearance() const { return appearance_; }
    void setAppearance(std::int32_t value);
    std::int32_t BackStyle() const { return backStyle_; }
    void setBackStyle(std::int32_t value);
    std::int32_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(std::int32_t value);
    std::int32_t MaskColor() const { return maskColor_; }
    void setMaskColor(std::int32_t value);
    const brix::Picture& Picture() const { return picture_; }
    // The same object, not a copy: the picture, the mask picture and the natural size all
    // come from it. Giving the picture the control already shows repaints nothing.
    void setPicture(const brix::Picture& picture);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool value);
    bool IsFormMovable() const { return isFormMovable_; }
    void setIsFormMovable(bool value);

    // The saved properties: a new instance's values, loading and saving them.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The picture's natural size in pixels; the empty size without a picture.
    QSize naturalSize() const;
    // Takes the natural size of the picture, times the zoom; without a picture the size stays.
    void applyAutoSize();

    // The board's zoom: the picture is shown this many times its natural size. Whole factors
    // double pixels by nearest neighbour; others scale the see-through mask by nearest
    // neighbour and smooth only the colours inside it. 1 is the picture pixel for pixel.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The picture's size on the screen at the present zoom.
    QSize shownSize() const;

    // The mouse events in twips relative to the control, as the window system reports them.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float x, float y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);

    bool DragPending() const { return dragPending_; }
    bool Dragging() const { return dragging_; }
    std::int16_t DragStartX() const { return dragStartX_; }
    std::int16_t DragStartY() const { return dragStartY_; }

    // The six dotted guide lines, shown only in a development environment.
    struct GuideLine {
        QLineF line;  // in twips
        bool visible = true;
    };
    const std::array<GuideLine, 6>& guideLines() const { return lines_; }

signals:
    // The host's notification that a property changed and the saved properties are stale.
    void propertyChanged(const QString& name);
    // A left press gave this control the input focus (also when it had it already): the
    // skin board acts on it, once per click.
    void gotFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Resize();
    void storeAppearance(std::int32_t value);
    void storeBackStyle(std::int32_t value);
    void storeBorderStyle(std::int32_t value);
    void storePicture(const brix::Picture& picture);
    void updateMask();

    std::int16_t appearance_ = kDefaultAppearance;
    std::int16_t backStyle_ = kDefaultBackStyle;
    std::int16_t borderStyle_ = kDefaultBorderStyle;
    std::int32_t maskColor_ = kDefaultMaskColor;
    brix::Picture picture_;
    // Members start False, as the language leaves them; InitProperties or ReadProperties
    // sets them.
    bool autoSize_ = false;
    bool isFormMovable_ = false;

    bool dragPending_ = false;
    bool dragging_ = false;
    std::int16_t dragStartX_ = 0;
    std::int16_t dragStartY_ = 0;

    std::array<GuideLine, 6> lines_{};
    double zoom_ = 1.0;
};

// A picture with its see-through colour made transparent, at a size of its own: what a
// dragged peg of the skin board looks like (the same edges the control's mask gives it).
QPixmap liftedPicture(const Picture& picture, std::int32_t maskColor, QSize size);
inline QPixmap liftedPicture(const TransPicBox& control, QSize size) {
    return liftedPicture(control.Picture(), control.MaskColor(), size);
}

// What the board windows ask of the control they are built from.
inline const Picture& pictureOf(const TransPicBox& control) { return control.Picture(); }
inline void showControl(TransPicBox& control, bool shown) { control.setVisible(shown); }

}  // namespace brix
