#include "storage/administrative-import/NetTableTrv_AbsenceFormatGEP.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

namespace NetTableTrv_AbsenceFormatGEPTest {

using namespace NetTableEssai;

TEST(NetTableTrv_AbsenceFormatGEP, EnregistrementCourantEtMotifSelonGenre) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeMotifRetard motifRetard{};
  const uint32_t numeroRetard = CreerLigne(*base->XiMotifRetard(), motifRetard);
  auto net = Mapping<TNetAbsenceFormatGEP>(base.get(), base->XiAbsenceFormatGEP(), u"ABSENCEFORMATGEP");
  TypeAbsenceFormatGEP retard{};
  retard.Ident = 1;
  retard.NumeroEleve = numeroEleve;
  retard.NumeroMotif = numeroRetard;
  retard.Genre = T_Retard;
  retard.DjAjustees = 1.5f;
  retard.NbRetards = 3;
  const std::string hexa = "01000000" + Hexa32(eleve.Ident) + Hexa32(motifRetard.Ident) +
                           "0000000000000000" "0000000000000000" "01" "0000C03F" "03000000";
  ASSERT_EQ(hexa.size(), 2u * 37);
  EXPECT_EQ(Ecrire(*net, retard), hexa);
  const auto lu = Lire<TypeAbsenceFormatGEP>(*net, hexa);
  EXPECT_EQ(lu.Genre, T_Retard);
  EXPECT_EQ(lu.NumeroMotif, numeroRetard);
  EXPECT_EQ(lu.DjAjustees, 1.5f);
  EXPECT_EQ(lu.NbRetards, 3u);
  // A row without pupil is written with ident 0 and no error.
  retard.NumeroEleve = 0;
  TypeNetAbsenceFormatGEP stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(retard, stocke, erreur, 0, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(stocke.IdentEleve, 0u);
}

TEST(NetTableTrv_AbsenceFormatGEP, CelluleParatgeeDesAnciensFormats) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  CreerLigne(*base->XiEleve(), eleve);
  auto net12 = Mapping<TNetAbsenceFormatGEPVLMAvant12_0_0>(base.get(), base->XiAbsenceFormatGEP(), u"ABSENCEFORMATGEP");
  TypeNetAbsenceFormatGEPVLMAvant12_0_0 stocke{};
  stocke.Ident = 5;
  stocke.IdentEleve = eleve.Ident;
  stocke.Genre = 1;
  stocke.Cellule = 4;
  TypeAbsenceFormatGEP lu{};
  IPtr<IResultat> erreur;
  net12->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(lu.DjAjustees, 0.0f);
  EXPECT_EQ(lu.NbRetards, 4u);
  // An absence: the cell's bits are the adjusted half-days.
  const float demiJournees = 2.5f;
  uint32_t bits = 0;
  std::memcpy(&bits, &demiJournees, sizeof(bits));
  TypeNetAbsenceFormatGEPVLMAvant11_0_0 ancien{};
  ancien.Ident = 6;
  ancien.IdentEleve = eleve.Ident;
  ancien.Genre = 0;
  ancien.Cellule = bits;
  const std::string brut =
      ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceFormatGEPVLMAvant11_0_0, ancien, false);
  ASSERT_EQ(brut.size(), 2u * 40);
  EXPECT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAbsenceFormatGEPVLMAvant11_0_0, ancien, true), brut);
  EXPECT_EQ(brut.substr(2 * 36), "00002040");
  auto net11 = Mapping<TNetAbsenceFormatGEPVLMAvant11_0_0>(base.get(), base->XiAbsenceFormatGEP(), u"ABSENCEFORMATGEP");
  net11->ConvertirDepuisNet(ancien, lu, erreur, 0);
  EXPECT_EQ(lu.Genre, T_Absence);
  EXPECT_EQ(lu.DjAjustees, 2.5f);
  EXPECT_EQ(lu.NbRetards, 0u);
  // An unknown kind is reported and read as an absence.
  ancien.Genre = 7;
  net11->ConvertirDepuisNet(ancien, lu, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Genre"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(lu.Genre, T_Absence);
}

}  // namespace NetTableTrv_AbsenceFormatGEPTest
