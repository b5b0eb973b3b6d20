#pragma once
// The stored group "IMP" of the school base: the printing settings (general average, page-count alarm, report and report-card options). Grades-product bases below 11 keep the two option records raw; grade-book bases of that age keep no report options at all.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/NetParametresBaseTrv.h"

class TParametresImpression;

class TNetParametresImpression : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresImpression);

 public:
  TNetParametresImpression(TNetBase* ANetBase, TParametresImpression* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  TParametresImpression* FBloc;  // not owned
};
