// The transactional base: nested transactions over tables and parameter
// blocks, the commit of change commands (appended to the single file in
// client/server mode, queued to the notifier), forgotten ends, the rollback
// at the end of network processing, local transactions, and the stored
// table's publications.
#include "datacore/NetBaseTrans.h"

#include <gtest/gtest.h>

#include "datacore/NetNotifiantReseau.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/tests/BaseTransEssai.h"
#include "datacore/tests/FluxBaseEssai.h"
#include "datacore/tests/NetBaseEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/XiClientServeurBase.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "shell/I_JournalEvenements.h"

namespace NetBaseTransTest {

namespace {

// Counts its destructions, so that a test sees what was freed.
class TCommandeCompteeBT : public TCommandeModification {
 public:
  explicit TCommandeCompteeBT(int32_t& ADetruites) : FDetruites(ADetruites) {}
  ~TCommandeCompteeBT() override { ++FDetruites; }

 private:
  int32_t& FDetruites;
};

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

TNetTransaction* Net(const IPtr<ITransactionNetBase>& ATransaction) {
  return dynamic_cast<TNetTransaction*>(ATransaction.get());
}

IPtr<ITransactionNetBase> SousTransaction(const IPtr<ITransactionNetBase>& ATransaction) {
  IPtr<ITransactionBase> sous;
  ATransaction->CreerSousTransaction(sous);
  return Supports<ITransactionNetBase>(sous);
}

// The CMD sections that a base file gets for these commands.
std::vector<uint8_t> SectionsCommandes(const std::vector<TCommandeModification*>& ACommandes) {
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  TNetDatabaseFormatterEssai sections(&formatter);
  for (TCommandeModification* commande : ACommandes) {
    IPtr<IResultat> erreur;
    sections.EcrireCommande(commande, erreur);
  }
  return flux.Bytes();
}

// Operation 1 (the number) of the test block.
TCommandeModification* CommandeParametre(TContexteBT& AContexte, uint32_t ANombre) {
  IPtr<ICustomParametre> valeur;
  TParametresBase::CreerParametreCardinal(ANombre, u"", valeur);
  return new TCommandeModificationParametreBase(AContexte.Base->NetDonneeParametres(), u"ESSAI",
                                                TParametresEssaiBT::cOperationNombre, {valeur});
}

class TEcouteurBT : public TObject {
 public:
  void Sur(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) {
    for (const Chaine& partie : ASuffixe) FJournal += VersUtf8(partie) + "/";
    FJournal += ' ';
  }
  std::string FJournal;
};

// The event journals, writing down each event as "category|priority|text|detail".
class TJournauxBT : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxBT() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t) override {
    FLignes.push_back(VersUtf8(ACategorie + u"|" + APriorite + u"|" + ADescription + u"|" + ADetail));
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return nullptr; }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}
  std::vector<std::string> FLignes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournauxBT, IJournauxEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Registered for the test's duration.
class TJournauxInscritsBT {
 public:
  TJournauxInscritsBT() : Journaux(new TJournauxBT()) {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(Journaux.get()));
  }
  ~TJournauxInscritsBT() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  IPtr<TJournauxBT> Journaux;
};

class NetBaseTransFichier : public ::testing::Test {
 protected:
  TDossierEssai FDossier;
  TRegistreEssai FRegistre;
};

}  // namespace

TEST(NetBaseTrans, GestionnaireDesTransactionsDeLaBaseObjet) {
  TContexteBT c;
  EXPECT_EQ(c.BaseXi->GestionnaireTransactions(), static_cast<IBaseTrans*>(static_cast<INetBaseTrans*>(c.Base)));
  IPtr<ITransactionBase> transaction;
  c.BaseXi->DebuterTransaction(false, transaction);
  EXPECT_TRUE(c.Base->EnTransaction());
  EXPECT_EQ(transaction->GetNiveau(), 0);
  EXPECT_FALSE(c.BaseXi->EnSimulation());
  transaction->Valider();
  EXPECT_FALSE(c.Base->EnTransaction());
  // Another base object: the old one is left, the new one managed.
  TBaseXiBT* autre = TBaseXi::Creer<TBaseXiBT>(0);
  c.Base->SetBaseXi(autre);
  EXPECT_EQ(c.BaseXi->GestionnaireTransactions(), nullptr);
  EXPECT_NE(autre->GestionnaireTransactions(), nullptr);
  c.Base->SetBaseXi(c.BaseXi);
  EXPECT_EQ(autre->GestionnaireTransactions(), nullptr);
  delete autre;
}

