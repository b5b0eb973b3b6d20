#pragma once
// The stored group "ANNEE" of the school base: the school year (first and
// last dates, weeks, frequency week sets and colours, official marking
// periods, marking dates, year text). Older bases keep here some values of
// other blocks: the closed half-days of "DEP" below 20, and in grades-product
// bases below 12 the grid's open days and free half-days, which this group
// then hands to the grid block.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include <array>

#include "storage/settings/NetParametresBaseTrv.h"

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

  // The pieces of the old layout of grades-product bases below 12, each
  // raw below 11 and canaried from 11. The old grade-book head reads them
  // apart from one another, among other blocks' values.
  // The end dates of the six official marking periods: 48 raw bytes, or
  // K, 6 x D, K.
  void LireAncienDatesPeriodes(IFormatter* AFormatter);
  // The year text: a single-byte short string of 12 (13 bytes), or T.
  void LireAncienAnneeScolaire(IFormatter* AFormatter);
  // The open days (7 raw bytes, or K, 7 x B, K) and the worked half-days
  // (14 raw bytes, or K, 14 x B, K; morning then afternoon of each day) are
  // kept until AppliquerAnciensJours hands both to the grid.
  void LireAnciensJoursOuverts(IFormatter* AFormatter);
  void LireAnciennesDemiJourneesTravaillees(IFormatter* AFormatter);
  void AppliquerAnciensJours();

 private:
  void LireAncienVLM(IFormatter* AFormatter);

  TParametresAnnee* FBloc;  // not owned
  std::array<uint8_t, 7> FAnciensJoursOuverts{};
  std::array<std::array<uint8_t, 2>, 7> FAnciennesDemiJourneesTravaillees{};
};
