#include "storage/forecast/NetTableTrv_ClassePrev.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ClassePrevTest {

namespace {

void DeclarerClassesPrev(TNetBase* ANetBase) { TInstanciateurClassePrev::Instancier(ANetBase); }

class TServiceClassePrevEssai : public TObjetInterfacable, public IServiceClassePrev {
 public:
  explicit TServiceClassePrevEssai(TXiClassePrev* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"refus");
    TypeClassePrev classe{};
    classe.Nom = ANom;
    ANumeroCree = CreerLigne(*FTable, classe);
  }
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceClassePrevEssai, IServiceClassePrev>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiClassePrev* FTable;
};

}  // namespace

TEST(NetTableTrv_ClassePrev, EnregistrementsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}),
                                  DeclarerClassesPrev);
  TypeNiveau niveau{};
  niveau.Libelle = u"2NDE";
  const uint32_t numeroNiveau = CreerLigne(*contexte.BaseXi->XiNiveau(), niveau);
  TypeClassePrev classe{};
  classe.Ident = 4;
  classe.Nom = u"2A";
  classe.NumeroNiveau = numeroNiveau;
  const std::string hex = "04000000" "020000003241" + HexCardinal(niveau.Ident);
  EXPECT_EQ(contexte.Ecrire(u"CLASSEPREV", &classe), hex);
  TypeClassePrev lue{};
  contexte.Lire(u"CLASSEPREV", hex, &lue);
  EXPECT_EQ(lue.Nom, u"2A");
  EXPECT_EQ(lue.NumeroNiveau, numeroNiveau);
  // The level is optional.
  classe.NumeroNiveau = 0;
  EXPECT_EQ(contexte.Ecrire(u"CLASSEPREV", &classe), "04000000" "020000003241" "00000000");

  // The timetable product below 16: the name as a short string of 16.
  TContexteMatieresEssai ancien(PMK_QEL, Type_ProduitMorvaneKelsa::CreerVersion({15}), DeclarerClassesPrev);
  TypeNiveau niveauAncien{};
  niveauAncien.Libelle = u"2NDE";
  const uint32_t numeroAncien = CreerLigne(*ancien.BaseXi->XiNiveau(), niveauAncien);
  auto* net = dynamic_cast<TNetClassePrevQELAvant1600*>(ancien.NetXi(u"CLASSEPREV"));
  ASSERT_NE(net, nullptr);
  TypeNetClassePrevQELAvant1600 stocke{};
  stocke.Ident = 9;
  stocke.Nom = TypeChaineCourte16(u"2B");
  stocke.IdentNiveau = niveauAncien.Ident;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lue, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(lue.Ident, 9u);
  EXPECT_EQ(lue.Nom, u"2B");
  EXPECT_EQ(lue.NumeroNiveau, numeroAncien);
}

TEST(NetTableTrv_ClassePrev, ClasseVideTrouveeOuCreee) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiClassePrev* table = base->XiClassePrev();
  TListeProxiesServicesInvocables services;
  auto* service = new TServiceClassePrevEssai(table);
  IServiceClassePrev& interfaceService = *service;
  IInterface& proxy = interfaceService;
  services.RecenserProxy(IServiceClassePrev::IID, &proxy);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxClassePrev> gestionnaire(
      new TGestionnaireArticlesInitiauxClassePrev(base.get(), false));
  // A refusing service leaves it absent; the server's copy creates nothing.
  service->FRefuser = true;
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_EQ(table->GetNumeroClassePrevVide(), 0u);
  service->FRefuser = false;
  gestionnaire->PreparerArticlesInitiaux(true);
  EXPECT_EQ(table->NbArticles(), 0u);
  gestionnaire->PreparerArticlesInitiaux(false);
  ASSERT_EQ(table->NbArticles(), 1u);
  const uint32_t vide = table->GetNumeroClassePrevVide();
  EXPECT_NE(vide, 0u);
  EXPECT_FALSE(table->EstModifiable(vide));
  // Found again by its name.
  gestionnaire->PreparerArticlesInitiaux(true);
  EXPECT_EQ(table->GetNumeroClassePrevVide(), vide);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_ClassePrevTest
