#include "datacore/ListeNetBases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/MajGlobalesTablesXi.h"
#include "datacore/NetBase.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/tests/TablesEssai.h"
#include "foundation/BaseCourante.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

namespace ListeNetBasesTest {

namespace {

// What happened, in order, across the test objects of one test.
std::vector<std::string> gJournal;

class TBaseXiEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  ~TBaseXiEssai() override { gJournal.push_back("BaseXi " + std::to_string(NumeroBase()) + " detruite"); }

 protected:
  void CreerTables() override {}
};

// A base object with one table.
class TBaseXiUneTableEssai : public TBaseXiEssai {
 public:
  using TBaseXiEssai::TBaseXiEssai;

 protected:
  void CreerTables() override { AjouterTable(new TXiClasseT()); }
};

class TNetBaseEssai : public TNetBase {
 public:
  TNetBaseEssai(int32_t ANumero, TBaseXi* ABaseXi, TNetSessionDeTravailClass AClasseSession)
      : TNetBase(static_cast<uint32_t>(ANumero), AClasseSession, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi) {}
  ~TNetBaseEssai() override {
    gJournal.push_back("NetBase " + std::to_string(GetNumeroBase()) + " detruite" +
                       (GetBaseXi() == nullptr ? " sans BaseXi" : " avec BaseXi"));
  }
};

// A session that follows changes, so that a base can say it was modified.
class TSessionSuivieEssai : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool SuiviActif() override { return true; }
};

// Creates (TBaseXiEssai, TNetBaseEssai) couples and keeps a published base.
class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurBase {
 public:
  TInstanciateurEssai() : TObjetInterfacable(true) {}

  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    gJournal.push_back("InstancierBase " + std::to_string(ANumeroBase));
    ABaseXi = TBaseXi::Creer<TBaseXiEssai>(ANumeroBase);
    if (FEchecApresBaseXi) throw Exception(u"création refusée");
    ANetBase = new TNetBaseEssai(ANumeroBase, ABaseXi, FClasseSession);
  }
  TNetBase* GetBasePubliee() override {
    if (FBasePubliee == nullptr) throw Exception(u"Aucune base n'est publiée");
    return FBasePubliee;
  }
  void SetBasePubliee(TNetBase* ANetBase) override { FBasePubliee = ANetBase; }

  bool FEchecApresBaseXi = false;
  TNetSessionDeTravailClass FClasseSession = nullptr;
  TNetBase* FBasePubliee = nullptr;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurEssai, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Writes each call in the journal.
class TMajGlobalesEssai : public TObjetInterfacable, public IMajGlobalesTablesXi {
 public:
  TMajGlobalesEssai() : TObjetInterfacable(true) {}
  void MettreAJour(int32_t ANumeroBase, TBaseXi* ABaseXi) override {
    gJournal.push_back("MettreAJour " + std::to_string(ANumeroBase) + (ABaseXi == nullptr ? " nil" : " base"));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TMajGlobalesEssai, IMajGlobalesTablesXi>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The real updater with one array of base objects.
class TMajTableauBasesEssai : public TMajGlobalesTablesXi {
 public:
  explicit TMajTableauBasesEssai(std::vector<TBaseXi*>* ATableau) : FTableau(ATableau) {}

 protected:
  void DeclarerGlobales() override { DeclarerTableauBases(FTableau); }

 private:
  std::vector<TBaseXi*>* FTableau;
};

// One notification received from the list's publisher.
struct Notification {
  std::vector<Chaine> Sujet;
  TNetBase* NetBase;
  TBaseXi* BaseXi;
};

class Abonne {
 public:
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    (void)ASuffixe;
    const auto* couple = static_cast<TypeCoupleBaseXiNetBase*>(AData);
    FRecues.push_back({FSujet, couple->NetBase, couple->BaseXi});
    gJournal.push_back("Evenement " + VersUtf8(FSujet.empty() ? Chaine() : FSujet[0]));
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &Abonne::Recevoir); }

  std::vector<Chaine> FSujet;
  std::vector<Notification> FRecues;
};

