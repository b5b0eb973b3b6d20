#include <gtest/gtest.h>

#include <vector>

#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "shell/EvenementsProgramme.h"
#include "shell/ServicesApplication.h"
#include "shell/SingletonService.h"

namespace ServicesApplicationTest {

namespace {

using TSA = TServicesApplication;

// Records each run in a shared journal; may report an error or raise.
class TServiceEssai : public TServiceMorvane {
 public:
  TServiceEssai(const Chaine& ANom, std::vector<Chaine>& AJournal)
      : TServiceMorvane(ANom, nullptr, true), FJournal(AJournal) {}
  bool FLever = false;
  bool FErreur = false;
  bool FReentrer = false;

 protected:
  void Executer(IPtr<IErreur>& AErreur) override {
    FJournal.push_back(FNom);
    if (FReentrer) {
      IPtr<IErreur> interne;
      Invoquer(interne);
    }
    if (FLever) throw Exception(u"panne");
    if (FErreur) AErreur = IPtr<IErreur>(new TErreur(u"erreur " + FNom));
  }

 private:
  std::vector<Chaine>& FJournal;
};

class ServicesApplicationEssai : public ::testing::Test {
 protected:
  void TearDown() override { ExecuterFinalisations(); }
  IPtr<IServiceMorvane> Creer(const Chaine& ANom, TServiceEssai** AObjet = nullptr) {
    auto* service = new TServiceEssai(ANom, FJournal);
    if (AObjet) *AObjet = service;
    return IPtr<IServiceMorvane>(service);
  }
  std::vector<Chaine> FJournal;
};

struct Ecouteur {
  std::vector<IServiceMorvane*> Activations;
  std::vector<Chaine> Erreurs;
  void SurActivation(IServiceMorvane* AService) { Activations.push_back(AService); }
  void SurErreur(IServiceMorvane*, IErreur* AErreur) { Erreurs.push_back(AErreur->GetMessage()); }
};

TEST_F(ServicesApplicationEssai, EnleverAvantToutEnregistrementNeCreeRien) {
  EXPECT_FALSE(TSA::Enlever(Creer(u"a")));
  EXPECT_FALSE(TSA::ListesCreees());
}

TEST_F(ServicesApplicationEssai, InvocationParPrioriteEtOrdreEnregistrement) {
  const auto a = Creer(u"a"), b = Creer(u"b"), c = Creer(u"c"), d = Creer(u"d"), e = Creer(u"e");
  EXPECT_TRUE(TSA::Ajouter(a, TSA::S_Defaut, TSA::PS_3, true));
  EXPECT_TRUE(TSA::Ajouter(b, TSA::S_Defaut, TSA::PS_1, true));
  EXPECT_TRUE(TSA::Ajouter(c, TSA::S_Defaut, TSA::PS_1, true));
  EXPECT_TRUE(TSA::Ajouter(d, TSA::S_Defaut, TSA::PS_2, false));
  EXPECT_TRUE(TSA::Ajouter(e, TSA::S_OnIdle, TSA::PS_1, true));
  TSA::Invoquer(TSA::S_Defaut);
  EXPECT_EQ(FJournal, (std::vector<Chaine>{u"b", u"c", u"a"}));
  FJournal.clear();
  TSA::Invoquer(TSA::S_OnIdle);
  EXPECT_EQ(FJournal, (std::vector<Chaine>{u"e"}));
}

TEST_F(ServicesApplicationEssai, DeuxiemeEnregistrementDeplaceLeService) {
  const auto a = Creer(u"a");
  EXPECT_TRUE(TSA::Ajouter(a, TSA::S_Defaut, TSA::PS_1, true));
  EXPECT_FALSE(TSA::Ajouter(a, TSA::S_OnIdle, TSA::PS_2, false));
  TSA::Invoquer(TSA::S_Defaut);
  EXPECT_TRUE(FJournal.empty());
  TSA::Invoquer(TSA::S_OnIdle);
  EXPECT_EQ(FJournal, (std::vector<Chaine>{u"a"}));
  EXPECT_TRUE(TSA::Enlever(a));
  EXPECT_FALSE(TSA::Enlever(a));
}

TEST_F(ServicesApplicationEssai, UneSeuleFoisSEteintEtResteEnregistre) {
  Ecouteur ecouteur;
  GestionnaireEvenementsProgramme().Event<TActivationServiceEvent>().Add(
      TActivationServiceEvent(&ecouteur, &Ecouteur::SurActivation));
  const auto a = Creer(u"a");
  a->SetInvoquerUneSeuleFois(true);
  TSA::Ajouter(a, TSA::S_Defaut, TSA::PS_1, true);
  TSA::Invoquer(TSA::S_Defaut);
  TSA::Invoquer(TSA::S_Defaut);
  EXPECT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(ecouteur.Activations, (std::vector<IServiceMorvane*>{a.get(), a.get()}));
  EXPECT_FALSE(a->GetServiceActif());
  GestionnaireEvenementsProgramme().Event<TActivationServiceEvent>().Remove(
      TActivationServiceEvent(&ecouteur, &Ecouteur::SurActivation));
  EXPECT_FALSE(TSA::Ajouter(a, TSA::S_Defaut, TSA::PS_1, true));  // still registered
}

TEST_F(ServicesApplicationEssai, ErreurRapporteeParEvenement) {
  Ecouteur ecouteur;
  GestionnaireEvenementsProgramme().Event<TErreurServiceEvent>().Add(
      TErreurServiceEvent(&ecouteur, &Ecouteur::SurErreur));
  TServiceEssai* objet = nullptr;
  const auto a = Creer(u"a", &objet);
  objet->FErreur = true;
  TSA::Ajouter(a, TSA::S_OnIdle, TSA::PS_1, true);
  TSA::Invoquer(TSA::S_OnIdle);
  EXPECT_EQ(ecouteur.Erreurs, (std::vector<Chaine>{u"erreur a"}));
  GestionnaireEvenementsProgramme().Event<TErreurServiceEvent>().Remove(
      TErreurServiceEvent(&ecouteur, &Ecouteur::SurErreur));
}

TEST_F(ServicesApplicationEssai, PasDeReentree) {
  TServiceEssai* objet = nullptr;
  const auto a = Creer(u"a", &objet);
  objet->FReentrer = true;
  a->SetServiceActif(true);
  IPtr<IErreur> erreur;
  a->Invoquer(erreur);
  EXPECT_EQ(FJournal.size(), 1u);
}

TEST_F(ServicesApplicationEssai, TravailQuiLeveNeBloquePasLeService) {
  TServiceEssai* objet = nullptr;
  const auto a = Creer(u"a", &objet);
  objet->FLever = true;
  TSA::Ajouter(a, TSA::S_Defaut, TSA::PS_1, true);
  EXPECT_THROW(TSA::Invoquer(TSA::S_Defaut), Exception);
  EXPECT_FALSE(objet->InvocationEnCours());
  objet->FLever = false;
  TSA::Invoquer(TSA::S_Defaut);
  EXPECT_EQ(FJournal.size(), 2u);
}

TEST_F(ServicesApplicationEssai, ArreterEteintTout) {
  const auto a = Creer(u"a"), b = Creer(u"b");
  TSA::Ajouter(a, TSA::S_Defaut, TSA::PS_1, true);
  TSA::Ajouter(b, TSA::S_OnIdle, TSA::PS_3, true);
  TSA::Arreter();
  EXPECT_FALSE(a->GetServiceActif());
  EXPECT_FALSE(b->GetServiceActif());
}

TEST_F(ServicesApplicationEssai, ServiceNonEnregistreMaisActifNestPasInvoque) {
  const auto a = Creer(u"a");
  a->SetServiceActif(true);
  TSA::Invoquer(TSA::S_Defaut);
  EXPECT_TRUE(FJournal.empty());
}

// A singleton over a TServiceInterfaces.
IPtr<IServiceMorvane> gServiceSingleton;
int gCreations = 0;

class TServiceListe : public TServiceInterfaces {
 public:
  TServiceListe() : TServiceInterfaces(u"liste", nullptr, true) {}
  int FPassages = 0;

