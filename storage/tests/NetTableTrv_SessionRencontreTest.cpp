#include "storage/meetings/NetTableTrv_SessionRencontre.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

namespace NetTableTrv_SessionRencontreTest {

using namespace NetTableEssai;

namespace {

TClass SessionRencontreEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSessionRencontre::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SESSIONRENCONTRE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SessionRencontre, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypePeriodeCalendrier periode{};
  const uint32_t numeroPeriode = CreerLigne(*base->XiPeriodeCalendrier(), periode);
  auto net = Mapping<TNetSessionRencontre>(base.get(), base->XiSessionRencontre(), u"SESSIONRENCONTRE");
  TypeSessionRencontre session{};
  session.Ident = 5;
  session.Libelle = u"R";
  session.Jour = 2.0;
  session.DebutSession = 1020;
  session.Duree = 180;
  session.NumeroPeriodeCalendrier = numeroPeriode;
  session.DureeRencontreParDefaut = 10;
  session.DureeInterRencontresProfesseurs = 2;
  session.DureeInterRencontresResponsables = 5;
  session.DoublerDureeRencontreParDefaut = true;
  session.ChoixMatiereRencontre = GCMR_NMatieresNRencontres;
  const std::string hexa = "05000000" "01000000" "52" "0000000000000040" "FC030000" "B4000000" + Hexa32(periode.Ident) +
                           "0A000000" "02000000" "05000000" "01" "03";
  EXPECT_EQ(Ecrire(*net, session), hexa);
  const auto lu = Lire<TypeSessionRencontre>(*net, hexa);
  EXPECT_EQ(lu.Libelle, u"R");
  EXPECT_EQ(lu.Jour, 2.0);
  EXPECT_EQ(lu.DebutSession, 1020u);
  EXPECT_EQ(lu.NumeroPeriodeCalendrier, numeroPeriode);
  EXPECT_TRUE(lu.DoublerDureeRencontreParDefaut);
  EXPECT_EQ(lu.ChoixMatiereRencontre, GCMR_NMatieresNRencontres);
  // An unknown choice is reported and read as the first one.
  TypeNetSessionRencontre stocke{};
  stocke.IdentPeriode = periode.Ident;
  stocke.ChoixMatiereRencontre = 4;
  TypeSessionRencontre article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(article.ChoixMatiereRencontre, GCMR_LaPlusEnseignee);
}

TEST(NetTableTrv_SessionRencontre, FormatEmploiDuTempsAncien) {
  auto base = NouvelleBaseXiTrvEssai();
  TypePeriodeCalendrier periode{};
  const uint32_t numeroPeriode = CreerLigne(*base->XiPeriodeCalendrier(), periode);
  auto net = Mapping<TNetSessionRencontreQELAvantTarvik>(base.get(), base->XiSessionRencontre(), u"SESSIONRENCONTRE");
  TypeNetSessionRencontreQELAvantTarvik stocke{};
  stocke.Ident = 3;
  stocke.Libelle = u"Rencontres 6e";
  stocke.Jour = 3.5;
  stocke.IdentPeriode = periode.Ident;
  stocke.DureeInterRencontresResponsables = 7;
  stocke.DoublerDureeRencontreParDefaut = true;
  const auto relu = ChaineCourteEssai::LireStocke<TypeNetSessionRencontreQELAvantTarvik>(
      &TypeInfo_TypeNetSessionRencontreQELAvantTarvik, ChaineCourteEssai::HexaDe(stocke), false);
  TypeSessionRencontre session{};
  session.ChoixMatiereRencontre = GCMR_Toutes;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(relu, session, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(session.Libelle, u"Rencontres 6e");
  EXPECT_EQ(session.Jour, 3.5);
  EXPECT_EQ(session.NumeroPeriodeCalendrier, numeroPeriode);
  EXPECT_EQ(session.DureeInterRencontresResponsables, 7u);
  EXPECT_TRUE(session.DoublerDureeRencontreParDefaut);
  EXPECT_EQ(session.ChoixMatiereRencontre, GCMR_LaPlusEnseignee);
}

TEST(NetTableTrv_SessionRencontre, ChoixDuFormat) {
  EXPECT_EQ(SessionRencontreEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetSessionRencontreQELAvantTarvik::StaticClass());
  EXPECT_EQ(SessionRencontreEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetSessionRencontre::StaticClass());
  EXPECT_EQ(SessionRencontreEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), nullptr);
  EXPECT_EQ(SessionRencontreEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetSessionRencontre::StaticClass());
}

}  // namespace NetTableTrv_SessionRencontreTest