// A subscriber for each of the three events, noting which topic it received.
struct AbonnesListe {
  explicit AbonnesListe(TPublisherListeBases* APublisher) {
    for (int i = 0; i < 3; ++i) {
      const auto evenement = static_cast<TypeEvenementListeBase>(i);
      FAbonnes[i].FSujet = {TPublisherListeBases::EvenementListeBases(evenement)[0]};
      APublisher->Abonner(TPublisherListeBases::EvenementListeBases(evenement), FAbonnes[i].Callback());
    }
  }
  size_t Total() const { return FAbonnes[0].FRecues.size() + FAbonnes[1].FRecues.size() + FAbonnes[2].FRecues.size(); }
  Abonne FAbonnes[3];
};

class ListeNetBasesListe : public ::testing::Test {
 protected:
  ListeNetBasesListe() {
    gJournal.clear();
    FInstanciateur = new TInstanciateurEssai;
    FReferenceInstanciateur = IPtr<IInstanciateurBase>(FInstanciateur);
    FListe.SetInstanciateurBase(FReferenceInstanciateur);
  }

  TInstanciateurEssai* FInstanciateur;
  IPtr<IInstanciateurBase> FReferenceInstanciateur;
  TListeNetBases FListe;
};

}  // namespace

TEST_F(ListeNetBasesListe, CreationAuPremierUsage) {
  AbonnesListe abonnes(FListe.Publisher());
  TNetBase* base3 = FListe.GetNetBase(3);

  ASSERT_NE(base3, nullptr);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"InstancierBase 3", "Evenement ELB_AjoutCreation"}));
  ASSERT_EQ(abonnes.FAbonnes[ELB_AjoutCreation].FRecues.size(), 1u);
  EXPECT_EQ(abonnes.Total(), 1u);
  EXPECT_EQ(abonnes.FAbonnes[ELB_AjoutCreation].FRecues[0].NetBase, base3);
  EXPECT_EQ(abonnes.FAbonnes[ELB_AjoutCreation].FRecues[0].BaseXi, FListe.GetBaseXi(3));
  // The net base was given its base object.
  ASSERT_NE(FListe.GetBaseXi(3), nullptr);
  EXPECT_EQ(base3->GetBaseXi(), FListe.GetBaseXi(3));
  EXPECT_EQ(FListe.GetBaseXi(3)->NumeroBase(), 3);
  // Only base 3 exists; the slots below it are free.
  for (int32_t numero : {0, 1, 2}) {
    EXPECT_FALSE(FListe.NetBaseAssignee(numero)) << numero;
    EXPECT_EQ(FListe.GetBaseXi(numero), nullptr) << numero;
  }
  EXPECT_TRUE(FListe.NetBaseAssignee(3));
  EXPECT_EQ(FListe.RangNetBase(base3), 3);
  EXPECT_EQ(FListe.RangLibre(), 0);

  // A second request answers the same base without creating or publishing.
  gJournal.clear();
  EXPECT_EQ(FListe.GetNetBase(3), base3);
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(abonnes.Total(), 1u);
}

TEST_F(ListeNetBasesListe, LeTableauGrandit) {
  FListe.GetNetBase(3);
  // The array is four slots long: once 0 to 2 are taken, the first free slot is 4.
  for (int32_t numero : {0, 1, 2}) FListe.GetNetBase(numero);
  EXPECT_EQ(FListe.RangLibre(), 4);
  EXPECT_EQ(FListe.GetBaseXi(4), nullptr);
  EXPECT_FALSE(FListe.NetBaseAssignee(4));
  // Asking beyond it grows it again.
  FListe.GetNetBase(6);
  EXPECT_EQ(FListe.RangLibre(), 4);
  FListe.GetNetBase(4);
  FListe.GetNetBase(5);
  EXPECT_EQ(FListe.RangLibre(), 7);
}

TEST_F(ListeNetBasesListe, SansInstanciateurUnRangLibreRestePasAssigne) {
  AbonnesListe abonnes(FListe.Publisher());
  EXPECT_EQ(FListe.GetNetBase(2, nullptr), nullptr);
  EXPECT_FALSE(FListe.NetBaseAssignee(2));
  FListe.SetInstanciateurBase(nullptr);
  EXPECT_EQ(FListe.GetNetBase(1), nullptr);
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(abonnes.Total(), 0u);
  EXPECT_EQ(FListe.RangLibre(), 0);

  // An instanciator given for one call is used for that call only.
  TNetBase* base = FListe.GetNetBase(2, FReferenceInstanciateur);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(FListe.GetNetBase(2), base);
}

