#include "storage/meetings/NetTableTrv_SessionConseil.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace NetTableTrv_SessionConseilTest {

using namespace NetTableEssai;

namespace {

TClass SessionConseilEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSessionConseil::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SESSIONCONSEIL");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SessionConseil, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypePeriodeNotation periode{};
  const uint32_t numeroPeriode = CreerLigne(*base->XiPeriodeNotation(), periode);
  auto net = Mapping<TNetSessionConseil>(base.get(), base->XiSessionConseil(), u"SESSIONCONSEIL");
  TypeSessionConseil session{};
  session.Ident = 3;
  session.Libelle = u"T1";
  session.DateDebut = 1.0;
  session.DateFin = 2.0;
  session.PlaceRelativeAQeL = 4;
  session.PlacesParSequence = 2;
  session.DureeParJour = 20;
  session.JoursDansSession = 5;
  session.PlacesDansSession = 100;
  session.DureeParDefaut = 3;
  session.NumeroPeriodeNotation = numeroPeriode;
  session.NbMaxConseils = 6;
  session.ProfsObligatoiresSurAjoutConseil = true;
  const std::string hexa = "03000000" "02000000" "5431" "000000000000F03F" "0000000000000040" "04000000" "02000000"
                           "14000000" "05000000" "64000000" "03000000" + Hexa32(periode.Ident) + "06000000" "01";
  EXPECT_EQ(Ecrire(*net, session), hexa);
  const auto lu = Lire<TypeSessionConseil>(*net, hexa);
  EXPECT_EQ(lu.Libelle, u"T1");
  EXPECT_EQ(lu.DateFin, 2.0);
  EXPECT_EQ(lu.PlacesDansSession, 100u);
  EXPECT_EQ(lu.NumeroPeriodeNotation, numeroPeriode);
  EXPECT_EQ(lu.NbMaxConseils, 6u);
  EXPECT_TRUE(lu.ProfsObligatoiresSurAjoutConseil);
}

TEST(NetTableTrv_SessionConseil, FormatEmploiDuTempsAncien) {
  auto base = NouvelleBaseXiTrvEssai();
  TypePeriodeNotation periode{};
  const uint32_t numeroPeriode = CreerLigne(*base->XiPeriodeNotation(), periode);
  auto net = Mapping<TNetSessionConseilQELAvantTarvik>(base.get(), base->XiSessionConseil(), u"SESSIONCONSEIL");
  TypeNetSessionConseilQELAvantTarvik stocke{};
  stocke.Ident = 2;
  stocke.Libelle = u"Conseils 1";
  stocke.DureeParDefaut = 4;
  stocke.IdentPeriodeNotation = periode.Ident;
  stocke.NbMaxConseils = 9;
  const auto relu = ChaineCourteEssai::LireStocke<TypeNetSessionConseilQELAvantTarvik>(
      &TypeInfo_TypeNetSessionConseilQELAvantTarvik, ChaineCourteEssai::HexaDe(stocke), false);
  TypeSessionConseil session{};
  session.ProfsObligatoiresSurAjoutConseil = true;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(relu, session, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(session.Libelle, u"Conseils 1");
  EXPECT_EQ(session.DureeParDefaut, 4u);
  EXPECT_EQ(session.NbMaxConseils, 9u);
  EXPECT_EQ(session.NumeroPeriodeNotation, numeroPeriode);
  EXPECT_FALSE(session.ProfsObligatoiresSurAjoutConseil);
  // Without grading period: reported, left 0.
  stocke.IdentPeriodeNotation = 0;
  net->ConvertirDepuisNet(stocke, session, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiPeriodeNotation"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(session.NumeroPeriodeNotation, 0u);
}

TEST(NetTableTrv_SessionConseil, ChoixDuFormat) {
  EXPECT_EQ(SessionConseilEssaiClasse(PMK_QEL, {12, 0, 0, 0}), TNetSessionConseilQELAvantTarvik::StaticClass());
  EXPECT_EQ(SessionConseilEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetSessionConseil::StaticClass());
  EXPECT_EQ(SessionConseilEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), nullptr);
  EXPECT_EQ(SessionConseilEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetSessionConseil::StaticClass());
  EXPECT_EQ(SessionConseilEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(SessionConseilEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetSessionConseil::StaticClass());
}

}  // namespace NetTableTrv_SessionConseilTest
