#pragma once
// The stored group "ANNEE" of the school base: the school year (first and
// last dates, weeks, frequency week sets and colours, official marking
// periods, marking dates, year text). Older bases keep here some values of
// other blocks: the closed half-days of "DEP" below 20, and in grades-product
// bases below 12 the grid's open days and free half-days, which this group
// then hands to the grid block.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include <array>

#include "storage/NetParametresBaseTrv.h"

class TParametresAnnee;

class TNetParametresAnnee : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresAnnee);

 public:
  TNetParametresAnnee(TNetBase* ANetBase, TParametresAnnee* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The grid's open days and free half-days from the stored days of the
  // grades product (Monday first whatever the grid's first day, a worked
  // flag per half-day): AOuverts[i] and ATravailles[i][h] for stored day i.
  void AppliquerJoursAncienneGrille(const std::array<uint8_t, 7>& AOuverts,
                                    const std::array<std::array<uint8_t, 2>, 7>& ATravailles);

 private:
  void LireAncienVLM(IFormatter* AFormatter);

  TParametresAnnee* FBloc;  // not owned
};
