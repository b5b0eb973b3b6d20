#pragma once
// Test stand-in for the pupils' side of the administrative import mirror
// and the absences of the administrative export: the import fixture
// (imported subjects and groups), imported pupils, civilities, countries,
// professions, situations, kinship links, the school's pupils and the
// absence and lateness reasons (plain rows made without their tables'
// defaults), then the group members, options, imported guardians, guardian
// links and export absences, with the kinds of absence associated with
// their reasons and every reference declared.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/reference/tests/ImportGEPEssai.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

struct TMiroirsElevesGEPEssai {
  TMiroirsElevesGEPEssai();
  ~TMiroirsElevesGEPEssai();

  // Plain rows of the tables of others.
  uint32_t CreerEleveGEP(const char16_t* ANom);
  uint32_t CreerCivilite(const char16_t* ANom);
  uint32_t CreerPays(const char16_t* ANom);
  uint32_t CreerProfession(const char16_t* ALibelle);
  uint32_t CreerSituation(const char16_t* ALibelle);
  uint32_t CreerLienParente(const char16_t* ALibelle);
  uint32_t CreerEleve(const char16_t* ANom);
  uint32_t CreerMotifAbsence(const char16_t* ALibelle);
  uint32_t CreerMotifRetard(const char16_t* ALibelle);

  // Through the client/server creation, with the tables' defaults.
  uint32_t CreerMembre(uint32_t AEleveGEP, uint32_t AGroupeGEP);
  uint32_t CreerOption(uint32_t AEleveGEP, uint32_t ARang, uint32_t AMatiereGEP);
  uint32_t CreerResponsable(const char16_t* ANom, const char16_t* APrenoms, const char16_t* AAdresse1,
                            uint32_t ACivilite = 0);
  uint32_t CreerLienResponsable(uint32_t AEleveGEP, uint32_t AResponsableGEP, uint32_t ALienParente = 0);
  uint32_t CreerAbsence(uint32_t AEleve, TypeGenreAbsence AGenre, uint32_t AMotif, TDateTime ADebut = 0);

  TImportGEPEssai GEP;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiEleveGEP> ElevesGEP;
  std::unique_ptr<TXiCivilite> Civilites;
  std::unique_ptr<TXiPays> Pays;
  std::unique_ptr<TXiProfession> Professions;
  std::unique_ptr<TXiSituation> Situations;
  std::unique_ptr<TXiLienParente> LiensParente;
  std::unique_ptr<TXiEleve> Eleves;
  std::unique_ptr<TXiMotifAbsenceEleve> MotifsAbsence;
  std::unique_ptr<TXiMotifRetard> MotifsRetard;
  std::unique_ptr<TXiRelationGroupeEleveGEP> Membres;
  std::unique_ptr<TXiRelationMatiereEleveGEP> Options;
  std::unique_ptr<TXiResponsableGEP> Responsables;
  std::unique_ptr<TXiRelationEleveGEPResponsableGEP> LiensResponsables;
  std::unique_ptr<TXiAbsenceFormatGEP> Absences;
};
