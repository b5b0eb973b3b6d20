#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "storage/timetable/NetTableTrv_PeriodeCalendrier.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_PeriodeCalendrierTest {

using namespace NetTableEssai;

namespace {

class TServicePeriodeCalendrierEssai : public TObjetInterfacable, public IServicePeriodeCalendrier {
 public:
  explicit TServicePeriodeCalendrierEssai(TXiPeriodeCalendrier* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const Chaine& ALibelle, const TypeDomaine& ADomaine,
             uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override {
    ++FAppels;
    FCalendrier = ANumeroCalendrier;
    TypePeriodeCalendrier periode;
    FTable->InitialiserArticle(periode);
    periode.OrigineCreation = AOrigineCreation;
    periode.Libelle = ALibelle;
    periode.DomainePeriode = ADomaine;
    ANumeroCree = CreerLigne(*FTable, periode);
  }
  int FAppels = 0;
  uint32_t FCalendrier = 99;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePeriodeCalendrierEssai, IServicePeriodeCalendrier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPeriodeCalendrier* FTable;
};

}  // namespace

TEST(NetTableTrv_PeriodeCalendrier, OrigineDuLibelleRacine) {
  using NetTableTrv_PeriodeCalendrier::OrigineCreationDeLibelleRacine;
  struct Cas {
    const char16_t* racine;
    uint8_t pays;
    TypeOrigineCreationPeriodeCalendrier origine;
  };
  const Cas cas[] = {
      {u"trimestre 2", 0, OCPC_Expl_Trimestriel},
      {u"Trimestre 2", 4, OCPC_Utilisateur},
      {u"TRIMESTER 3", 4, OCPC_Expl_Trimestriel},
      {u"Quadrimestre 1", 1, OCPC_Expl_Semestriel},
      {u"Semestre 2", 1, OCPC_Utilisateur},
      {u"Semester 1", 6, OCPC_Expl_Semestriel},
      {u"Term 2", 6, OCPC_Expl_Trimestriel},
      {u"Semestre 1", 3, OCPC_Expl_Semestriel},
      {u"  ANNÉE COMPLÈTE", 0, OCPC_Pre_AnneeComplete},
      {u"Année Complète", 0, OCPC_Utilisateur},
      {u"f", 0, OCPC_Expl_Hebdo},
      {u"7", 0, OCPC_Expl_Hebdo},
      {u"52", 2, OCPC_Expl_Hebdo},
      {u"53", 0, OCPC_Utilisateur},
      {u"07", 0, OCPC_Utilisateur},
      {u"0", 0, OCPC_Utilisateur},
      {u"", 0, OCPC_Utilisateur},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(OrigineCreationDeLibelleRacine(c.racine, c.pays), c.origine) << VersUtf8(c.racine) << " " << int(c.pays);
}

TEST(NetTableTrv_PeriodeCalendrier, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPeriodeCalendrier>(base.get(), base->XiPeriodeCalendrier(), u"PERIODECALENDRIER");
  TypePeriodeCalendrier periode{};
  periode.Ident = 4;
  periode.OrigineCreation = OCPC_Expl_Semestriel;
  periode.Libelle = u"S1";
  periode.DomainePeriode = DomaineComplet;
  periode.Abreviation = u"S";
  periode.LibelleRacine = u"R";
  periode.Couleur = 0x0066CC;
  periode.EstCloturee = true;
  const std::string hexa =
      "04000000"
      "03"
      "02000000"
      "5331"
      "FEFFFFFFFFFF1F00"
      "01000000"
      "53"
      "01000000"
      "52"
      "CC660000"
      "01";
  EXPECT_EQ(Ecrire(*net, periode), hexa);
  const auto lu = Lire<TypePeriodeCalendrier>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCPC_Expl_Semestriel);
  EXPECT_TRUE(lu.DomainePeriode == DomaineComplet);
  EXPECT_EQ(lu.LibelleRacine, u"R");
  EXPECT_EQ(lu.Couleur, 0x0066CC);
  EXPECT_TRUE(lu.EstCloturee);
}

TEST(NetTableTrv_PeriodeCalendrier, AnciensFormats) {
  auto base = NouvelleBaseXiTrvEssai();
  auto avant2000 =
      Mapping<TNetPeriodeCalendrierTrvAvant2000>(base.get(), base->XiPeriodeCalendrier(), u"PERIODECALENDRIER");
  TypeNetPeriodeCalendrierTrvAvant2000 stocke{};
  stocke.Ident = 6;
  stocke.OrigineCreation = OCPC_Expl_Trimestriel;
  stocke.Libelle = u"Trimestre 1";
  stocke.Abreviation = u"T1";
  stocke.LibelleRacine = u"Trimestre 1";
  stocke.Couleur = 0x112233;
  TypePeriodeCalendrier periode{};
  IPtr<IResultat> erreur;
  avant2000->ConvertirDepuisNet(stocke, periode, erreur, 0);
  EXPECT_EQ(periode.OrigineCreation, OCPC_Expl_Trimestriel);
  EXPECT_EQ(periode.Libelle, u"Trimestre 1");
  EXPECT_EQ(periode.Abreviation, u"T1");
  EXPECT_EQ(periode.Couleur, 0x112233);

  // Without an origin, it comes from the root label.
  auto qel = Mapping<TNetPeriodeCalendrierQELAvant1600>(base.get(), base->XiPeriodeCalendrier(), u"PERIODECALENDRIER");
  TypeNetPeriodeCalendrierQELAvant1600 ancien{};
  ancien.Ident = 7;
  ancien.LibelleRacine = u"trimestre 2";
  qel->ConvertirDepuisNet(ancien, periode, erreur, 0);
  EXPECT_EQ(periode.OrigineCreation, OCPC_Expl_Trimestriel);
  ancien.LibelleRacine = u"12";
  qel->ConvertirDepuisNet(ancien, periode, erreur, 0);
  EXPECT_EQ(periode.OrigineCreation, OCPC_Expl_Hebdo);
  EXPECT_FALSE(erreur);
}

TEST(NetTableTrv_PeriodeCalendrier, PeriodeAnneeComplete) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiPeriodeCalendrier* table = base->XiPeriodeCalendrier();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServicePeriodeCalendrierEssai(table);
  services.RecenserProxy(IServicePeriodeCalendrier::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxPeriodeCalendrier gestionnaire(base.get(), false);

  // The server's copy: only looked up.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, 0);
  EXPECT_EQ(table->NumeroPeriodeAnneeComplete(), 0u);

  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, 1);
  EXPECT_EQ(service->FCalendrier, 0u);
  const uint32_t numero = table->NumeroPeriodeAnneeComplete();
  ASSERT_NE(numero, 0u);
  TypePeriodeCalendrier periode;
  table->LireArticle(numero, periode);
  EXPECT_EQ(periode.Libelle, u"  Année Complète");
  EXPECT_TRUE(periode.DomainePeriode == DomaineComplet);

