#include "storage/school-life/NetTableTrv_Sanction.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

namespace NetTableTrv_SanctionTest {

using namespace NetTableEssai;

namespace {

TClass SanctionEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSanction::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SANCTION");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A pupil of ident 7, a file object of ident 2 and a nature of ident 3.
struct TSanctionEssaiReferences {
  explicit TSanctionEssaiReferences(TBaseXiTrv* ABase) {
    TypeEleve eleve{};
    eleve.Ident = 7;
    numeroEleve = ABase->XiEleve()->CreerArticle(eleve);
    TypeObjetDossier objet{};
    objet.Ident = 2;
    objet.Libelle = u"Violence";
    numeroObjet = ABase->XiObjetDossier()->CreerArticle(objet);
    TypeNatureSanction nature{};
    nature.Ident = 3;
    nature.Libelle = u"Blâme";
    numeroNature = ABase->XiNatureSanction()->CreerArticle(nature);
  }
  uint32_t numeroEleve = 0;
  uint32_t numeroObjet = 0;
  uint32_t numeroNature = 0;
};

bool SanctionEssaiAbandon(const IPtr<IResultat>& AErreur) {
  return AErreur && Supports<IAbandonLectureArticle>(AErreur.get());
}

}  // namespace

TEST(NetTableTrv_Sanction, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TSanctionEssaiReferences references(base.get());
  auto net = Mapping<TNetSanction>(base.get(), base->XiSanction(), u"SANCTION");
  TypeSanction sanction{};
  sanction.Ident = 1;
  sanction.DateDemande = 45000.5;
  sanction.NumeroObjetDossier = references.numeroObjet;
  sanction.NumeroNatureSanction = references.numeroNature;
  sanction.NumeroEleve = references.numeroEleve;
  sanction.DateDebut = 45001.0;
  sanction.DateFin = 45002.25;
  sanction.Commentaire = u"Non";
  sanction.Duree = 2.5f;
  sanction.GenreDuree = DS_Semaine;
  sanction.DemiJourneeDebut = TypeDemiJournee::ApresMidi;
  sanction.LettreEnvoyee = true;
  const std::string hexa = "01000000" "0000000010F9E540" "02000000" "03000000" "07000000" "00000000"
                           "0000000020F9E540" "0000000048F9E540" "03000000" "4E6F6E" "00002040" "01" "01"
                           "00000000" "00000000" "01" "00";
  EXPECT_EQ(Ecrire(*net, sanction), hexa);
  const auto lu = Lire<TypeSanction>(*net, hexa);
  EXPECT_EQ(lu.DateDemande, 45000.5);
  EXPECT_EQ(lu.NumeroObjetDossier, references.numeroObjet);
  EXPECT_EQ(lu.NumeroNatureSanction, references.numeroNature);
  EXPECT_EQ(lu.NumeroEleve, references.numeroEleve);
  EXPECT_EQ(lu.DateFin, 45002.25);
  EXPECT_EQ(lu.Commentaire, u"Non");
  EXPECT_EQ(lu.Duree, 2.5f);
  EXPECT_EQ(lu.GenreDuree, DS_Semaine);
  EXPECT_EQ(lu.DemiJourneeDebut, TypeDemiJournee::ApresMidi);
  EXPECT_TRUE(lu.LettreEnvoyee);
  // The current form reports a missing pupil and an unknown duration kind.
  TypeNetSanction stocke{};
  stocke.IdentEleve = 70;
  stocke.IdentObjetDossier = 2;
  stocke.IdentNatureSanction = 3;
  stocke.GenreDuree = 3;
  TypeSanction article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.NumeroEleve, 0u);
  EXPECT_EQ(article.GenreDuree, DS_Jour);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiEleve - IDENT = 70"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 3 inconnue pour le champ GenreDuree"), std::string::npos) << messages;
}

