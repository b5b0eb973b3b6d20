#pragma once
// The stored group "BRE" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresBrevet;

class TNetParametresBrevet : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresBrevet);

 public:
  TNetParametresBrevet(TNetBase* ANetBase, TParametresBrevet* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The two roundings of op 1 (index 0, then 1), two C; also the whole
  // certificate part of the old grade-book head.
  void LireSeuils(IFormatter* AFormatter);

 private:
  TParametresBrevet* FBloc;  // not owned
};
