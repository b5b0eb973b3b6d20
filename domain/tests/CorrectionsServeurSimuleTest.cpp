// The corrections after loading against the simulated main server: each
// deletion reaches the row of the same ident there, its change ("MA") comes
// back before the reply and is applied here; the conversion-only
// corrections leave the server alone outside a conversion, and the
// meal-food correction from version 10.0.0.8 on.
#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/CorrectionsApresChargement.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/ProxiesBaseCliente.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "tables/reference/TableTrv_InternetRelationRepasAliment.h"
#include "tables/teaching/TableTrv_RelationOrientationEtablissement.h"
#include "tables/teaching/TableTrv_RelationSpecialiteOption.h"

namespace CorrectionsServeurSimuleTest {

class CorrectionsServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    FNetBase = ListeNetBases::ListeNetBases()->GetNetBase(0);
    FConnexion.Connecter(ConnexionServeurSimule::PreparerBaseCliente(FNetBase));
    FConnexion.RecupererListePropre();
    FNetBase->SetProxiesClients(
        new TProxiesServicesDistantsClientVLM(FConnexion.Interlocuteur.get(), FBase.Base, FNetBase));
  }
  void TearDown() override {
    FNetBase->TerminerOperation(onb_ConversionDonnees);
    FNetBase->SetProxiesClients(nullptr);
    FConnexion.Interlocuteur->SetContexteSerialisation(nullptr);
  }

  ConnexionServeurSimule::TConnexionServeurSimule FConnexion;
  TBaseCouranteEssai FBase{0, true};
  TNetBase* FNetBase = nullptr;
};

TEST_F(CorrectionsServeurSimule, SuppressionsPendantUneConversion) {
  TXiRelationSpecialiteOption& relations = *FBase->XiRelationSpecialiteOption();
  ASSERT_NE(relations.GetNumeroDIdent(1), 0u);
  // Outside a conversion nothing is sent.
  TraitementsTrv_RelationSpecialiteOption::CorrigerApresChargement();
  EXPECT_NE(relations.GetNumeroDIdent(1), 0u);

  FNetBase->DebuterOperation(onb_ConversionDonnees);
  TraitementsTrv_RelationSpecialiteOption::CorrigerApresChargement();
  EXPECT_EQ(FConnexion.Serveur.AttendreLigne("SERVICE"), "SERVICE IServiceRelationSpecialiteOption.Supprimer 1");
  const std::string notification = FConnexion.Serveur.AttendreLigne("NOTIFICATION");
  EXPECT_EQ(notification.rfind("NOTIFICATION MA:", 0), 0u) << notification;
  EXPECT_EQ(notification.substr(notification.size() - 2), ":1") << notification;
  EXPECT_EQ(relations.GetNumeroDIdent(1), 0u);

  TraitementsTrv_RelationOrientationEtablissement::CorrigerApresChargement();
  EXPECT_EQ(FConnexion.Serveur.AttendreLigne("SERVICE"),
            "SERVICE IServiceRelationOrientationEtablissement.Supprimer 1");
  EXPECT_EQ(FBase->XiRelationOrientationEtablissement()->GetNumeroDIdent(1), 0u);
}

TEST_F(CorrectionsServeurSimule, RepasAlimentSelonLaVersion) {
  TXiInternetRelationRepasAliment& relations = *FBase->XiInternetRelationRepasAliment();
  TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(
      Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 8}));
  EXPECT_NE(relations.GetNumeroDIdent(1), 0u);
  TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(
      Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 7}));
  EXPECT_EQ(FConnexion.Serveur.AttendreLigne("SERVICE"), "SERVICE IServiceInternetRelationRepasAliment.Supprimer 1");
  EXPECT_EQ(relations.GetNumeroDIdent(1), 0u);
}

}  // namespace CorrectionsServeurSimuleTest
