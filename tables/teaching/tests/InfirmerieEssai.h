#pragma once
// Test stand-ins for the infirmary: the pupils' base (pupils and medical
// files), then the acts, symptoms, medical information, file relations and
// visits, linked as a school base links them, references declared; helpers
// that create rows through the client/server creation with the tables'
// defaults.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/DateHeure.h"
#include "tables/reference/tests/BaseElevesEssai.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

struct TInfirmerieEssai {
  TInfirmerieEssai();
  ~TInfirmerieEssai();

  uint32_t CreerEleve(const char16_t* ANom);
  uint32_t CreerDossierMedical(const char16_t* ANomMedecin);
  uint32_t CreerActe(const char16_t* ALibelle);
  uint32_t CreerSymptome(const char16_t* ALibelle, TypeOrigineCreationSymptomeMedical AOrigine = OCSM_Utilisateur);
  uint32_t CreerInfo(const char16_t* ALibelle, TypeGenreInfoMedicale AGenre,
                     TypeOrigineCreationInfoMedicale AOrigine = OCIFM_Utilisateur);
  uint32_t CreerRelation(uint32_t ADossier, uint32_t AInfo, TDateTime ARappel = 0);
  // A visit with the table's defaults and these fields.
  TypePassageInfirmerie NouveauPassage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour);
  uint32_t CreerPassage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour);

  TBaseElevesEssai E;
  std::unique_ptr<TXiActeMedical> Actes;
  std::unique_ptr<TXiSymptomeMedical> Symptomes;
  std::unique_ptr<TXiInfoMedicale> Infos;
  std::unique_ptr<TXiRelationDossierInfoMedical> Relations;
  std::unique_ptr<TXiPassageInfirmerie> Passages;
};

// The numbers of an array, for comparisons.
std::vector<uint32_t> VecteurInfirmerie(const TCardinalDynArray& ANumeros);
