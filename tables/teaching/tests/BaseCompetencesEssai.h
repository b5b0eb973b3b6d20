#pragma once
// Test stand-ins for the competence framework: a base object that creates
// the pillars, then the levels, level-pillar links, elements, competences
// and sub-items, the acquisition levels and the head's opinions, as the
// school base does; helpers that create rows through the client/server
// creation; and the initial-articles managers of the storage side for the
// built-in acquisition levels and opinions.
#include <cstdint>
#include <memory>
#include <string>

#include "datacore/BaseXi.h"
#include "datacore/GestionnaireArticlesInitiaux.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

class TBaseXiCompetencesEssai : public TBaseXi {
  MK_CLASSE(TBaseXiCompetencesEssai);

 public:
  explicit TBaseXiCompetencesEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TXiPilierDeCompetence* Piliers = nullptr;
  TXiPalier* Paliers = nullptr;
  TXiRelationPalierPilierDeCompetence* Relations = nullptr;
  TXiElementPilierDeCompetence* Elements = nullptr;
  TXiCompetence* Competences = nullptr;
  TXiSousItem* SousItems = nullptr;
  TXiNiveauDAcquisition* Niveaux = nullptr;
  TXiAvisChefDEtablissement* Avis = nullptr;

 protected:
  void CreerTables() override;
};

// Each built-in acquisition level whose origin is missing is created from
// its definition; a creation that fails is skipped.
class TGestionnaireNiveauxDAcquisitionEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireNiveauxDAcquisitionEssai(TXiNiveauDAcquisition* ANiveaux) : FNiveaux(ANiveaux) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiNiveauDAcquisition* FNiveaux;
};

// Each built-in opinion is found by its origin, else by its label, else
// created (a creation that fails is skipped), then protected.
class TGestionnaireAvisEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireAvisEssai(TXiAvisChefDEtablissement* AAvis) : FAvis(AAvis) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiAvisChefDEtablissement* FAvis;
};

struct TBaseCompetencesEssai {
  TBaseCompetencesEssai();

  // Runs the initial-articles managers (built-in levels and opinions).
  void CreerArticlesInitiaux();
  uint32_t CreerPilier(const char16_t* ACode, int32_t AOrdre);
  // The seven pillars of the common base, in order.
  void CreerPiliersSocle();
  uint32_t CreerPalier(const char16_t* ACode, int32_t AOrdre, const char16_t* AIdLPC = u"");
  uint32_t CreerRelation(uint32_t ANumeroPalier, uint32_t ANumeroPilier, int32_t AOrdreDansPalier,
                         bool AAvecSousItems = false);
  uint32_t CreerElement(uint32_t ANumeroPilier, uint32_t ANumeroPalier, int32_t AOrdre, const char16_t* ALibelle = u"");
  uint32_t CreerCompetence(uint32_t ANumeroElement, int32_t AOrdre, const char16_t* AIdCompetence,
                           const char16_t* ACodeReference = u"", const char16_t* AIdLPC = u"");
  uint32_t CreerSousItem(uint32_t ANumeroCompetence, int32_t AOrdre, const char16_t* ALibelle,
                         const char16_t* AIdSousItem, const char16_t* ACode = u"");
  uint32_t CreerNiveau(const char16_t* ALibelle, int32_t AOrdre);
  uint32_t CreerAvis(const char16_t* ALibelle, int32_t AOrdre,
                     TypeOrigineCreationAvisChefDEtablissement AOrigine = OCACDE_NonRempli);

  std::unique_ptr<TBaseXiCompetencesEssai> Base;
  TXiPilierDeCompetence* Piliers;
  TXiPalier* Paliers;
  TXiRelationPalierPilierDeCompetence* Relations;
  TXiElementPilierDeCompetence* Elements;
  TXiCompetence* Competences;
  TXiSousItem* SousItems;
  TXiNiveauDAcquisition* Niveaux;
  TXiAvisChefDEtablissement* Avis;
};

// The numbers of a list, as "[1, 2]".
std::string NumerosCompetences(const TCardinalDynArray& ANumeros);
