// gasfill-bare-window: the least a window like gasfill's can be, a frameless
// Qt window with one picture and one Chinese label. The start-up benchmark
// holds gasfill's start against it.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(316, 443);
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QStringLiteral(":/assets/background.png")));
    picture->setGeometry(0, 0, 316, 443);
    auto* label = new QLabel(QStringLiteral("密度"), &window);
    label->setFont(QFont(QStringLiteral("宋体"), 12, QFont::Bold));
    label->setGeometry(100, 200, 120, 20);
    window.show();
    return QApplication::exec();
}
