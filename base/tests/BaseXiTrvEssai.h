#pragma once
// A whole school base for tests: every parameter block and table of the
// school base, wired as the server wires them, with a grid whose week starts
// on Monday and opens Monday to Friday, and a school year from Monday
// 2025-09-01 to Friday 2026-07-03 (weeks 1 to 44). Building it takes a few
// milliseconds, so each test can have a fresh one.
//
// Rows are made with the helpers of tables/reference/tests/LignesEssai.h
// (plain rows) or through a table's own `InitialiserArticle` and `Creer`.
#include <cstdint>
#include <memory>

#include "base/BaseXiTrv.h"

class TBaseXiTrvEssai : public TBaseXiTrv {
  MK_CLASSE(TBaseXiTrvEssai);

 public:
  using TBaseXiTrv::TBaseXiTrv;

 protected:
  TRequetesEleve* CreerRequetesEleve(TXiRelationRessourceEleve* ARelationsRessourceEleve,
                                     TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiClasse* AClasses,
                                     TXiEleve* AEleves, TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes,
                                     TXiEtablissementBase* AEtablissementsBase,
                                     TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                     TParametresAnnee* AParametresAnnee,
                                     TRequetesPartiesDeClasse* ARequetesPartiesDeClasse) override;
  TRequetesGroupe* CreerRequetesGroupe(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses, TXiGroupe* AGroupes,
                                       TXiNiveau* ANiveaux, TXiPartieDeClasse* APartiesDeClasse,
                                       TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                       TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                       TRequetesEleve* ARequetesEleve) override;
};

// A fresh test base numbered ANumeroBase, its grid and school year set as
// above.
std::unique_ptr<TBaseXiTrvEssai> NouvelleBaseXiTrvEssai(int32_t ANumeroBase = 0);
