#pragma once
// The stored group "MON" of the school base: the single-user settings (the
// flag, the two mode records and the entries of both kinds, kept as their
// in-memory bytes). Grades-product bases below 20 keep the records and the
// first-kind entries raw.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresMonoposte;
struct TypeDroitsModeMonoposte;
struct TypeOptionsModeMonoposte;

class TNetParametresMonoposte : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresMonoposte);

 public:
  TNetParametresMonoposte(TNetBase* ANetBase, TParametresMonoposte* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The entries as the layouts hold them, also read by the property group of
  // old timetable-product bases.
  static TypeOptionsModeMonoposte LireOptionsMode(IFormatter* AFormatter);
  static TypeOptionsModeMonoposte OptionsModeDepuisOctets(const uint8_t* AOctets);
  static TypeDroitsModeMonoposte LireDroitsMode(IFormatter* AFormatter);
  // Entry AMode (0 or 1) of the first kind as grades-product bases below 20
  // keep it: 24 raw bytes (also read apart by the old grade-book head).
  void LireAncienOptionsMode(IFormatter* AFormatter, int32_t AMode);

 private:
  TParametresMonoposte* FBloc;  // not owned
};