TEST_F(ListeNetBasesListe, LiberationDansLOrdre) {
  FListe.SetMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(new TMajGlobalesEssai));
  for (int32_t numero : {0, 1, 2}) FListe.GetNetBase(numero);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"InstancierBase 0", "MettreAJour 0 base", "InstancierBase 1",
                                                "MettreAJour 1 base", "InstancierBase 2", "MettreAJour 2 base"}));
  TNetBase* base1 = FListe.GetNetBase(1);
  TBaseXi* baseXi1 = FListe.GetBaseXi(1);
  AbonnesListe abonnes(FListe.Publisher());

  gJournal.clear();
  FListe.FreeNetBase(1);
  // The updater first, then the event, then the net base (already cut from its
  // base object) and last the base object.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"MettreAJour 1 nil", "Evenement ELB_Suppression",
                                                "NetBase 1 detruite sans BaseXi", "BaseXi 1 detruite"}));
  ASSERT_EQ(abonnes.FAbonnes[ELB_Suppression].FRecues.size(), 1u);
  EXPECT_EQ(abonnes.FAbonnes[ELB_Suppression].FRecues[0].NetBase, base1);
  EXPECT_EQ(abonnes.FAbonnes[ELB_Suppression].FRecues[0].BaseXi, baseXi1);
  EXPECT_EQ(abonnes.Total(), 1u);

  EXPECT_FALSE(FListe.NetBaseAssignee(1));
  EXPECT_EQ(FListe.GetBaseXi(1), nullptr);
  EXPECT_EQ(FListe.RangLibre(), 1);
  EXPECT_EQ(FListe.RangNetBase(base1), -1);
  EXPECT_EQ(FListe.RangNetBase(FListe.GetNetBase(2)), 2);
  EXPECT_EQ(FListe.RangNetBase(nullptr), -1);

  // The freed number is given to a new base.
  gJournal.clear();
  TNetBase* nouvelle = FListe.GetNetBase(FListe.RangLibre());
  EXPECT_EQ(FListe.RangNetBase(nouvelle), 1);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"InstancierBase 1", "MettreAJour 1 base",
                                                "Evenement ELB_AjoutCreation"}));
  EXPECT_EQ(FListe.RangLibre(), 3);
}

TEST_F(ListeNetBasesListe, LiberationSansEffetHorsDesBasesAssignees) {
  FListe.SetMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(new TMajGlobalesEssai));
  FListe.GetNetBase(2);
  AbonnesListe abonnes(FListe.Publisher());
  gJournal.clear();
  for (int32_t numero : {0, 1, 3, 100, -1}) FListe.FreeNetBase(numero);
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(abonnes.Total(), 0u);
  EXPECT_TRUE(FListe.NetBaseAssignee(2));
  EXPECT_EQ(FListe.RangLibre(), 0);
}

TEST_F(ListeNetBasesListe, MiseAJourDesGlobalesReelles) {
  std::vector<TBaseXi*> bases;
  FListe.SetMajGlobalesTablesXi(TMajGlobalesTablesXi::Creer<TMajTableauBasesEssai>(&bases));
  FListe.GetNetBase(1);
  ASSERT_EQ(bases.size(), 2u);
  EXPECT_EQ(bases[1], FListe.GetBaseXi(1));
  FListe.FreeNetBase(1);
  EXPECT_EQ(bases[1], nullptr);
  // Cleared by the application before it ends: no more updates.
  FListe.SetMajGlobalesTablesXi(nullptr);
  FListe.GetNetBase(0);
  EXPECT_EQ(bases[0], nullptr);
}