 protected:
  void Executer(IPtr<IErreur>&) override { FPassages = Interfaces().Count(); }
};

class TSingletonListe : public TSingletonServiceInterfaces<TSingletonListe> {
 public:
  static void GetService(bool ACreer, IPtr<IServiceMorvane>& AService) {
    if (!gServiceSingleton && ACreer) {
      gServiceSingleton = IPtr<IServiceMorvane>(new TServiceListe());
      ++gCreations;
      TSA::Ajouter(gServiceSingleton, TSA::S_Defaut, TSA::PS_1, false);
      EnregistrerFinalisation<TSingletonListe>();
    }
    AService = gServiceSingleton;
  }
  static void Finaliser() { gServiceSingleton.reset(); }
};

TEST_F(ServicesApplicationEssai, SingletonCreeSeulementQuandIlFaut) {
  gCreations = 0;
  EXPECT_FALSE(TSingletonListe::GetServiceActif());
  EXPECT_FALSE(TSingletonListe::GetInvoquerUneSeuleFois());
  TSingletonListe::SetServiceActif(false);
  TSingletonListe::SetInvoquerUneSeuleFois(false);
  EXPECT_FALSE(TSingletonListe::Enlever(Creer(u"x")));
  EXPECT_EQ(gCreations, 0);
  const auto x = Creer(u"x");
  EXPECT_TRUE(TSingletonListe::Ajouter(x));
  EXPECT_FALSE(TSingletonListe::Ajouter(x));
  EXPECT_EQ(gCreations, 1);
  EXPECT_EQ(TSingletonListe::GetNom(), u"liste");
  TSingletonListe::SetServiceActif(true);
  EXPECT_TRUE(TSingletonListe::GetServiceActif());
  TSA::Invoquer(TSA::S_Defaut);
  auto* objet = dynamic_cast<TServiceListe*>(gServiceSingleton.get());
  ASSERT_NE(objet, nullptr);
  EXPECT_EQ(objet->FPassages, 1);
  EXPECT_TRUE(TSingletonListe::Enlever(x));
  EXPECT_FALSE(TSingletonListe::Enlever(x));
}

}  // namespace

}  // namespace ServicesApplicationTest
