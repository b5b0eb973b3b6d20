#include "storage/school-life/NetTableTrv_ProgrammationPunition.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

namespace NetTableTrv_ProgrammationPunitionTest {

using namespace NetTableEssai;

namespace {

// Makes the postponements directly in the table and notes each date asked.
class TServiceReportPunitionEssai : public TObjetInterfacable, public IServiceReportPunition {
 public:
  explicit TServiceReportPunitionEssai(TXiReportPunition* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TDateTime ADateReport, uint32_t& ANumeroCree) override {
    FAppels += std::to_string(ADateReport) + ";";
    if (FRefus) throw Exception(u"refus");
    TypeReportPunition report{};
    report.DateReport = ADateReport;
    ANumeroCree = CreerLigne(*FTable, report);
  }
  std::string FAppels;
  bool FRefus = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceReportPunitionEssai, IServiceReportPunition>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiReportPunition* FTable;
};

TClass ProgrammationPunitionEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurProgrammationPunition::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PROGRAMMATIONPUNITION");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A grades base of version AMajeur with a punishment of ident 5, the
// schedules' mapping and a postponements' service.
struct TProgrammationAncienneEssai {
  explicit TProgrammationAncienneEssai(uint8_t AMajeur) {
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurProgrammationPunition::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(PMK_VIRAMEL, {AMajeur, 0, 0, 0});
    net = contexte.Base->GetNetXiParNom(u"PROGRAMMATIONPUNITION");
    TypePunition punition{};
    punition.Ident = 5;
    numeroPunition = contexte.BaseXi->XiPunition()->CreerArticle(punition);
    contexte.BaseXi->SetServices(&services);
    service = new TServiceReportPunitionEssai(contexte.BaseXi->XiReportPunition());
    IServiceReportPunition& interfaceService = *service;
    services.RecenserProxy(IServiceReportPunition::IID, &interfaceService);
  }
  ~TProgrammationAncienneEssai() { contexte.BaseXi->SetServices(nullptr); }
  TContexteStockageEssai contexte;
  TListeProxiesServicesInvocables services;
  TServiceReportPunitionEssai* service = nullptr;
  TNetXi* net = nullptr;
  uint32_t numeroPunition = 0;
};

}  // namespace

TEST(NetTableTrv_ProgrammationPunition, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypePunition punition{};
  punition.Ident = 5;
  const uint32_t numeroPunition = base->XiPunition()->CreerArticle(punition);
  TypeReportPunition report{};
  report.Ident = 8;
  const uint32_t numeroReport = base->XiReportPunition()->CreerArticle(report);
  auto net = Mapping<TNetProgrammationPunition>(base.get(), base->XiProgrammationPunition(), u"PROGRAMMATIONPUNITION");
  TypeProgrammationPunition programmation{};
  programmation.Ident = 1;
  programmation.NumeroPunition = numeroPunition;
  programmation.DateExecution = 45001.0;
  programmation.PlaceExecution = 3;
  programmation.DureeExecution = TypeDuree::DepuisReel(0.0625);
  programmation.Etat = EP_Effectuee;
  programmation.Commentaire = u"Fait";
  programmation.NumeroReportPunition = numeroReport;
  const std::string hexa = "01000000" "05000000" "0000000020F9E540" "03000000" "000000000000B03F" "00000000"
                           "00000000" "00000000" "0000000000000000" "01000000" "04000000" "46616974" "08000000";
  EXPECT_EQ(Ecrire(*net, programmation), hexa);
  const auto lu = Lire<TypeProgrammationPunition>(*net, hexa);
  EXPECT_EQ(lu.NumeroPunition, numeroPunition);
  EXPECT_EQ(lu.DateExecution, 45001.0);
  EXPECT_EQ(lu.PlaceExecution, 3u);
  EXPECT_EQ(lu.DureeExecution.FValeur, 0.0625);
  EXPECT_EQ(lu.Etat, EP_Effectuee);
  EXPECT_EQ(lu.Commentaire, u"Fait");
  EXPECT_EQ(lu.NumeroReportPunition, numeroReport);
  // Only the low byte of the stored state counts; an unknown one is reported.
  TypeNetProgrammationPunition stocke{};
  stocke.IdentPunition = 5;
  stocke.Etat = 0x0102;
  TypeProgrammationPunition article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Etat, EP_NonEffectuee);
  stocke.Etat = 3;
  stocke.IdentPunition = 6;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Etat, EP_NonDetermine);
  EXPECT_EQ(article.NumeroPunition, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 3 inconnue pour le champ Etat"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiPunition - IDENT = 6"), std::string::npos) << messages;
}