TEST(NetBaseTrans, AnnulationsRestaurentTablesEtParametres) {
  TContexteBT c;
  TParametresEssaiBT* bloc = c.BaseXi->FParametres;
  const uint32_t a = c.CreerClasse(u"A", 1);
  bloc->SetNombre(1);
  IPtr<ITransactionNetBase> exterieure;
  c.Base->CreerTransaction(false, exterieure);
  const uint32_t b = c.CreerClasse(u"B", 2);
  TypeClasseT modifiee = *static_cast<const TypeClasseT*>(c.BaseXi->FClasses->RecordDeNumero(a));
  modifiee.Nom = u"A2";
  modifiee.Rang = 5;
  c.BaseXi->FClasses->Modifier(a, &modifiee);
  bloc->SetNombre(2);
  IPtr<ITransactionNetBase> interieure = SousTransaction(exterieure);
  EXPECT_EQ(interieure->GetNiveau(), 1);
  EXPECT_EQ(interieure->GetTransactionEnglobante().get(), static_cast<ITransactionBase*>(exterieure.get()));
  c.CreerClasse(u"C", 3);
  c.BaseXi->FClasses->Supprimer(b);
  bloc->SetLibelle(u"intérieur");
  bloc->SetNombre(3);
  interieure->Annuler();
  EXPECT_EQ(c.Classes(), "1:A2:5 2:B:2");
  EXPECT_EQ(bloc->FNombre, 2u);
  EXPECT_EQ(bloc->FLibelle, u"");
  exterieure->Annuler();
  EXPECT_EQ(c.Classes(), "1:A:1");
  EXPECT_EQ(bloc->FNombre, 1u);
  EXPECT_FALSE(c.Base->EnTransaction());
}

TEST(NetBaseTrans, ValidationInterieureTransmetLesCommandes) {
  TContexteBT c;
  int32_t detruites = 0;
  IPtr<ITransactionNetBase> exterieure;
  c.Base->CreerTransaction(false, exterieure);
  exterieure->AjouterCommandes({new TCommandeCompteeBT(detruites)});
  IPtr<ITransactionNetBase> interieure = SousTransaction(exterieure);
  auto* c2 = new TCommandeCompteeBT(detruites);
  auto* c3 = new TCommandeCompteeBT(detruites);
  interieure->AjouterCommandes({c2, c3});
  interieure->Valider();
  ASSERT_EQ(Net(exterieure)->GetCommandes().size(), 3u);
  EXPECT_EQ(Net(exterieure)->GetCommandes()[1], c2);
  EXPECT_EQ(Net(exterieure)->GetCommandes()[2], c3);
  EXPECT_EQ(detruites, 0);
  // Outside client/server mode the outermost commit writes and sends
  // nothing; the commands go.
  exterieure->Valider();
  EXPECT_EQ(detruites, 3);
}

TEST(NetBaseTrans, AnnulationLibereLesCommandes) {
  TContexteBT c;
  c.Base->SetModeClientServeur(true);
  c.Base->CreerNotifiantReseau(100, 10, 0);
  int32_t detruites = 0;
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  transaction->AjouterCommandes({new TCommandeCompteeBT(detruites), new TCommandeCompteeBT(detruites)});
  transaction->Annuler();
  EXPECT_EQ(detruites, 2);
  EXPECT_EQ(c.Base->GetNotifiantReseau()->NbEnAttente(), 0);
  // Ended twice: nothing more happens.
  transaction->Annuler();
  transaction->Valider();
  EXPECT_EQ(detruites, 2);
}

