// The stored group "ABS": bytes of the current layout and the shorter one of
// bases below 21.
#include "storage/settings/NetParametresTrv_AbsenceEleve.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"

namespace NetParametresTrv_AbsenceEleveTest {

namespace {

// Current layout: B, B, 4 C, B, B, C, B, B, B.
const std::string kHexAbsences = HexTexteParametresTrv("ABS") + "01" + "00" + "0A000000" + "0B000000" + "0C000000" +
                                 "0D000000" + "01" + "00" + "0F000000" + "01" + "01" + "00";

}  // namespace

TEST(NetParametresTrv_AbsenceEleve, OctetsEcrits) {
  TContexteParametresTrv c;
  TParametresAbsenceEleve* bloc = c.Xi->ParametresAbsenceEleve();
  bloc->SetDemiJourneeBruteBulletin(true);
  bloc->SetReglementAbsenceAuto(false);
  bloc->SetModelesMotifInconnu({10, 11, 12, 13});
  bloc->SetPriseEnCompteCoursCalculDansDJ(true);
  bloc->SetSaisieAbsOuverteAutorisee(false);
  bloc->SetDureeRetardDefaut(15);
  bloc->SetAutorisationProfASupprimerAbsenceVS(true);
  bloc->SetSaisieAbsDElevesEnStageAutorise(true);
  bloc->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(false);
  TFluxParametresTrv flux;
  c.Groupe(u"ABS")->Ecrire(&flux.Formatter);
  EXPECT_EQ(flux.Hex(), kHexAbsences);

  TContexteParametresTrv relu;
  TFluxParametresTrv lecture(kHexAbsences);
  relu.Groupe(u"ABS")->Lire(&lecture.Formatter);
  EXPECT_EQ(relu.Xi->ParametresAbsenceEleve()->GetSMSTypeRetardDeMotifInconnu(), 13u);
  EXPECT_EQ(relu.Xi->ParametresAbsenceEleve()->GetDureeRetardDefaut(), 15u);
  EXPECT_TRUE(relu.Xi->ParametresAbsenceEleve()->GetSaisieAbsDElevesEnStageAutorise());
}

TEST(NetParametresTrv_AbsenceEleve, AvantLaVersion21DixValeurs) {
  TContexteParametresTrv c(PMK_TARVIK, {20, 1, 0, 0});
  TParametresAbsenceEleve* bloc = c.Xi->ParametresAbsenceEleve();
  bloc->SetSaisieAbsDElevesEnStageAutorise(true);
  bloc->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
  TFluxParametresTrv lecture(kHexAbsences.substr(0, kHexAbsences.size() - 4));
  c.Groupe(u"ABS")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(bloc->GetDureeRetardDefaut(), 15u);
  EXPECT_TRUE(bloc->GetSaisieAbsDElevesEnStageAutorise());
  EXPECT_TRUE(bloc->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJEnregistree());
}

}  // namespace NetParametresTrv_AbsenceEleveTest
