#include "storage/communication/NetTableTrv_Publication.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace NetTableTrv_PublicationTest {

using namespace NetTableEssai;

namespace {

TClass PublicationClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPublication::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PUBLICATION");
  return net != nullptr ? net->ClassType() : nullptr;
}

std::string PublicationDates() {
  std::string dates;
  for (int i = 0; i < cNbSemainesDatesParSemaine; ++i) dates += i == 1 ? "0000000000000040" : std::string(16, '0');
  return dates;
}

}  // namespace

TEST(NetTableTrv_Publication, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSalle salle{};
  const uint32_t numeroSalle = CreerLigne(*base->XiSalle(), salle);
  TypeCalendrier calendrier{};
  const uint32_t numeroCalendrier = CreerLigne(*base->XiCalendrier(), calendrier);
  auto net = Mapping<TNetPublication>(base.get(), base->XiPublication(), u"PUBLICATION");
  TypePublication publication{};
  publication.Ident = 3;
  publication.GenreRessourceEx = SalleEx;
  publication.NumeroRessource = numeroSalle;
  publication.GenrePublication = gpQelActualiseHTML;
  publication.DatesPublication[1] = 2.0;
  publication.NumeroCalendrier = numeroCalendrier;
  const std::string hexa = "03000000" "04" + Hexa32(salle.Ident) + "02" + PublicationDates() + Hexa32(calendrier.Ident);
  ASSERT_EQ(hexa.size(), 860u);
  EXPECT_EQ(Ecrire(*net, publication), hexa);
  const auto lu = Lire<TypePublication>(*net, hexa);
  EXPECT_EQ(lu.GenreRessourceEx, SalleEx);
  EXPECT_EQ(lu.NumeroRessource, numeroSalle);
  EXPECT_EQ(lu.GenrePublication, gpQelActualiseHTML);
  EXPECT_EQ(lu.DatesPublication[1], 2.0);
  EXPECT_EQ(lu.NumeroCalendrier, numeroCalendrier);
}

TEST(NetTableTrv_Publication, RessourceInexistante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPublication>(base.get(), base->XiPublication(), u"PUBLICATION");
  TypeNetPublication stocke{};
  stocke.Ident = 1;
  stocke.GenreRessourceEx = 200;
  stocke.IdentRessource = 5;
  stocke.GenrePublication = 7;
  TypePublication publication{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, publication, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  // The unknown kind of publication is reported too.
  EXPECT_NE(Messages(erreur).find("GenrePublication"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(publication.GenreRessourceEx, InvalideEx);
  EXPECT_EQ(publication.NumeroRessource, 0u);
  // No calendar is fine; writing an invalid kind reports it as well.
  TypeNetPublication ecrit{};
  net->ConvertirVersNet(publication, ecrit, erreur, 1, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  const uint32_t identRessource = ecrit.IdentRessource;
  const uint32_t identCalendrier = ecrit.IdentCalendrier;
  EXPECT_EQ(identRessource, 0u);
  EXPECT_EQ(identCalendrier, 0u);
}

TEST(NetTableTrv_Publication, FormatQELAvantTarvik) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSalle salle{};
  const uint32_t numeroSalle = CreerLigne(*base->XiSalle(), salle);
  auto net = Mapping<TNetPublicationQELAvantTarvik>(base.get(), base->XiPublication(), u"PUBLICATION");
  TypeNetPublicationQELAvantTarvik stocke{};
  stocke.Ident = 2;
  // Bit 7 is ignored: 0x84 is greSalle.
  stocke.GenreRessource = 0x84;
  stocke.IdentRessource = salle.Ident;
  TypePublication publication{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, publication, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(publication.GenreRessourceEx, SalleEx);
  EXPECT_EQ(publication.NumeroRessource, numeroSalle);
  // 7 and above have no older kind.
  stocke.GenreRessource = 7;
  net->ConvertirDepuisNet(stocke, publication, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(publication.GenreRessourceEx, InvalideEx);
}

TEST(NetTableTrv_Publication, ChoixDuFormat) {
  EXPECT_EQ(PublicationClasse(PMK_QEL, {19, 0, 0, 0}), TNetPublicationQELAvantTarvik::StaticClass());
  EXPECT_EQ(PublicationClasse(PMK_QEL, {20, 0, 0, 0}), TNetPublication::StaticClass());
  EXPECT_EQ(PublicationClasse(PMK_VIRAMEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(PublicationClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetPublication::StaticClass());
  EXPECT_EQ(PublicationClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetPublication::StaticClass());
}

}  // namespace NetTableTrv_PublicationTest
