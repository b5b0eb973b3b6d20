// The base object's publisher: topic paths, per-table subscription counts,
// delivery to shorter paths, and silence while the base runs in simulation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/tests/TablesEssai.h"

namespace PublisherBaseXiTest {

namespace {

class TBaseXiPublication : public TBaseXi {
  MK_CLASSE(TBaseXiPublication);

 public:
  explicit TBaseXiPublication(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  TXiClasseT* FClasses = nullptr;
  TXiLienT* FLiens = nullptr;

 protected:
  void CreerTables() override {
    FClasses = new TXiClasseT();
    AjouterTable(FClasses);
    FLiens = new TXiLienT();
    AjouterTable(FLiens);
  }
};
MK_DEFINIR_CLASSE(TBaseXiPublication, TBaseXi, nullptr)

class TGestionnaireSimulation : public TObjetInterfacable, public IBaseTrans {
 public:
  TGestionnaireSimulation() : TObjetInterfacable(true) {}
  void DebuterTransaction(bool, IPtr<ITransactionBase>& ATransaction) override { ATransaction = nullptr; }
  bool EnSimulation() override { return FSimulation; }
  bool FSimulation = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionnaireSimulation, IBaseTrans>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Notes each notification: its name, the suffix below its topic and the data.
class TAbonne {
 public:
  explicit TAbonne(std::string ANom) : FNom(std::move(ANom)) {}
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    std::string ligne = FNom + "[";
    for (int32_t i = 0; i < ASuffixe.Length(); ++i) ligne += (i > 0 ? "/" : "") + Utf8(ASuffixe[i]);
    ligne += "]";
    if (AData != nullptr) ligne += "=" + std::to_string(*static_cast<int*>(AData));
    FRecu->push_back(ligne);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonne::Recevoir); }
  std::string FNom;
  std::vector<std::string>* FRecu = nullptr;
};

std::string Joindre(const std::vector<std::string>& ALignes) {
  std::string texte;
  for (const std::string& ligne : ALignes) texte += (texte.empty() ? "" : " ") + ligne;
  return texte;
}

std::string Chemin(const TDynArray<Chaine>& ASujet) {
  std::string texte;
  for (const Chaine& element : ASujet) texte += (texte.empty() ? "" : "/") + Utf8(element);
  return texte;
}

class PublisherBaseXiEssai : public ::testing::Test {
 protected:
  PublisherBaseXiEssai() : FBase(TBaseXi::Creer<TBaseXiPublication>(0)), FPublisher(FBase->Publisher()) {
    FGestionnaire = new TGestionnaireSimulation();
    FBase->SetGestionnaireTransactions(FGestionnaire);
    FClasses.FRecu = &FRecu;
    FTout.FRecu = &FRecu;
    FLiens.FRecu = &FRecu;
  }
  ~PublisherBaseXiEssai() override { delete FBase; }

