#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ActeurDossier.h"
#include "storage/school-life/NetTableTrv_ActeurDossier.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ActeurDossierTest {

using namespace NetTableEssai;

namespace {

// Makes the actors directly in the table and notes each call.
class TServiceActeurDossierEssai : public TObjetInterfacable, public IServiceActeurDossier {
 public:
  explicit TServiceActeurDossierEssai(TXiActeurDossier* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(AActeurDossier.Nom) + " " + std::to_string(AActeurDossier.OrigineCreation) + ";";
    if (AActeurDossier.Nom == FRefus) throw Exception(u"refus");
    TypeActeurDossier acteur = AActeurDossier;
    ANumeroCree = CreerLigne(*FTable, acteur);
  }
  void Modifier(uint32_t ANumeroActeurDossier, TypeActeurDossier& AActeurDossier) override {
    FAppels += "M " + std::to_string(ANumeroActeurDossier) + " " + VersUtf8(AActeurDossier.Nom) + " " +
               std::to_string(AActeurDossier.OrigineCreation) + ";";
    TypeActeurDossier acteur;
    FTable->LireArticle(ANumeroActeurDossier, acteur);
    acteur.Nom = AActeurDossier.Nom;
    acteur.OrigineCreation = AActeurDossier.OrigineCreation;
    FTable->ModifierArticle(ANumeroActeurDossier, acteur);
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceActeurDossierEssai, IServiceActeurDossier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiActeurDossier* FTable;
};

TClass ActeurDossierEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurActeurDossier::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ACTEURDOSSIER");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_ActeurDossier, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetActeurDossier>(base.get(), base->XiActeurDossier(), u"ACTEURDOSSIER");
  TypeActeurDossier acteur{};
  acteur.Ident = 4;
  acteur.OrigineCreation = OCAD_Expl_UnProfesseur;
  acteur.Nom = u"Prof";
  const std::string hexa =
      "04000000"
      "02000000"
      "04000000"
      "50726F66";
  EXPECT_EQ(Ecrire(*net, acteur), hexa);
  const auto lu = Lire<TypeActeurDossier>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCAD_Expl_UnProfesseur);
  EXPECT_EQ(lu.Nom, u"Prof");
  // Only the low byte of the stored origin counts; an unknown one is reported.
  TypeNetActeurDossier stocke{};
  stocke.Ident = 4;
  stocke.OrigineCreation = 0x0103;
  TypeActeurDossier article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.OrigineCreation, OCAD_Expl_UnAutreEleve);
  stocke.OrigineCreation = 7;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.OrigineCreation, OCAD_Utilisateur);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 7 inconnue pour le champ OrigineCreation"), std::string::npos) << messages;
}

TEST(NetTableTrv_ActeurDossier, OrigineDesAnciensActeurs) {
  struct Cas {
    const char16_t* nom;
    TypeOrigineCreationActeurDossier origine;
  };
  const Cas cas[] = {{u"  un professeur \t", OCAD_Expl_UnProfesseur},
                     {u"L'ÉLÈVE", OCAD_Expl_LEleve},
                     {u"un autre élève", OCAD_Expl_UnAutreEleve},
                     {u"Un surveillant", OCAD_Utilisateur},
                     {u"", OCAD_Utilisateur}};
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetActeurDossierVLMAvant12_0_0>(base.get(), base->XiActeurDossier(), u"ACTEURDOSSIER");
  for (const Cas& c : cas) {
    TypeNetActeurDossierVLMAvant12_0_0 stocke{};
    stocke.Ident = 2;
    stocke.Nom = c.nom;
    TypeActeurDossier acteur{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, acteur, erreur, 0);
    EXPECT_EQ(acteur.OrigineCreation, c.origine) << VersUtf8(c.nom);
    // The name keeps its blanks.
    EXPECT_EQ(acteur.Nom, c.nom);
  }
}

TEST(NetTableTrv_ActeurDossier, EnregistrementVLMAvant11Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetActeurDossierVLMAvant11_0_0>(base.get(), base->XiActeurDossier(), u"ACTEURDOSSIER");
  // " Un professeur" in code page 1252, then zeros to 48 bytes.
  const std::string texte = "20556E2070726F66657373657572";
  const std::string hexa =
      "05000000"
      "0E" +
      texte + std::string(2 * (43 - 14), '0');
  ASSERT_EQ(hexa.size(), 2u * 48);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetActeurDossierVLMAvant11_0_0>(
      &TypeInfo_TypeNetActeurDossierVLMAvant11_0_0, hexa, false);
  TypeActeurDossier acteur{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, acteur, erreur, 0);
  EXPECT_EQ(acteur.Ident, 5u);
  EXPECT_EQ(acteur.Nom, u" Un professeur");
  EXPECT_EQ(acteur.OrigineCreation, OCAD_Expl_UnProfesseur);
}

TEST(NetTableTrv_ActeurDossier, ActeursIntegres) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiActeurDossier* table = base->XiActeurDossier();
  auto* service = new TServiceActeurDossierEssai(table);
  IServiceActeurDossier& interfaceService = *service;
  services.RecenserProxy(IServiceActeurDossier::IID, &interfaceService);
  TGestionnaireArticlesInitiauxActeurDossier gestionnaire(base.get(), false);
  // A user's own row of the pupil's name becomes the built-in pupil.
  TypeActeurDossier eleve{};
  eleve.Nom = u"L'élève";
  const uint32_t numeroEleve = CreerLigne(*table, eleve);
  service->FRefus = u"Un professeur";
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FAppels, "M " + std::to_string(numeroEleve) + " L'élève 1;C Un professeur 2;C Un autre élève 3;");
  EXPECT_EQ(table->NbArticles(), 2u);
  TypeActeurDossier lu;
  table->LireArticle(numeroEleve, lu);
  EXPECT_EQ(lu.OrigineCreation, OCAD_Expl_LEleve);
  // Those in place are kept; the refused one is asked for again.
  service->FAppels.clear();
  service->FRefus.clear();
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FAppels, "C Un professeur 2;");
  EXPECT_EQ(table->NbArticles(), 3u);
  // A table that held any row once read gets nothing.
  service->FAppels.clear();
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_EQ(service->FAppels, "");
  base->SetServices(nullptr);
  // Without a service nothing is made, and nothing raises.
  auto autre = NouvelleBaseXiTrvEssai();
  TGestionnaireArticlesInitiauxActeurDossier sansService(autre.get(), false);
  EXPECT_NO_THROW(sansService.InitialiserArticlesParDefaut(0));
  EXPECT_EQ(autre->XiActeurDossier()->NbArticles(), 0u);
}

TEST(NetTableTrv_ActeurDossier, ChoixDuFormat) {
  EXPECT_EQ(ActeurDossierEssaiClasse(PMK_VIRAMEL, 10), TNetActeurDossierVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(ActeurDossierEssaiClasse(PMK_VIRAMEL, 11), TNetActeurDossierVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(ActeurDossierEssaiClasse(PMK_VIRAMEL, 12), TNetActeurDossier::StaticClass());
  EXPECT_EQ(ActeurDossierEssaiClasse(PMK_QEL, 15), nullptr);
  EXPECT_EQ(ActeurDossierEssaiClasse(PMK_QEL, 16), TNetActeurDossier::StaticClass());
  EXPECT_EQ(ActeurDossierEssaiClasse(PMK_TARVIK, 19), nullptr);
}

}  // namespace NetTableTrv_ActeurDossierTest
