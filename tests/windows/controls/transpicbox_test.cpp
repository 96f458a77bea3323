// SPDX-License-Identifier: GPL-3.0-or-later
// The transparent picture control on its own: properties and their store, auto-size, the see-through mask and the drag.
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "tests/support/window_test_support.h"
#include "windows/controls/TransPicBox.h"

using namespace brix;
using namespace brix::test;

namespace {

// A plain widget that counts the left presses it receives.
class PressCounter : public QWidget {
public:
    using QWidget::QWidget;
    // Counts every press event delivered here, whatever the button, so a test can tell whether a
    // click went through the box to the widget below.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Makes a Picture of `size` pixels: whatever cornerPicture draws when corner is positive, else one
// solid RGB32 fill of colour; the lambda runs at once, and only in the solid case.
Picture picture(QSize size, QColor colour = Qt::darkGreen, int corner = 0) {
    return makePicture(QPixmap::fromImage(corner > 0 ? cornerPicture(size, colour, corner) : [&] {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }()));
}

// An instance as a window loads it: read from an empty store, so every value is its default.
std::unique_ptr<TransPicBox> loadedBox(QWidget* parent = nullptr) {
    // The empty PropertyBag gives every property its default, just as a window's load does, so
    // AutoSize ends up true, not the member's initial false.
    auto box = std::make_unique<TransPicBox>(parent);
    box->ReadProperties(PropertyBag());
    return box;
}

// Takes the first argument of each recorded emission as text, in emission order, so a test can
// compare the property names reported.
QStringList names(const QSignalSpy& spy) {
    QStringList list;
    for (const auto& call : spy) list << call.at(0).toString();
    return list;
}

// Turns the widget's pixel size into twips at 15 per pixel; for example, 14 by 29 pixels gives 210
// by 435.
QSize twips(const QWidget& w) { return w.size() * 15; }

}  // namespace

class TransPicBoxTest : public QObject {
    Q_OBJECT
private slots:
    void anInstanceLoadedWithNoSavedValuesHasTheDefaultsAndSavesNothing() {
        auto box = loadedBox();
        QCOMPARE(box->Appearance(), 1);
        QCOMPARE(box->BackStyle(), 0);
        QCOMPARE(box->BorderStyle(), 0);
        QCOMPARE(box->MaskColor(), 0xFFFFFF);
        QVERIFY(!box->Picture());
        QCOMPARE(box->AutoSize(), true);
        QCOMPARE(box->IsFormMovable(), false);
        QVERIFY(!InDesignMode());

        PropertyBag saved;
        box->WriteProperties(saved);
        // Every value still equals its default, and the written bag stays empty, so defaults are
        // left out of the store.
        QVERIFY(saved.isEmpty());
    }

    void aDesignerSeesTheSevenPropertiesInOrderWithTheirDescriptions() {
        const QMetaObject& meta = TransPicBox::staticMetaObject;
        QStringList properties;
        // Starting at propertyOffset keeps only the properties TransPicBox declares itself, not
        // the ones QWidget brings.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            properties << QString::fromLatin1(meta.property(i).name());
        QCOMPARE(properties, (QStringList{"Appearance", "BackStyle", "BorderStyle", "MaskColor", "Picture", "AutoSize",
                                          "IsFormMovable"}));

        const auto description = [&meta](const char* property) {
            // Descriptions are class infos keyed "Description:" plus the property name; a missing
            // key gives an empty string, which is what IsFormMovable has.
            const int at = meta.indexOfClassInfo(QByteArray("Description:").append(property).constData());
            return at < 0 ? QString() : QString::fromLatin1(meta.classInfo(at).value());
        };
        QCOMPARE(description("Appearance"),
                 QStringLiteral("Returns/sets whether or not an object is painted at run time with 3-D effects."));
        QCOMPARE(description("BackStyle"),
                 QStringLiteral("Indicates whether a Label or the background of a Shape is transparent or opaque."));
        QCOMPARE(description("BorderStyle"), QStringLiteral("Returns/sets the border style for an object."));
        QCOMPARE(description("MaskColor"),
                 QStringLiteral("Returns/sets the color that specifies transparent areas in the MaskPicture."));
        QCOMPARE(description("Picture"), QStringLiteral("Returns/sets a graphic to be displayed in a control."));
        QCOMPARE(description("AutoSize"),
                 QStringLiteral("Determines whether a control is automatically resized to display its entire contents."));
        QCOMPARE(description("IsFormMovable"), QString());

        // Set through the property system, a value still goes through its setter's checks.
        auto box = loadedBox();
        QSignalSpy reported(box.get(), &TransPicBox::propertyChanged);
        // setProperty returns true only for a declared property, and here it runs the BackStyle
        // setter, so exactly one propertyChanged follows.
        QVERIFY(box->setProperty("BackStyle", 1));
        QCOMPARE(box->BackStyle(), 1);
        QCOMPARE(box->property("MaskColor").toInt(), 0xFFFFFF);
        QCOMPARE(names(reported), QStringList{QStringLiteral("BackStyle")});
    }