  TBaseXiPublication* FBase;
  TPublisherBaseXi* FPublisher;
  TGestionnaireSimulation* FGestionnaire;
  std::vector<std::string> FRecu;
  TAbonne FClasses{"classes"};
  TAbonne FTout{"tout"};
  TAbonne FLiens{"liens"};
};

}  // namespace

TEST(PublisherBaseXi, CheminDuSujet) {
  TXiClasseT classes;
  struct Cas {
    TXi* table;
    TypeOperation operation;
    int32_t numero;
    const char* chemin;
  };
  const Cas cas[] = {
      {nullptr, cNotifGenerique, 0, "XICS"},
      {&classes, cNotifGenerique, 0, "XICS/TXiClasseT"},
      {&classes, cNotifApresCreation, 0, "XICS/TXiClasseT/ApresCreation"},
      {&classes, cNotifGenerique, 5, "XICS/TXiClasseT/NotifGenerique/5"},
      {&classes, cNotifAvantSuppression, 12, "XICS/TXiClasseT/AvantSuppression/12"},
      {&classes, cNotifApresSuppression, -3, "XICS/TXiClasseT/ApresSuppression/-3"},
      {nullptr, cNotifApresModification, 3, "XICS/ApresModification/3"},
      {nullptr, cNotifAvantCreation, 0, "XICS/AvantCreation"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Chemin(TPublisherBaseXi::Sujet(c.table, c.operation, c.numero)), c.chemin) << c.chemin;
}

TEST_F(PublisherBaseXiEssai, SansAbonnePourLaTableRienNEstPublie) {
  ASSERT_TRUE(FPublisher->Abonner(FBase->FClasses, cNotifApresCreation, 0, FClasses.Callback()));
  // A subscription made on the path directly is not counted for the links.
  ASSERT_TRUE(FPublisher->Abonner(TPublisherBaseXi::Sujet(FBase->FLiens, cNotifGenerique, 0), FLiens.Callback()));
  int donnee = 8;
  FPublisher->Notifier(FBase->FLiens, cNotifApresCreation, &donnee, 4);
  EXPECT_EQ(Joindre(FRecu), "");
  FPublisher->Notifier(FBase->FClasses, cNotifApresCreation, &donnee, 4);
  FPublisher->Notifier(FBase->FClasses, cNotifApresModification, &donnee, 4);
  EXPECT_EQ(Joindre(FRecu), "classes[4]=8");
}

TEST_F(PublisherBaseXiEssai, AbonneARacinePourToutesLesTables) {
  ASSERT_TRUE(FPublisher->Abonner(nullptr, cNotifGenerique, 0, FTout.Callback()));
  ASSERT_TRUE(FPublisher->Abonner(FBase->FClasses, cNotifGenerique, 0, FClasses.Callback()));
  int donnee = 1;
  FPublisher->Notifier(FBase->FLiens, cNotifApresSuppression, nullptr, 0);
  FPublisher->Notifier(FBase->FClasses, cNotifAvantModification, &donnee, 2);
  FPublisher->Notifier(nullptr, cNotifGenerique, nullptr, 0);
  EXPECT_EQ(Joindre(FRecu),
            "tout[TXiLienT/ApresSuppression] classes[AvantModification/2]=1 "
            "tout[TXiClasseT/AvantModification/2]=1 tout[]");
}

TEST_F(PublisherBaseXiEssai, EnSimulationRienNEstPublie) {
  ASSERT_TRUE(FPublisher->Abonner(nullptr, cNotifGenerique, 0, FTout.Callback()));
  FGestionnaire->FSimulation = true;
  FPublisher->Notifier(FBase->FClasses, cNotifApresCreation, nullptr, 1);
  FPublisher->NotifierApi(u"Objet", cNotifApresCreation, nullptr, 1);
  EXPECT_EQ(Joindre(FRecu), "");
  FGestionnaire->FSimulation = false;
  FPublisher->Notifier(FBase->FClasses, cNotifApresCreation, nullptr, 1);
  EXPECT_EQ(Joindre(FRecu), "tout[TXiClasseT/ApresCreation/1]");
}

TEST_F(PublisherBaseXiEssai, ComptesDAbonnements) {
  EXPECT_EQ(FPublisher->NbAbonnements(FBase->FClasses), 0);
  EXPECT_TRUE(FPublisher->Abonner(FBase->FClasses, cNotifApresCreation, 0, FClasses.Callback()));
  EXPECT_TRUE(FPublisher->Abonner(FBase->FClasses, cNotifApresSuppression, 7, FClasses.Callback()));
  // The same callback twice on one topic: refused, not counted.
  EXPECT_FALSE(FPublisher->Abonner(FBase->FClasses, cNotifApresCreation, 0, FClasses.Callback()));
  EXPECT_EQ(FPublisher->NbAbonnements(FBase->FClasses), 2);
  EXPECT_EQ(FPublisher->NbAbonnements(nullptr), 0);

  EXPECT_TRUE(FPublisher->Desabonner(FBase->FClasses, cNotifApresCreation, 0, FClasses.Callback()));
  EXPECT_EQ(FPublisher->NbAbonnements(FBase->FClasses), 1);
  EXPECT_FALSE(FPublisher->Desabonner(FBase->FLiens, cNotifApresCreation, 0, FLiens.Callback()));
  EXPECT_TRUE(FPublisher->Desabonner(FBase->FClasses, cNotifApresSuppression, 7, FClasses.Callback()));
  EXPECT_EQ(FPublisher->NbAbonnements(FBase->FClasses), 0);

  // With no count left, nothing is published for the table.
  ASSERT_TRUE(FPublisher->TPublisher::Abonner(TPublisherBaseXi::Sujet(FBase->FClasses, cNotifGenerique, 0),
                                              FClasses.Callback()));
  FPublisher->Notifier(FBase->FClasses, cNotifApresCreation, nullptr, 1);
  EXPECT_EQ(Joindre(FRecu), "");
}

TEST_F(PublisherBaseXiEssai, ViderAbonnesOublieLesComptes) {
  ASSERT_TRUE(FPublisher->Abonner(nullptr, cNotifGenerique, 0, FTout.Callback()));
  ASSERT_TRUE(FPublisher->Abonner(FBase->FClasses, cNotifGenerique, 0, FClasses.Callback()));
  FPublisher->ViderAbonnes();
  EXPECT_EQ(FPublisher->NbAbonnements(nullptr), 0);
  EXPECT_EQ(FPublisher->NbAbonnements(FBase->FClasses), 0);
  FPublisher->Notifier(FBase->FClasses, cNotifApresCreation, nullptr, 1);
  EXPECT_EQ(Joindre(FRecu), "");
  // Subscribing again works and counts from zero.
  ASSERT_TRUE(FPublisher->Abonner(FBase->FClasses, cNotifGenerique, 0, FClasses.Callback()));
  EXPECT_EQ(FPublisher->NbAbonnements(FBase->FClasses), 1);
}

TEST_F(PublisherBaseXiEssai, BaseEtClasseParente) {
  EXPECT_EQ(FPublisher->Base(), FBase);
  EXPECT_TRUE(FPublisher->InheritsFrom(TPublisherParametresBase::StaticClass()));
}

}  // namespace PublisherBaseXiTest
