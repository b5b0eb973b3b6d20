#pragma once
// A modal loop's watch on the program's stop: while one lives, a stop asked
// for (ApplicationPlateforme::ArretDemande: SIGTERM, the service manager's
// stop, the application closing) runs AFermer once, on the main thread,
// from the loop it watches; AFermer ends that loop as its Cancel would.
// Every modal loop of the windows holds one, so that a box left open never
// holds a stop back; a loop is not entered at all once the stop is asked
// for, as if cancelled at once. Main thread only.
#include <functional>
#include <memory>

class QTimer;

class TSurveillanceArretModale {
 public:
  explicit TSurveillanceArretModale(std::function<void()> AFermer);
  ~TSurveillanceArretModale();
  TSurveillanceArretModale(const TSurveillanceArretModale&) = delete;
  TSurveillanceArretModale& operator=(const TSurveillanceArretModale&) = delete;

 private:
  std::unique_ptr<QTimer> FTimer;
  std::function<void()> FFermer;
};
