// The yardstick for the program's start-up and footprint: one plain Qt Widgets window with a label.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt Window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A minimal Qt 6 Widgets window"), &window));
    // The menu's size and place, so both windows cost the server the same to map and paint.
    window.setGeometry(614, 159, 345, 386);
    window.show();
    return QApplication::exec();
}
