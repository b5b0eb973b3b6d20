#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/communication/NetTableTrv_InternetRelationActualitePublic.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetRelationActualitePublicTest {

using namespace NetTableEssai;

namespace {

TClass InternetRelationActualitePublicEssaiClasse(TypeProduitMorvaneKelsa AProduit,
                                                  std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurInternetRelationActualitePublic::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETRELATIONACTUALITEPUBLIC");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InternetRelationActualitePublic, EnregistrementOctetsEleve) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetInfosDiverses actualite{};
  const uint32_t numeroActualite = CreerLigne(*base->XiInternetInfosDiverses(), actualite);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetInternetRelationActualitePublic>(base.get(), base->XiInternetRelationActualitePublic(),
                                                          u"INTERNETRELATIONACTUALITEPUBLIC");
  TypeInternetRelationActualitePublic relation{};
  relation.Ident = 9;
  relation.NumeroInternetActualite = numeroActualite;
  relation.NumeroPublic = numeroEleve;
  relation.GenrePublic = InternetPublic_Eleve;
  relation.ActualiteLu = true;
  const std::string hexa = "09000000" + Hexa32(actualite.Ident) + Hexa32(eleve.Ident) +
                           "04"
                           "01";
  ASSERT_EQ(hexa.size(), 2u * 14);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeInternetRelationActualitePublic>(*net, hexa);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroInternetActualite, numeroActualite);
  EXPECT_EQ(lu.NumeroPublic, numeroEleve);
  EXPECT_EQ(lu.GenrePublic, InternetPublic_Eleve);
  EXPECT_TRUE(lu.ActualiteLu);
}

TEST(NetTableTrv_InternetRelationActualitePublic, GenreInconnuSansDestinataire) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetInfosDiverses actualite{};
  const uint32_t numeroActualite = CreerLigne(*base->XiInternetInfosDiverses(), actualite);
  auto net = Mapping<TNetInternetRelationActualitePublic>(base.get(), base->XiInternetRelationActualitePublic(),
                                                          u"INTERNETRELATIONACTUALITEPUBLIC");
  TypeNetInternetRelationActualitePublic stocke{};
  stocke.Ident = 2;
  stocke.IdentInternetActualite = actualite.Ident;
  stocke.IdentPublic = 55;
  stocke.GenrePublic = static_cast<TypeGenreInternetPublic>(9);
  TypeInternetRelationActualitePublic relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(static_cast<int>(relation.GenrePublic), 9);
  EXPECT_EQ(relation.NumeroPublic, 0u);
  EXPECT_EQ(relation.NumeroInternetActualite, numeroActualite);
  // Written back: the genre kept, no addressee, no error.
  relation.NumeroPublic = 4;
  TypeNetInternetRelationActualitePublic ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, 1);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(ecrit.IdentPublic, 0u);
  EXPECT_EQ(static_cast<int>(ecrit.GenrePublic), 9);
}

TEST(NetTableTrv_InternetRelationActualitePublic, ReferencesObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetInternetRelationActualitePublic>(base.get(), base->XiInternetRelationActualitePublic(),
                                                          u"INTERNETRELATIONACTUALITEPUBLIC");
  TypeNetInternetRelationActualitePublic stocke{};
  stocke.Ident = 2;
  stocke.IdentInternetActualite = 31;
  stocke.IdentPublic = 0;
  stocke.GenrePublic = InternetPublic_Classe;
  TypeInternetRelationActualitePublic relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiInternetInfosDiverses - IDENT = 31"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiClasse - IDENT = 0"), std::string::npos) << messages;
  EXPECT_EQ(relation.NumeroInternetActualite, 0u);
  EXPECT_EQ(relation.NumeroPublic, 0u);
}

TEST(NetTableTrv_InternetRelationActualitePublic, PersonnelDesAnciennesBasesDeNotes) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurInternetRelationActualitePublic::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
  auto* net = dynamic_cast<TNetInternetRelationActualitePublicVLMAvant12_0_0*>(
      contexte.Base->GetNetXiParNom(u"INTERNETRELATIONACTUALITEPUBLIC"));
  ASSERT_NE(net, nullptr);
  TypePersonnel personnel{};
  const uint32_t numeroPersonnel = CreerLigne(*contexte.BaseXi->XiPersonnel(), personnel);
  TypeInternetInfosDiverses actualite{};
  CreerLigne(*contexte.BaseXi->XiInternetInfosDiverses(), actualite);
  TypeNetInternetRelationActualitePublicVLMAvant12_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentInternetActualite = actualite.Ident;
  stocke.IdentPublic = 700;
  stocke.GenrePublic = InternetPublic_Personnel;
  // Without a translation the old agent has no staff member.
  TypeInternetRelationActualitePublic relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroPublic, 0u);
  std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiPersonnel - IDENT = 0"), std::string::npos) << messages;
  // Translated, it is found.
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"AgentVlmEnPersonnel"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"AgentVlmEnPersonnel", 700, personnel.Ident);
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relation.NumeroPublic, numeroPersonnel);
  // Other genres are looked up as stored.
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
  stocke.IdentPublic = eleve.Ident;
  stocke.GenrePublic = InternetPublic_Eleve;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relation.NumeroPublic, numeroEleve);
}

TEST(NetTableTrv_InternetRelationActualitePublic, ChoixDuFormat) {
  EXPECT_EQ(InternetRelationActualitePublicEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), nullptr);
  EXPECT_EQ(InternetRelationActualitePublicEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}),
            TNetInternetRelationActualitePublicVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(InternetRelationActualitePublicEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}),
            TNetInternetRelationActualitePublic::StaticClass());
  EXPECT_EQ(InternetRelationActualitePublicEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(InternetRelationActualitePublicEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}),
            TNetInternetRelationActualitePublic::StaticClass());
}

}  // namespace NetTableTrv_InternetRelationActualitePublicTest
