#include "storage/structure/NetTableTrv_Modalite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Modalite.h"
#include "services/interfaces/ServiceTrv_ModaliteAffectation.h"
#include "services/interfaces/ServiceTrv_ModaliteService.h"
#include "storage/structure/NetTableTrv_ModaliteAffectation.h"
#include "storage/administrative-import/NetTableTrv_ModaliteGEP.h"
#include "storage/structure/NetTableTrv_ModaliteService.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"

namespace NetTableTrv_ModaliteTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerModalitesEssai(TNetBase* ANetBase) {
  TInstanciateurModaliteGEP::Instancier(ANetBase);
  TInstanciateurModalite::Instancier(ANetBase);
  TInstanciateurModaliteAffectation::Instancier(ANetBase);
  TInstanciateurModaliteService::Instancier(ANetBase);
}

// The three services over the test base's tables.
class TServicesModalitesEssai : public TObjetInterfacable,
                                public IServiceModalite,
                                public IServiceModaliteAffectation,
                                public IServiceModaliteService {
 public:
  explicit TServicesModalitesEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Creer(uint32_t ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigineCreation, const Chaine& ACode,
             const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    TypeModalite modalite;
    FBase->XiModalite()->InitialiserArticle(modalite);
    modalite.Ident = FProchainIdent++;
    modalite.NumeroModaliteGEP = ANumeroModaliteGEP;
    modalite.OrigineCreation = AOrigineCreation;
    modalite.Code = ACode;
    modalite.Libelle = ALibelle;
    ANumeroCree = FBase->XiModalite()->CreerArticle(modalite);
  }
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    // Both tables share the signature: the test says which one is meant.
    if (FAffectation) {
      TypeModaliteAffectation modalite;
      FBase->XiModaliteAffectation()->InitialiserArticle(modalite);
      modalite.Ident = FProchainIdent++;
      modalite.Libelle = ALibelle;
      ANumeroCree = FBase->XiModaliteAffectation()->CreerArticle(modalite);
    } else {
      TypeModaliteService modalite;
      FBase->XiModaliteService()->InitialiserArticle(modalite);
      modalite.Ident = FProchainIdent++;
      modalite.Libelle = ALibelle;
      ANumeroCree = FBase->XiModaliteService()->CreerArticle(modalite);
    }
  }
  bool FAffectation = true;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesModalitesEssai, IServiceModalite, IServiceModaliteAffectation,
                              IServiceModaliteService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
  uint32_t FProchainIdent = 100;
};

struct CasClasseModalite {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Modalite;
  const char* GEP;
  const char* Affectation;
  const char* Service;
};

struct CasOrigineService {
  const char16_t* Libelle;
  TypeOrigineCreationModaliteService Origine;
};

template <class TGestionnaire>
void ModaliteEssaiGerer(TBaseXiTrv* ABase, bool AServeur) {
  std::unique_ptr<TGestionnaire> gestionnaire(new TGestionnaire(ABase, false));
  gestionnaire->PreparerArticlesInitiaux(AServeur);
  gestionnaire->CreerArticlesInitiaux(AServeur);
}

}  // namespace

