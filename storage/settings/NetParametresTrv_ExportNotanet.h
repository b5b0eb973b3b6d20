#pragma once
// The stored group "EXP" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresExportNotanet;

class TNetParametresExportNotanet : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresExportNotanet);

 public:
  TNetParametresExportNotanet(TNetBase* ANetBase, TParametresExportNotanet* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresExportNotanet* FBloc;  // not owned
};
