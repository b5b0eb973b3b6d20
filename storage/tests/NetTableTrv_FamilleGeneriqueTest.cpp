#include "storage/structure/NetTableTrv_FamilleGenerique.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_FamilleGeneriqueTest {

using namespace NetTableEssai;

namespace {

TClass FamilleGeneriqueEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurFamilleGenerique::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"FAMILLEGENERIQUE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_FamilleGenerique, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFamilleGenerique>(base.get(), base->XiFamilleGenerique(), u"FAMILLEGENERIQUE");
  TypeFamilleGenerique famille{};
  famille.Ident = 8;
  famille.Genre = TypeGenreFamilleGenerique::FG_Annuelle;
  famille.Libelle = u"Av";
  famille.NumeroProfesseur = 0;
  const std::string hexa = "08000000" "0A" "02000000" "4176" "00000000";
  EXPECT_EQ(Ecrire(*net, famille), hexa);
  const auto lu = Lire<TypeFamilleGenerique>(*net, hexa);
  EXPECT_EQ(lu.Ident, 8u);
  EXPECT_EQ(lu.Genre, TypeGenreFamilleGenerique::FG_Annuelle);
  EXPECT_EQ(lu.Libelle, u"Av");
  EXPECT_EQ(lu.NumeroProfesseur, 0u);
}

TEST(NetTableTrv_FamilleGenerique, GenreInconnuSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFamilleGenerique>(base.get(), base->XiFamilleGenerique(), u"FAMILLEGENERIQUE");
  TypeNetFamilleGenerique stocke{};
  stocke.Ident = 1;
  stocke.Genre = 11;
  TypeFamilleGenerique famille{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, famille, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Genre"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(famille.Genre, TypeGenreFamilleGenerique::Comportement);
}

TEST(NetTableTrv_FamilleGenerique, SuppressionSansDonnees) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFamilleGenerique>(base.get(), base->XiFamilleGenerique(), u"FAMILLEGENERIQUE");
  TypeNetFamilleGenerique stocke{};
  stocke.Ident = 5;
  stocke.Genre = 200;
  stocke.IdentProfesseur = 999;
  TypeFamilleGenerique famille{};
  famille.Ident = 77;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, famille, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(famille.Ident, 77u);
  TypeNetFamilleGenerique ecrit{};
  ecrit.Ident = 3;
  net->ConvertirVersNet(famille, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(ecrit.Ident, 3u);
}

TEST(NetTableTrv_FamilleGenerique, FormatsNotation) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  {
    auto net = Mapping<TNetFamilleGeneriqueVLMAvant11_0_0>(base.get(), base->XiFamilleGenerique(), u"FAMILLEGENERIQUE");
    const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetFamilleGeneriqueVLMAvant11_0_0>(
        "09000000" "01" "02" "03" "416263" + std::string(100, '0') + Hexa32(professeur.Ident));
    TypeFamilleGenerique famille{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, famille, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(famille.Ident, 9u);
    EXPECT_EQ(famille.Genre, TypeGenreFamilleGenerique::Conseil);
    EXPECT_EQ(famille.Libelle, u"Abc");
    EXPECT_EQ(famille.NumeroProfesseur, numeroProfesseur);
    // Not a grade-book base: nothing is recorded, no error.
    TypeNetFamilleGeneriqueVLMAvant11_0_0 copie = stocke;
    net->ApresLectureArticle(&copie, 1, erreur, &famille);
    EXPECT_FALSE(erreur);
  }
  {
    auto net = Mapping<TNetFamilleGeneriqueVLMAvantTarvik>(base.get(), base->XiFamilleGenerique(), u"FAMILLEGENERIQUE");
    TypeNetFamilleGeneriqueVLMAvantTarvik stocke{};
    stocke.Ident = 4;
    stocke.Genre = 9;
    stocke.Libelle = u"Vie scolaire";
    stocke.IdentProfesseur = 0;
    const auto relu = ChaineCourteEssai::LireStocke<TypeNetFamilleGeneriqueVLMAvantTarvik>(
        &TypeInfo_TypeNetFamilleGeneriqueVLMAvantTarvik, ChaineCourteEssai::HexaDe(stocke), false);
    TypeFamilleGenerique famille{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(relu, famille, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(famille.Genre, TypeGenreFamilleGenerique::CPE);
    EXPECT_EQ(famille.Libelle, u"Vie scolaire");
    EXPECT_EQ(famille.NumeroProfesseur, 0u);
  }
}

TEST(NetTableTrv_FamilleGenerique, ChoixDuFormat) {
  EXPECT_EQ(FamilleGeneriqueEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(FamilleGeneriqueEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetFamilleGenerique::StaticClass());
  EXPECT_EQ(FamilleGeneriqueEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetFamilleGeneriqueVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(FamilleGeneriqueEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetFamilleGeneriqueVLMAvantTarvik::StaticClass());
  EXPECT_EQ(FamilleGeneriqueEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetFamilleGenerique::StaticClass());
  EXPECT_EQ(FamilleGeneriqueEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

TEST(NetTableTrv_FamilleGenerique, SuppressionClientDuCarnetDeNotes) {
  TContexteMatieresEssai contexte(
      PMK_VIRAMEL, Type_ProduitMorvaneKelsa::CreerVersion({10}), [](TNetBase* ANetBase) { TInstanciateurFamilleGenerique::Instancier(ANetBase); },
      true);
  EXPECT_EQ(contexte.ClasseNetXi(u"FAMILLEGENERIQUE"), "TNetFamilleGeneriqueVLMAvant11_0_0");
  TParametresTessarin* carnet = contexte.BaseXi->ParametresTessarin();
  ASSERT_NE(carnet, nullptr);
  carnet->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiFamilleGenerique", 10);
  IPtr<IResultat> erreur;
  // Ident 6 came from the school base: recorded; ident 12 was made in the
  // grade book since; ident 7 is not flagged. All three are loaded.
  contexte.LireArticle(u"FAMILLEGENERIQUE", HexCardinal(6) + "01" "00" + HexCourteAnsi("A", 53) + HexCardinal(0),
                       erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"FAMILLEGENERIQUE", HexCardinal(12) + "01" "01" + HexCourteAnsi("B", 53) + HexCardinal(0),
                       erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"FAMILLEGENERIQUE", HexCardinal(7) + "00" "02" + HexCourteAnsi("C", 53) + HexCardinal(0),
                       erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  EXPECT_EQ(contexte.BaseXi->XiFamilleGenerique()->NbArticles(), 3u);
  TXiClientServeur_* supprimes = carnet->GetArticlesSupprimes()->GetArticles(contexte.BaseXi->XiFamilleGenerique());
  ASSERT_NE(supprimes, nullptr);
  EXPECT_EQ(supprimes->NbArticles(), 1u);
  EXPECT_NE(supprimes->GetNumeroDIdent(6), 0u);
}

}  // namespace NetTableTrv_FamilleGeneriqueTest
