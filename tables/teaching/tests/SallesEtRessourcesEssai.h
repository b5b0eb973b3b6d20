#pragma once
// Test stand-ins for the rooms, room groups, class-part links and course
// resources: the timetable's test base (courses and their reference tables,
// built-in rows made), the class parts and groups and the teachers of their
// own test bases (built-in rows made), and beside them the import's rooms,
// the rooms, the room groups, the class-part links and the course
// resources, linked as a school base links them (genre associations of the
// resource kinds, references declared). Helpers create rows through the
// client/server creation, with the tables' defaults.
#include <cstdint>
#include <functional>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"
#include "tables/reference/tests/GroupesEtPartiesEssai.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

struct TSallesEtRessourcesEssai {
  TSallesEtRessourcesEssai();
  ~TSallesEtRessourcesEssai();

  // The room of empty name, made and registered with the rooms; then the
  // forbidden values of the room groups and class-part links, as after a
  // read.
  uint32_t CreerSalleVide();
  uint32_t CreerSalle(const char16_t* ANom, int32_t ANombreDOccurences = 1);
  uint32_t CreerRelationSalles(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 0);
  uint32_t CreerPartie(const char16_t* ANom);
  uint32_t CreerRelationParties(uint32_t APartie1, uint32_t APartie2);
  uint32_t CreerProfesseur(const char16_t* ANom);
  uint32_t CreerClasse(const char16_t* ANom);
  uint32_t CreerGroupe(const char16_t* ANom);
  // A course with the table's defaults, then AModifier's changes.
  uint32_t CreerCours(const std::function<void(TypeCours&)>& AModifier = {});
  // A link with the table's defaults, then these fields.
  uint32_t CreerLien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                     const TypeDomaine& ADomaine = DomaineComplet, const char16_t* ANomGroupe = u"",
                     uint32_t AMatiere = 0);

  TBaseCoursEssai Cours;
  TGroupesEtPartiesEssai GroupesEtParties;
  TBaseProfesseursEssai Professeurs;
  uint32_t ClasseDesParties = 0;
  uint32_t Partition = 0;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiSalleGEP> SallesGEP;
  std::unique_ptr<TXiSalle> Salles;
  std::unique_ptr<TXiRelationSalles> RelationsSalles;
  std::unique_ptr<TXiRelationPartiesDeClasse> RelationsParties;
  std::unique_ptr<TXiRelationCoursRessource> Liens;
};
