// The stored group "IMP": the raw option records of grades bases below 11.
#include "storage/settings/NetParametresTrv_Impression.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Impression.h"

namespace NetParametresTrv_ImpressionTest {

TEST(NetParametresTrv_Impression, NotesAvant11OptionsBrutes) {
  TContexteParametresTrv c(PMK_VIRAMEL, {10, 0, 0, 0});
  // Report options: flag 0 of set 0 (byte 0) and flag 1 of set 1 (byte 3),
  // Boolean at 16. Report-card options: flag 7 of set 0 (byte 15), flag 0
  // of set 1 (byte 1), Boolean at 14.
  const std::string releve = "01000001" "00000000" "00000000" "00000000" "01";
  const std::string bulletin = "00010000" "00000000" "00000000" "0000" "01" "01000000";
  TFluxParametresTrv lecture(HexTexteParametresTrv("IMP") + "01" + "00" + "0A000000" + releve + bulletin);
  c.Groupe(u"IMP")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  TParametresImpression* bloc = c.Xi->ParametresImpression();
  EXPECT_EQ(TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(bloc->GetOptionsServiceReleve()), 1u);
  EXPECT_EQ(TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(bloc->GetOptionsSousServiceReleve()), 2u);
  EXPECT_TRUE(bloc->GetImprimerAnnotationReleve());
  EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(bloc->GetOptionsServiceBulletin()), 0x80u);
  EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(bloc->GetOptionsSousServiceBulletin()), 1u);
  EXPECT_TRUE(bloc->GetImprimerAnnotationBulletin());
  EXPECT_EQ(bloc->GetImpressionSeuilAlarmeSurNombrePages(), 10u);
}

}  // namespace NetParametresTrv_ImpressionTest
