#pragma once
// The stored group "PCF" of the school base: the configuration (resource
// display, comments, week locking, file options, import suspension, meal
// activations, default service settings, automatic disconnection and the
// later switches). Older layouts differ by product: timetable-product bases
// below 20 keep here the page-count alarm of the printing block, and
// grades-product bases below 20 the pair of dates of the property group.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresConfiguration;

class TNetParametresConfiguration : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresConfiguration);

 public:
  TNetParametresConfiguration(TNetBase* ANetBase, TParametresConfiguration* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // Two pieces of the old layout of grades-product bases below 20, which
  // the old grade-book head also reads apart: the import suspension (56 raw
  // bytes below 11, else K, D, 2 x (B, D, D), K) and the eleven flags of the
  // default service (11 raw bytes below 11, else K, 11 x B, K).
  void LireAncienneSuspension(IFormatter* AFormatter);
  void LireAncienServiceParDefaut(IFormatter* AFormatter);

 private:
  void LireDebut(IFormatter* AFormatter);
  void LireSuspension(IFormatter* AFormatter);
  void LireSuspensionBrute(IFormatter* AFormatter);
  void LireRepas(IFormatter* AFormatter);
  void LireServiceParDefaut(IFormatter* AFormatter, bool ABrut);
  void LireDeconnexion(IFormatter* AFormatter);
  void LirePeriodeDates(IFormatter* AFormatter);

  TParametresConfiguration* FBloc;  // not owned
};