TEST(NetTableTrv_Modalite, ClasseSelonProduitEtVersion) {
  const CasClasseModalite cas[] = {
      {PMK_TARVIK, {19}, "nil", "nil", "nil", "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetModalite", "TNetModaliteGEP", "TNetModaliteAffectation",
       "TNetModaliteService"},
      {PMK_QEL, {15}, "TNetModaliteQELAvant20_0_0", "TNetModaliteGEPTrvAvant2000",
       "TNetModaliteAffectationQELAvant1600", "TNetModaliteServiceQELAvant1600"},
      {PMK_QEL, {19}, "TNetModaliteQELAvant20_0_0", "TNetModaliteGEPTrvAvant2000",
       "TNetModaliteAffectationTrvAvant2000", "TNetModaliteServiceTrvAvant2000"},
      {PMK_QEL, {20}, "TNetModalite", "TNetModaliteGEP", "TNetModaliteAffectation", "TNetModaliteService"},
      {PMK_VIRAMEL, {11}, "nil", "nil", "nil", "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "nil", "TNetModaliteGEPTrvAvant2000", "TNetModaliteAffectationTrvAvant2000",
       "TNetModaliteServiceTrvAvant2000"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetModalite", "TNetModaliteGEP", "TNetModaliteAffectation",
       "TNetModaliteService"},
  };
  for (const CasClasseModalite& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerModalitesEssai);
    const int produit = static_cast<int>(c.Produit);
    EXPECT_EQ(contexte.ClasseNetXi(u"MODALITE"), c.Modalite) << produit << " " << int(*c.Version.begin());
    EXPECT_EQ(contexte.ClasseNetXi(u"MODALITEGEP"), c.GEP) << produit << " " << int(*c.Version.begin());
    EXPECT_EQ(contexte.ClasseNetXi(u"MODALITEAFFECTATION"), c.Affectation) << produit;
    EXPECT_EQ(contexte.ClasseNetXi(u"MODALITESERVICE"), c.Service) << produit;
  }
}

TEST(NetTableTrv_Modalite, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerModalitesEssai);
  TypeModaliteGEP gep{};
  contexte.BaseXi->XiModaliteGEP()->InitialiserArticle(gep);
  gep.Ident = 33;
  gep.Code = u"S";
  const uint32_t numeroGEP = contexte.BaseXi->XiModaliteGEP()->CreerArticle(gep);
  TypeModalite modalite{};
  modalite.Ident = 2;
  modalite.OrigineCreation = OCMod_Pre_CG;
  modalite.NumeroModaliteGEP = numeroGEP;
  modalite.Code = u"CG";
  modalite.Libelle = u"L";
  const std::string hex = contexte.Ecrire(u"MODALITE", &modalite);
  EXPECT_EQ(hex, HexCardinal(2) + "02" + HexCardinal(33) + HexCardinal(2) + "4347" + HexCardinal(1) + "4C");
  TypeModalite lu{};
  contexte.Lire(u"MODALITE", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMod_Pre_CG);
  EXPECT_EQ(lu.NumeroModaliteGEP, numeroGEP);
  EXPECT_EQ(lu.Code, u"CG");
  EXPECT_EQ(lu.Libelle, u"L");
  // An unknown administrative modality and an origin beyond the enumeration
  // are reported.
  EXPECT_THROW(contexte.Lire(u"MODALITE", HexCardinal(2) + "00" + HexCardinal(99) + HexCardinal(0) + HexCardinal(0), &lu),
               Exception);
  EXPECT_THROW(contexte.Lire(u"MODALITE", HexCardinal(2) + "03" + HexCardinal(0) + HexCardinal(0) + HexCardinal(0), &lu),
               Exception);
}

TEST(NetTableTrv_Modalite, EmploiDuTempsAvantVingtOrigineDuCode) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerModalitesEssai);
  TypeModalite lu{};
  contexte.Lire(u"MODALITE", HexCardinal(4) + HexCardinal(0) + HexCourte("cg", 2) + HexCourte("Co-ens", 15), &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Code, u"cg");
  EXPECT_EQ(lu.Libelle, u"Co-ens");
  EXPECT_EQ(lu.OrigineCreation, OCMod_Pre_CG);
  contexte.Lire(u"MODALITE", HexCardinal(5) + HexCardinal(0) + HexCourte("", 2) + HexCourte("", 15), &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMod_Vide);
  contexte.Lire(u"MODALITE", HexCardinal(6) + HexCardinal(0) + HexCourte("AB", 2) + HexCourte("", 15), &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMod_Utilisateur);
}

