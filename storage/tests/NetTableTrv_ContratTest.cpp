#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Contrat.h"
#include "storage/structure/NetTableTrv_Contrat.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ContratTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

class TContratServiceEssai : public TObjetInterfacable, public IServiceContrat {
 public:
  explicit TContratServiceEssai(TXiContrat* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ACode, uint32_t& ANumeroCree) override {
    ++FCreations;
    TypeContrat contrat{0, ACode, {}, {}, {}};
    ANumeroCree = CreerLigne(*FTable, contrat);
  }
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TContratServiceEssai, IServiceContrat>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiContrat* FTable;
};

}  // namespace

namespace {

TClass ContratEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurContrat::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"CONTRAT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Contrat, EnregistrementsEtChoix) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetContrat>(base.get(), base->XiContrat(), u"CONTRAT");
  const TypeContrat contrat{5, u"A", u"GE", u"Court", u"Long"};
  const std::string hexa =
      "05000000" + ChaineFormatee(u"A") + ChaineFormatee(u"GE") + ChaineFormatee(u"Court") + ChaineFormatee(u"Long");
  EXPECT_EQ(Ecrire(*net, contrat), hexa);
  EXPECT_EQ(Lire<TypeContrat>(*net, hexa).LabelLong, u"Long");
  auto ancien = Mapping<TNetContratTrvAvant2000>(base.get(), base->XiContrat(), u"CONTRAT");
  TypeNetContratTrvAvant2000 stocke{};
  stocke.Ident = 6;
  stocke.Code = u"B";
  stocke.CodeGestion = u"G1";
  stocke.LabelLong = u"Contrat aid\u00E9";
  TypeContrat lu{};
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.Code, u"B");
  EXPECT_EQ(lu.CodeGestion, u"G1");
  EXPECT_EQ(lu.LabelLong, u"Contrat aid\u00E9");
  stocke.Code.FLongueur = 2;
  EXPECT_THROW(ancien->ConvertirDepuisNet(stocke, lu, erreur, 0), Exception);
  EXPECT_EQ(ContratEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetContratTrvAvant2000::StaticClass());
  EXPECT_EQ(ContratEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), nullptr);
  EXPECT_EQ(ContratEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetContratTrvAvant2000::StaticClass());
  EXPECT_EQ(ContratEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetContrat::StaticClass());
}

TEST(NetTableTrv_Contrat, ContratVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TContratServiceEssai(base->XiContrat());
  services.RecenserProxy(IServiceContrat::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxContrat gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesSpeciaux(true);
  EXPECT_EQ(service->FCreations, 0);
  EXPECT_EQ(base->XiContrat()->NumeroContratVide(), 0u);
  gestionnaire.InitialiserArticlesSpeciaux(false);
  const uint32_t vide = base->XiContrat()->NumeroContratVide();
  EXPECT_NE(vide, 0u);
  gestionnaire.InitialiserArticlesSpeciaux(false);
  EXPECT_EQ(base->XiContrat()->NumeroContratVide(), vide);
  EXPECT_EQ(service->FCreations, 1);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_ContratTest