TEST(ListeNetBases, SujetsDesEvenements) {
  struct Cas {
    TypeEvenementListeBase evenement;
    const char16_t* nom;
  };
  const Cas kCas[] = {
      {ELB_AjoutCreation, u"ELB_AjoutCreation"},
      {ELB_AjoutManuel, u"ELB_AjoutManuel"},
      {ELB_Suppression, u"ELB_Suppression"},
  };
  for (const Cas& c : kCas) {
    const TDynArray<Chaine> sujet = TPublisherListeBases::EvenementListeBases(c.evenement);
    ASSERT_EQ(sujet.Length(), 1) << VersUtf8(c.nom);
    EXPECT_EQ(sujet[0], c.nom);
    EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(c.nom), static_cast<int32_t>(c.evenement));
  }
  EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(u"ELB_Suppression"), 2);
  for (const char16_t* inconnu : {u"", u"ELB_", u"ELB_Inconnu", u"ELB_Suppression ", u"ApresCreation"})
    EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(inconnu), -1) << VersUtf8(inconnu);
}

TEST(ListeNetBases, NotificationAvecLeCouple) {
  TPublisherListeBases publisher;
  Abonne manuel;
  manuel.FSujet = {u"ELB_AjoutManuel"};
  publisher.Abonner(TPublisherListeBases::EvenementListeBases(ELB_AjoutManuel), manuel.Callback());
  TypeCoupleBaseXiNetBase couple;
  couple.NetBase = reinterpret_cast<TNetBase*>(0x10);
  couple.BaseXi = reinterpret_cast<TBaseXi*>(0x20);
  publisher.NotifierEvenementListeBases(ELB_AjoutCreation, &couple);
  EXPECT_TRUE(manuel.FRecues.empty());
  publisher.NotifierEvenementListeBases(ELB_AjoutManuel, &couple);
  ASSERT_EQ(manuel.FRecues.size(), 1u);
  EXPECT_EQ(manuel.FRecues[0].NetBase, couple.NetBase);
  EXPECT_EQ(manuel.FRecues[0].BaseXi, couple.BaseXi);
}

TEST_F(ListeNetBasesListe, ViderLibereSansEvenement) {
  FListe.SetMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(new TMajGlobalesEssai));
  for (int32_t numero : {0, 1, 2}) FListe.GetNetBase(numero);
  FListe.FreeNetBase(1);
  AbonnesListe abonnes(FListe.Publisher());
  gJournal.clear();
  FListe.Vider();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"NetBase 0 detruite avec BaseXi", "BaseXi 0 detruite",
                                                "NetBase 2 detruite avec BaseXi", "BaseXi 2 detruite"}));
  EXPECT_EQ(abonnes.Total(), 0u);
  EXPECT_EQ(FListe.RangLibre(), 0);
  EXPECT_FALSE(FListe.NetBaseAssignee(0));
  EXPECT_EQ(FListe.GetBaseXi(2), nullptr);
}

TEST(ListeNetBases, LaDestructionVideLaListe) {
  gJournal.clear();
  {
    TListeNetBases liste;
    liste.SetInstanciateurBase(IPtr<IInstanciateurBase>(new TInstanciateurEssai));
    liste.GetNetBase(1);
    gJournal.clear();
  }
  EXPECT_EQ(gJournal, (std::vector<std::string>{"NetBase 1 detruite avec BaseXi", "BaseXi 1 detruite"}));
}

TEST_F(ListeNetBasesListe, EchecDeLInstanciateur) {
  AbonnesListe abonnes(FListe.Publisher());
  FListe.SetMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(new TMajGlobalesEssai));
  FInstanciateur->FEchecApresBaseXi = true;
  try {
    FListe.GetNetBase(1);
    FAIL() << "l'exception de l'instanciateur doit passer";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"création refusée");
  }
  // The slot keeps what the instanciator put there: a base object, no net base.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"InstancierBase 1"}));
  EXPECT_EQ(abonnes.Total(), 0u);
  EXPECT_FALSE(FListe.NetBaseAssignee(1));
  ASSERT_NE(FListe.GetBaseXi(1), nullptr);
  EXPECT_EQ(FListe.RangLibre(), 0);
  // Emptying the list frees it.
  gJournal.clear();
  FListe.Vider();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"BaseXi 1 detruite"}));
}

