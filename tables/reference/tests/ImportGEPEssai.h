#pragma once
// Test stand-ins for the mirrors of the administrative import (GEP): the
// establishments' test base (base establishments, disciplines, teachers and
// divisions of the import), beside it the import's groups, modalities, MEF,
// rooms, subjects and services, and the composition, division-MEF and
// subject-MEF relations, linked as a school base links them (genre
// associations, references declared). The built-in contract and a principal
// base establishment exist from the start. Helpers create rows through the
// client/server creation, with the tables' defaults.
#include <cstdint>
#include <memory>
#include <vector>

#include "datacore/Referencement.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/reference/tests/BaseEtablissementsEssai.h"

struct TImportGEPEssai {
  TImportGEPEssai();
  ~TImportGEPEssai();

  uint32_t CreerSalleGEP(const char16_t* ANom);
  // In the principal base establishment unless ANumeroEtablissementBase.
  uint32_t CreerMatiereGEP(const char16_t* ACode, const char16_t* AMatricule, uint32_t ANumeroEtablissementBase = 0);
  uint32_t CreerGroupeGEP(const char16_t* ANom);
  uint32_t CreerDivisionGEP(const char16_t* ANom, bool APartie = false);
  uint32_t CreerModaliteGEP(const char16_t* ACode);
  uint32_t CreerMEFGEP(const char16_t* ACode);
  // A service of the principal base establishment.
  uint32_t CreerServiceGEP(const char16_t* AMatricule, uint32_t AMatiere, uint32_t AModalite,
                           TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, uint32_t AProfesseur = 0,
                           uint32_t ADiscipline = 0,
                           TypeModaliteDElection AModaliteDElection = TypeModaliteDElection::SansModalite);
  uint32_t CreerRelationGroupeDivision(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision);

  TBaseEtablissementsEssai Etablissements;
  uint32_t EtablissementPrincipal = 0;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiGroupeGEP> GroupesGEP;
  std::unique_ptr<TXiModaliteGEP> ModalitesGEP;
  std::unique_ptr<TXiMEFStat4GEP> MEFStat4GEP;
  std::unique_ptr<TXiMEFGEP> MEFGEP;
  std::unique_ptr<TXiSalleGEP> SallesGEP;
  std::unique_ptr<TXiMatiereGEP> MatieresGEP;
  std::unique_ptr<TXiServiceGEP> ServicesGEP;
  std::unique_ptr<TXiRelationGroupeDivisionGEP> RelationsGroupeDivision;
  std::unique_ptr<TXiRelationDivisionMEFGEP> RelationsDivisionMEF;
  std::unique_ptr<TXiRelationMatiereMEFGEP> RelationsMatiereMEF;
};

// The numbers of a list or set, in order, for comparisons in tests.
std::vector<uint32_t> VecteurDe(const TypeListeCardinal& AListe);
std::vector<uint32_t> VecteurDe(const TypeEnsembleCardinal& AEnsemble);
