#include "storage/timetable/NetTableTrv_PrefsOptim.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace NetTableTrv_PrefsOptimTest {

using namespace NetTableEssai;

namespace {

TClass PrefsOptimEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPrefsOptim::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PREFSOPTIM");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_PrefsOptim, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t classe = CreerLigneAvec(*base->XiClasse(), &TypeClasse::Nom, Chaine(u"6A"));
  const uint32_t identClasse = base->XiClasse()->GetIdentDeNumero(classe);
  auto net = Mapping<TNetPrefsOptim>(base.get(), base->XiPrefsOptim(), u"PREFSOPTIM");
  TypePrefsOptim pref{};
  pref.Ident = 7;
  pref.GenreRessource = TypeGenreRessource::Classe;
  pref.NumeroRessource = classe;
  pref.Preference = paoCondenser;
  pref.NbTrous = -3;
  const std::string hexa = "07000000" "02" + Hexa32(identClasse) + "04" "FDFFFFFF";
  EXPECT_EQ(Ecrire(*net, pref), hexa);
  const auto lu = Lire<TypePrefsOptim>(*net, hexa);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(lu.NumeroRessource, classe);
  EXPECT_EQ(lu.Preference, paoCondenser);
  EXPECT_EQ(lu.NbTrous, -3);
}

TEST(NetTableTrv_PrefsOptim, GenreNonGereSignaleEtTraduit) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t salle = CreerLigneAvec(*base->XiSalle(), &TypeSalle::Nom, Chaine(u"B1"));
  const uint32_t identSalle = base->XiSalle()->GetIdentDeNumero(salle);
  auto net = Mapping<TNetPrefsOptim>(base.get(), base->XiPrefsOptim(), u"PREFSOPTIM");
  TypeNetPrefsOptim stocke{};
  stocke.Ident = 2;
  stocke.GenreRessource = static_cast<uint8_t>(TypeGenreRessource::Salle);
  stocke.IdentRessource = identSalle;
  stocke.Preference = 1;
  TypePrefsOptim pref{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, pref, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Préférences optimisation: genre ressource pas geree"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(pref.NumeroRessource, salle);
  EXPECT_EQ(pref.Preference, paoMatin);
  TypeNetPrefsOptim ecrit{};
  net->ConvertirVersNet(pref, ecrit, erreur, salle, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("genre ressource pas geree"), std::string::npos);
  EXPECT_EQ(uint32_t{ecrit.IdentRessource}, identSalle);
}

TEST(NetTableTrv_PrefsOptim, ValeursInconnuesSignalees) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPrefsOptim>(base.get(), base->XiPrefsOptim(), u"PREFSOPTIM");
  TypeNetPrefsOptim stocke{};
  stocke.GenreRessource = 9;
  stocke.Preference = 5;
  TypePrefsOptim pref{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, pref, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("GenreRessource"), std::string::npos) << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("Preference"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(pref.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(pref.Preference, paoAucune);
}

TEST(NetTableTrv_PrefsOptim, VersionsDExistence) {
  EXPECT_EQ(PrefsOptimEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(PrefsOptimEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetPrefsOptim::StaticClass());
  EXPECT_EQ(PrefsOptimEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(PrefsOptimEssaiClasse(PMK_QEL, {10, 0, 0, 0}), TNetPrefsOptim::StaticClass());
}

}  // namespace NetTableTrv_PrefsOptimTest