TEST_F(ListeNetBasesListe, NumeroNegatifRefuse) {
  try {
    FListe.GetNetBase(-1);
    FAIL() << "un numéro négatif doit être refusé";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Numéro de base invalide : -1");
  }
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(FListe.RangLibre(), 0);
  EXPECT_EQ(FListe.GetBaseXi(-1), nullptr);
  EXPECT_FALSE(FListe.NetBaseAssignee(-1));
  EXPECT_FALSE(FListe.NetBaseChargee(-1));
  EXPECT_EQ(FListe.NomFichierNetBase(-1), u"");
}

TEST_F(ListeNetBasesListe, NomsDUneBaseChargee) {
  struct Cas {
    const char16_t* chemin;
    const char16_t* fichier;
    const char16_t* repertoire;
  };
  const Cas kCas[] = {
      {u"/srv/bases/Ecole.vlm", u"Ecole.vlm", u"/srv/bases/"},
      {u"/Ecole.vlm", u"Ecole.vlm", u"/"},
      // Paths stored by Windows installations keep their drive.
      {u"D:\\Bases\\Ecole.vlm", u"Ecole.vlm", u"D:/Bases/"},
      {u"D:Ecole.vlm", u"Ecole.vlm", u"D:"},
  };
  for (const Cas& c : kCas) {
    TNetBase* base = FListe.GetNetBase(0);
    // Not loaded yet: nothing to show.
    EXPECT_FALSE(FListe.NetBaseChargee(0));
    base->SetNomBase(c.chemin, true);
    EXPECT_EQ(FListe.NomFichierNetBase(0), u"");
    EXPECT_EQ(FListe.RepertoireNetBase(0), u"");
    EXPECT_EQ(FListe.NomAffichageNetBase(0), u"");

    base->DebuterOperation(onb_Chargee);
    EXPECT_TRUE(FListe.NetBaseChargee(0));
    EXPECT_EQ(FListe.NomFichierNetBase(0), c.fichier) << VersUtf8(c.chemin);
    EXPECT_EQ(FListe.RepertoireNetBase(0), c.repertoire) << VersUtf8(c.chemin);
    EXPECT_EQ(FListe.NomAffichageNetBase(0), base->GetNomAffiche());
    base->SetNomAffiche(u"École du centre");
    EXPECT_EQ(FListe.NomAffichageNetBase(0), u"École du centre");
    FListe.FreeNetBase(0);
  }
  // Free slots and numbers beyond the array.
  for (int32_t numero : {0, 9}) {
    EXPECT_FALSE(FListe.NetBaseChargee(numero));
    EXPECT_EQ(FListe.NomFichierNetBase(numero), u"");
    EXPECT_EQ(FListe.RepertoireNetBase(numero), u"");
    EXPECT_EQ(FListe.NomAffichageNetBase(numero), u"");
  }
}

TEST_F(ListeNetBasesListe, BaseModifiee) {
  FInstanciateur->FClasseSession = ClasseSessionDeTravail<TSessionSuivieEssai>();
  EXPECT_FALSE(FListe.NetBaseModifiee(0));
  TNetBase* base = FListe.GetNetBase(0);
  EXPECT_FALSE(FListe.NetBaseModifiee(0));
  base->GetSessionDeTravail()->SignalerModification();
  EXPECT_TRUE(FListe.NetBaseModifiee(0));
  EXPECT_FALSE(FListe.NetBaseModifiee(1));
}

TEST_F(ListeNetBasesListe, BasePubliee) {
  try {
    FListe.GetNetBasePubliee();
    FAIL() << "aucune base publiée";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Aucune base n'est publiée");
  }
  TNetBase* base = FListe.GetNetBase(0);
  FInstanciateur->SetBasePubliee(base);
  EXPECT_EQ(FListe.GetNetBasePubliee(), base);

  FListe.SetInstanciateurBase(nullptr);
  try {
    FListe.GetNetBasePubliee();
    FAIL() << "sans instanciateur, aucune base n'est publiée";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Aucune base n'est publiée");
  }
}