    void aNewInstanceInADesignerAutoSizesAndDoesNotMoveTheWindow() {
        TransPicBox box;
        // Nothing has been read or initialised yet, so the member still holds its initial value.
        QCOMPARE(box.AutoSize(), false);  // a member starts False until the store is read
        box.InitProperties();
        QCOMPARE(box.AutoSize(), true);
        QCOMPARE(box.IsFormMovable(), false);
    }

    void savedPropertiesComeBackAsTheyWereWithThePictureAsTheSameObject() {
        const Picture p = picture(QSize(14, 29));
        auto first = loadedBox();
        first->setAppearance(0);
        first->setBackStyle(1);
        first->setBorderStyle(1);
        first->setMaskColor(0x00FF00);
        first->setPicture(p);
        first->setAutoSize(false);
        first->setIsFormMovable(true);
        PropertyBag saved;
        first->WriteProperties(saved);
        // All seven values differ from their defaults, so each gets its own entry.
        QCOMPARE(saved.size(), 7);

        TransPicBox second;
        // The odd starting size would show any resize done by the read; with AutoSize stored as
        // false, none is expected.
        second.resize(50, 50);
        QSignalSpy reported(&second, &TransPicBox::propertyChanged);
        second.ReadProperties(saved);
        QCOMPARE(second.Appearance(), 0);
        QCOMPARE(second.BackStyle(), 1);
        QCOMPARE(second.BorderStyle(), 1);
        QCOMPARE(second.MaskColor(), 0x00FF00);
        // The store hands back the very Picture object written, compared by pointer, not a copy of
        // its pixels.
        QCOMPARE(second.Picture().get(), p.get());
        QCOMPARE(second.AutoSize(), false);
        QCOMPARE(second.IsFormMovable(), true);
        // Only the picture goes through its setter, and so only it is reported.
        QCOMPARE(names(reported), QStringList{QStringLiteral("Picture")});
    }

    void readingAPictureResizesTheInstanceOnlyAtItsNextResize() {
        PropertyBag saved;
        const Picture p = picture(QSize(14, 29));
        saved.WriteProperty(QStringLiteral("Picture"), p, Picture());
        TransPicBox box;
        box.resize(50, 50);
        box.show();
        // The picture is applied while AutoSize still holds the member's false, so it cannot
        // resize yet.
        box.ReadProperties(saved);
        QCOMPARE(box.size(), QSize(50, 50));  // AutoSize was still False when the picture came
        // The next resize of the shown widget applies auto-size: 60 by 60 is refused and the
        // picture's 14 by 29 is kept.
        box.resize(60, 60);
        QCOMPARE(box.size(), QSize(14, 29));
    }

    void everySetterReportsItsPropertyByName() {
        auto box = loadedBox();
        QSignalSpy reported(box.get(), &TransPicBox::propertyChanged);
        box->setAppearance(0);
        box->setBackStyle(1);
        box->setBorderStyle(1);
        box->setMaskColor(0x123456);
        box->setPicture(picture(QSize(4, 4)));
        box->setAutoSize(false);
        box->setIsFormMovable(true);
        // Each setter emits once, in the order the setters were called.
        QCOMPARE(names(reported), (QStringList{"Appearance", "BackStyle", "BorderStyle", "MaskColor", "Picture",
                                               "AutoSize", "IsFormMovable"}));
    }

