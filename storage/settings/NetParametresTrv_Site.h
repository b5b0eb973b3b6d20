#pragma once
// The stored group "SIT" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresSite;

class TNetParametresSite : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresSite);

 public:
  TNetParametresSite(TNetBase* ANetBase, TParametresSite* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresSite* FBloc;  // not owned
};