TEST(NetBaseTrans, OubliDeFinDeTransaction) {
  TContexteBT c;
  int32_t detruites = 0;
  c.CreerClasse(u"A", 1);
  IPtr<ITransactionNetBase> exterieure;
  c.Base->CreerTransaction(false, exterieure);
  c.CreerClasse(u"B", 2);
  exterieure->AjouterCommandes({new TCommandeCompteeBT(detruites)});
  IPtr<ITransactionNetBase> interieure = SousTransaction(exterieure);
  IPtr<ITransactionNetBase> profonde = SousTransaction(interieure);
  c.CreerClasse(u"C", 3);
  c.BaseXi->FParametres->SetNombre(9);
  profonde->AjouterCommandes({new TCommandeCompteeBT(detruites)});
  try {
    exterieure->Valider();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(Message(e), "GestionOubliFinTransaction");
  }
  EXPECT_EQ(c.Classes(), "1:A:1");
  EXPECT_EQ(c.BaseXi->FParametres->FNombre, 0u);
  EXPECT_EQ(detruites, 2);
  EXPECT_FALSE(c.Base->EnTransaction());
  EXPECT_TRUE(Net(interieure)->EstTerminee());
}

TEST(NetBaseTrans, FinDuTraitementReseauAnnuleLesTransactionsOuvertes) {
  TContexteBT c;
  c.CreerClasse(u"A", 1);
  EXPECT_TRUE(c.Base->CommencerTraitementReseau());
  IPtr<ITransactionNetBase> exterieure;
  c.Base->CreerTransaction(false, exterieure);
  c.CreerClasse(u"B", 2);
  IPtr<ITransactionNetBase> interieure = SousTransaction(exterieure);
  c.CreerClasse(u"C", 3);
  c.BaseXi->FParametres->SetLibelle(u"perdu");
  c.Base->TerminerTraitementReseau();
  EXPECT_FALSE(c.Base->EnTransaction());
  EXPECT_EQ(c.Classes(), "1:A:1");
  EXPECT_EQ(c.BaseXi->FParametres->FLibelle, u"");
  EXPECT_TRUE(Net(exterieure)->EstTerminee());
}

TEST(NetBaseTrans, TransactionLocale) {
  TContexteBT c;
  EXPECT_FALSE(c.Base->EstBaseSecondaire());
  EXPECT_TRUE(c.Base->DoitEnregistrerModification());
  IPtr<ITransactionNetBase> locale;
  c.Base->CreerTransaction(true, locale);
  EXPECT_TRUE(locale->EstLocale());
  EXPECT_TRUE(c.Base->EstBaseSecondaire());
  EXPECT_TRUE(c.Base->EnSimulation());
  EXPECT_FALSE(c.Base->DoitEnregistrerModification());
  EXPECT_EQ(c.Base->GetNbForcagesServicesLocaux(), 1);
  // Nested in a local transaction: local too, and forcing once more.
  IPtr<ITransactionNetBase> sous = SousTransaction(locale);
  EXPECT_TRUE(sous->EstLocale());
  EXPECT_EQ(c.Base->GetNbForcagesServicesLocaux(), 2);
  sous->Valider();
  locale->Valider();
  EXPECT_EQ(c.Base->GetNbForcagesServicesLocaux(), 0);
  EXPECT_FALSE(c.Base->EstBaseSecondaire());
  c.Base->LibererServicesLocaux();
  EXPECT_EQ(c.Base->GetNbForcagesServicesLocaux(), 0);
  // A secondary base never records.
  TContexteBT d(2);
  EXPECT_TRUE(d.Base->EstBaseSecondaire());
  EXPECT_FALSE(d.Base->DoitEnregistrerModification());
}