    void aStyleThatDoesNotFitSixteenBitsOrIsUnknownIsRefusedAndNothingIsReported() {
        auto box = loadedBox();
        QSignalSpy reported(box.get(), &TransPicBox::propertyChanged);
        // 70000 is above 32767, and −40000 and 32768 fall just outside the 16-bit range, so each
        // is an overflow, not an unknown value.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, box->setBackStyle(70000));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, box->setAppearance(-40000));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, box->setBorderStyle(32768));
        // These values fit 16 bits but are not allowed for the property, so they give
        // invalid_argument instead.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, box->setBackStyle(2));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, box->setBorderStyle(-1));
        QCOMPARE(box->BackStyle(), 0);
        QCOMPARE(box->Appearance(), 1);
        QCOMPARE(box->BorderStyle(), 0);
        QCOMPARE(reported.count(), 0);

        // A store holding such a value changes nothing either.
        PropertyBag bad;
        // AutoSize is stored as false, away from its default, so a read that went ahead would
        // change it.
        bad.WriteProperty(QStringLiteral("AutoSize"), false, true);
        bad.WriteProperty(QStringLiteral("BorderStyle"), std::int32_t{100000}, std::int32_t{0});
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, box->ReadProperties(bad));
        // The stored false was not applied even though it sits beside the bad BorderStyle, so the
        // throw leaves AutoSize as it was.
        QCOMPARE(box->AutoSize(), true);
    }

    void autoSizeGivesTheInstanceItsPicturesNaturalSize() {
        auto box = loadedBox();
        box->setPicture(picture(QSize(14, 29)));
        // 14 by 29 pixels times 15 gives 210 by 435 twips.
        QCOMPARE(twips(*box), QSize(210, 435));

        // With AutoSize off the size stays; switching it on resizes at once.
        box->setAutoSize(false);
        box->setPicture(picture(QSize(24, 24)));
        QCOMPARE(twips(*box), QSize(210, 435));
        box->setAutoSize(true);
        // Turning AutoSize on applies the 24 by 24 picture at once: 360 by 360 twips.
        QCOMPARE(twips(*box), QSize(360, 360));

        // A shown auto-sized instance goes back to its picture's size after any resize.
        box->show();
        box->resize(100, 100);
        // The 100 by 100 request is undone, and the size goes back to the picture's 24 by 24.
        QCOMPARE(box->size(), QSize(24, 24));
    }

    void settingNoPictureClearsThePicture() {
        auto box = loadedBox();
        box->setPicture(picture(QSize(8, 8)));
        box->setPicture(Picture());
        QVERIFY(!box->Picture());
        // With no picture there is no natural size, so auto-size has nothing to apply.
        QVERIFY(box->naturalSize().isEmpty());
    }

    void atRunTimeEveryResizeLeavesTheGuideLinesHidden() {
        TransPicBox box;
        box.resize(40, 40);
        box.show();
        box.resize(80, 30);
        // Lets the resize events queued by the shown widget run before the guide lines are
        // checked.
        QCoreApplication::processEvents();
        for (const auto& guide : box.guideLines()) QVERIFY(!guide.visible);
    }

