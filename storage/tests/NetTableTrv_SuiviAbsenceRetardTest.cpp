#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/school-life/NetTableTrv_SuiviAbsenceRetard.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Retard.h"

namespace NetTableTrv_SuiviAbsenceRetardTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

TClass SuiviAbsenceRetardEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSuiviAbsenceRetard::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SUIVIABSENCERETARD");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SuiviAbsenceRetard, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSuiviAbsenceRetard>(base.get(), base->XiSuiviAbsenceRetard(), u"SUIVIABSENCERETARD");
  TypeAbsenceEleve absence{};
  const uint32_t numeroAbsence = CreerLigne(*base->XiAbsenceEleve(), absence);
  TypeSuiviAbsenceRetard suivi{};
  suivi.Ident = 3;
  suivi.GenreAbsenceRetard = GAR_Absence;
  suivi.NumeroElement = numeroAbsence;
  suivi.Commentaire = u"ok";
  suivi.Deploye = true;
  suivi.Envoi.Date = 45000.0;
  suivi.Envoi.Interlocuteur = u"Mme";
  const std::string hexa = "03000000" + Hexa32(absence.Ident) +
                           "00000000"
                           "00000000"
                           "00000000"
                           "0000" +
                           ChaineFormatee(u"ok") +
                           "01"
                           "00"
                           "00000000"
                           "00000000"
                           "0000000000F9E540" +
                           ChaineFormatee(u"Mme") +
                           "00000000"
                           "00000000"
                           "0000000000000000"
                           "00000000"
                           "00000000";
  EXPECT_EQ(Ecrire(*net, suivi), hexa);
  const auto lu = Lire<TypeSuiviAbsenceRetard>(*net, hexa);
  EXPECT_EQ(lu.GenreAbsenceRetard, GAR_Absence);
  EXPECT_EQ(lu.NumeroElement, numeroAbsence);
  EXPECT_EQ(lu.Commentaire, u"ok");
  EXPECT_EQ(lu.Envoi.Interlocuteur, u"Mme");
  EXPECT_EQ(lu.Envoi.Date, 45000.0);
  // The names the row does not hold are written empty, whatever was read.
  TypeNetSuiviAbsenceRetard stocke{};
  stocke.NomModeleCourrier = u"Modele";
  stocke.NomFichier = u"F.doc";
  stocke.GenreAbsenceRetard = 7;
  stocke.IdentRessource = 999;
  TypeSuiviAbsenceRetard relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relu, erreur, 0);
  // A genre outside the four kinds: no element, no error.
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relu.NumeroElement, 0u);
  EXPECT_EQ(static_cast<int>(relu.GenreAbsenceRetard), 7);
  TypeNetSuiviAbsenceRetard reecrit{};
  net->ConvertirVersNet(relu, reecrit, erreur, 0, 0);
  EXPECT_TRUE(reecrit.NomModeleCourrier.empty());
  EXPECT_TRUE(reecrit.NomFichier.empty());
  EXPECT_EQ(reecrit.GenreAbsenceRetard, 7u);
  EXPECT_EQ(reecrit.IdentRessource, 0u);
  // A late arrival that does not exist: reported, handed on with 0.
  stocke.GenreAbsenceRetard = 0x0301;
  net->ConvertirDepuisNet(stocke, relu, erreur, 0);
  EXPECT_EQ(relu.GenreAbsenceRetard, GAR_Retard);
  EXPECT_EQ(relu.NumeroElement, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiRetard - IDENT = 999"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_SuiviAbsenceRetard, FormesAnciennes) {
  EXPECT_EQ(NetTableTrv_SuiviAbsenceRetard::GenreDeGenreSuivi(2), GAR_Absence);
  EXPECT_EQ(NetTableTrv_SuiviAbsenceRetard::GenreDeGenreSuivi(3), GAR_AbsenceRepas);
  EXPECT_EQ(NetTableTrv_SuiviAbsenceRetard::GenreDeGenreSuivi(0x104), GAR_AbsenceInternat);
  EXPECT_EQ(NetTableTrv_SuiviAbsenceRetard::GenreDeGenreSuivi(5), GAR_Absence);
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSuiviAbsenceRetard::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {15, 0, 0, 0});
  TBaseXiTrv* base = contexte.BaseXi.get();
  TypeAbsenceEleve absence{};
  const uint32_t numeroAbsence = CreerLigne(*base->XiAbsenceEleve(), absence);
  {
    // Genre 2 of version 15: an absence follow-up.
    auto* net = dynamic_cast<TNetSuivisVLMAvantTarvik*>(contexte.Base->GetNetXiParNom(u"SUIVIABSENCERETARD"));
    ASSERT_NE(net, nullptr);
    TypeNetSuivisVLMAvantTarvik stocke{};
    stocke.Ident = 4;
    stocke.GenreSuivi = 2;
    stocke.IdentRessource = absence.Ident;
    TypeSuiviAbsenceRetard suivi{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, suivi, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(suivi.GenreAbsenceRetard, GAR_Absence);
    EXPECT_EQ(suivi.NumeroElement, numeroAbsence);
  }
  {
    // Below 11: the agents become staff members through the translator.
    contexte.Base->Ouvrir(PMK_VIRAMEL, {10, 0, 0, 0});
    auto* net = dynamic_cast<TNetSuivisVLMAvant11_0_0*>(contexte.Base->GetNetXiParNom(u"SUIVIABSENCERETARD"));
    ASSERT_NE(net, nullptr);
    TypePersonnel personnel{};
    const uint32_t numeroPersonnel = CreerLigne(*base->XiPersonnel(), personnel);
    ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"AgentVlmEnPersonnel"));
    ConvertisseursNetXiTrv::AjouterTranslation(net, u"AgentVlmEnPersonnel", 12, personnel.Ident);
    TypeNetSuivisVLMAvant11_0_0 stocke{};
    stocke.Ident = 5;
    stocke.GenreSuivi = 0;
    stocke.IdentRessource = absence.Ident;
    stocke.Commentaire = u"Appel\u00E9";
    stocke.PublicationWeb = true;
    stocke.Envoi.IdentAgent = 12;
    stocke.Envoi.Date = 45000.5;
    stocke.Envoi.Interlocuteur = u"P\u00E8re";
    stocke.Reponse.IdentAgent = 13;
    TypeSuiviAbsenceRetard suivi{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, suivi, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(suivi.Commentaire, u"Appel\u00E9");
    EXPECT_TRUE(suivi.PublicationWeb);
    EXPECT_EQ(suivi.NumeroElement, numeroAbsence);
    EXPECT_EQ(suivi.Envoi.NumeroPersonnel, numeroPersonnel);
    EXPECT_EQ(suivi.Envoi.Date, 45000.5);
    EXPECT_EQ(suivi.Envoi.Interlocuteur, u"P\u00E8re");
    // An agent never recorded: no staff member, no error.
    EXPECT_EQ(suivi.Reponse.NumeroPersonnel, 0u);
  }
}

TEST(NetTableTrv_SuiviAbsenceRetard, ChoixDuFormat) {
  EXPECT_EQ(SuiviAbsenceRetardEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetSuivisVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SuiviAbsenceRetardEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetSuivisVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(SuiviAbsenceRetardEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetSuivisVLMAvantTarvik::StaticClass());
  EXPECT_EQ(SuiviAbsenceRetardEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetSuiviAbsenceRetard::StaticClass());
  EXPECT_EQ(SuiviAbsenceRetardEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(SuiviAbsenceRetardEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetSuiviAbsenceRetard::StaticClass());
}

}  // namespace NetTableTrv_SuiviAbsenceRetardTest
