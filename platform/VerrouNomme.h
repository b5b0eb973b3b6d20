#pragma once
// Named locks shared by the processes of this machine, standing in for the
// named semaphores of the single-instance check: a lock file taken with
// flock. The lock belongs to its holder object; the system drops it when the
// process ends, however it ends, so a crashed copy never blocks the next.
//
// Lock files live in $MK_DOSSIER_VERROUS when set, else in "mk-verrous/" under
// the system's temporary folder (created world-writable and sticky, so that
// every user's copies meet there). In a lock's file name every character
// other than an ASCII letter, a digit, '-', '_' or '.' becomes '_'.
#include "platform/Texte.h"

class TVerrouNomme {
 public:
  enum TResultat { vnPris, vnDejaTenu, vnAccesRefuse };

  TVerrouNomme() = default;
  ~TVerrouNomme();
  TVerrouNomme(const TVerrouNomme&) = delete;
  TVerrouNomme& operator=(const TVerrouNomme&) = delete;

  // Tries to take ANom without waiting. vnDejaTenu: another holder (in this
  // process or another) has it; vnAccesRefuse: the lock file cannot be
  // opened. A holder that already holds a lock releases it first.
  TResultat Prendre(const Chaine& ANom);
  void Relacher();
  bool Tenu() const { return FDescripteur >= 0; }

  // The lock file of ANom.
  static Chaine CheminVerrou(const Chaine& ANom);

 private:
  int FDescripteur = -1;
};