    void aClickOnAMaskColouredCornerReachesWhatLiesBehind() {
        QWidget window;
        window.resize(100, 100);
        // Made before the box, so the box stacks above it and covers it where they overlap.
        auto* behind = new PressCounter(&window);
        behind->setGeometry(0, 0, 100, 100);
        behind->setAutoFillBackground(true);
        QPalette palette = behind->palette();
        palette.setColor(QPalette::Window, Qt::black);
        // A black background means a corner the box leaves undrawn shows as black in the grab.
        behind->setPalette(palette);
        auto box = loadedBox(&window);
        // With ClickFocus, a press the box takes gives it focus, so gotFocus counts the clicks the
        // box received.
        box->setFocusPolicy(Qt::ClickFocus);
        box->move(20, 20);
        // Auto-size makes the box 40 by 40 at (20, 20), so window point (22, 22) is box point (2,
        // 2), inside a 10-pixel corner, and (40, 40) is its middle.
        box->setPicture(picture(QSize(40, 40), Qt::red, 10));  // white 10x10 corners
        QSignalSpy boxClicks(box.get(), &TransPicBox::gotFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        clickWindowAt(window, QPoint(22, 22));  // the white top-left corner
        QCOMPARE(behind->presses, 1);
        QCOMPARE(boxClicks.count(), 0);
        clickWindowAt(window, QPoint(40, 40));  // the red middle
        QCOMPARE(behind->presses, 1);
        QCOMPARE(boxClicks.count(), 1);

        // Not drawn either: the corner shows what lies behind.
        QImage shot = window.grab().toImage();
        QCOMPARE(QColor(shot.pixel(22, 22)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(40, 40)), QColor(Qt::red));

        // Opaque, the whole rectangle is drawn and hit.
        box->setBackStyle(1);
        clickWindowAt(window, QPoint(22, 22));
        QCOMPARE(boxClicks.count(), 2);
        QCOMPARE(behind->presses, 1);

        // Back to see-through with red as the mask colour: now the middle lets clicks through.
        box->setBackStyle(0);
        // The default 0xFFFFFF made the white corners see-through; 0x0000FF instead matches the
        // picture's red middle, so the two swap roles.
        box->setMaskColor(0x0000FF);  // red in the low byte
        clickWindowAt(window, QPoint(40, 40));
        QCOMPARE(behind->presses, 2);
        clickWindowAt(window, QPoint(22, 22));  // white is no longer see-through
        QCOMPARE(boxClicks.count(), 3);
    }

    void aPictureOfNothingButTheMaskColourTakesNoClicks() {
        QWidget window;
        window.resize(60, 60);
        auto* behind = new PressCounter(&window);
        behind->setGeometry(0, 0, 60, 60);
        auto box = loadedBox(&window);
        // Solid white matches the default mask colour 0xFFFFFF, so no pixel of the box takes a
        // click.
        box->setPicture(picture(QSize(30, 30), Qt::white));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickWindowAt(window, QPoint(10, 10));
        QCOMPARE(behind->presses, 1);
    }

    void givingTheSamePictureAgainPaintsNothing() {
        QWidget window;
        window.resize(60, 60);
        auto box = loadedBox(&window);
        const Picture p = picture(QSize(14, 29), Qt::blue, 2);
        box->setPicture(p);
        // The marker gives paintsCaughtUp a widget away from the box, so it can wait for pending
        // paints without painting the box.
        auto* marker = new QWidget(&window);  // away from the box
        marker->setGeometry(40, 40, 10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(paintsCaughtUp(*marker));

        PaintWatcher counter;
        counter.watch(box.get());
        // Setting the same Picture object again must schedule no update, so twenty repeats give no
        // paint.
        for (int i = 0; i < 20; ++i) box->setPicture(p);
        QVERIFY(paintsCaughtUp(*marker));
        QCOMPARE(counter.paints(box.get()), 0);
        // A different picture of the same size does cause a repaint; QTRY waits for the event loop
        // to deliver it.
        box->setPicture(picture(QSize(14, 29), Qt::green, 2));
        QTRY_VERIFY(counter.paints(box.get()) > 0);
    }

    // The drag table, event by event: (pending, dragging) after each, and where the window went.
    void theWindowMovesOnceAtTheReleaseByTheDistanceBetweenPressAndRelease() {
        QWidget window;
        window.setGeometry(300, 200, 100, 100);
        auto box = loadedBox(&window);
        box->setIsFormMovable(true);
        const QPoint start = window.pos();

        // Coordinates are in twips; 15 twips make one pixel of window movement.
        box->MouseDown(Qt::LeftButton, {}, 300, 150);
        QCOMPARE(std::pair(box->DragPending(), box->Dragging()), std::pair(true, false));
        QCOMPARE(window.pos(), start);
        // The first move after the press turns the pending drag into dragging.
        box->MouseMove(Qt::LeftButton, {}, 400, 120);
        QCOMPARE(std::pair(box->DragPending(), box->Dragging()), std::pair(false, true));
        box->MouseMove(Qt::LeftButton, {}, 420, 100);
        QCOMPARE(window.pos(), start);  // it does not follow the mouse
        box->MouseUp(Qt::LeftButton, {}, 450, 90);
        QCOMPARE(std::pair(box->DragPending(), box->Dragging()), std::pair(false, false));
        // Release minus press is (450 − 300, 90 − 150) = (150, −60) twips, which is (10, −4)
        // pixels.
        QCOMPARE(window.pos(), start + QPoint(10, -4));  // 150 twips right, 60 up
    }

    void aPressWithoutAMoveLeavesTheDragPendingUntilTheNextMoveAndRelease() {
        QWidget window;
        window.setGeometry(300, 200, 100, 100);
        auto box = loadedBox(&window);
        box->setIsFormMovable(true);
        const QPoint start = window.pos();

        box->MouseDown(Qt::LeftButton, {}, 150, 150);
        // A release with no move in between leaves the drag pending and does not move the window.
        box->MouseUp(Qt::LeftButton, {}, 150, 150);
        QCOMPARE(std::pair(box->DragPending(), box->Dragging()), std::pair(true, false));
        QCOMPARE(window.pos(), start);

        // A later move with no button held arms it; a release of any button then moves.
        box->MouseMove(Qt::NoButton, {}, 600, 600);
        QCOMPARE(std::pair(box->DragPending(), box->Dragging()), std::pair(false, true));
        box->MouseUp(Qt::RightButton, {}, 300, 300);
        QCOMPARE(std::pair(box->DragPending(), box->Dragging()), std::pair(false, false));
        // (300 − 150, 300 − 150) = (150, 150) twips is 10 pixels each way, measured from the first
        // press.
        QCOMPARE(window.pos(), start + QPoint(10, 10));
    }

    void onlyALeftPressOnAMovableInstanceStartsADrag() {
        QWidget window;
        window.setGeometry(300, 200, 100, 100);
        auto box = loadedBox(&window);
        const QPoint start = window.pos();
        struct Case {
            bool movable;
            Qt::MouseButton button;
        };
        // Each case runs a full press, move and release; none of them may leave a drag state or
        // move the window.
        for (const Case c : {Case{true, Qt::RightButton}, Case{true, Qt::MiddleButton}, Case{false, Qt::LeftButton}}) {
            box->setIsFormMovable(c.movable);
            box->MouseDown(c.button, {}, 100, 100);
            box->MouseMove(c.button, {}, 400, 400);
            box->MouseUp(c.button, {}, 400, 400);
            QCOMPARE(std::pair(box->DragPending(), box->Dragging()), std::pair(false, false));
            QCOMPARE(window.pos(), start);
        }
    }

    void aPressPositionIsKeptInWholeTwipsWithHalvesGoingToTheEvenNeighbour() {
        auto box = loadedBox();
        box->setIsFormMovable(true);
        const struct {
            float x, y;
            std::int16_t wantX, wantY;
        } cases[] = {{100.5F, 99.5F, 100, 100}, {101.5F, 98.5F, 102, 98}, {0.4F, 7.6F, 0, 8}, {2.5F, -0.5F, 2, 0}};
        for (const auto& c : cases) {
            box->MouseDown(Qt::LeftButton, {}, c.x, c.y);
            QCOMPARE(box->DragStartX(), c.wantX);
            QCOMPARE(box->DragStartY(), c.wantY);
        }
    }

    void aRealPressMoveAndReleaseDragTheWindow() {
        QWidget window;
        window.setGeometry(300, 200, 100, 100);
        auto box = loadedBox(&window);
        // A solid 100 by 100 picture that is not the mask colour, auto-sized, fills the window, so
        // every pressed point lands on the box.
        box->setPicture(picture(QSize(100, 100)));
        box->setIsFormMovable(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();

        QTest::mousePress(box.get(), Qt::LeftButton, {}, QPoint(20, 10));
        // The pixel press (20, 10) arrives as twips (300, 150).
        QCOMPARE(box->DragStartX(), 300);
        QCOMPARE(box->DragStartY(), 150);
        // The real move is what turns the pending drag into dragging; without it, the release
        // would leave the drag pending.
        QTest::mouseMove(box.get(), QPoint(25, 8));
        QTest::mouseRelease(box.get(), Qt::LeftButton, {}, QPoint(30, 6));
        // The release at (30, 6) is (10, −4) pixels from the press, so the window moves by exactly
        // that.
        QCOMPARE(window.pos(), start + QPoint(10, -4));
    }
};

// Builds a main that creates the application and runs every private slot of TransPicBoxTest as a
// test.
QTEST_MAIN(TransPicBoxTest)
#include "transpicbox_test.moc"
