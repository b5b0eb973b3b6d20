// The client operations of the current base against the simulated main
// server: a deletion reaches the row of the same ident there (row numbers
// differ between the two sides) and its change comes back and is applied
// here before the operation returns; a refusal makes the operation answer
// False and changes nothing; a service the server does not offer makes the
// getter raise "Service non recensé {…}" and the operation answer False;
// guardians deleted there through the remote proxy go here too.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "domain/CorrectionsApresChargement.h"
#include "domain/ServiceTrv_Responsable.h"
#include "domain/TraitementsNettoyage.h"
#include "domain/TraitementsTrv.h"
#include "domain/TraitementsTrvStructures.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/VlmNettoyage.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace TraitementsServeurSimuleTest {

using ConnexionServeurSimule::TConnexionServeurSimule;

class TraitementsServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    FNetBase = ListeNetBases::ListeNetBases()->GetNetBase(0);
    FConnexion.ConnecterBaseCliente(FNetBase, FBase.Base);
  }
  void TearDown() override { FConnexion.DeconnecterBaseCliente(FNetBase); }
  uint32_t Numero(TXiClientServeur_* ATable, uint32_t AIdent) { return ATable->GetNumeroDIdent(AIdent); }
  uint32_t Jour(uint32_t AIdent) { return Numero(FBase->XiJourFerie(), AIdent); }
  uint32_t Responsable(uint32_t AIdent) { return Numero(FBase->XiResponsable(), AIdent); }
  // The stored tables whose rows have the same idents on both sides.
  std::set<std::string> TablesEgales() {
    std::set<std::string> egales;
    for (int32_t i = 0; i < FNetBase->NbNetXi(); ++i) {
      const std::string nom = VersUtf8(FNetBase->GetNetXi(i)->GetNom());
      if (FConnexion.Serveur.Commande("idents " + nom) != "OK") continue;
      bool trouvee = false;
      const std::string ici = BaseServeurSimule::Idents(*FNetBase, FNetBase->GetNetXi(i)->GetNom(), trouvee);
      if (FConnexion.Serveur.AttendreLigne("IDENTS " + nom) == "IDENTS " + nom + (ici.empty() ? "" : " ") + ici)
        egales.insert(nom);
    }
    return egales;
  }
  std::string LignesServeur(const std::string& ATable) {
    if (FConnexion.Serveur.Commande("lignes " + ATable) != "OK") return "(commande refusée)";
    return FConnexion.Serveur.AttendreLigne("LIGNES " + ATable);
  }

  TConnexionServeurSimule FConnexion;
  TBaseCouranteEssai FBase{0, true};
  TNetBase* FNetBase = nullptr;
};

TEST_F(TraitementsServeurSimule, SuppressionDuJourFerieDeMemeIdent) {
  // Ident 1 is number 1 here and number 3 there.
  ASSERT_EQ(Jour(1), 1u);
  EXPECT_TRUE(TraitementsTrv_JourFerie::Supprimer(Jour(1)));
  EXPECT_EQ(Jour(1), 0u);
  EXPECT_EQ(BaseServeurSimule::LignesJoursFeries(*FBase.Base), "2:Noel 3:Hiver");
  EXPECT_EQ(LignesServeur("JOURFERIE"), "LIGNES JOURFERIE 2:Noel 3:Hiver");
}

TEST_F(TraitementsServeurSimule, RefusDonneFauxSansChangement) {
  ASSERT_EQ(FConnexion.Serveur.Commande("refuser 1"), "OK");
  EXPECT_FALSE(TraitementsTrv_JourFerie::Supprimer(Jour(2)));
  EXPECT_FALSE(ServiceTrv_Responsable::SupprimerTableau({Responsable(2)}));
  // The server wrote both refusals down.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(FConnexion.Serveur.AttendreLigne("ERREUR ordre"), "ERREUR ordre Droits insuffisants");
  EXPECT_EQ(BaseServeurSimule::LignesJoursFeries(*FBase.Base), "1:Toussaint 2:Noel 3:Hiver");
  EXPECT_EQ(LignesServeur("RESPONSABLE"), "LIGNES RESPONSABLE 1:Martin 2:Bernard 3:Petit");
}

// The administrative import's guardians, local-only there: never offered.
TEST_F(TraitementsServeurSimule, ServiceNonOffert) {
  EXPECT_FALSE(TraitementsTrv_ResponsableGEP::Supprimer(1));
  IPtr<IServiceResponsableGEP> responsables;
  try {
    ServiceTrv_ResponsableGEP::ServiceResponsableGEP(FNetBase->GetProxies(), responsables);
    ADD_FAILURE() << "absence attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}");
  }
}

