#pragma once
// The stored group "DEP" of the school base: the threshold, the closed
// half-days and the number of worked half-days. It is not part of the
// parameter file: it is written only for the rollback copies of a
// transaction. Bases below 20.0.0.0 have nothing after the tag (the year
// and property groups hold these values there).
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresDEP;

class TNetParametresDEP : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresDEP);

 public:
  TNetParametresDEP(TNetBase* ANetBase, TParametresDEP* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The closed half-days and the worked half-days as the year group of
  // older bases stores them: K, the half-day date array, K, I.
  static void LireJoursEtDemiJournees(IFormatter* AFormatter, TParametresDEP* ABloc);
  static void EcrireJoursEtDemiJournees(IFormatter* AFormatter, TParametresDEP* ABloc);

 private:
  TParametresDEP* FBloc;  // not owned
};
