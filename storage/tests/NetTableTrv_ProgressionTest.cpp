#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/lesson-book/NetTableTrv_Progression.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ProgressionTest {

using namespace NetTableEssai;

TEST(NetTableTrv_Progression, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeNiveau niveau{};
  const uint32_t numeroNiveau = CreerLigne(*base->XiNiveau(), niveau);
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  auto net = Mapping<TNetProgression>(base.get(), base->XiProgression(), u"PROGRESSION");
  TypeProgression progression{};
  progression.Ident = 2;
  progression.Titre = u"P";
  progression.NumeroNiveau = numeroNiveau;
  progression.NumeroMatiere = numeroMatiere;
  progression.ReferenceBO = u"BO";
  const std::string hexa =
      "02000000"
      "01000000"
      "50" +
      Hexa32(niveau.Ident) + Hexa32(matiere.Ident) +
      "02000000"
      "424F";
  EXPECT_EQ(Ecrire(*net, progression), hexa);
  const auto lu = Lire<TypeProgression>(*net, hexa);
  EXPECT_EQ(lu.Titre, u"P");
  EXPECT_EQ(lu.NumeroNiveau, numeroNiveau);
  EXPECT_EQ(lu.NumeroMatiere, numeroMatiere);
  EXPECT_EQ(lu.ReferenceBO, u"BO");
}

TEST(NetTableTrv_Progression, ReferencesObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetProgression>(base.get(), base->XiProgression(), u"PROGRESSION");
  TypeNetProgression stocke{};
  stocke.Ident = 3;
  stocke.IdentNiveau = 0;
  stocke.IdentMatiere = 44;
  TypeProgression progression{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, progression, erreur, 0);
  EXPECT_EQ(progression.Ident, 3u);
  EXPECT_EQ(progression.NumeroNiveau, 0u);
  EXPECT_EQ(progression.NumeroMatiere, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Erreur conversion déserialisation TXiProgression"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiNiveau - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiMatiere - IDENT = 44"), std::string::npos) << messages;
}

namespace {

TClass ProgressionEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurProgression::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PROGRESSION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Progression, ChoixDuFormat) {
  EXPECT_EQ(ProgressionEssaiClasse(PMK_VIRAMEL, {19}), nullptr);
  EXPECT_EQ(ProgressionEssaiClasse(PMK_GK, {10}), nullptr);
  EXPECT_EQ(ProgressionEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetProgression::StaticClass());
}

}  // namespace NetTableTrv_ProgressionTest
