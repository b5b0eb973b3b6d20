#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/Requetes_Domaines.h"
#include "storage/timetable/NetTableTrv_JourFerie.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_JourFerieTest {

using namespace NetTableEssai;

TEST(NetTableTrv_JourFerie, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetJourFerie>(base.get(), base->XiJourFerie(), u"JOURFERIE");
  TypeJourFerie jour{};
  jour.Ident = 1;
  jour.DateDebut = 2.0;
  jour.DateFin = 3.0;
  jour.Libelle = u"Noël";
  // Packed: no gap before the dates; the label as its byte count and UTF-8.
  const std::string hexa =
      "01000000"
      "0000000000000040"
      "0000000000000840"
      "05000000"
      "4E6FC3AB6C";
  EXPECT_EQ(Ecrire(*net, jour), hexa);
  const auto lu = Lire<TypeJourFerie>(*net, hexa);
  EXPECT_EQ(lu.DateDebut, 2.0);
  EXPECT_EQ(lu.DateFin, 3.0);
  EXPECT_EQ(lu.Libelle, u"Noël");
}

TEST(NetTableTrv_JourFerie, LibelleDesAnciensFormats) {
  auto base = NouvelleBaseXiTrvEssai();
  // Grades product 10.x: the byte string of 88 bytes at offset 24 of 112.
  auto avant11 = Mapping<TNetJourFerieVLMAvant11_0_0>(base.get(), base->XiJourFerie(), u"JOURFERIE");
  std::string hexa =
      "07000000"
      "FFFFFFFF"
      "0000000000000040"
      "0000000000000840"
      "04"
      "50E26371";
  hexa += std::string(2 * 83, '0');
  ASSERT_EQ(hexa.size(), 2u * 112);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetJourFerieVLMAvant11_0_0>(
      &TypeInfo_TypeNetJourFerieVLMAvant11_0_0, hexa, false);
  TypeJourFerie jour{};
  IPtr<IResultat> erreur;
  avant11->ConvertirDepuisNet(stocke, jour, erreur, 0);
  EXPECT_EQ(jour.Ident, 7u);
  EXPECT_EQ(jour.DateDebut, 2.0);
  EXPECT_EQ(jour.Libelle, u"Pâcq");

  // The timetable product kept no label.
  auto qel = Mapping<TNetJourFerieQELAvantTarvik>(base.get(), base->XiJourFerie(), u"JOURFERIE");
  jour.Libelle = u"reste";
  qel->ConvertirDepuisNet(TypeNetJourFerieQeLAvantTarvik{8, 4.0, 5.0}, jour, erreur, 0);
  EXPECT_EQ(jour.Ident, 8u);
  EXPECT_TRUE(jour.Libelle.empty());

  // The grades formats convert nothing for a deletion command.
  auto avantTarvik = Mapping<TNetJourFerieVLMAvantTarvik>(base.get(), base->XiJourFerie(), u"JOURFERIE");
  TypeNetJourFerieVLMAvantTarvik ancien{};
  ancien.Ident = 9;
  ancien.Libelle = u"Toussaint";
  TypeJourFerie inchange{};
  avantTarvik->ConvertirDepuisNet(ancien, inchange, erreur, 2);
  EXPECT_EQ(inchange.Ident, 0u);
  avantTarvik->ConvertirDepuisNet(ancien, inchange, erreur, 0);
  EXPECT_EQ(inchange.Libelle, u"Toussaint");
}

TEST(NetTableTrv_JourFerie, FinDeLectureInvalideLesDomaines) {
  auto base = NouvelleBaseXiTrvEssai();
  TRequetesDomaines* domaines = base->RequetesDomaines();
  ASSERT_NE(domaines, nullptr);
  IPtr<IResultat> erreur;

  auto courant = Mapping<TNetJourFerie>(base.get(), base->XiJourFerie(), u"JOURFERIE");
  domaines->SemainesFermees();
  courant->ApresLecture(erreur);
  EXPECT_FALSE(domaines->InvaliderSemainesFermees()) << "already recomputed after the current format";
  courant.reset();

  auto grades = Mapping<TNetJourFerieVLMAvant11_0_0>(base.get(), base->XiJourFerie(), u"JOURFERIE");
  domaines->SemainesFermees();
  grades->ApresLecture(erreur);
  EXPECT_FALSE(domaines->InvaliderSemainesFermees());
  grades.reset();

  // Not after the timetable format, whose holidays carry no label.
  auto qel = Mapping<TNetJourFerieQELAvantTarvik>(base.get(), base->XiJourFerie(), u"JOURFERIE");
  domaines->SemainesFermees();
  qel->ApresLecture(erreur);
  EXPECT_TRUE(domaines->InvaliderSemainesFermees());
}

namespace {

TClass JourFerieEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurJourFerie::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"JOURFERIE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_JourFerie, ChoixDuFormat) {
  EXPECT_EQ(JourFerieEssaiClasse(PMK_QEL, {19}), TNetJourFerieQELAvantTarvik::StaticClass());
  EXPECT_EQ(JourFerieEssaiClasse(PMK_QEL, {20}), TNetJourFerie::StaticClass());
  EXPECT_EQ(JourFerieEssaiClasse(PMK_VIRAMEL, {10}), TNetJourFerieVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(JourFerieEssaiClasse(PMK_VIRAMEL, {12}), TNetJourFerieVLMAvantTarvik::StaticClass());
  EXPECT_EQ(JourFerieEssaiClasse(PMK_TARVIK, {19}), nullptr);
  EXPECT_EQ(JourFerieEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetJourFerie::StaticClass());
}

}  // namespace NetTableTrv_JourFerieTest
