#pragma once
// A file descriptor closed at the end of its scope (errno kept as it was),
// and the write of a whole buffer to one. Inside the platform layer only.
#include <errno.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

class TDescripteurFichier {
 public:
  explicit TDescripteurFichier(int AValeur = -1) : FValeur(AValeur) {}
  TDescripteurFichier(const TDescripteurFichier&) = delete;
  TDescripteurFichier& operator=(const TDescripteurFichier&) = delete;
  TDescripteurFichier(TDescripteurFichier&& AAutre) noexcept : FValeur(AAutre.FValeur) { AAutre.FValeur = -1; }
  TDescripteurFichier& operator=(TDescripteurFichier&& AAutre) noexcept {
    if (this != &AAutre) {
      Liberer();
      FValeur = AAutre.FValeur;
      AAutre.FValeur = -1;
    }
    return *this;
  }
  ~TDescripteurFichier() { Liberer(); }
  int Valeur() const { return FValeur; }
  bool Valide() const { return FValeur >= 0; }
  // Closes now and reports the close's own failure (a delayed write error).
  bool Fermer() {
    const int valeur = FValeur;
    FValeur = -1;
    return ::close(valeur) == 0;
  }

 private:
  void Liberer() {
    if (FValeur >= 0) {
      const int sauve = errno;
      ::close(FValeur);
      errno = sauve;
      FValeur = -1;
    }
  }
  int FValeur;
};

// Writes the whole buffer, going on after interruptions; false with errno
// set on a failure.
inline bool EcrireTout(int ADescripteur, const uint8_t* AOctets, size_t ATaille) {
  while (ATaille > 0) {
    const ssize_t n = ::write(ADescripteur, AOctets, ATaille);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    AOctets += n;
    ATaille -= static_cast<size_t>(n);
  }
  return true;
}
