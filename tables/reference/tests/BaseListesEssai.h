#pragma once
// Test stand-in for the reference lists of teachers and pupils and the
// teacher permission profiles: a base object that creates them (with the
// places that the contact details in memory refer to) in the school base's
// order and declares their references, and helpers that create rows through
// the client/server creation.
#include <memory>

#include "datacore/BaseXi.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/structure/TableTrv_Ville.h"

class TBaseXiListesEssai : public TBaseXi {
  MK_CLASSE(TBaseXiListesEssai);

 public:
  explicit TBaseXiListesEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TXiAutorisationProfesseur* Autorisations = nullptr;
  TXiCompagnieAssurance* Compagnies = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiDossierMedical* Dossiers = nullptr;
  TXiMEFStat4GEP* MEFStat4 = nullptr;
  TXiMEFGEP* MEF = nullptr;
  TXiModaliteAffectation* Affectations = nullptr;
  TXiModaliteService* Services = nullptr;
  TXiMotifDeSortie* Motifs = nullptr;
  TXiNatureSupport* Supports = nullptr;
  TXiPays* Pays = nullptr;
  TXiProvenance* Provenances = nullptr;
  TXiRegimeEleve* Regimes = nullptr;
  TXiStatut* Statuts = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonneesMemoire* CoordonneesMemoire = nullptr;

 protected:
  void CreerTables() override;
};

struct TBaseListesEssai {
  TBaseListesEssai();

  uint32_t CreerAffectation(const char16_t* ALibelle, TypeOrigineCreationModaliteAffectation AOrigine);
  uint32_t CreerService(const char16_t* ALibelle, uint8_t AOrigine);
  uint32_t CreerSupport(const char16_t* ALibelle, TypeOrigineCreationNatureSupport AOrigine);
  uint32_t CreerStatut(const char16_t* ALibelle, TypeOrigineCreationStatutProfesseur AOrigine,
                       TypeStatutProfesseur AStatut);
  uint32_t CreerAutorisation(const char16_t* ALibelle, TypeOrigineCreationAutorisationProfesseur AOrigine);
  uint32_t CreerRegime(const char16_t* ALibelleLong, TypeRepasEleve ARepas, const char16_t* ACodeSconet = u"");
  uint32_t CreerMEFStat4(const char16_t* ACode);
  uint32_t CreerMEF(const char16_t* ACode, const char16_t* ACode2, uint32_t ANumeroMEFStat4);
  uint32_t CreerVille(const char16_t* ALibelle);
  uint32_t CreerPays(const char16_t* ANom);
  // Contact details in memory with that ident (kept as given, through the
  // in-memory creation) and these references.
  uint32_t CreerCoordonneesMemoire(uint32_t AIdent, uint32_t ANumeroVille, uint32_t ANumeroPays);

  std::unique_ptr<TBaseXiListesEssai> Base;
  TBaseXiListesEssai* B;
};
