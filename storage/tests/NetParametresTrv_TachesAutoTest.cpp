// The stored group "PTA": which items a base of an older version holds, and
// the defaults the items it lacks take.
#include "storage/settings/NetParametresTrv_TachesAuto.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"

namespace NetParametresTrv_TachesAutoTest {

namespace {

// The bytes of the current layout's items 1 to 12 (exports, backups and
// archives of the timetable product), each followed by its canary.
std::string ItemsCommuns() {
  const std::string exportation = std::string("01") + "05000000" + "00" + "01" + "3C000000" + "01" +
                                  "0000000000000040" + "ABCDEFFF";
  const std::string sauvegarde = std::string("01") + "18000000" + HexTexteParametresTrv("/sauve") + "03000000" +
                                 "0000000000000000" + "ABCDEFFF";
  const std::string archivage = std::string("01") + "01000000" + "E0010000" + HexTexteParametresTrv("/arch") +
                                "05000000" + "ABCDEFFF";
  return exportation + exportation + sauvegarde + sauvegarde + archivage + archivage;
}

std::string ExportSocle() {
  return std::string("00") + "00000000" + "00" + "00" + "00000000" + "00" + "0000000000000000" + "02000000" +
         "ABCDEFFF";
}

}  // namespace

TEST(NetParametresTrv_TachesAuto, Version19) {
  // From 16.0.2 the partner exports; no grades records, no import record.
  TContexteParametresTrv c(PMK_TARVIK, {19, 0, 0, 0});
  TFluxParametresTrv lecture(HexTexteParametresTrv("PTA") + ItemsCommuns() + ExportSocle() + ExportSocle());
  c.Groupe(u"PTA")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  TParametresTachesAuto* bloc = c.Xi->ParametresTachesAuto();
  EXPECT_EQ(bloc->GetSauvegardeQEL(true).RepertoireSauvegarde, u"/sauve");
  EXPECT_EQ(bloc->GetArchivageQEL(false).NombreMax, 5u);
  EXPECT_EQ(bloc->GetExportationSocleEnt(true).SocleEntPartenaire, TSEP_VIRAMEL);

  // Below 16.0.2 the partner exports are not there: both copies take the
  // block's defaults, whatever they held before.
  TContexteParametresTrv avant(PMK_TARVIK, {16, 0, 1, 9});
  TParametresTachesAuto* blocAvant = avant.Xi->ParametresTachesAuto();
  for (const bool serveur : {false, true}) {
    TypeParametresExportationSocleEnt autre;
    autre.Activer = true;
    autre.HeureExport = 600;
    autre.PeriodeExport = 3;
    autre.SocleEntPartenaire = TSEP_KOSMOS;
    blocAvant->SetExportationSocleEnt(serveur, autre);
  }
  TFluxParametresTrv courte(HexTexteParametresTrv("PTA") + ItemsCommuns());
  avant.Groupe(u"PTA")->Lire(&courte.Formatter);
  EXPECT_EQ(courte.Flux.GetPosition(), courte.Flux.GetSize());
  for (const bool serveur : {false, true}) {
    const TypeParametresExportationSocleEnt& lue = blocAvant->GetExportationSocleEnt(serveur);
    EXPECT_FALSE(lue.Activer) << serveur;
    EXPECT_EQ(lue.TypeModif, (TypeModificationsExportAutoJV{MEAJV_QEL, MEAJV_ABS, MEAJV_GAEV})) << serveur;
    EXPECT_FALSE(lue.ExportOnSave) << serveur;
    EXPECT_FALSE(lue.ExportPourTousEtabs) << serveur;
    EXPECT_EQ(lue.HeureExport, 480u) << serveur;
    EXPECT_TRUE(lue.HeureFixe) << serveur;
    EXPECT_EQ(lue.PeriodeExport, 1.0) << serveur;
    EXPECT_EQ(lue.SocleEntPartenaire, TSEP_Aucun) << serveur;
  }
}

TEST(NetParametresTrv_TachesAuto, EcritPuisRelu) {
  TContexteParametresTrv source;
  TParametresTachesAuto* bloc = source.Xi->ParametresTachesAuto();
  TypeInfoExportCasIdProduit info;
  info.UrlExport = u"https://exemple.test/export";
  info.Destinataire = DEIP_Kosmos;
  bloc->SetInfoExportCasIdProduit(info);
  TypeParametresLectureAutoQeL lectureAuto = bloc->GetParametresLectureAutoQeL();
  lectureAuto.DateGenerationQeL[7] = 46001;
  lectureAuto.IgnorerGAEV = true;
  bloc->SetParametresLectureAutoQeL(lectureAuto);
  TFluxParametresTrv ecriture;
  source.Groupe(u"PTA")->Ecrire(&ecriture.Formatter);
  TContexteParametresTrv cible;
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"PTA")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresTachesAuto()->GetInfoExportCasIdProduit().UrlExport, u"https://exemple.test/export");
  EXPECT_EQ(cible.Xi->ParametresTachesAuto()->GetParametresLectureAutoQeL().DateGenerationQeL[7], 46001);
  EXPECT_TRUE(cible.Xi->ParametresTachesAuto()->GetParametresLectureAutoQeL().IgnorerGAEV);
}

TEST(NetParametresTrv_TachesAuto, Avant16DossiersEtrangersEffaces) {
  // Below 16 the exports are raw records and the archive options one byte;
  // a backup folder that is not the product's default is cleared, as is an
  // archive folder of the server copy or of an inactive archive.
  TContexteParametresTrv c(PMK_QEL, {15, 0, 0, 0});
  const std::string exportation = std::string("01") + "05" + "00" + "01" + "3C000000" + "01" + "00000000000000" +
                                  "0000000000000040" + "ABCDEFFF";
  const std::string sauvegarde = std::string("01") + "18000000" + HexTexteParametresTrv("/ailleurs") + "03000000" +
                                 "0000000000000000" + "ABCDEFFF";
  const std::string archivageLocal = std::string("01") + "01" + "E0010000" + HexTexteParametresTrv("/arch") +
                                     "05000000" + "ABCDEFFF";
  const std::string archivageServeur = std::string("01") + "01" + "E0010000" + HexTexteParametresTrv("/arch") +
                                       "05000000" + "ABCDEFFF";
  TFluxParametresTrv lecture(HexTexteParametresTrv("PTA") + exportation + exportation + sauvegarde + sauvegarde +
                             archivageLocal + archivageServeur);
  c.Groupe(u"PTA")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  TParametresTachesAuto* bloc = c.Xi->ParametresTachesAuto();
  EXPECT_EQ(bloc->GetExportationViraMel(false).HeureExport, 60u);
  EXPECT_EQ(bloc->GetExportationViraMel(true).PeriodeExport, 2.0);
  EXPECT_EQ(bloc->GetSauvegardeQEL(false).RepertoireSauvegarde, u"");
  EXPECT_EQ(bloc->GetArchivageQEL(false).Repertoire, u"/arch");
  EXPECT_EQ(bloc->GetArchivageQEL(true).Repertoire, u"");
}

}  // namespace NetParametresTrv_TachesAutoTest