TEST(NetBaseTrans, EchecDEcritureDesCommandes) {
  TJournauxInscritsBT journal;
  TContexteBT c;
  c.Base->SetModeClientServeur(true);
  int32_t detruites = 0;
  // The base file is not open: the write fails.
  std::vector<TCommandeModification*> commandes{new TCommandeCompteeBT(detruites)};
  EXPECT_THROW(c.Base->CommitCommandes(commandes, false, false), EExceptionEcritureFichier);
  EXPECT_TRUE(commandes.empty());
  EXPECT_EQ(detruites, 1);
  commandes = {new TCommandeCompteeBT(detruites)};
  try {
    c.Base->CommitCommandes(commandes, true, false);
    ADD_FAILURE();
  } catch (const EExceptionArretServeurNecessaire& e) {
    EXPECT_EQ(Message(e), "TentativeReconnexion en échec");
  }
  EXPECT_EQ(detruites, 2);
  ASSERT_EQ(journal.Journaux->FLignes.size(), 2u);
  EXPECT_EQ(journal.Journaux->FLignes[0].rfind("Base|Anomalie|", 0), 0u);
  const std::string detail = "|Erreur écriture article mode client/serveur";
  EXPECT_EQ(journal.Journaux->FLignes[0].substr(journal.Journaux->FLignes[0].size() - detail.size()), detail);
  // Nothing to commit: nothing is tried.
  commandes.clear();
  c.Base->CommitCommandes(commandes, false, false);
}

TEST(NetBaseTrans, PublicationsDeLaTableStockee) {
  TContexteBT c;
  TEcouteurBT ecouteur;
  c.BaseXi->Publisher()->Abonner(c.BaseXi->FClasses, cNotifGenerique, 0,
                                 TypeCallbackNotification(&ecouteur, &TEcouteurBT::Sur));
  const uint32_t numero = c.CreerClasse(u"A", 1);
  TypeClasseT modifiee = *static_cast<const TypeClasseT*>(c.BaseXi->FClasses->RecordDeNumero(numero));
  modifiee.Nom = u"B";
  c.BaseXi->FClasses->Modifier(numero, &modifiee);
  c.BaseXi->FClasses->Supprimer(numero);
  EXPECT_EQ(ecouteur.FJournal,
            "AvantCreation/ ApresCreation/1/ AvantModification/1/ ApresModification/1/ AvantSuppression/1/ "
            "ApresSuppression/ ");
  // Before a read, every subscriber goes.
  IPtr<IResultat> erreur;
  c.Base->AvantLectureBase(erreur);
  ecouteur.FJournal.clear();
  c.CreerClasse(u"C", 1);
  EXPECT_EQ(ecouteur.FJournal, "");
}