TEST(NetTableTrv_Modalite, AdministrativeDrapeauxParNom) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerModalitesEssai);
  TypeModaliteGEP gep{};
  gep.Ident = 7;
  gep.Code = u"S";
  gep.Traite = true;
  gep.CoEns = false;
  const std::string hex = contexte.Ecrire(u"MODALITEGEP", &gep);
  EXPECT_EQ(hex, HexCardinal(7) + HexCardinal(1) + "53" + "01" + "00");
  TypeModaliteGEP lu{};
  contexte.Lire(u"MODALITEGEP", hex, &lu);
  EXPECT_TRUE(lu.Traite);
  EXPECT_FALSE(lu.CoEns);
  TContexteMatieresEssai ancien(PMK_VIRAMEL, CreerVersion({15}), DeclarerModalitesEssai);
  TypeModaliteGEP luAncien{};
  ancien.Lire(u"MODALITEGEP", HexCardinal(8) + HexCourte("CE", 2) + "01" + "00", &luAncien);
  EXPECT_EQ(luAncien.Code, u"CE");
  EXPECT_TRUE(luAncien.Traite);
  EXPECT_FALSE(luAncien.CoEns);
}

TEST(NetTableTrv_Modalite, ServiceAvantSeizeOrigineDuLibelle) {
  const CasOrigineService cas[] = {
      {u"Tmps Plein", OCMS_Pre_TempsPlein},
      {u"mi-tmps", OCMS_Pre_MiTemps},
      {u"TMPS PART", OCMS_Pre_TempsPartage},
      {u"TEMPS PLEIN", OCMS_Utilisateur},
  };
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerModalitesEssai);
  for (const CasOrigineService& c : cas) {
    TypeModaliteService lu{};
    contexte.Lire(u"MODALITESERVICE", HexCardinal(3) + HexCourte(VersUtf8(c.Libelle), 25), &lu);
    EXPECT_EQ(lu.OrigineCreation, c.Origine) << VersUtf8(c.Libelle);
    EXPECT_EQ(lu.Libelle, c.Libelle);
  }
  TypeModaliteAffectation affectation{};
  contexte.Lire(u"MODALITEAFFECTATION", HexCardinal(3) + HexCourte("remplaceme", 25), &affectation);
  EXPECT_EQ(affectation.OrigineCreation, OCMA_Pre_Remplacement);
  // From 16 to 19 the stored origin is read, whatever the label.
  TContexteMatieresEssai seize(PMK_QEL, CreerVersion({16}), DeclarerModalitesEssai);
  TypeModaliteService lu{};
  seize.Lire(u"MODALITESERVICE", HexCardinal(3) + "00" + HexCourte("TMPS PLEIN", 25), &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMS_Utilisateur);
  EXPECT_EQ(lu.Libelle, u"TMPS PLEIN");
  EXPECT_THROW(seize.Lire(u"MODALITESERVICE", HexCardinal(3) + "04" + HexCourte("X", 25), &lu), Exception);
}

TEST(NetTableTrv_Modalite, AffectationEtServiceCourantsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerModalitesEssai);
  TypeModaliteAffectation affectation{};
  affectation.Ident = 1;
  affectation.OrigineCreation = OCMA_Pre_PosteDefinitif;
  affectation.Libelle = u"P";
  const std::string hex = contexte.Ecrire(u"MODALITEAFFECTATION", &affectation);
  EXPECT_EQ(hex, HexCardinal(1) + "01" + HexCardinal(1) + "50");
  TypeModaliteAffectation lu{};
  contexte.Lire(u"MODALITEAFFECTATION", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMA_Pre_PosteDefinitif);
  TypeModaliteService service{};
  service.Ident = 2;
  service.OrigineCreation = OCMS_Pre_MiTemps;
  service.Libelle = u"M";
  const std::string hexService = contexte.Ecrire(u"MODALITESERVICE", &service);
  EXPECT_EQ(hexService, HexCardinal(2) + "03" + HexCardinal(1) + "4D");
  TypeModaliteService luService{};
  contexte.Lire(u"MODALITESERVICE", hexService, &luService);
  EXPECT_EQ(luService.OrigineCreation, OCMS_Pre_MiTemps);
  EXPECT_EQ(luService.Libelle, u"M");
}

