#include "base/tests/BaseXiTrvEssai.h"

#include "platform/DateHeure.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/ParametresTrv_Grille.h"

MK_DEFINIR_CLASSE(TBaseXiTrvEssai, TBaseXiTrv, nullptr)

// The base does not create its queries yet: nothing calls the factories.
TRequetesEleve* TBaseXiTrvEssai::CreerRequetesEleve(TXiRelationRessourceEleve*, TXiRelationGroupeComposante*,
                                                    TXiClasse*, TXiEleve*, TXiPartieDeClasse*, TXiGroupe*,
                                                    TXiEtablissementBase*, TXiRelationPersonnelRessource*,
                                                    TParametresAnnee*, TRequetesPartiesDeClasse*) {
  return nullptr;
}

TRequetesGroupe* TBaseXiTrvEssai::CreerRequetesGroupe(TParametresAnnee*, TXiClasse*, TXiGroupe*, TXiNiveau*,
                                                      TXiPartieDeClasse*, TXiRelationGroupeComposante*,
                                                      TXiRelationPersonnelRessource*, TRequetesEleve*) {
  return nullptr;
}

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
