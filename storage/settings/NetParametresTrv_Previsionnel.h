#pragma once
// The stored group "PRV" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresPrevisionnel;

class TNetParametresPrevisionnel : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresPrevisionnel);

 public:
  TNetParametresPrevisionnel(TNetBase* ANetBase, TParametresPrevisionnel* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresPrevisionnel* FBloc;  // not owned
};
