#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veldrin Exec");
    QMainWindow window;
    window.setWindowTitle("Veldrin");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
