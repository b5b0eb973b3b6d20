#pragma once
// The stored group "NOT" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresNotation;

class TNetParametresNotation : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresNotation);

 public:
  TNetParametresNotation(TNetBase* ANetBase, TParametresNotation* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresNotation* FBloc;  // not owned
};
