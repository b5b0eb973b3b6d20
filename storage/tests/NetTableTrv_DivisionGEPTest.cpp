#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/administrative-import/NetTableTrv_DivisionGEP.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_DivisionGEPTest {

using namespace NetTableEssai;

namespace {

TClass DivisionGEPEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDivisionGEP::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"DIVISIONGEP");
  return net != nullptr ? net->ClassType() : nullptr;
}

size_t DivisionGEPEssaiOccurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t nombre = 0;
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + 1))
    ++nombre;
  return nombre;
}

}  // namespace

TEST(NetTableTrv_DivisionGEP, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseurGEP professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseurGEP(), professeur);
  TypeEtablissementBase etablissement{};
  const uint32_t numeroEtablissement = CreerLigne(*base->XiEtablissementBase(), etablissement);
  TypeContrat contrat{};
  const uint32_t numeroContrat = CreerLigne(*base->XiContrat(), contrat);
  auto net = Mapping<TNetDivisionGEP>(base.get(), base->XiDivisionGEP(), u"DIVISIONGEP");
  TypeDivisionGEP division{};
  division.Ident = 7;
  division.Nom = u"3A";
  division.Effectif = 25;
  division.Partie = true;
  division.NumeroProfPrincipal = numeroProfesseur;
  division.Traite = false;
  division.ANFF = u"";
  division.NumeroEtablissementBase = numeroEtablissement;
  division.NumeroContrat = numeroContrat;
  const std::string hexa =
      "07000000"
      "02000000"
      "3341"
      "19000000"
      "01" +
      Hexa32(professeur.Ident) +
      "00"
      "00000000" +
      Hexa32(etablissement.Ident) + Hexa32(contrat.Ident);
  EXPECT_EQ(Ecrire(*net, division), hexa);
  const auto lu = Lire<TypeDivisionGEP>(*net, hexa);
  EXPECT_EQ(lu.Nom, u"3A");
  EXPECT_EQ(lu.Effectif, 25u);
  EXPECT_TRUE(lu.Partie);
  EXPECT_EQ(lu.NumeroProfPrincipal, numeroProfesseur);
  EXPECT_EQ(lu.NumeroEtablissementBase, numeroEtablissement);
  EXPECT_EQ(lu.NumeroContrat, numeroContrat);
}

TEST(NetTableTrv_DivisionGEP, ContratObligatoireALEcritureSeulement) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEtablissementBase etablissement{};
  const uint32_t numeroEtablissement = CreerLigne(*base->XiEtablissementBase(), etablissement);
  auto net = Mapping<TNetDivisionGEP>(base.get(), base->XiDivisionGEP(), u"DIVISIONGEP");
  TypeDivisionGEP division{};
  division.Ident = 7;
  division.NumeroEtablissementBase = numeroEtablissement;
  TypeNetDivisionGEP stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(division, stocke, erreur, 1, 1);
  EXPECT_EQ(stocke.IdentContrat, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(DivisionGEPEssaiOccurrences(messages, "Article inexistant"), 1u) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiContrat - Numero = 0"), std::string::npos) << messages;
  TypeDivisionGEP relu{};
  net->ConvertirDepuisNet(stocke, relu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relu.NumeroContrat, 0u);
  EXPECT_EQ(relu.NumeroEtablissementBase, numeroEtablissement);
}

TEST(NetTableTrv_DivisionGEP, EtablissementsDesAnciennesBasesEmploiDuTemps) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDivisionGEP::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_QEL, {15, 0, 0, 0});
  auto* net = dynamic_cast<TNetDivisionGEPQELAvant1600*>(contexte.Base->GetNetXiParNom(u"DIVISIONGEP"));
  ASSERT_NE(net, nullptr);
  TypeEtablissementBase etablissement{};
  const uint32_t numeroEtablissement = CreerLigne(*contexte.BaseXi->XiEtablissementBase(), etablissement);
  const std::string hexa =
      "05000000"
      "0200" +
      ChaineCourteEssai::Utf16("4B", 14) +
      "1E000000"
      "00"
      "00000000"
      "01" +
      "0000" + ChaineCourteEssai::Utf16("", 4) +
      "2A000000"
      "00000000";
  ASSERT_EQ(hexa.size(), 2u * 66);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetDivisionGEPQELAvant1600>(
      &TypeInfo_TypeNetDivisionGEPQELAvant1600, hexa, false);
  // The establishment 42 has no translation.
  TypeDivisionGEP division{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, division, erreur, 0);
  EXPECT_EQ(division.Nom, u"4B");
  EXPECT_EQ(division.Effectif, 30u);
  EXPECT_TRUE(division.Traite);
  EXPECT_EQ(division.NumeroEtablissementBase, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiEtablissementBase - IDENT = 0"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("TXiContrat"), std::string::npos) << messages;
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"SuppressionEtablissementQELAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"SuppressionEtablissementQELAvantTarvik", 42, etablissement.Ident);
  net->ConvertirDepuisNet(stocke, division, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(division.NumeroEtablissementBase, numeroEtablissement);
}

TEST(NetTableTrv_DivisionGEP, ChoixDuFormat) {
  EXPECT_EQ(DivisionGEPEssaiClasse(PMK_QEL, 15), TNetDivisionGEPQELAvant1600::StaticClass());
  EXPECT_EQ(DivisionGEPEssaiClasse(PMK_QEL, 19), TNetDivisionGEPTrvAvant2000::StaticClass());
  EXPECT_EQ(DivisionGEPEssaiClasse(PMK_VIRAMEL, 11), nullptr);
  EXPECT_EQ(DivisionGEPEssaiClasse(PMK_TARVIK, 20), TNetDivisionGEP::StaticClass());
}

}  // namespace NetTableTrv_DivisionGEPTest
