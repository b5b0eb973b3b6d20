#pragma once
// The stored group "ABS" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresAbsenceEleve;

class TNetParametresAbsenceEleve : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresAbsenceEleve);

 public:
  TNetParametresAbsenceEleve(TNetBase* ANetBase, TParametresAbsenceEleve* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresAbsenceEleve* FBloc;  // not owned
};
