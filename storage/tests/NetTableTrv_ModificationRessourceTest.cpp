#include "storage/timetable/NetTableTrv_ModificationRessource.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace NetTableTrv_ModificationRessourceTest {

using namespace NetTableEssai;

namespace {

TClass ModificationRessourceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurModificationRessource::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"MODIFICATIONRESSOURCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_ModificationRessource, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t salle = CreerLigneAvec(*base->XiSalle(), &TypeSalle::Nom, Chaine(u"B1"));
  const uint32_t identSalle = base->XiSalle()->GetIdentDeNumero(salle);
  auto net = Mapping<TNetModificationRessource>(base.get(), base->XiModificationRessource(), u"MODIFICATIONRESSOURCE");
  TypeModificationRessource modification{};
  modification.Ident = 3;
  modification.GenreRessourceEx = SalleEx;
  modification.NumeroRessource = salle;
  modification.GenreModification = gmrQelActualise;
  modification.DatesModification[0] = 1.0;  // 00 00 00 00 00 00 F0 3F
  std::string dates = "000000000000F03F";
  for (int i = 1; i < 52; ++i) dates += "0000000000000000";
  const std::string hexa = "03000000" "04" + Hexa32(identSalle) + "01" + dates;
  EXPECT_EQ(Ecrire(*net, modification), hexa);
  const auto lu = Lire<TypeModificationRessource>(*net, hexa);
  EXPECT_EQ(lu.GenreRessourceEx, SalleEx);
  EXPECT_EQ(lu.NumeroRessource, salle);
  EXPECT_EQ(lu.GenreModification, gmrQelActualise);
  EXPECT_EQ(lu.DatesModification[0], 1.0);
  EXPECT_EQ(lu.DatesModification[51], 0.0);
}

TEST(NetTableTrv_ModificationRessource, GenreAncien) {
  using NetTableTrv_ModificationRessource::GenreRessourceExDeGenreAncien;
  EXPECT_EQ(GenreRessourceExDeGenreAncien(0), ProfesseurEx);
  EXPECT_EQ(GenreRessourceExDeGenreAncien(4), SalleEx);
  EXPECT_EQ(GenreRessourceExDeGenreAncien(6), ResponsableEx);
  EXPECT_EQ(GenreRessourceExDeGenreAncien(7), InvalideEx);
  EXPECT_EQ(GenreRessourceExDeGenreAncien(9), InvalideEx);
}

TEST(NetTableTrv_ModificationRessource, AncienGenreInvalideSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t professeur = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"DUPONT"));
  auto net = Mapping<TNetModificationRessourceQELAvantTarvik>(base.get(), base->XiModificationRessource(),
                                                              u"MODIFICATIONRESSOURCE");
  TypeNetModificationRessourceQELAvantTarvik stocke{};
  stocke.Ident = 8;
  stocke.GenreRessource = 0;
  stocke.IdentRessource = base->XiProfesseur()->GetIdentDeNumero(professeur);
  stocke.DatesModification[51] = 2.5;
  TypeModificationRessource modification{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, modification, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(modification.GenreRessourceEx, ProfesseurEx);
  EXPECT_EQ(modification.NumeroRessource, professeur);
  EXPECT_EQ(modification.DatesModification[51], 2.5);
  stocke.GenreRessource = 9;
  net->ConvertirDepuisNet(stocke, modification, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(modification.GenreRessourceEx, InvalideEx);
  EXPECT_EQ(modification.NumeroRessource, 0u);
  // A change of kind unknown to the enumeration is reported too.
  stocke.GenreRessource = 0;
  stocke.GenreModification = 7;
  net->ConvertirDepuisNet(stocke, modification, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("GenreModification"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_ModificationRessource, ChoixDuFormat) {
  EXPECT_EQ(ModificationRessourceEssaiClasse(PMK_QEL, {19, 0, 0, 0}),
            TNetModificationRessourceQELAvantTarvik::StaticClass());
  EXPECT_EQ(ModificationRessourceEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetModificationRessource::StaticClass());
  EXPECT_EQ(ModificationRessourceEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetModificationRessource::StaticClass());
  EXPECT_EQ(ModificationRessourceEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_ModificationRessourceTest