TEST_F(TraitementsServeurSimule, ResponsablesSupprimesLaBasPuisIci) {
  EXPECT_TRUE(ServiceTrv_Responsable::SupprimerTableau({Responsable(1), Responsable(3)}));
  EXPECT_EQ(Responsable(1), 0u);
  EXPECT_EQ(Responsable(3), 0u);
  EXPECT_NE(Responsable(2), 0u);
  EXPECT_EQ(LignesServeur("RESPONSABLE"), "LIGNES RESPONSABLE 2:Bernard");
}

// The new-year cleaning of the client base against the server: the holidays
// go one by one there, each deletion's change comes back before its reply;
// the latenesses, page statistics, communications and meals go too, the
// guardians stay; afterwards both sides hold the same rows, table by table.
// The calls of services the server does not offer fail without stopping
// the run and come back gathered.
TEST_F(TraitementsServeurSimule, NettoyageDeLaBaseCliente) {
  const std::set<std::string> avant = TablesEgales();
  for (const char* nom : {"RETARD", "STATSPAGEINTERNET", "COMMUNICATION", "INTERNETREPAS", "JOURFERIE", "RESPONSABLE"})
    EXPECT_EQ(avant.count(nom), 1u) << nom;
  DeclarerOperationsNettoyage();
  VlmNettoyage::Options() = TypeOptionsNettoyage{};
  const IPtr<IResultat> echecs = VlmNettoyage::NettoyerBase(FNetBase, nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IConstructionHistorique::IID);
  for (uint32_t ident : {1u, 2u, 3u}) {
    EXPECT_EQ(FConnexion.Serveur.AttendreLigne("SERVICE IServiceJourFerie.Supprimer"),
              "SERVICE IServiceJourFerie.Supprimer " + std::to_string(ident));
    EXPECT_EQ(FConnexion.Serveur.AttendreLigne("NOTIFICATION"),
              "NOTIFICATION MA:JOURFERIE:2:" + std::to_string(ident));
  }
  EXPECT_EQ(BaseServeurSimule::LignesJoursFeries(*FBase.Base), "");
  // Both sides, table by table: every table that agreed before agrees
  // after.
  const std::set<std::string> apres = TablesEgales();
  for (const std::string& nom : avant) EXPECT_EQ(apres.count(nom), 1u) << nom;
  EXPECT_GT(avant.size(), 100u);
  bool trouvee = false;
  for (const char16_t* vide : {u"RETARD", u"STATSPAGEINTERNET", u"COMMUNICATION", u"INTERNETREPAS", u"JOURFERIE"}) {
    EXPECT_EQ(BaseServeurSimule::Idents(*FNetBase, vide, trouvee), "") << VersUtf8(vide);
    EXPECT_TRUE(trouvee) << VersUtf8(vide);
  }
  EXPECT_EQ(BaseServeurSimule::Idents(*FNetBase, u"RESPONSABLE", trouvee), "1 2 3");
  // The calendar's service is not offered there: one of the failures.
  ASSERT_TRUE(echecs);
  bool calendrier = false;
  for (const IPtr<IResultat>& echec : echecs->GetResultats()) {
    EXPECT_EQ(VersUtf8(echec->GetMessage()).find("Suppression des jours fériés"), std::string::npos);
    if (echec->GetMessage() == u"ParametresTemps.AffecterPremiereDate") calendrier = true;
  }
  EXPECT_TRUE(calendrier);
}

// The corrections after loading: each deletion reaches the row of the same
// ident there and its change comes back before the reply; the
// conversion-only corrections send nothing outside a conversion, the
// meal-food one nothing from version 10.0.0.8 on.
TEST_F(TraitementsServeurSimule, CorrectionsApresChargementPendantUneConversion) {
  TXiRelationSpecialiteOption& relations = *FBase->XiRelationSpecialiteOption();
  ASSERT_NE(relations.GetNumeroDIdent(1), 0u);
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
  FNetBase->TerminerOperation(onb_ConversionDonnees);
  EXPECT_EQ(FConnexion.Serveur.AttendreLigne("SERVICE"),
            "SERVICE IServiceRelationOrientationEtablissement.Supprimer 1");
  EXPECT_EQ(FBase->XiRelationOrientationEtablissement()->GetNumeroDIdent(1), 0u);
}

TEST_F(TraitementsServeurSimule, CorrectionRepasAlimentSelonLaVersion) {
  TXiInternetRelationRepasAliment& relations = *FBase->XiInternetRelationRepasAliment();
  TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(
      Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 8}));
  EXPECT_NE(relations.GetNumeroDIdent(1), 0u);
  TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(
      Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 7}));
  EXPECT_EQ(FConnexion.Serveur.AttendreLigne("SERVICE"), "SERVICE IServiceInternetRelationRepasAliment.Supprimer 1");
  EXPECT_EQ(relations.GetNumeroDIdent(1), 0u);
}

}  // namespace TraitementsServeurSimuleTest
