/*
 * Polls every 10 ms for the active modal widget while `opener` runs, so the checks happen inside
 * the event loop the opened box runs while `opener` waits. The first visible QMessageBox found is
 * recorded into the sighting and closed by a key or a first-button click. Past the watchdog, each
 * tick closes whatever modal is open.
 */
#include "ModalBoxProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace morlune::testing {

ModalBoxSighting CloseModalBoxOpenedBy(const std::function<void()>& opener,
                                       std::chrono::milliseconds watchdog,
                                       std::optional<Qt::Key> closingKey) {
  ModalBoxSighting sighting;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // Checked before looking for a box, so after the deadline every tick closes the current modal,
    // message box or not.
    if (clock.elapsed() > watchdog.count()) {
      sighting.timedOut = true;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else if (modal != nullptr) {
        modal->close();
      }
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    // The `seen` guard means only the first box is recorded and answered; any later box waits for
    // the watchdog.
    if (box == nullptr || !box->isVisible() || sighting.seen) return;
    sighting.seen = true;
    sighting.caption = box->windowTitle();
    sighting.text = box->text();
    sighting.icon = box->icon();
    sighting.modality = box->windowModality();
    sighting.buttonCount = static_cast<int>(box->buttons().size());
    sighting.standardButtons = box->standardButtons();
    if (closingKey) {
      QTest::keyClick(box->windowHandle(), *closingKey);
    } else if (!box->buttons().isEmpty()) {
      QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    }
  });
  poll.start();
  // An opener that opens no box returns without a tick ever firing, leaving `seen` false.
  opener();
  poll.stop();
  return sighting;
}

}  // namespace morlune::testing
