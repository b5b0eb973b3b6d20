#pragma once
// The stored group "CTCT" of the school base:
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresContact;

class TNetParametresContact : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresContact);

 public:
  TNetParametresContact(TNetBase* ANetBase, TParametresContact* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresContact* FBloc;  // not owned
};
