#pragma once
// The stored group "LIBL" of the school base: the week labels, the times of
// the place boundaries with their display flags, and the sequence labels.
// It is read after the grid group: the grid gives the number of places and
// sequences a day, and a stream too short for the tables of that grid
// raises EReadError before they are sized. Grades-product bases below 20
// keep the times as raw entries (no tag below 11).
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresLibelle;

class TNetParametresLibelle : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresLibelle);

 public:
  TNetParametresLibelle(TNetBase* ANetBase, TParametresLibelle* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  void LireAncienVLM(IFormatter* AFormatter);

  TParametresLibelle* FBloc;  // not owned
};
