#include "storage/timetable/NetTableTrv_RelationCours.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetXi.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace NetTableTrv_RelationCoursTest {

using namespace NetTableEssai;

namespace {

uint32_t RelationCoursEssaiPere(TBaseXiTrv* ABase, uint32_t ANumeroCours) {
  TypeCours cours;
  ABase->XiCours()->LireArticle(ANumeroCours, cours);
  return cours.NumeroCoursPere;
}

}  // namespace

TEST(NetTableTrv_RelationCours, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours pere{};
  const uint32_t numeroPere = CreerLigne(*base->XiCours(), pere);
  TypeCours fils{};
  const uint32_t numeroFils = CreerLigne(*base->XiCours(), fils);
  auto net = Mapping<TNetRelationCours>(base.get(), base->XiRelationCours(), u"RELATIONCOURS");
  TypeRelationCours relation{};
  relation.Ident = 6;
  relation.NumeroCoursPere = numeroPere;
  relation.NumeroCoursFils = numeroFils;
  const std::string hexa = "06000000" + Hexa32(pere.Ident) + Hexa32(fils.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationCours>(*net, hexa);
  EXPECT_EQ(lu.NumeroCoursPere, numeroPere);
  EXPECT_EQ(lu.NumeroCoursFils, numeroFils);
  TypeNetRelationCours stocke{};
  stocke.Ident = 7;
  stocke.IdentCoursPere = pere.Ident;
  stocke.IdentCoursFils = 8080;
  TypeRelationCours ligne{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, ligne, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiCours - IDENT = 8080"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationCours, LePereDuCoursFilsSuitLeLien) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours pere{};
  const uint32_t numeroPere = CreerLigne(*base->XiCours(), pere);
  TypeCours autre{};
  const uint32_t numeroAutre = CreerLigne(*base->XiCours(), autre);
  TypeCours fils{};
  fils.NumeroCoursPere = numeroAutre;
  const uint32_t numeroFils = CreerLigne(*base->XiCours(), fils);
  auto net = Mapping<TNetRelationCours>(base.get(), base->XiRelationCours(), u"RELATIONCOURS");
  // Read with another parent: the link wins.
  TypeRelationCours relation{};
  relation.NumeroCoursPere = numeroPere;
  relation.NumeroCoursFils = numeroFils;
  const uint32_t numeroRelation = CreerLigne(*base->XiRelationCours(), relation);
  IPtr<IResultat> erreur;
  net->ApresLectureArticle(nullptr, numeroRelation, erreur, nullptr);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(RelationCoursEssaiPere(base.get(), numeroFils), numeroPere);
  // A link changed by the main server carries the child along; a deletion
  // changes nothing, nor does a change made here.
  relation.NumeroCoursPere = numeroAutre;
  base->XiRelationCours()->ModifierArticle(numeroRelation, relation);
  net->SignalerChangementArticle(GMA_Suppression, numeroRelation, &relation);
  EXPECT_EQ(RelationCoursEssaiPere(base.get(), numeroFils), numeroPere);
  net->ApresModificationArticle(GMA_Modification, numeroRelation);
  EXPECT_EQ(RelationCoursEssaiPere(base.get(), numeroFils), numeroPere);
  net->SignalerChangementArticle(GMA_Modification, numeroRelation, &relation);
  EXPECT_EQ(RelationCoursEssaiPere(base.get(), numeroFils), numeroAutre);
  // A link whose child is missing, or a missing link, is ignored.
  TypeRelationCours orpheline{};
  orpheline.NumeroCoursPere = numeroPere;
  orpheline.NumeroCoursFils = 4242;
  const uint32_t numeroOrpheline = CreerLigne(*base->XiRelationCours(), orpheline);
  net->ApresLectureArticle(nullptr, numeroOrpheline, erreur, nullptr);
  net->SignalerChangementArticle(GMA_Creation, 777, &orpheline);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(RelationCoursEssaiPere(base.get(), numeroFils), numeroAutre);
}

TEST(NetTableTrv_RelationCours, Enregistrement) {
  for (const TypeProduitMorvaneKelsa produit : {PMK_TARVIK, PMK_QEL, PMK_VIRAMEL}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationCours::Instancier(ANetBase); };
    contexte.Base->Ouvrir(produit, {8, 0, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCOURS");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->ClassType(), TNetRelationCours::StaticClass());
  }
}

}  // namespace NetTableTrv_RelationCoursTest
