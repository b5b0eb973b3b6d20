#pragma once
// TRequetesBulletin: whether a report card and a grading period exist
// together. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"

class TXiBulletin;
class TXiPeriodeNotation;

class TRequetesBulletin : public TRequetesXi {
  MK_CLASSE(TRequetesBulletin);

 public:
  // References only: the base object owns them.
  TRequetesBulletin(TXiBulletin* ABulletins, TXiPeriodeNotation* APeriodesNotation);

  // Both rows exist. AAutoriserZero is accepted for the callers' sake: a
  // number 0 designates no row either way.
  bool EstBulletinEtPeriode(uint32_t ANumeroBulletin, uint32_t ANumeroPeriode, bool AAutoriserZero);

 private:
  TXiBulletin* FBulletins;
  TXiPeriodeNotation* FPeriodesNotation;
};
