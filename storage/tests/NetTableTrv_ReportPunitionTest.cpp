#include "storage/school-life/NetTableTrv_ReportPunition.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_LieuDossier.h"

namespace NetTableTrv_ReportPunitionTest {

using namespace NetTableEssai;

namespace {

TClass ReportPunitionEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurReportPunition::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"REPORTPUNITION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_ReportPunition, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeLieuDossier lieu{};
  lieu.Ident = 4;
  const uint32_t numeroLieu = base->XiLieuDossier()->CreerArticle(lieu);
  TypeProfesseur professeur{};
  professeur.Ident = 6;
  const uint32_t numeroProfesseur = base->XiProfesseur()->CreerArticle(professeur);
  auto net = Mapping<TNetReportPunition>(base.get(), base->XiReportPunition(), u"REPORTPUNITION");
  TypeReportPunition report{};
  report.Ident = 2;
  report.DateReport = 45002.25;
  report.PlaceReport = 9;
  report.NumeroLieuDossier = numeroLieu;
  report.NumeroProfesseurSurveillant = numeroProfesseur;
  report.Etat = EP_NonEffectuee;
  const std::string hexa = "02000000" "0000000048F9E540" "09000000" "04000000" "00000000" "06000000" "02";
  EXPECT_EQ(Ecrire(*net, report), hexa);
  EXPECT_EQ(ChaineCourteEssai::Octets(hexa).size(), 29u);
  const auto lu = Lire<TypeReportPunition>(*net, hexa);
  EXPECT_EQ(lu.DateReport, 45002.25);
  EXPECT_EQ(lu.PlaceReport, 9u);
  EXPECT_EQ(lu.NumeroLieuDossier, numeroLieu);
  EXPECT_EQ(lu.NumeroPersonnelSurveillant, 0u);
  EXPECT_EQ(lu.NumeroProfesseurSurveillant, numeroProfesseur);
  EXPECT_EQ(lu.Etat, EP_NonEffectuee);
  // A missing place and an unknown state are reported; the row is kept.
  TypeNetReportPunition stocke{};
  stocke.Ident = 3;
  stocke.IdentLieuDossier = 40;
  stocke.Etat = 9;
  TypeReportPunition article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.NumeroLieuDossier, 0u);
  EXPECT_EQ(article.Etat, EP_NonDetermine);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiLieuDossier - IDENT = 40"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ Etat"), std::string::npos) << messages;
}

TEST(NetTableTrv_ReportPunition, ChoixDuFormat) {
  EXPECT_EQ(ReportPunitionEssaiClasse(PMK_VIRAMEL, 11), nullptr);
  EXPECT_EQ(ReportPunitionEssaiClasse(PMK_VIRAMEL, 12), TNetReportPunition::StaticClass());
  EXPECT_EQ(ReportPunitionEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(ReportPunitionEssaiClasse(PMK_TARVIK, 20), TNetReportPunition::StaticClass());
}

}  // namespace NetTableTrv_ReportPunitionTest
