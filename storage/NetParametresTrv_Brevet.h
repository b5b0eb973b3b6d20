#pragma once
// The stored group "BRE" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/NetParametresBaseTrv.h"

class TParametresBrevet;

class TNetParametresBrevet : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresBrevet);

 public:
  TNetParametresBrevet(TNetBase* ANetBase, TParametresBrevet* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresBrevet* FBloc;  // not owned
};
