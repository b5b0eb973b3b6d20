#include "storage/structure/NetTableTrv_Famille.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_FamilleTest {

using namespace NetTableEssai;

namespace {

TClass FamilleEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurFamille::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"FAMILLE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Famille, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFamille>(base.get(), base->XiFamille(), u"FAMILLE");
  TypeFamille famille{};
  famille.Ident = 7;
  famille.Nom = u"Sport";
  famille.GenresFamille = TypeGenresFamille{FAM_Eleve, FAM_Salle};
  const std::string hexa = "07000000" "05000000" "53706F7274" "44";
  EXPECT_EQ(Ecrire(*net, famille), hexa);
  const auto lu = Lire<TypeFamille>(*net, hexa);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.Nom, u"Sport");
  EXPECT_TRUE(lu.GenresFamille == famille.GenresFamille);
}

TEST(NetTableTrv_Famille, NomsRendusUniques) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFamilleQELAvantTarvik>(base.get(), base->XiFamille(), u"FAMILLE");
  const char16_t* attendus[] = {u"Labo", u"Labo_1", u"Labo_1_2"};
  for (uint32_t i = 0; i < 3; ++i) {
    TypeNetFamilleQELAvantTarvik stocke{};
    stocke.Ident = 10 + i;
    stocke.Nom = u"Labo";
    stocke.GenreFamille = 5;
    const auto relu = ChaineCourteEssai::LireStocke<TypeNetFamilleQELAvantTarvik>(
        &TypeInfo_TypeNetFamilleQELAvantTarvik, ChaineCourteEssai::HexaDe(stocke), false);
    TypeFamille famille{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(relu, famille, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(famille.Nom, attendus[i]);
    EXPECT_TRUE(famille.GenresFamille == TypeGenresFamille{FAM_Salle});
    CreerLigne(*base->XiFamille(), famille);
  }
}

TEST(NetTableTrv_Famille, GenresAnciens) {
  struct Cas {
    bool Qel;
    uint8_t Stocke;
    TypeGenreFamille Attendu;
  };
  const Cas cas[] = {{false, 5, FAM_Groupe}, {false, 9, FAM_Aucun}, {false, 1, FAM_Professeur},
                     {false, 0x83, FAM_Eleve}, {true, 0x81, FAM_Matiere}, {true, 7, FAM_Eleve},
                     {true, 4, FAM_Classe},    {true, 8, FAM_Aucun}};
  for (const Cas& c : cas) {
    const TypeGenreFamille genre =
        c.Qel ? NetTableTrv_Famille::GenreDeQEL(c.Stocke) : NetTableTrv_Famille::GenreDeVLM(c.Stocke);
    EXPECT_EQ(genre, c.Attendu) << int(c.Stocke) << " " << c.Qel;
  }
  // Through the grades product's oldest record, raw bytes.
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFamilleVLMAvant11_0_0>(base.get(), base->XiFamille(), u"FAMILLE");
  const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetFamilleVLMAvant11_0_0>(
      "03000000" "03" "E97465" "00000000000000000000000000" "05" "0000");
  TypeFamille famille{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, famille, erreur, 0);
  EXPECT_EQ(famille.Ident, 3u);
  EXPECT_EQ(famille.Nom, u"\u00E9te");
  EXPECT_TRUE(famille.GenresFamille == TypeGenresFamille{FAM_Groupe});
}

TEST(NetTableTrv_Famille, ChaineTropLongue) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFamilleVLMAvantTarvik>(base.get(), base->XiFamille(), u"FAMILLE");
  TypeNetFamilleVLMAvantTarvik stocke{};
  stocke.Nom = u"x";
  stocke.Nom.FLongueur = 17;
  TypeFamille famille{};
  IPtr<IResultat> erreur;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, famille, erreur, 0), Exception);
}

TEST(NetTableTrv_Famille, ChoixDuFormat) {
  EXPECT_EQ(FamilleEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetFamilleQELAvantTarvik::StaticClass());
  EXPECT_EQ(FamilleEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetFamille::StaticClass());
  EXPECT_EQ(FamilleEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetFamilleVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(FamilleEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetFamilleVLMAvantTarvik::StaticClass());
  EXPECT_EQ(FamilleEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetFamille::StaticClass());
  EXPECT_EQ(FamilleEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(FamilleEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetFamille::StaticClass());
}

}  // namespace NetTableTrv_FamilleTest
