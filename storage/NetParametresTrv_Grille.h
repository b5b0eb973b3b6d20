#pragma once
// The stored group "GRL" of the school base: 
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/NetParametresBaseTrv.h"

class TParametresGrille;

class TNetParametresGrille : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresGrille);

 public:
  TNetParametresGrille(TNetBase* ANetBase, TParametresGrille* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresGrille* FBloc;  // not owned
};