TEST(NetBaseTrans, CommandeRecueNonEnregistree) {
  TContexteBT c;
  TNetXiClasseBT* netXi = c.Base->NetXiClasses();
  std::unique_ptr<TCommandeModificationArticle> commande(CommandeClasse(netXi, GMA_Creation, TypeClasseT{8, u"R", 1}));
  IPtr<IResultat> erreur;
  netXi->AppliquerModification(commande.get(), erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(c.Classes(), "8:R:1");
  // Another kind of command is not an article change.
  int32_t detruites = 0;
  TCommandeCompteeBT autre(detruites);
  netXi->AppliquerModification(&autre, erreur);
  EXPECT_FALSE(erreur);
}

// ------------------------------------------------------------ with the file

TEST_F(NetBaseTransFichier, ValidationEcritLesCommandesDansLOrdreEtLesNotifie) {
  const Chaine chemin = FDossier.Chemin("Base.bmf");
  std::vector<uint8_t> attendu;
  {
    TContexteBT c;
    IPtr<IResultat> erreur;
    c.Base->CreerBase(chemin, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
    ASSERT_FALSE(erreur);
    c.Base->SetModeClientServeur(true);
    c.Base->CreerNotifiantReseau(100, 10, 0);
    // Inside a network treatment the notifier keeps what it is given.
    c.Base->GetNotifiantReseau()->CommencerTraitementReseau();
    const std::vector<uint8_t> avant = LireFichier(chemin);
    TNetXiClasseBT* netXi = c.Base->NetXiClasses();
    IPtr<ITransactionNetBase> exterieure;
    c.Base->CreerTransaction(false, exterieure);
    exterieure->AjouterCommandes({CommandeClasse(netXi, GMA_Creation, TypeClasseT{60, u"P", 1})});
    IPtr<ITransactionNetBase> interieure = SousTransaction(exterieure);
    interieure->AjouterCommandes({CommandeClasse(netXi, GMA_Creation, TypeClasseT{61, u"Q", 2}),
                                  CommandeParametre(c, 33)});
    interieure->Valider();
    EXPECT_EQ(LireFichier(chemin), avant);
    {
      std::unique_ptr<TCommandeModification> p(CommandeClasse(netXi, GMA_Creation, TypeClasseT{60, u"P", 1}));
      std::unique_ptr<TCommandeModification> q(CommandeClasse(netXi, GMA_Creation, TypeClasseT{61, u"Q", 2}));
      std::unique_ptr<TCommandeModification> mp(CommandeParametre(c, 33));
      attendu = avant;
      const std::vector<uint8_t> sections = SectionsCommandes({p.get(), q.get(), mp.get()});
      attendu.insert(attendu.end(), sections.begin(), sections.end());
    }
    exterieure->Valider();
    EXPECT_EQ(c.Base->GetNotifiantReseau()->NbEnAttente(), 3);
    EXPECT_EQ(Hex(LireFichier(chemin)), Hex(attendu));
    // For notification only, the commands are written and freed.
    std::vector<TCommandeModification*> seules{CommandeClasse(netXi, GMA_Creation, TypeClasseT{62, u"S", 3})};
    c.Base->CommitCommandes(seules, true, true);
    EXPECT_EQ(c.Base->GetNotifiantReseau()->NbEnAttente(), 3);
    EXPECT_GT(LireFichier(chemin).size(), attendu.size());
  }
  // Reading the base replays the appended commands.
  TContexteBT d;
  IPtr<IResultat> erreur;
  d.Base->Ouvrir(chemin, {}, erreur, nullptr, 0, 0, nullptr);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(d.Classes(), "60:P:1 61:Q:2 62:S:3");
  EXPECT_EQ(d.BaseXi->FParametres->FNombre, 33u);
  EXPECT_EQ(d.BaseXi->FParametres->FJournal, "op1 ");
}

TEST_F(NetBaseTransFichier, HorsClientServeurRienNEstEcrit) {
  const Chaine chemin = FDossier.Chemin("Base.bmf");
  TContexteBT c;
  IPtr<IResultat> erreur;
  c.Base->CreerBase(chemin, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
  ASSERT_FALSE(erreur);
  c.Base->CreerNotifiantReseau(100, 10, 0);
  const std::vector<uint8_t> avant = LireFichier(chemin);
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  transaction->AjouterCommandes(
      {CommandeClasse(c.Base->NetXiClasses(), GMA_Creation, TypeClasseT{60, u"P", 1})});
  transaction->Valider();
  EXPECT_EQ(LireFichier(chemin), avant);
  EXPECT_EQ(c.Base->GetNotifiantReseau()->NbEnAttente(), 0);
}

TEST_F(NetBaseTransFichier, ReconnexionApresPerteDuFichier) {
  TJournauxInscritsBT journal;
  const Chaine chemin = FDossier.Chemin("Base.bmf");
  TContexteBT c;
  IPtr<IResultat> erreur;
  c.Base->CreerBase(chemin, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
  ASSERT_FALSE(erreur);
  c.Base->SetModeClientServeur(true);
  c.Base->CreerNotifiantReseau(100, 10, 0);
  c.Base->GetNotifiantReseau()->CommencerTraitementReseau();
  const size_t avant = LireFichier(chemin).size();
  // The connection to the file is lost: the commit reopens it and tries once more.
  c.Base->GetFichierParametres()->Fermer();
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  transaction->AjouterCommandes({CommandeClasse(c.Base->NetXiClasses(), GMA_Creation, TypeClasseT{60, u"P", 1})});
  transaction->Valider();
  EXPECT_EQ(c.Base->GetNotifiantReseau()->NbEnAttente(), 1);
  EXPECT_GT(LireFichier(chemin).size(), avant);
  EXPECT_EQ(journal.Journaux->FLignes.size(), 1u);
}

TEST(NetBaseTrans, BaseLibereeAnnuleLesTransactionsOuvertes) {
  TContexteBT c;
  c.CreerClasse(u"A", 1);
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  c.CreerClasse(u"B", 2);
  delete c.Base;
  c.Base = nullptr;
  EXPECT_TRUE(Net(transaction)->EstTerminee());
  EXPECT_EQ(c.Classes(), "1:A:1");
  EXPECT_EQ(c.BaseXi->GestionnaireTransactions(), nullptr);
  transaction.reset();
}

// A result that names rows of a stored table: written with their idents and
// the stored table's name, read back through the base's serialisation
// context into the rows' numbers, as a caller reads what a service answered
// over the link.
TEST(NetBaseTrans, UnResultatNommeLesLignesParLaTableStockee) {
  DeclarerFondation();
  TContexteBT c;
  // The first number is given again, to a row of a new ident.
  const uint32_t premiere = c.CreerClasse(u"6A", 1);
  c.CreerClasse(u"6B", 2);
  ASSERT_TRUE(c.BaseXi->FClasses->Supprimer(premiere));
  const uint32_t reprise = c.CreerClasse(u"6C", 3);
  ASSERT_EQ(reprise, premiere);
  const uint32_t ident = c.BaseXi->FClasses->GetIdentDeNumero(reprise);
  ASSERT_NE(ident, reprise);

  IXiClientServeurBase* table = c.BaseXi->FClasses;
  const IPtr<INetXiBase> netXi = table->GetNetXi();
  ASSERT_TRUE(netXi);
  EXPECT_EQ(netXi->GetNom(), u"Classes");
  EXPECT_EQ(netXi->GetXiClientServeur().get(), table);

  const IPtr<TResultatOperationTableau> resultat(new TResultatOperationTableau());
  resultat->SetTable(IPtr<IXiClientServeurBase>(table));
  resultat->AjouterReussite();
  resultat->AjouterNumeroEnErreur(reprise);
  TMemoryStream flux;
  TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
  ecrivain.WriteObject(static_cast<IResultatOperationTableau*>(resultat.get()), TFSComplet::Classe());
  // The end of the form: the table's name, one success, the ident in error,
  // no cancelled row.
  const std::vector<uint8_t> fin{7,   0,   0,   0,   'C', 'l', 'a', 's', 's', 'e', 's', 1, 0, 0, 0, 1, 0, 0, 0,
                                 static_cast<uint8_t>(ident), 0, 0, 0, 0, 0, 0, 0};
  const std::vector<uint8_t> octets = flux.Octets();
  ASSERT_GE(octets.size(), fin.size());
  EXPECT_EQ(std::vector<uint8_t>(octets.end() - static_cast<std::ptrdiff_t>(fin.size()), octets.end()), fin);

  flux.SetPosition(0);
  TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
  lecteur.SetContexte(new TContexteSerialisationNetBase(c.Base));
  IPtr<IInterface> lu;
  lecteur.ReadObject(TFSComplet::Classe(), lu);
  const IPtr<IResultatOperationTableau> relu = Supports<IResultatOperationTableau>(lu);
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->NombreReussites(), 1);
  const TDynArray<uint32_t> echecs = relu->NumerosEnErreur();
  ASSERT_EQ(echecs.Length(), 1);
  EXPECT_EQ(echecs[0], reprise);
}

}  // namespace NetBaseTransTest
