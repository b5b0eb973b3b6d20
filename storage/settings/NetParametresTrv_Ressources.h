#pragma once
// The stored group "RESS" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresRessources;

class TNetParametresRessources : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresRessources);

 public:
  TNetParametresRessources(TNetBase* ANetBase, TParametresRessources* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresRessources* FBloc;  // not owned
};
