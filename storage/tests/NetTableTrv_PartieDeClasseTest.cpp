#include "storage/structure/NetTableTrv_PartieDeClasse.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"

namespace NetTableTrv_PartieDeClasseTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerPartiesDeClasse(TNetBase* ANetBase) { TInstanciateurPartieDeClasse::Instancier(ANetBase); }

uint32_t CreerClassePartieEssai(TBaseXiTrvEssai* ABase, uint32_t AIdent, const Chaine& ANom) {
  TypeClasse classe;
  ABase->XiClasse()->InitialiserArticle(classe);
  classe.Ident = AIdent;
  classe.Nom = ANom;
  return ABase->XiClasse()->CreerArticle(classe);
}

uint32_t CreerMatierePartieEssai(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeMatiere matiere;
  ABase->XiMatiere()->InitialiserArticle(matiere);
  matiere.Ident = AIdent;
  matiere.Libelle = u"M" + DepuisUtf8(std::to_string(AIdent));
  return ABase->XiMatiere()->CreerArticle(matiere);
}

class TServicePartieDeClasseEssai : public TObjetInterfacable, public IServicePartieDeClasse {
 public:
  explicit TServicePartieDeClasseEssai(TXiPartieDeClasse* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool AAvecRelations,
             uint32_t& ANumeroCree) override {
    TypePartieDeClasse partie;
    FTable->InitialiserArticle(partie);
    partie.Nom = ANom;
    partie.NumeroClasse = ANumeroClasse;
    partie.NumeroPartition = ANumeroPartition;
    partie.Ident = 100;
    FAvecRelations = AAvecRelations;
    FNumeroClasse = ANumeroClasse;
    ANumeroCree = FTable->CreerArticle(partie);
  }
  bool FAvecRelations = false;
  uint32_t FNumeroClasse = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePartieDeClasseEssai, IServicePartieDeClasse>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPartieDeClasse* FTable;
};

std::string StockePartie(uint32_t AIdentClasse, uint32_t AIdentPartition, const char* AGeneration,
                         uint32_t AValeur) {
  return "04000000" "020000006731" "0E000000" "01" + HexCardinal(AIdentClasse) + HexCardinal(AIdentPartition) +
         "00000000" "00000000" + AGeneration + HexCardinal(AValeur);
}

struct CasClassePartie {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_PartieDeClasse, ClasseSelonProduitEtVersion) {
  const CasClassePartie cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetPartieDeClasse"},
      {PMK_QEL, {12}, "TNetPartieDeClasseQELAvantTarvik"},
      {PMK_QEL, {19, 9}, "TNetPartieDeClasseQELAvantTarvik"},
      {PMK_QEL, {20}, "TNetPartieDeClasse"},
      {PMK_VIRAMEL, {19}, "nil"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetPartieDeClasse"},
  };
  for (const CasClassePartie& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerPartiesDeClasse);
    EXPECT_EQ(contexte.ClasseNetXi(u"PARTIEDECLASSE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_PartieDeClasse, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPartiesDeClasse);
  const uint32_t classe = CreerClassePartieEssai(contexte.BaseXi.get(), 7, u"6A");
  ASSERT_NE(classe, 0u);
  TypePartieDeClasse partie{};
  partie.Ident = 4;
  partie.Nom = u"g1";
  partie.Effectif = 14;
  partie.HorsEnseignement = true;
  partie.NumeroClasse = classe;
  partie.GenerationAutomatique = GAPDedoublement;
  partie.ValeurGeneration = 2;
  const std::string hex = contexte.Ecrire(u"PARTIEDECLASSE", &partie);
  EXPECT_EQ(hex, StockePartie(7, 0, "02", 2));
  TypePartieDeClasse lu{};
  lu.Fantomitude = fPartieFantomeSubstituableClasse;
  contexte.Lire(u"PARTIEDECLASSE", hex, &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Nom, u"g1");
  EXPECT_EQ(lu.Effectif, 14u);
  EXPECT_TRUE(lu.HorsEnseignement);
  EXPECT_EQ(lu.NumeroClasse, classe);
  EXPECT_EQ(lu.NumeroPartition, 0u);
  EXPECT_EQ(lu.GenerationAutomatique, GAPDedoublement);
  EXPECT_EQ(lu.ValeurGeneration, 2u);
  EXPECT_EQ(lu.Fantomitude, fPartieNonFantome);
}

TEST(NetTableTrv_PartieDeClasse, GenerationParMatiereTraduite) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPartiesDeClasse);
  CreerClassePartieEssai(contexte.BaseXi.get(), 7, u"6A");
  const uint32_t matiere = CreerMatierePartieEssai(contexte.BaseXi.get(), 30);
  ASSERT_NE(matiere, 0u);
  TypePartieDeClasse lu{};
  contexte.Lire(u"PARTIEDECLASSE", StockePartie(7, 0, "01", 30), &lu);
  EXPECT_EQ(lu.GenerationAutomatique, GAPMatiere);
  EXPECT_EQ(lu.ValeurGeneration, matiere);
  EXPECT_EQ(contexte.Ecrire(u"PARTIEDECLASSE", &lu), StockePartie(7, 0, "01", 30));
  // A subject ident nobody holds is a conversion error.
  EXPECT_THROW(contexte.Lire(u"PARTIEDECLASSE", StockePartie(7, 0, "01", 31), &lu), Exception);
}