TEST(NetTableTrv_Sanction, ElevesPassesEnHistorique) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSanction::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {15, 0, 0, 0});
  TNetXi* netXi = contexte.Base->GetNetXiParNom(u"SANCTION");
  auto* net = dynamic_cast<TNetSanctionVLMAvantTarvik*>(netXi);
  ASSERT_NE(net, nullptr);
  TSanctionEssaiReferences references(contexte.BaseXi.get());
  auto* separation = new TConvertisseurEleveHistorique;
  separation->AjouterTranslationHistorique(500, 40, true);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(netXi, u"SeparationEleveHistoriqueVLM", separation));
  TypeNetSanctionVLMAvantTarvik stocke{};
  stocke.Ident = 11;
  stocke.IdentEleve = 7;
  stocke.IdentObjetDossier = 2;
  stocke.IdentNatureSanction = 3;
  stocke.Commentaire = u"Retards";
  TypeSanction article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroEleve, references.numeroEleve);
  EXPECT_EQ(article.Commentaire, u"Retards");
  // The pupil went to history: dropped silently and noted.
  stocke.IdentEleve = 500;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_TRUE(SanctionEssaiAbandon(erreur)) << Messages(erreur);
  EXPECT_TRUE(separation->SanctionSupprimee(11));
  // Neither pupil nor nature found: no error at all, the row handed on.
  stocke.Ident = 12;
  stocke.IdentEleve = 600;
  stocke.IdentNatureSanction = 77;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroEleve, 0u);
  EXPECT_EQ(article.NumeroNatureSanction, 0u);
  EXPECT_EQ(article.NumeroObjetDossier, references.numeroObjet);
  EXPECT_FALSE(separation->SanctionSupprimee(12));
}

TEST(NetTableTrv_Sanction, EnregistrementVLMAvant11Octets) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSanction::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {10, 0, 0, 0});
  TNetXi* netXi = contexte.Base->GetNetXiParNom(u"SANCTION");
  auto* net = dynamic_cast<TNetSanctionVLMAvant11_0_0*>(netXi);
  ASSERT_NE(net, nullptr);
  TSanctionEssaiReferences references(contexte.BaseXi.get());
  TypePersonnel personnel{};
  personnel.Ident = 310;
  const uint32_t numeroPersonnel = contexte.BaseXi->XiPersonnel()->CreerArticle(personnel);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"AgentVlmEnPersonnel"));
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"AgentVlmEnPersonnel", 25, 310);
  // Comment "Vu" (code page 1252); padding bytes hold garbage.
  const std::string hexa = "FFFFFFFF" "04000000" "0000000010F9E540" "02000000" "03000000" "07000000" "19000000"
                           "0000000020F9E540" "0000000048F9E540" "025675" + std::string(2 * 253, '0') +
                           "0000803F" "02" "00" "AAAA" "00000000" "00000000" "00" "01" "BBBBBBBBBBBB";
  ASSERT_EQ(hexa.size(), 2u * 328);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSanctionVLMAvant11_0_0>(
      &TypeInfo_TypeNetSanctionVLMAvant11_0_0, hexa, false);
  TypeSanction article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Ident, 4u);
  EXPECT_EQ(article.NumeroEleve, references.numeroEleve);
  EXPECT_EQ(article.NumeroPersonnel, numeroPersonnel);
  EXPECT_EQ(article.DateDebut, 45001.0);
  EXPECT_EQ(article.Commentaire, u"Vu");
  EXPECT_EQ(article.Duree, 1.0f);
  EXPECT_EQ(article.GenreDuree, DS_Mois);
  EXPECT_EQ(article.DemiJourneeDebut, TypeDemiJournee::Matin);
  EXPECT_TRUE(article.SMSEnvoye);
  // Without a separation converter, a sanction without pupil is handed on
  // without error.
  auto stockeSansEleve = stocke;
  stockeSansEleve.IdentEleve = 0;
  net->ConvertirDepuisNet(stockeSansEleve, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroEleve, 0u);
}

TEST(NetTableTrv_Sanction, ChoixDuFormat) {
  EXPECT_EQ(SanctionEssaiClasse(PMK_VIRAMEL, 10), TNetSanctionVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SanctionEssaiClasse(PMK_VIRAMEL, 11), TNetSanctionVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(SanctionEssaiClasse(PMK_VIRAMEL, 12), TNetSanctionVLMAvantTarvik::StaticClass());
  EXPECT_EQ(SanctionEssaiClasse(PMK_VIRAMEL, 20), TNetSanction::StaticClass());
  EXPECT_EQ(SanctionEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(SanctionEssaiClasse(PMK_TARVIK, 20), TNetSanction::StaticClass());
}

}  // namespace NetTableTrv_SanctionTest
