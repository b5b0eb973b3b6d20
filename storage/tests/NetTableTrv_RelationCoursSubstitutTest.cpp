#include "storage/timetable/NetTableTrv_RelationCoursSubstitut.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace NetTableTrv_RelationCoursSubstitutTest {

using namespace NetTableEssai;

namespace {

TClass RelationCoursSubstitutEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationCoursSubstitut::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCOURSSUBSTITUT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationCoursSubstitut, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours normal{};
  const uint32_t numeroNormal = CreerLigne(*base->XiCours(), normal);
  TypeCours substitut{};
  const uint32_t numeroSubstitut = CreerLigne(*base->XiCours(), substitut);
  auto net = Mapping<TNetRelationCoursSubstitut>(base.get(), base->XiRelationCoursSubstitut(),
                                                 u"RELATIONCOURSSUBSTITUT");
  TypeRelationCoursSubstitut relation{};
  relation.Ident = 2;
  relation.NumeroCoursNormal = numeroNormal;
  relation.NumeroCoursSubstitut = numeroSubstitut;
  relation.Domaine = TypeDomaine::DepuisImage(0x001F00000000FE02ull);
  const std::string hexa = "02000000" + Hexa32(normal.Ident) + Hexa32(substitut.Ident) + "02FE000000001F00";
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationCoursSubstitut>(*net, hexa);
  EXPECT_EQ(lu.NumeroCoursNormal, numeroNormal);
  EXPECT_EQ(lu.NumeroCoursSubstitut, numeroSubstitut);
  EXPECT_EQ(lu.Domaine.Image(), 0x001F00000000FE02ull);
  // Reading a deletion converts nothing; writing one converts.
  const uint8_t suppression = GenreDeNetCommande(TypeNetCommande::S);
  TypeNetRelationCoursSubstitut stocke{};
  stocke.Ident = 77;
  TypeRelationCoursSubstitut ligne{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, ligne, erreur, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ligne.Ident, 0u);
  net->ConvertirVersNet(relation, stocke, erreur, 1, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(stocke.Ident, 2u);
  EXPECT_EQ(stocke.IdentCoursSubstitut, substitut.Ident);
}

TEST(NetTableTrv_RelationCoursSubstitut, AncienneSemaine1Et52) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours normal{};
  const uint32_t numeroNormal = CreerLigne(*base->XiCours(), normal);
  TypeCours substitut{};
  const uint32_t numeroSubstitut = CreerLigne(*base->XiCours(), substitut);
  auto ancien = Mapping<TNetRelationCoursSubstitutVLMAvant11_0_0>(base.get(), base->XiRelationCoursSubstitut(),
                                                                  u"RELATIONCOURSSUBSTITUT");
  // Weeks 1 and 52 (bit 1 of byte 0, bit 4 of byte 6), then a padding byte
  // that is not part of the weeks.
  const std::string hexa = "03000000" + Hexa32(normal.Ident) + Hexa32(substitut.Ident) + "02000000000010" "FF";
  const auto lu = Lire<TypeRelationCoursSubstitut>(*ancien, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroCoursNormal, numeroNormal);
  EXPECT_EQ(lu.NumeroCoursSubstitut, numeroSubstitut);
  EXPECT_EQ(lu.Domaine.Image(), 0x0010000000000002ull);
}

TEST(NetTableTrv_RelationCoursSubstitut, ChoixDuFormat) {
  EXPECT_EQ(RelationCoursSubstitutEssaiClasse(PMK_VIRAMEL, {8, 0, 0, 0}), nullptr);
  EXPECT_EQ(RelationCoursSubstitutEssaiClasse(PMK_VIRAMEL, {8, 0, 1, 0}),
            TNetRelationCoursSubstitutVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationCoursSubstitutEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetRelationCoursSubstitut::StaticClass());
  EXPECT_EQ(RelationCoursSubstitutEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetRelationCoursSubstitut::StaticClass());
}

}  // namespace NetTableTrv_RelationCoursSubstitutTest
