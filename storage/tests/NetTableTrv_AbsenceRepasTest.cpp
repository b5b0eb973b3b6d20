#include "storage/school-life/NetTableTrv_AbsenceRepas.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AbsenceRepasTest {

using namespace NetTableEssai;

TEST(NetTableTrv_AbsenceRepas, EnregistrementCourantEtAncien) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetAbsenceRepas>(base.get(), base->XiAbsenceRepas(), u"ABSENCEREPAS");
  TypeNetAbsenceRepas stocke{};
  stocke.Ident = 4;
  stocke.IdentEleve = eleve.Ident;
  TypeGenreAbsenceRepas etats{};
  etats[RepasSoir] = TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Effective};
  stocke.GenreAbsenceRepas = etats;
  stocke.EnvoyerSMS = true;
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceRepas, stocke, true);
  ASSERT_EQ(hexa.size(), 2u * 37);
  EXPECT_EQ(hexa.substr(2 * 16, 4), "0003");
  const auto lu = Lire<TypeAbsenceRepas>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_TRUE(lu.EnvoyerSMS);
  EXPECT_EQ(Ecrire(*net, lu), hexa);

  TypeNetAbsenceRepasVLMAvant11_0_0 ancien{};
  ancien.Ident = 5;
  ancien.IdentEleve = eleve.Ident;
  ancien.Reglee = true;
  ancien.Selectionnee = true;
  const std::string brut = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceRepasVLMAvant11_0_0, ancien, false);
  ASSERT_EQ(brut.size(), 2u * 48);
  EXPECT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceRepasVLMAvant11_0_0, ancien, true), brut);
  EXPECT_EQ(brut.substr(2 * 32, 2), "01");
  auto net11 = Mapping<TNetAbsenceRepasVLMAvant11_0_0>(base.get(), base->XiAbsenceRepas(), u"ABSENCEREPAS");
  TypeAbsenceRepas ancienLu{};
  IPtr<IResultat> erreur;
  net11->ConvertirDepuisNet(ancien, ancienLu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_TRUE(ancienLu.Reglee);
  EXPECT_TRUE(ancienLu.EnvoyerLettre);
  EXPECT_FALSE(ancienLu.EnvoyerSMS);
}

}  // namespace NetTableTrv_AbsenceRepasTest