  // Found again by its origin, in the server's copy as well.
  table->SetNumeroPeriodeAnneeComplete(0);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, 1);
  EXPECT_EQ(table->NumeroPeriodeAnneeComplete(), numero);
  base->SetServices(nullptr);
}

namespace {

TClass PeriodeCalendrierEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPeriodeCalendrier::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PERIODECALENDRIER");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_PeriodeCalendrier, ChoixDuFormat) {
  EXPECT_EQ(PeriodeCalendrierEssaiClasse(PMK_VIRAMEL, {15}), TNetPeriodeCalendrierTrvAvant2000::StaticClass());
  EXPECT_EQ(PeriodeCalendrierEssaiClasse(PMK_VIRAMEL, {11}), nullptr);
  EXPECT_EQ(PeriodeCalendrierEssaiClasse(PMK_QEL, {15}), TNetPeriodeCalendrierQELAvant1600::StaticClass());
  EXPECT_EQ(PeriodeCalendrierEssaiClasse(PMK_QEL, {16}), TNetPeriodeCalendrierTrvAvant2000::StaticClass());
  EXPECT_EQ(PeriodeCalendrierEssaiClasse(PMK_QEL, {8}), nullptr);
  EXPECT_EQ(PeriodeCalendrierEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetPeriodeCalendrier::StaticClass());
}

}  // namespace NetTableTrv_PeriodeCalendrierTest