namespace {

// The process's list is shared: each test of it leaves it finalised.
class ListeNetBasesSingleton : public ::testing::Test {
 protected:
  ListeNetBasesSingleton() {
    gJournal.clear();
    TSingletonListeNetBases::Finaliser();
    ListeNetBases::ListeNetBases()->SetInstanciateurBase(IPtr<IInstanciateurBase>(new TInstanciateurEssai));
  }
  ~ListeNetBasesSingleton() override { TSingletonListeNetBases::Finaliser(); }
};

}  // namespace

TEST_F(ListeNetBasesSingleton, UneSeuleListeEnregistreeAuFinaliseur) {
  TListeNetBases* liste = TSingletonListeNetBases::GetListeNetBases();
  EXPECT_EQ(ListeNetBases::ListeNetBases(), liste);
  EXPECT_EQ(TSingletonListeNetBases::GetListeNetBases(), liste);
  const auto finaliseurs = ListeFinalisations();
  const TypeClasseFinalisable classe{&TSingletonListeNetBases::Finaliser};
  EXPECT_NE(std::find(finaliseurs.begin(), finaliseurs.end(), classe), finaliseurs.end());
}

TEST_F(ListeNetBasesSingleton, LeFinaliseurLibereSansEvenement) {
  Abonne suppression;
  ListeNetBases::ListeNetBases()->Publisher()->Abonner(TPublisherListeBases::EvenementListeBases(ELB_Suppression),
                                                       suppression.Callback());
  ListeNetBases::NetBase(0);
  ListeNetBases::NetBase(1);
  gJournal.clear();
  TSingletonListeNetBases::Finaliser();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"NetBase 0 detruite avec BaseXi", "BaseXi 0 detruite",
                                                "NetBase 1 detruite avec BaseXi", "BaseXi 1 detruite"}));
  EXPECT_TRUE(suppression.FRecues.empty());
  // A later request makes a fresh, empty list, without instanciator.
  EXPECT_EQ(ListeNetBases::RangLibre(), 0);
  EXPECT_EQ(ListeNetBases::NetBase(0), nullptr);
}

TEST_F(ListeNetBasesSingleton, RoutinesSurLaListeDuProcessus) {
  TNetBase* base2 = ListeNetBases::NetBase(2);
  ASSERT_NE(base2, nullptr);
  EXPECT_EQ(ListeNetBases::ListeNetBases()->GetNetBase(2), base2);
  EXPECT_TRUE(ListeNetBases::NetBaseAssignee(2));
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(1));
  EXPECT_EQ(ListeNetBases::BaseXi(2), base2->GetBaseXi());
  EXPECT_FALSE(ListeNetBases::NetBaseChargee(2));
  EXPECT_EQ(ListeNetBases::NomAffichageNetBase(2), u"");
  EXPECT_EQ(ListeNetBases::RepertoireNetBase(2), u"");
  EXPECT_EQ(ListeNetBases::RangLibre(), 0);
  base2->SetNomBase(u"/srv/bases/Annexe.vlm", true);
  base2->DebuterOperation(onb_Chargee);
  EXPECT_TRUE(ListeNetBases::NetBaseChargee(2));
  EXPECT_EQ(ListeNetBases::RepertoireNetBase(2), u"/srv/bases/");
  ListeNetBases::LibererNetBase(2);
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(2));
  EXPECT_EQ(ListeNetBases::BaseXi(2), nullptr);
}

TEST_F(ListeNetBasesSingleton, BaseCourante) {
  // The published base by default.
  ASSERT_EQ(Stockage::BaseCourante, 0);
  TNetBase* base0 = ListeNetBases::NetBaseCourante();
  ASSERT_NE(base0, nullptr);
  EXPECT_EQ(ListeNetBases::ListeNetBases()->RangNetBase(base0), 0);
  {
    Stockage::TGardeBaseCourante garde(2);
    TNetBase* base2 = ListeNetBases::NetBaseCourante();
    ASSERT_NE(base2, nullptr);
    EXPECT_EQ(ListeNetBases::NetBase(2), base2);
    EXPECT_NE(base2, base0);
  }
  EXPECT_EQ(ListeNetBases::NetBaseCourante(), base0);
}

