#include "verification/AppelsServicesVerification.h"

#include <exception>

bool AppelReussi(const std::function<void()>& AAppel) {
  try {
    AAppel();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
