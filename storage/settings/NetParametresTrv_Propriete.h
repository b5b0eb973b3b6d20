#pragma once
// The stored group "PROP" of the school base: the properties of the base
// (period dates, the record of operation 2, last modification dates, the
// identity card, the origin of the base with its establishments, identifier
// and counter, name, and the volume that holds the base file).
//
// Reading sets every value into the property block, and writing takes them
// from it: the group itself keeps nothing, since it is re-created whenever
// the data version of the base changes (after an older base is read, for
// one). Older layouts of both products are read.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresPropriete;

class TNetParametresPropriete : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresPropriete);

 public:
  TNetParametresPropriete(TNetBase* ANetBase, TParametresPropriete* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The record of op 2 as grades-product bases below 20 keep it (the old
  // grade-book head reads it apart): 24 raw bytes below 11 (three flags,
  // then five numbers from byte 4), else K, 3 x B, 5 x C, 4 x B (5 x B from
  // 12), K.
  void LireAncienEnregistrementOp2(IFormatter* AFormatter);

 private:
  void LireAncienVLM(IFormatter* AFormatter);
  void LireAncienQEL(IFormatter* AFormatter);
  void LireVolume(IFormatter* AFormatter);
  // The identity card of the loaded base, dates 0 while the base's
  // identifier is masked (operation 13).
  void ReconstruireCarteIdentite();
  // The volume of the base file, when its name is a full path.
  void RafraichirVolume();

  TParametresPropriete* FBloc;  // not owned
};
