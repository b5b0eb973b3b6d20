#pragma once
// A time zone put in force (TZ, then tzset) for the life of the object, and
// the previous one put back.
#include <cstdlib>
#include <ctime>
#include <string>

class TFuseauHoraireEssai {
 public:
  explicit TFuseauHoraireEssai(const char* AFuseau) {
    const char* ancien = std::getenv("TZ");
    FAvait = ancien != nullptr;
    if (FAvait) FAncien = ancien;
    setenv("TZ", AFuseau, 1);
    tzset();
  }
  ~TFuseauHoraireEssai() {
    if (FAvait)
      setenv("TZ", FAncien.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TFuseauHoraireEssai(const TFuseauHoraireEssai&) = delete;
  TFuseauHoraireEssai& operator=(const TFuseauHoraireEssai&) = delete;

 private:
  bool FAvait = false;
  std::string FAncien;
};
