// A floor for start-up figures: a Qt Widgets program that shows one empty window of the
// game's size and does nothing else. Like the game, it keeps any menu bar in the window rather
// than asking the desktop for one.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(544, 462);
  window.show();
  return app.exec();
}
