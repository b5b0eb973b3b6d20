#pragma once
// The stored group "STAT" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresStatistiques;

class TNetParametresStatistiques : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresStatistiques);

 public:
  TNetParametresStatistiques(TNetBase* ANetBase, TParametresStatistiques* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresStatistiques* FBloc;  // not owned
};
