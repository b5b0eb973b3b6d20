#pragma once
// Test stand-ins for the guardians' tables: the pupils' test base (for the
// pupils, civilities, contact details, towns, logins and LiveEdu accounts it
// creates), then the professions, situations, kinship links, guardians and
// their relations, created in the school base's order with their references
// declared; helpers that create rows through the client/server creation.
#include <memory>

#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/reference/tests/BaseElevesEssai.h"

struct TResponsablesEssai {
  // The reserved rows of the pupils' base in place; no guardian.
  TResponsablesEssai();
  ~TResponsablesEssai();

  uint32_t CreerProfession(const char16_t* ALibelleLong, const char16_t* ACodeSconet = u"");
  uint32_t CreerSituation(const char16_t* ALibelleLong, const char16_t* ACodeSconet = u"");
  uint32_t CreerLienParente(const char16_t* ALibelleLong, const char16_t* ACodeSconet = u"");
  uint32_t CreerCivilite(const char16_t* ANom);
  // A contact row with these fields, the others as the table's defaults.
  uint32_t CreerCoordonnees(const char16_t* AAdresse1, const char16_t* ACodePostal = u"", uint32_t ANumeroVille = 0,
                            const char16_t* AEmail = u"");
  // A guardian record with the table's defaults, these names and two fresh
  // logins (own and digital workspace); not created.
  TypeResponsable NouveauResponsable(const char16_t* ANom, const char16_t* APrenoms);
  uint32_t CreerResponsable(const char16_t* ANom, const char16_t* APrenoms, uint32_t ANumeroCoordonnees = 0,
                            uint32_t ANumeroCivilite = 0);
  uint32_t CreerEleve(const char16_t* ANom);
  uint32_t CreerRelation(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ARang,
                         bool ADestinataireInfosEleve = false);

  TBaseElevesEssai Eleves;
  std::unique_ptr<TXiProfession> Professions;
  std::unique_ptr<TXiSituation> Situations;
  std::unique_ptr<TXiLienParente> LiensParente;
  std::unique_ptr<TXiResponsable> Responsables;
  std::unique_ptr<TXiRelationEleveResponsable> Relations;
  std::unique_ptr<TXiRelationProfessionSituation> RelationsProfessionSituation;

 private:
  int32_t FNbLogins = 0;
};
