#pragma once
// The start-up window: the logo and the banner on black, for three seconds.
#include <QTimer>
#include <QWidget>

class TSplash : public QWidget {
  Q_OBJECT
 public:
  explicit TSplash(QWidget* parent = nullptr);

  static constexpr int kShowMilliseconds = 3000;
  QTimer* Timer = nullptr;
  // True once the timer has fired and the window is gone.
  bool Done() const { return done_; }

 signals:
  void Finished();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void TimerTimer();
  bool done_ = false;
};
