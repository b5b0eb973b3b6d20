// The stored group "PCF": the timetable product's layout below 20 carries
// the printing alarm.
#include "storage/settings/NetParametresTrv_Configuration.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Impression.h"

namespace NetParametresTrv_ConfigurationTest {

TEST(NetParametresTrv_Configuration, EmploiDuTemps19AlarmeDImpression) {
  TContexteParametresTrv c(PMK_QEL, {19, 0, 0, 0});
  const std::string hex = HexTexteParametresTrv("PCF") + "01" + "01000000" + "05000000" + "00" + "01" +
                          HexTexteParametresTrv("Base") + "01" + "2C010000";
  TFluxParametresTrv lecture(hex);
  c.Groupe(u"PCF")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_TRUE(c.Xi->ParametresConfiguration()->GetGestionParEleves());
  EXPECT_EQ(c.Xi->ParametresConfiguration()->GetRangRessourceEleve(), 5);
  EXPECT_EQ(c.Xi->ParametresConfiguration()->GetCommentaireBase(), u"Base");
  EXPECT_TRUE(c.Xi->ParametresImpression()->GetImpressionAlarmeSurNombrePages());
  EXPECT_EQ(c.Xi->ParametresImpression()->GetImpressionSeuilAlarmeSurNombrePages(), 300u);
}

TEST(NetParametresTrv_Configuration, EcritPuisRelu) {
  TContexteParametresTrv source;
  TParametresConfiguration* bloc = source.Xi->ParametresConfiguration();
  bloc->SetNumeroCourrier(42);
  bloc->SetGestionECTS(true);
  TypeDeconnexionAutomatique deconnexion;
  deconnexion.ActivationDeconnexionAutomatique = true;
  deconnexion.DelaiDeconnexionAutomatique = 20;
  bloc->SetDeconnexionAutomatique(deconnexion);
  TFluxParametresTrv ecriture;
  source.Groupe(u"PCF")->Ecrire(&ecriture.Formatter);
  TContexteParametresTrv cible;
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"PCF")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresConfiguration()->GetNumeroCourrier(), 42u);
  EXPECT_TRUE(cible.Xi->ParametresConfiguration()->GetGestionECTS());
  EXPECT_EQ(cible.Xi->ParametresConfiguration()->GetDelaiDeconnexionAutomatique(), 20u);
}

}  // namespace NetParametresTrv_ConfigurationTest
