#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/structure/NetTableTrv_Discipline.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_DisciplineTest {

using namespace NetTableEssai;

namespace {

TClass DisciplineEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDiscipline::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"DISCIPLINE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Discipline, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDisciplineGEP disciplineGEP{};
  const uint32_t numeroGEP = CreerLigne(*base->XiDisciplineGEP(), disciplineGEP);
  auto net = Mapping<TNetDiscipline>(base.get(), base->XiDiscipline(), u"DISCIPLINE");
  TypeDiscipline discipline{};
  discipline.Ident = 2;
  discipline.Nom = u"MA";
  discipline.NumeroDisciplineGEP = numeroGEP;
  discipline.Libelle = u"Maths";
  const std::string hexa =
      "02000000"
      "02000000"
      "4D41" +
      Hexa32(disciplineGEP.Ident) +
      "05000000"
      "4D61746873";
  EXPECT_EQ(Ecrire(*net, discipline), hexa);
  const auto lu = Lire<TypeDiscipline>(*net, hexa);
  EXPECT_EQ(lu.Nom, u"MA");
  EXPECT_EQ(lu.NumeroDisciplineGEP, numeroGEP);
  EXPECT_EQ(lu.Libelle, u"Maths");
  // Without a discipline of the import: 0 both ways, no error.
  discipline.NumeroDisciplineGEP = 0;
  const std::string sansGEP =
      "02000000"
      "02000000"
      "4D41"
      "00000000"
      "05000000"
      "4D61746873";
  EXPECT_EQ(Ecrire(*net, discipline), sansGEP);
  EXPECT_EQ(Lire<TypeDiscipline>(*net, sansGEP).NumeroDisciplineGEP, 0u);
}

TEST(NetTableTrv_Discipline, EnregistrementsAnciens) {
  auto base = NouvelleBaseXiTrvEssai();
  // Grades product below 11: the code on 9 bytes, the label on 19.
  const std::string hexa =
      "04000000"
      "02"
      "4D41" +
      std::string(2 * 6, '0') +
      "05"
      "4D61746873" +
      std::string(2 * 13, '0');
  ASSERT_EQ(hexa.size(), 2u * 32);
  const auto stockeVlm = ChaineCourteEssai::LireStocke<TypeNetDisciplineVLMAvant11_0_0>(
      &TypeInfo_TypeNetDisciplineVLMAvant11_0_0, hexa, false);
  auto vlm = Mapping<TNetDisciplineVLMAvant11_0_0>(base.get(), base->XiDiscipline(), u"DISCIPLINE");
  TypeDiscipline discipline{};
  discipline.NumeroDisciplineGEP = 77;
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stockeVlm, discipline, erreur, 0);
  EXPECT_EQ(discipline.Ident, 4u);
  EXPECT_EQ(discipline.Nom, u"MA");
  EXPECT_EQ(discipline.Libelle, u"Maths");
  EXPECT_EQ(discipline.NumeroDisciplineGEP, 77u);
  // Below 20: the import's discipline is an optional reference.
  auto trv = Mapping<TNetDisciplineTrvAvant2000>(base.get(), base->XiDiscipline(), u"DISCIPLINE");
  TypeNetDisciplineTrvAvant2000 stocke{};
  stocke.Ident = 4;
  stocke.Nom = u"FR";
  stocke.IdentDisciplineGEP = 99;
  stocke.Libelle = u"Français";
  trv->ConvertirDepuisNet(stocke, discipline, erreur, 0);
  EXPECT_EQ(discipline.Nom, u"FR");
  EXPECT_EQ(discipline.Libelle, u"Français");
  EXPECT_EQ(discipline.NumeroDisciplineGEP, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiDisciplineGEP - IDENT = 99"), std::string::npos) << messages;
}

TEST(NetTableTrv_Discipline, ChoixDuFormat) {
  EXPECT_EQ(DisciplineEssaiClasse(PMK_VIRAMEL, 8), nullptr);
  EXPECT_EQ(DisciplineEssaiClasse(PMK_VIRAMEL, 9), TNetDisciplineVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(DisciplineEssaiClasse(PMK_VIRAMEL, 11), TNetDisciplineVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(DisciplineEssaiClasse(PMK_VIRAMEL, 12), TNetDisciplineTrvAvant2000::StaticClass());
  EXPECT_EQ(DisciplineEssaiClasse(PMK_QEL, 10), TNetDisciplineTrvAvant2000::StaticClass());
  EXPECT_EQ(DisciplineEssaiClasse(PMK_TARVIK, 20), TNetDiscipline::StaticClass());
}

}  // namespace NetTableTrv_DisciplineTest