TEST(NetTableTrv_PartieDeClasse, MatiereInexistanteALEcriture) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPartiesDeClasse);
  const uint32_t classe = CreerClassePartieEssai(contexte.BaseXi.get(), 7, u"6A");
  TypePartieDeClasse partie{};
  partie.Ident = 4;
  partie.Nom = u"g1";
  partie.NumeroClasse = classe;
  partie.GenerationAutomatique = GAPMatiere;
  partie.ValeurGeneration = 99;
  try {
    contexte.Ecrire(u"PARTIEDECLASSE", &partie);
    ADD_FAILURE() << "no error";
  } catch (EResultat& e) {
    EXPECT_EQ(MessagesErreur(e.GetResultat()), "Erreur conversion sérialisation PARTIEDECLASSE | Matière inexistante");
  }
}

TEST(NetTableTrv_PartieDeClasse, ClasseObligatoirePartitionFacultative) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPartiesDeClasse);
  const uint32_t classe = CreerClassePartieEssai(contexte.BaseXi.get(), 7, u"6A");
  TypePartieDeClasse lu{};
  EXPECT_THROW(contexte.Lire(u"PARTIEDECLASSE", StockePartie(0, 0, "00", 0), &lu), Exception);
  contexte.Lire(u"PARTIEDECLASSE", StockePartie(7, 0, "00", 0), &lu);
  EXPECT_EQ(lu.NumeroClasse, classe);
  // A partition nobody holds is still an error.
  EXPECT_THROW(contexte.Lire(u"PARTIEDECLASSE", StockePartie(7, 12, "00", 0), &lu), Exception);
  // A generation rule beyond the enumeration is reported.
  EXPECT_THROW(contexte.Lire(u"PARTIEDECLASSE", StockePartie(7, 0, "07", 0), &lu), Exception);
}

TEST(NetTableTrv_PartieDeClasse, EmploiDuTempsAvantVingtChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerPartiesDeClasse);
  const uint32_t classe = CreerClassePartieEssai(contexte.BaseXi.get(), 7, u"6A");
  TypePartieDeClasse lu{};
  lu.Fantomitude = fPartieFantomeCarToutesSoeursEnsembles;
  contexte.Lire(u"PARTIEDECLASSE",
                "05000000" + HexCourte("Gr A", 16) + "0A000000" "00" + HexCardinal(7) + "00000000" "00000000" +
                    HexCourte("6A-GEP", 16) + "04" + HexCardinal(3),
                &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Nom, u"Gr A");
  EXPECT_EQ(lu.Effectif, 10u);
  EXPECT_EQ(lu.NumeroClasse, classe);
  EXPECT_EQ(lu.NomDivisionGEP, u"6A-GEP");
  EXPECT_EQ(lu.GenerationAutomatique, GAPFillesGarcons);
  EXPECT_EQ(lu.ValeurGeneration, 3u);
  EXPECT_EQ(lu.Fantomitude, fPartieNonFantome);
}

TEST(NetTableTrv_PartieDeClasse, PartieVideCreeeDansLaClasseVide) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiPartieDeClasse* table = base->XiPartieDeClasse();
  const uint32_t classeVide = CreerClassePartieEssai(base.get(), 1, u"");
  base->XiClasse()->SetNumeroClasseVide(classeVide);
  TListeProxiesServicesInvocables services;
  auto* service = new TServicePartieDeClasseEssai(table);
  IServicePartieDeClasse& interfaceService = *service;
  IInterface& proxy = interfaceService;
  services.RecenserProxy(IServicePartieDeClasse::IID, &proxy);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxPartieDeClasse> gestionnaire(
      new TGestionnaireArticlesInitiauxPartieDeClasse(base.get(), false));
  // While the server's copy is read nothing is created.
  gestionnaire->PreparerArticlesInitiaux(true);
  EXPECT_EQ(table->NbArticles(), 0u);
  EXPECT_EQ(table->NumeroPartieDeClasseVide(), 0u);
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_TRUE(service->FAvecRelations);
  EXPECT_EQ(service->FNumeroClasse, classeVide);
  ASSERT_EQ(table->NbArticles(), 1u);
  const uint32_t vide = table->NumeroPartieDeClasseVide();
  ASSERT_NE(vide, 0u);
  // Found again by its key, not created twice.
  table->SetNumeroPartieDeClasseVide(0);
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_EQ(table->NumeroPartieDeClasseVide(), vide);
  EXPECT_EQ(table->NbArticles(), 1u);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_PartieDeClasseTest
