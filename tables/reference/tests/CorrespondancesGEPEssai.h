#pragma once
// Test stand-in for the links of the school's subjects and teachers with
// the administrative import and the correspondences of the timetabling
// product: the import fixture (base establishments, imported subjects and
// teachers), the school's subjects, teachers, classes and groups (plain rows
// made without their tables' defaults, each with an ident), then the subject
// and teacher links and the correspondences, with the kinds of resource
// associated with their tables and every reference declared.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/reference/tests/ImportGEPEssai.h"

struct TCorrespondancesGEPEssai {
  TCorrespondancesGEPEssai();
  ~TCorrespondancesGEPEssai();

  // Plain rows of the school's tables.
  uint32_t CreerMatiere(const char16_t* ACode);
  uint32_t CreerProfesseur(const char16_t* ANom);
  uint32_t CreerClasse(const char16_t* ANom);
  uint32_t CreerGroupe(const char16_t* ANom);

  // Through the client/server creation, with the tables' defaults.
  uint32_t CreerLienMatiere(uint32_t AMatiere, uint32_t AMatiereGEP, const char16_t* ACode = u"");
  uint32_t CreerLienProfesseur(uint32_t AProfesseur, uint32_t AProfesseurGEP, const char16_t* ANumeroIndividu = u"");
  uint32_t CreerCorrespondance(const char16_t* ALibelle1, const char16_t* ALibelle2,
                               TypeCorrespondanceRessourceQeL AGenre, uint32_t AIdentVLM);

  TImportGEPEssai GEP;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TParametresPrevisionnel> Previsionnel;
  std::unique_ptr<TXiMatiere> Matieres;
  std::unique_ptr<TXiClasse> Classes;
  std::unique_ptr<TXiGroupe> Groupes;
  std::unique_ptr<TXiProfesseur> Professeurs;
  std::unique_ptr<TXiRelationMatiereMatiereGEP> LiensMatieres;
  std::unique_ptr<TXiRelationProfesseurProfesseurGEP> LiensProfesseurs;
  std::unique_ptr<TXiCorrespondance> Correspondances;
};
