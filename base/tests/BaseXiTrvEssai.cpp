#include "base/tests/BaseXiTrvEssai.h"

#include "platform/DateHeure.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"

std::unique_ptr<TBaseXiTrvEssai> NouvelleBaseXiTrvEssai(int32_t ANumeroBase) {
  std::unique_ptr<TBaseXiTrvEssai> base(TBaseXi::Creer<TBaseXiTrvEssai>(ANumeroBase));
  base->InitialiserParametres();
  TParametresGrille& grille = *base->ParametresGrille();
  grille.SetPremierJourSemaine(2);
  TypeDrapeauxJours ouverts{};
  for (int rang = 0; rang < 5; ++rang) ouverts[rang] = Boolean(true);
  grille.SetJoursOuvres(ouverts);
  base->ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), Boolean(true));
  return base;
}
