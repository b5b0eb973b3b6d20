#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Exceptions.h"
#include "storage/timetable/NetTableTrv_Correspondance.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CorrespondanceTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

TClass CorrespondanceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCorrespondance::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"CORRESPONDANCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Correspondance, Formes) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCorrespondance>(base.get(), base->XiCorrespondance(), u"CORRESPONDANCE");
  const TypeCorrespondance correspondance{2, 40, u"MATHS", u"M", ProfQeL};
  const std::string hexa =
      "02000000"
      "28000000" +
      ChaineFormatee(u"MATHS") + ChaineFormatee(u"M") + "01";
  EXPECT_EQ(Ecrire(*net, correspondance), hexa);
  const auto lu = Lire<TypeCorrespondance>(*net, hexa);
  EXPECT_EQ(lu.IdentVLM, 40u);
  EXPECT_EQ(lu.Genre, ProfQeL);
  // Below 11, raw: two 25-character strings, the genre, 3 bytes of padding.
  auto brut = Mapping<TNetCorrespondanceVLMAvant11_0_0>(base.get(), base->XiCorrespondance(), u"CORRESPONDANCE");
  const std::string octets =
      "03000000"
      "29000000"
      "024142" +
      std::string(2 * 23, '0') + "0143" + std::string(2 * 24, '0') +
      "03"
      "000000";
  ASSERT_EQ(octets.size(), 2u * 64);
  TypeCorrespondance ancien{};
  IPtr<IResultat> erreur;
  brut->ConvertirDepuisNet(ChaineCourteEssai::DepuisHexa<TypeNetCorrespondanceVLMAvant11_0_0>(octets), ancien, erreur,
                           0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ancien.Libelle1QeL, u"AB");
  EXPECT_EQ(ancien.Libelle2QeL, u"C");
  EXPECT_EQ(ancien.Genre, GroupeQeL);
  auto vlm = Mapping<TNetCorrespondanceVLMAvantTarvik>(base.get(), base->XiCorrespondance(), u"CORRESPONDANCE");
  TypeNetCorrespondanceVLMAvantTarvik stocke{};
  stocke.Libelle1QeL = u"FRANCAIS";
  stocke.Genre = 7;
  vlm->ConvertirDepuisNet(stocke, ancien, erreur, 0);
  EXPECT_EQ(ancien.Libelle1QeL, u"FRANCAIS");
  EXPECT_EQ(ancien.Genre, MatiereQeL);
  EXPECT_NE(Messages(erreur).find("Valeur 7 inconnue pour le champ Genre"), std::string::npos);
  EXPECT_EQ(CorrespondanceEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetCorrespondanceVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(CorrespondanceEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetCorrespondanceVLMAvantTarvik::StaticClass());
  EXPECT_EQ(CorrespondanceEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(CorrespondanceEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetCorrespondance::StaticClass());
}

}  // namespace NetTableTrv_CorrespondanceTest