namespace {

class TProxyEssai : public TObjetInterfacable {
 public:
  TProxyEssai() : TObjetInterfacable(true) {}
};

}  // namespace

TEST(ListeNetBases, ServicesDeLaBaseUtilisateurs) {
  TListeProxiesServicesInvocables proxies;
  EXPECT_FALSE(ListeNetBases::ServiceUtilisateurs(nullptr));
  EXPECT_FALSE(ListeNetBases::ServiceGroupesUtilisateurs(nullptr));
  EXPECT_FALSE(ListeNetBases::ServiceUtilisateurs(&proxies));
  EXPECT_FALSE(ListeNetBases::ServiceGroupesUtilisateurs(&proxies));

  auto* utilisateurs = new TProxyEssai;
  auto* groupes = new TProxyEssai;
  proxies.RecenserProxy("{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}"_guid, utilisateurs->CommeInterface());
  EXPECT_EQ(ListeNetBases::ServiceUtilisateurs(&proxies).get(), utilisateurs->CommeInterface());
  EXPECT_FALSE(ListeNetBases::ServiceGroupesUtilisateurs(&proxies));
  proxies.RecenserProxy("{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}"_guid, groupes->CommeInterface());
  EXPECT_EQ(ListeNetBases::ServiceGroupesUtilisateurs(&proxies).get(), groupes->CommeInterface());
  EXPECT_EQ(ListeNetBases::ServiceUtilisateurs(&proxies).get(), utilisateurs->CommeInterface());
}

// A base read outside the list, lent to it and taken back: the list holds
// it as one it made, and gives it back whole.
TEST_F(ListeNetBasesListe, AjoutManuelPuisRetraitSansLiberation) {
  FListe.SetMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(new TMajGlobalesEssai));
  AbonnesListe abonnes(FListe.Publisher());
  TBaseXi* baseXi = TBaseXi::Creer<TBaseXiEssai>(2);
  TNetBase* netBase = new TNetBaseEssai(2, baseXi, nullptr);
  netBase->DebuterOperation(onb_Chargee);
  TypeCoupleBaseXiNetBase couple;
  couple.NetBase = netBase;
  couple.BaseXi = baseXi;

  FListe.AjouterNetBase(2, couple);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"MettreAJour 2 base", "Evenement ELB_AjoutManuel"}));
  ASSERT_EQ(abonnes.FAbonnes[ELB_AjoutManuel].FRecues.size(), 1u);
  EXPECT_EQ(abonnes.FAbonnes[ELB_AjoutManuel].FRecues[0].NetBase, netBase);
  EXPECT_EQ(abonnes.FAbonnes[ELB_AjoutManuel].FRecues[0].BaseXi, baseXi);
  EXPECT_TRUE(FListe.NetBaseAssignee(2));
  EXPECT_TRUE(FListe.NetBaseChargee(2));
  EXPECT_EQ(FListe.GetBaseXi(2), baseXi);
  EXPECT_EQ(FListe.RangNetBase(netBase), 2);
  EXPECT_EQ(FListe.RangLibre(), 0);
  // Asked for, it is answered as it is: the instanciator is not called.
  gJournal.clear();
  EXPECT_EQ(FListe.GetNetBase(2), netBase);
  EXPECT_TRUE(gJournal.empty());

  const TypeCoupleBaseXiNetBase rendu = FListe.RetirerNetBase(2);
  // Told and published as a removal, but nothing freed.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"MettreAJour 2 nil", "Evenement ELB_Suppression"}));
  EXPECT_EQ(rendu.NetBase, netBase);
  EXPECT_EQ(rendu.BaseXi, baseXi);
  EXPECT_EQ(netBase->GetBaseXi(), baseXi);
  EXPECT_FALSE(FListe.NetBaseAssignee(2));
  EXPECT_EQ(FListe.GetBaseXi(2), nullptr);
  EXPECT_EQ(FListe.RangNetBase(netBase), -1);
  EXPECT_EQ(abonnes.Total(), 2u);

  // Nothing to take back from a free slot or beyond the array.
  gJournal.clear();
  for (int32_t numero : {2, 0, 9, -1}) {
    const TypeCoupleBaseXiNetBase vide = FListe.RetirerNetBase(numero);
    EXPECT_EQ(vide.NetBase, nullptr) << numero;
    EXPECT_EQ(vide.BaseXi, nullptr) << numero;
  }
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(abonnes.Total(), 2u);

  // The caller owns it again; emptying the list leaves it alone.
  FListe.Vider();
  EXPECT_TRUE(gJournal.empty());
  delete netBase;
  delete baseXi;
  EXPECT_EQ(gJournal, (std::vector<std::string>{"NetBase 2 detruite avec BaseXi", "BaseXi 2 detruite"}));
}

