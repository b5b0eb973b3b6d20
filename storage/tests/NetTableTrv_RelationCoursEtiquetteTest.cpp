#include "storage/timetable/NetTableTrv_RelationCoursEtiquette.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"

namespace NetTableTrv_RelationCoursEtiquetteTest {

using namespace NetTableEssai;

namespace {

TClass RelationCoursEtiquetteEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationCoursEtiquette::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCOURSETIQUETTE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationCoursEtiquette, EnregistrementOctetsEtAncienFormat) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours cours{};
  const uint32_t numeroCours = CreerLigne(*base->XiCours(), cours);
  TypeEtiquetteCours etiquette{};
  const uint32_t numeroEtiquette = CreerLigne(*base->XiEtiquetteCours(), etiquette);
  auto net = Mapping<TNetRelationCoursEtiquette>(base.get(), base->XiRelationCoursEtiquette(),
                                                 u"RELATIONCOURSETIQUETTE");
  auto ancien = Mapping<TNetRelationCoursEtiquetteVLMAvant11_0_0>(base.get(), base->XiRelationCoursEtiquette(),
                                                                  u"RELATIONCOURSETIQUETTE");
  TypeRelationCoursEtiquette relation{};
  relation.Ident = 4;
  relation.NumeroCours = numeroCours;
  relation.NumeroEtiquetteCours = numeroEtiquette;
  relation.Semaine = 37;
  const std::string hexa = "04000000" + Hexa32(cours.Ident) + Hexa32(etiquette.Ident) + "25000000";
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  for (TNetXi* mapping : {static_cast<TNetXi*>(net.get()), static_cast<TNetXi*>(ancien.get())}) {
    const auto lu = Lire<TypeRelationCoursEtiquette>(*mapping, hexa);
    EXPECT_EQ(lu.NumeroCours, numeroCours);
    EXPECT_EQ(lu.NumeroEtiquetteCours, numeroEtiquette);
    EXPECT_EQ(lu.Semaine, 37u);
  }
  TypeNetRelationCoursEtiquette stocke{};
  stocke.Ident = 2;
  stocke.IdentCours = cours.Ident;
  stocke.IdentEtiquetteCours = 404;
  TypeRelationCoursEtiquette ligne{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, ligne, erreur, 0);
  EXPECT_EQ(ligne.NumeroCours, numeroCours);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiEtiquetteCours - IDENT = 404"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationCoursEtiquette, ChoixDuFormat) {
  EXPECT_EQ(RelationCoursEtiquetteEssaiClasse(PMK_VIRAMEL, 9), nullptr);
  EXPECT_EQ(RelationCoursEtiquetteEssaiClasse(PMK_VIRAMEL, 10), TNetRelationCoursEtiquetteVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationCoursEtiquetteEssaiClasse(PMK_VIRAMEL, 11), TNetRelationCoursEtiquette::StaticClass());
  EXPECT_EQ(RelationCoursEtiquetteEssaiClasse(PMK_QEL, 15), TNetRelationCoursEtiquette::StaticClass());
  EXPECT_EQ(RelationCoursEtiquetteEssaiClasse(PMK_TARVIK, 19), nullptr);
}

}  // namespace NetTableTrv_RelationCoursEtiquetteTest
