#pragma once
// The stored group "IMP" of the school base: the printing settings (general average, page-count alarm, report and report-card options). Grades-product bases below 11 keep the two option records raw; grade-book bases of that age keep no report options at all.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresImpression;

class TNetParametresImpression : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresImpression);

 public:
  TNetParametresImpression(TNetBase* ANetBase, TParametresImpression* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The two option records, as the base's product and version store them
  // (the old grade-book head reads them apart): raw in grades-product bases
  // below 11 (the report options, 17 bytes, not stored at all in a
  // grade-book base; the report-card options, 19 bytes), otherwise K, B, C,
  // C, K each.
  void LireOptionsReleve(IFormatter* AFormatter);
  void LireOptionsBulletin(IFormatter* AFormatter);

 private:
  // Grades-product bases below 11 keep the option records raw.
  bool OptionsBrutes() const;

  TParametresImpression* FBloc;  // not owned
};