// The tables of a base the list holds are read by the request threads
// (their changes are checked against the bases' lock), whether the list
// made the base or was given it, until it hands the base back.
TEST_F(ListeNetBasesListe, LesTablesDesBasesTenuesSontLuesParLesFils) {
  TBaseXi* baseXi = TBaseXi::Creer<TBaseXiUneTableEssai>(2);
  TXi* table = baseXi->GetTableParRang(0);
  EXPECT_FALSE(table->LueParLesFils());
  TNetBase* netBase = new TNetBaseEssai(2, baseXi, nullptr);
  TypeCoupleBaseXiNetBase couple;
  couple.NetBase = netBase;
  couple.BaseXi = baseXi;
  FListe.AjouterNetBase(2, couple);
  EXPECT_TRUE(table->LueParLesFils());
  FListe.RetirerNetBase(2);
  EXPECT_FALSE(table->LueParLesFils());
  delete netBase;
  delete baseXi;

  struct TInstanciateurUneTable : TInstanciateurEssai {
    void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
      ABaseXi = TBaseXi::Creer<TBaseXiUneTableEssai>(ANumeroBase);
      ANetBase = new TNetBaseEssai(ANumeroBase, ABaseXi, nullptr);
    }
  };
  const IPtr<IInstanciateurBase> instanciateur(new TInstanciateurUneTable);
  ASSERT_NE(FListe.GetNetBase(4, instanciateur), nullptr);
  EXPECT_TRUE(FListe.GetBaseXi(4)->GetTableParRang(0)->LueParLesFils());
}

TEST_F(ListeNetBasesListe, AjoutManuelRefuse) {
  FListe.GetNetBase(1);
  // A base object left by a failed creation keeps its slot too.
  FInstanciateur->FEchecApresBaseXi = true;
  EXPECT_THROW(FListe.GetNetBase(3), Exception);
  TBaseXi* baseXi = TBaseXi::Creer<TBaseXiEssai>(5);
  TNetBase* netBase = new TNetBaseEssai(5, baseXi, nullptr);
  TypeCoupleBaseXiNetBase couple;
  couple.NetBase = netBase;
  couple.BaseXi = baseXi;
  TypeCoupleBaseXiNetBase sansNetBase;
  sansNetBase.BaseXi = baseXi;
  AbonnesListe abonnes(FListe.Publisher());
  gJournal.clear();
  struct Cas {
    int32_t numero;
    const TypeCoupleBaseXiNetBase* couple;
    const char16_t* message;
  };
  const Cas kCas[] = {
      {-1, &couple, u"Numéro de base invalide : -1"},
      {4, &sansNetBase, u"Une base ajoutée doit avoir sa base persistante"},
      {1, &couple, u"Le numéro de base 1 est déjà pris"},
      {3, &couple, u"Le numéro de base 3 est déjà pris"},
  };
  for (const Cas& c : kCas) {
    try {
      FListe.AjouterNetBase(c.numero, *c.couple);
      ADD_FAILURE() << "ajout accepté en " << c.numero;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message) << c.numero;
    }
  }
  // Nothing changed, nothing published, nothing freed.
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(abonnes.Total(), 0u);
  EXPECT_EQ(FListe.RangNetBase(netBase), -1);
  EXPECT_FALSE(FListe.NetBaseAssignee(4));
  EXPECT_NE(FListe.GetBaseXi(3), nullptr);
  EXPECT_EQ(FListe.RangLibre(), 0);
  delete netBase;
  delete baseXi;
}

}  // namespace ListeNetBasesTest
