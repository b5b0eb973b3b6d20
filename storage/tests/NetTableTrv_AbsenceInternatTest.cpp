#include "storage/school-life/NetTableTrv_AbsenceInternat.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AbsenceInternatTest {

using namespace NetTableEssai;

TEST(NetTableTrv_AbsenceInternat, EnregistrementCourantEtAncien) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetAbsenceInternat>(base.get(), base->XiAbsenceInternat(), u"ABSENCEINTERNAT");
  TypeAbsenceInternat absence{};
  absence.Ident = 9;
  absence.NumeroEleve = numeroEleve;
  absence.Reglee = true;
  absence.EnvoyerLettre = true;
  const std::string hexa = "09000000" + Hexa32(eleve.Ident) + "00000000" + std::string(32, '0') + "01" +
                           "00000000" + std::string(16, '0') + "01" "00000000" "00";
  ASSERT_EQ(hexa.size(), 2u * 47);
  EXPECT_EQ(Ecrire(*net, absence), hexa);
  const auto lu = Lire<TypeAbsenceInternat>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_TRUE(lu.Reglee);
  EXPECT_TRUE(lu.EnvoyerLettre);
  EXPECT_FALSE(lu.EnvoyerSMS);

  TypeNetAbsenceInternatVLMAvant11_0_0 ancien{};
  ancien.Ident = 10;
  ancien.IdentEleve = eleve.Ident;
  ancien.DateFin = 3.0;
  ancien.SMSSelectionne = true;
  const std::string brut =
      ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceInternatVLMAvant11_0_0, ancien, false);
  ASSERT_EQ(brut.size(), 2u * 64);
  EXPECT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceInternatVLMAvant11_0_0, ancien, true), brut);
  EXPECT_EQ(brut.substr(2 * 56, 2), "01");
  auto net11 = Mapping<TNetAbsenceInternatVLMAvant11_0_0>(base.get(), base->XiAbsenceInternat(), u"ABSENCEINTERNAT");
  TypeAbsenceInternat ancienLu{};
  IPtr<IResultat> erreur;
  net11->ConvertirDepuisNet(ancien, ancienLu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(ancienLu.DateFin, 3.0);
  EXPECT_TRUE(ancienLu.EnvoyerSMS);
  EXPECT_FALSE(ancienLu.EnvoyerLettre);
}

}  // namespace NetTableTrv_AbsenceInternatTest
