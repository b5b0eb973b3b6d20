#pragma once
// The stored group "PGEP" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresGEP;

class TNetParametresGEP : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresGEP);

 public:
  TNetParametresGEP(TNetBase* ANetBase, TParametresGEP* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresGEP* FBloc;  // not owned
};