TEST(NetTableTrv_Modalite, NouvelleBaseRecoitLesModalitesPredefinies) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  auto* objet = new TServicesModalitesEssai(base.get());
  IServiceModalite& modalite = *objet;
  IInterface& proxy = modalite;
  services.RecenserProxy(IServiceModalite::IID, &proxy);
  IServiceModaliteAffectation& affectation = *objet;
  IInterface& proxyAffectation = affectation;
  services.RecenserProxy(IServiceModaliteAffectation::IID, &proxyAffectation);
  IServiceModaliteService& service = *objet;
  IInterface& proxyService = service;
  services.RecenserProxy(IServiceModaliteService::IID, &proxyService);
  base->SetServices(&services);
  ModaliteEssaiGerer<TGestionnaireArticlesInitiauxModalite>(base.get(), false);
  objet->FAffectation = true;
  ModaliteEssaiGerer<TGestionnaireArticlesInitiauxModaliteAffectation>(base.get(), false);
  objet->FAffectation = false;
  ModaliteEssaiGerer<TGestionnaireArticlesInitiauxModaliteService>(base.get(), false);
  base->SetServices(nullptr);

  TXiModalite* modalites = base->XiModalite();
  EXPECT_EQ(modalites->NbArticles(), 2u);
  ASSERT_NE(modalites->NumeroModaliteVide(), 0u);
  ASSERT_NE(modalites->NumeroModaliteCG(), 0u);
  TypeModalite cg;
  modalites->LireArticle(modalites->NumeroModaliteCG(), cg);
  EXPECT_EQ(cg.Code, u"CG");
  EXPECT_EQ(cg.OrigineCreation, OCMod_Pre_CG);

  TXiModaliteAffectation* affectations = base->XiModaliteAffectation();
  EXPECT_EQ(affectations->NbArticles(), 2u);
  const uint32_t poste = NumeroDeCle(affectations->FIndexOrigineCreation, {OCMA_Pre_PosteDefinitif});
  ASSERT_NE(poste, 0u);
  TypeModaliteAffectation luPoste;
  affectations->LireArticle(poste, luPoste);
  EXPECT_EQ(luPoste.Libelle, u"POSTE DEF");
  EXPECT_NE(NumeroDeCle(affectations->FIndexOrigineCreation, {OCMA_Pre_Remplacement}), 0u);

  TXiModaliteService* servicesTable = base->XiModaliteService();
  EXPECT_EQ(servicesTable->NbArticles(), 3u);
  for (TypeOrigineCreationModaliteService origine : {OCMS_Pre_MiTemps, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage})
    EXPECT_NE(NumeroDeCle(servicesTable->FIndexOrigineCreation, {origine}), 0u) << int(origine);
}

TEST(NetTableTrv_Modalite, CopieDuServeurAdopteSansCreer) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiModaliteAffectation* affectations = base->XiModaliteAffectation();
  TypeModaliteAffectation poste;
  affectations->InitialiserArticle(poste);
  poste.Ident = 50;
  poste.Libelle = u"POSTE DEF";
  const uint32_t numero = affectations->CreerArticle(poste);
  ASSERT_NE(numero, 0u);
  // No service at all: nothing may be created anyway.
  ModaliteEssaiGerer<TGestionnaireArticlesInitiauxModaliteAffectation>(base.get(), true);
  ModaliteEssaiGerer<TGestionnaireArticlesInitiauxModalite>(base.get(), true);
  EXPECT_EQ(affectations->NbArticles(), 1u);
  TypeModaliteAffectation lu;
  affectations->LireArticle(numero, lu);
  EXPECT_EQ(lu.OrigineCreation, OCMA_Pre_PosteDefinitif);
  EXPECT_EQ(base->XiModalite()->NbArticles(), 0u);
  EXPECT_EQ(base->XiModalite()->NumeroModaliteVide(), 0u);
}

}  // namespace NetTableTrv_ModaliteTest
