#pragma once
// The stored group "CALC" of the school base: the settings of the timetable calculator (option weights, multi-computation ranges, fortnight options, load limits, relaxations, diagnostics not to apply, optimisation priorities). One layout in every version.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresCalculateur;

class TNetParametresCalculateur : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresCalculateur);

 public:
  TNetParametresCalculateur(TNetBase* ANetBase, TParametresCalculateur* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresCalculateur* FBloc;  // not owned
};
