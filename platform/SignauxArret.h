#pragma once
// The stop request of the service manager: systemd stops a service with
// SIGTERM (and a console user with SIGINT). While a TSurveillanceSignauxArret
// lives, these signals no longer end the process: each one runs ASurArret on
// the main thread, from the main loop (platform/BoucleMessages.h). Created and
// destroyed on the main thread.
#include <functional>
#include <memory>

class TSurveillanceSignauxArret {
 public:
  explicit TSurveillanceSignauxArret(std::function<void()> ASurArret);
  ~TSurveillanceSignauxArret();
  TSurveillanceSignauxArret(const TSurveillanceSignauxArret&) = delete;
  TSurveillanceSignauxArret& operator=(const TSurveillanceSignauxArret&) = delete;

 private:
  struct TImpl;
  std::shared_ptr<TImpl> FImpl;
};