TEST(NetTableTrv_ProgrammationPunition, ReportsDesAnciennesBases) {
  TProgrammationAncienneEssai essai(11);
  auto* net = dynamic_cast<TNetProgrammationPunitionVLMAvant12_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  TypePersonnel personnel{};
  personnel.Ident = 310;
  const uint32_t numeroPersonnel = essai.contexte.BaseXi->XiPersonnel()->CreerArticle(personnel);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(essai.net, u"AgentVlmEnPersonnel"));
  ConvertisseursNetXiTrv::AjouterTranslation(essai.net, u"AgentVlmEnPersonnel", 25, 310);
  TypeNetProgrammationPunitionVLMAvant12_0_0 stocke{};
  stocke.Ident = 2;
  stocke.IdentPunition = 5;
  stocke.IdentAgentSurveillant = 25;
  stocke.Etat = 1;
  stocke.DateReport = 45002.25;
  TypeProgrammationPunition premiere{};
  TypeProgrammationPunition seconde{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, premiere, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  net->ConvertirDepuisNet(stocke, seconde, erreur, 0);
  // Each schedule gets a postponement of its own, even on the same date.
  TXiReportPunition* reports = essai.contexte.BaseXi->XiReportPunition();
  EXPECT_EQ(reports->NbArticles(), 2u);
  EXPECT_NE(premiere.NumeroReportPunition, 0u);
  EXPECT_NE(seconde.NumeroReportPunition, 0u);
  EXPECT_NE(premiere.NumeroReportPunition, seconde.NumeroReportPunition);
  TypeReportPunition report;
  reports->LireArticle(premiere.NumeroReportPunition, report);
  EXPECT_EQ(report.DateReport, 45002.25);
  EXPECT_EQ(premiere.NumeroPunition, essai.numeroPunition);
  EXPECT_EQ(premiere.NumeroPersonnelSurveillant, numeroPersonnel);
  EXPECT_EQ(premiere.Etat, EP_Effectuee);
  // No date: nothing is created; a refusing service leaves no postponement.
  stocke.DateReport = 0;
  net->ConvertirDepuisNet(stocke, premiere, erreur, 0);
  EXPECT_EQ(premiere.NumeroReportPunition, 0u);
  essai.service->FRefus = true;
  stocke.DateReport = 45001.0;
  net->ConvertirDepuisNet(stocke, premiere, erreur, 0);
  EXPECT_EQ(premiere.NumeroReportPunition, 0u);
  EXPECT_EQ(reports->NbArticles(), 2u);
}

TEST(NetTableTrv_ProgrammationPunition, EnregistrementVLMAvant11Octets) {
  TProgrammationAncienneEssai essai(10);
  auto* net = dynamic_cast<TNetProgrammationPunitionVLMAvant11_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  // Comment "Vu" (code page 1252); padding bytes hold garbage.
  const std::string hexa = "03000000" "05000000" "0000000020F9E540" "04000000" "AAAAAAAA" "000000000000B03F"
                           "00000000" "00000000" "00000000" "BBBBBBBB" "0000000010F9E540" "02" "025675" +
                           std::string(2 * 253, '0') + "CCCCCCCCCCCCCC" "0000000000000000";
  ASSERT_EQ(hexa.size(), 2u * 328);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetProgrammationPunitionVLMAvant11_0_0>(
      &TypeInfo_TypeNetProgrammationPunitionVLMAvant11_0_0, hexa, false);
  TypeProgrammationPunition article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Ident, 3u);
  EXPECT_EQ(article.NumeroPunition, essai.numeroPunition);
  EXPECT_EQ(article.DateExecution, 45001.0);
  EXPECT_EQ(article.PlaceExecution, 4u);
  EXPECT_EQ(article.DureeExecution.FValeur, 0.0625);
  EXPECT_EQ(article.DateRealisation, 45000.5);
  EXPECT_EQ(article.Etat, EP_NonEffectuee);
  EXPECT_EQ(article.Commentaire, u"Vu");
  // A DateReport of 0 creates nothing.
  EXPECT_EQ(article.NumeroReportPunition, 0u);
  EXPECT_EQ(essai.service->FAppels, "");
}

TEST(NetTableTrv_ProgrammationPunition, ChoixDuFormat) {
  EXPECT_EQ(ProgrammationPunitionEssaiClasse(PMK_VIRAMEL, 9), nullptr);
  EXPECT_EQ(ProgrammationPunitionEssaiClasse(PMK_VIRAMEL, 10), TNetProgrammationPunitionVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(ProgrammationPunitionEssaiClasse(PMK_VIRAMEL, 11), TNetProgrammationPunitionVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(ProgrammationPunitionEssaiClasse(PMK_VIRAMEL, 15), TNetProgrammationPunition::StaticClass());
  EXPECT_EQ(ProgrammationPunitionEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(ProgrammationPunitionEssaiClasse(PMK_TARVIK, 20), TNetProgrammationPunition::StaticClass());
}

}  // namespace NetTableTrv_ProgrammationPunitionTest
