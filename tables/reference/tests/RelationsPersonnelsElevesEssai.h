#pragma once
// Test stand-ins for the resource relations of staff and pupils: the staff
// and pupils of their own test bases, the classes, groups and class parts of
// the groups' stand-in, and two sample tables standing for the teachers and
// the rooms; the relation tables over them, with the association of each
// resource genre with its table, as a school base links them.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/BaseElevesEssai.h"
#include "tables/reference/tests/BasePersonnelsEssai.h"
#include "tables/reference/tests/GroupesEtPartiesEssai.h"
#include "tables/reference/tests/TableTrv_QualiteEssai.h"

struct TRelationsPersonnelsElevesEssai {
  TRelationsPersonnelsElevesEssai();
  ~TRelationsPersonnelsElevesEssai();

  uint32_t CreerPersonnel(const char16_t* ANom);
  uint32_t CreerEleve(const char16_t* ANom);
  uint32_t CreerClasse(const char16_t* ANom) { return Groupes.CreerClasse(ANom); }
  uint32_t CreerGroupe(const char16_t* ANom) { return Groupes.CreerGroupe(ANom, ANom); }
  uint32_t CreerPartie(const char16_t* ANom, uint32_t AClasse);
  // A row of the teachers' or rooms' stand-in.
  uint32_t CreerProfesseur(const char16_t* ANom);
  uint32_t CreerSalle(const char16_t* ANom);

  // Through the client/server creation, from the table's defaults.
  uint32_t CreerRelationPersonnel(uint32_t APersonnel, TypeGenreRessource AGenre, uint32_t ARessource);
  uint32_t CreerRelationEleve(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut,
                              TDateTime AFin);

  TBasePersonnelsEssai Personnels;
  TBaseElevesEssai Eleves;
  TGroupesEtPartiesEssai Groupes;
  std::unique_ptr<TXiQualiteEssai> Professeurs;
  std::unique_ptr<TXiQualiteEssai> Salles;
  TAssocParGenreValeurEtTable Assoc;
  // Last: released first, before the tables they refer to.
  std::unique_ptr<TXiRelationPersonnelRessource> RelationsPersonnel;
  std::unique_ptr<TXiRelationRessourceEleve> RelationsEleves;

 private:
  uint32_t CreerQualite(TXiQualiteEssai& ATable, const char16_t* ANom);
};
