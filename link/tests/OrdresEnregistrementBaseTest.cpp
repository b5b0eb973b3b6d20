// The base-save orders: their request forms to the byte; the copy of base 0
// written here with the suffix "MEMOIRE", the read-back copy "FICHIER" with
// the current base number unchanged and the temporary base freed; a folder
// that cannot be made sending the copy to TEMP with no probe file left; a
// suffix that would leave the folder refused; the connected client chosen
// among the users base's two; and the whole exchange with the simulated
// main server, a pushed change included in both copies.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/BaseCourante.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Fichier.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ResultatsServices.h"
#include "link/tests/AidesBaseFlux.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/CheminsSysteme.h"
#include "platform/Encodage.h"
#include "platform/Environnement.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Minuterie.h"
#include "platform/tests/PanneEcritureEssai.h"
#include "services/interfaces/DeclarationsServices.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tools/ServeurPrincipalSimule/OrdresSimules.h"

namespace OrdresEnregistrementBaseTest {

using namespace std::chrono_literals;
using AidesBaseFlux::TBaseFluxEssai;
using AidesBaseFlux::TDossierEssai;
using AidesReseau::Hexa;

// The bytes after the class name of a request form.
std::string Requete(TOrdreReseau* AOrdre) {
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(AOrdre, TFSModeRequete::Classe());
  const std::string nom = VersUtf8(AOrdre->ClassName());
  return Hexa(std::vector<uint8_t>(octets.begin() + 4 + static_cast<long>(nom.size()), octets.end()));
}

// Every base the list asks for is a new school base of the product; rank 0
// gets the test's base.
class TInstanciateurEssaiOEB : public TObjetInterfacable, public IInstanciateurBase {
 public:
  explicit TInstanciateurEssaiOEB(TBaseFluxEssai& ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void InstancierBase(int32_t ANumero, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    if (ANumero == 0 && FBase.Base) {
      ABaseXi = FBase.BaseXi.release();
      ANetBase = FBase.Base.release();
      return;
    }
    ABaseXi = TBaseXi::Creer<TBaseXiVlm>(ANumero);
    ANetBase = new TNetBaseClientServeurVLM(static_cast<uint32_t>(ANumero), nullptr,
                                           ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
                                           FBase.Personnalisation.get(), 0, ABaseXi);
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurEssaiOEB, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseFluxEssai& FBase;
};

std::vector<std::string> Fichiers(const Chaine& ADossier) {
  std::vector<std::string> noms;
  for (const auto& entree : std::filesystem::directory_iterator(CheminNatif(ADossier)))
    noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

class OrdresEnregistrementBase : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresEnregistrementBase();
    Hote = VersUtf8(NomMachineLocale());
    FBase.Creer(FDossierBase.Chemin(), 3);
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    FAncienInstanciateur = liste->GetInstanciateurBase();
    liste->SetInstanciateurBase(IPtr<IInstanciateurBase>(new TInstanciateurEssaiOEB(FBase)));
    ASSERT_NE(ListeNetBases::NetBase(0), nullptr);
  }
  void TearDown() override {
    NetUser::SetClientDonnees(nullptr);
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    if (TNetBase* base = liste->GetNetBase(0, IPtr<IInstanciateurBase>())) base->FermerBase(false, 0, nullptr, 0);
    liste->FreeNetBase(0);
    liste->SetInstanciateurBase(FAncienInstanciateur);
  }
  void Executer(const Chaine& ADossier, bool ARelecture) {
    TOrdreDemanderEnregistrementBaseClientEtServeur ordre(nullptr, ADossier, ARelecture);
    IPtr<IResultat> resultat;
    ordre.TraiterLocalement(resultat);
    EXPECT_FALSE(resultat);
  }

  std::string Hote;
  TDossierEssai FDossierBase;
  TDossierEssai FDossier;
  TBaseFluxEssai FBase;
  IPtr<IInstanciateurBase> FAncienInstanciateur;
};

TEST(OrdresEnregistrementBaseFormes, RequetesALOctet) {
  DeclarerFondation();
  DeclarerOrdresEnregistrementBase();
  TOrdreDemanderEnregistrementBaseClientEtServeur demande(nullptr, u"é", true);
  demande.SetReponseAttendue(true);
  EXPECT_EQ(Requete(&demande), "01" "02000000C3A9" "01");
  TCommandeEnregistrerBaseClientEtServeur commande(u"d", 0, nullptr, u"MEMOIRE");
  EXPECT_EQ(Requete(&commande), "00" "00000000" "0100000064" "070000004D454D4F495245");

  // Read back by name, and a request cut short refused.
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&demande, TFSModeRequete::Classe());
  IPtr<IInterface> objet;
  FormesOrdre::Lire(octets.data(), static_cast<uint32_t>(octets.size()), TFSModeRequete::Classe(), nullptr, objet);
  auto* relue = dynamic_cast<TOrdreDemanderEnregistrementBaseClientEtServeur*>(objet.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->Repertoire(), u"é");
  EXPECT_TRUE(relue->AvecRelecture());
  const std::vector<uint8_t> courts(octets.begin(), octets.end() - 1);
  IPtr<IInterface> rien;
  EXPECT_THROW(
      FormesOrdre::Lire(courts.data(), static_cast<uint32_t>(courts.size()), TFSModeRequete::Classe(), nullptr, rien),
      EReadError);
}

TEST_F(OrdresEnregistrementBase, CopieMemoireSeuleSansRelecture) {
  Executer(FDossier.Chemin(), false);
  EXPECT_EQ(Fichiers(FDossier.Chemin()), std::vector<std::string>{"Base_" + Hote + "_MEMOIRE.SAV"});
  EXPECT_GT(TFile::GetSize(FDossier.Chemin() + u"Base_" + DepuisUtf8(Hote) + u"_MEMOIRE.SAV"), 0);
}

TEST_F(OrdresEnregistrementBase, RelectureEcritLaCopieFichierEtRendLaBaseCourante) {
  Stockage::ChangerBaseCourante(0);
  Executer(FDossier.Chemin(), true);
  EXPECT_EQ(Fichiers(FDossier.Chemin()),
            (std::vector<std::string>{"Base_" + Hote + "_FICHIER.SAV", "Base_" + Hote + "_MEMOIRE.SAV"}));
  EXPECT_EQ(Stockage::BaseCourante, 0);
  // The temporary base is gone: its rank is free again.
  EXPECT_EQ(ListeNetBases::ListeNetBases()->RangLibre(), 1);
  // The base read back from its own stream holds the same rows.
  const Chaine prefixe = FDossier.Chemin() + u"Base_" + DepuisUtf8(Hote);
  EXPECT_GT(TFile::GetSize(prefixe + u"_MEMOIRE.SAV"), 0);
  EXPECT_EQ(TFile::GetSize(prefixe + u"_MEMOIRE.SAV"), TFile::GetSize(prefixe + u"_FICHIER.SAV"));
}

// The published base downloaded from the main server has no file of its own
// (no name, or the main server's file name, which is no file here): the
// read-back copy is made from the base's own write; the copies bear the
// base's name.
TEST_F(OrdresEnregistrementBase, RelectureDUneBaseSansFichier) {
  struct TCas {
    const char* Nom;
    Chaine NomBase;
    std::string Prefixe;
  };
  TDossierEssai ailleurs;
  const std::vector<TCas> cas = {
      {"sans nom", Chaine(), ""},
      {"nom du serveur principal", ailleurs.Chemin() + u"College.vlm", "College"},
  };
  for (const TCas& c : cas) {
    TDossierEssai dossier;
    Stockage::ChangerBaseCourante(0);
    ListeNetBases::NetBase(0)->SetNomBase(c.NomBase, true);
    Executer(dossier.Chemin(), true);
    EXPECT_EQ(Fichiers(dossier.Chemin()), (std::vector<std::string>{c.Prefixe + "_" + Hote + "_FICHIER.SAV",
                                                                     c.Prefixe + "_" + Hote + "_MEMOIRE.SAV"}))
        << c.Nom;
    EXPECT_EQ(Stockage::BaseCourante, 0) << c.Nom;
    EXPECT_EQ(ListeNetBases::ListeNetBases()->RangLibre(), 1) << c.Nom;
    const Chaine prefixe = dossier.Chemin() + DepuisUtf8(c.Prefixe) + u"_" + DepuisUtf8(Hote);
    EXPECT_GT(TFile::GetSize(prefixe + u"_MEMOIRE.SAV"), 0) << c.Nom;
    EXPECT_EQ(TFile::GetSize(prefixe + u"_MEMOIRE.SAV"), TFile::GetSize(prefixe + u"_FICHIER.SAV")) << c.Nom;
  }
}

TEST_F(OrdresEnregistrementBase, DossierInutilisableVersTemp) {
  TDossierEssai temp;
  AidesBaseFlux::EcrireOctets(FDossier.Chemin() + u"fichier", {1});
  Chaine ancienTemp;
  const bool avaitTemp = LireVariableEnvironnement(u"TEMP", ancienTemp);
  ::setenv("TEMP", CheminNatif(temp.Chemin()).c_str(), 1);
  TCommandeEnregistrerBaseClientEtServeur commande(FDossier.Chemin() + u"fichier/sous", 0, nullptr, u"MEMOIRE");
  IPtr<IResultat> resultat;
  commande.TraiterLocalement(resultat);
  if (avaitTemp)
    ::setenv("TEMP", VersUtf8(ancienTemp).c_str(), 1);
  else
    ::unsetenv("TEMP");
  EXPECT_FALSE(resultat);
  EXPECT_EQ(Fichiers(temp.Chemin()), std::vector<std::string>{"Base_" + Hote + "_MEMOIRE.SAV"});
  EXPECT_EQ(Fichiers(FDossier.Chemin()), std::vector<std::string>{"fichier"});
}

// A copy that the disk does not take whole, at each step of its write and
// on a disk really full (a size limit on the process's files): an earlier
// copy of the same name stays as it was, nothing else is left in the
// folder, the failure is the command's result and is told in the journal,
// also when the order that asks the copies answers nothing.
TEST_F(OrdresEnregistrementBase, CopieNonEcriteGardeLaPrecedenteEtVaAuJournal) {
  AidesReseau::TJournauxReseauInscrits journaux;
  const Chaine nom = u"Base_" + DepuisUtf8(Hote) + u"_MEMOIRE.SAV";
  const Chaine copie = FDossier.Chemin() + nom;
  // The size of a copy, and the steps of its write; the journal tells
  // where a written copy went.
  size_t taille = 0;
  int etapes = 0;
  {
    TDossierEssai ailleurs;
    TPanneEcritureEssai comptage;
    Executer(ailleurs.Chemin(), false);
    etapes = comptage.NombreEtapes();
    taille = AidesBaseFlux::LireOctets(ailleurs.Chemin() + nom).size();
    EXPECT_EQ(journaux.Journaux->Lignes,
              std::vector<Chaine>{u"Base|Informations|Copie de la base écrite : " + ailleurs.Chemin() + nom + u"|"});
  }
  ASSERT_GT(taille, 0u);
  const std::vector<uint8_t> precedente(100, 'P');
  AidesBaseFlux::EcrireOctets(copie, precedente);

  // A disk really full first (the copies' size limit), then a refusal at
  // each step of the write before the new copy takes the name.
  struct Cas {
    int etape;  // 0: the real limit
    int raison;
  };
  std::vector<Cas> cas{{0, EFBIG}};
  for (int k = 1; k < etapes; ++k) cas.push_back({k, ENOSPC});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.etape);
    journaux.Journaux->Lignes.clear();
    IPtr<IResultat> resultat;
    {
      std::unique_ptr<TPanneEcritureEssai> panne;
      std::unique_ptr<TDisquePleinEssai> disque;
      if (c.etape > 0)
        panne = std::make_unique<TPanneEcritureEssai>(c.etape);
      else
        disque = std::make_unique<TDisquePleinEssai>(taille / 2);
      TCommandeEnregistrerBaseClientEtServeur commande(FDossier.Chemin(), 0, nullptr, u"MEMOIRE");
      commande.TraiterLocalement(resultat);
      EXPECT_TRUE(commande.FichierEcrit().empty());
    }
    EXPECT_EQ(AidesBaseFlux::LireOctets(copie), precedente);
    EXPECT_EQ(Fichiers(FDossier.Chemin()), std::vector<std::string>{VersUtf8(nom)});
    ASSERT_TRUE(resultat);
    const std::string raison = std::system_category().message(c.raison);
    EXPECT_NE(VersUtf8(resultat->GetMessage()).find(raison), std::string::npos) << VersUtf8(resultat->GetMessage());
    ASSERT_EQ(journaux.Journaux->Lignes.size(), 1u);
    const std::string ligne = VersUtf8(journaux.Journaux->Lignes[0]);
    EXPECT_EQ(ligne.rfind("Base|", 0), 0u) << ligne;
    EXPECT_NE(ligne.find("Copie de la base non écrite : " + VersUtf8(copie)), std::string::npos) << ligne;
    EXPECT_NE(ligne.find(raison), std::string::npos) << ligne;
  }
  EXPECT_GE(etapes, 5);
  // Through the order, whose answer is empty whatever happens.
  journaux.Journaux->Lignes.clear();
  {
    TDisquePleinEssai disque(taille / 2);
    Executer(FDossier.Chemin(), false);
  }
  EXPECT_EQ(AidesBaseFlux::LireOctets(copie), precedente);
  EXPECT_EQ(journaux.Journaux->Lignes.size(), 1u);
  // On a sound disk the copy is replaced whole.
  Executer(FDossier.Chemin(), false);
  EXPECT_EQ(AidesBaseFlux::LireOctets(copie).size(), taille);
  EXPECT_EQ(Fichiers(FDossier.Chemin()), std::vector<std::string>{VersUtf8(nom)});
}

TEST_F(OrdresEnregistrementBase, NomsQuiQuitteraientLeDossierRefuses) {
  for (const char16_t* suffixe : {u"../x", u"a/b", u"", u"c:d"}) {
    TCommandeEnregistrerBaseClientEtServeur commande(FDossier.Chemin(), 0, nullptr, suffixe);
    IPtr<IResultat> resultat;
    EXPECT_THROW(commande.TraiterLocalement(resultat), Exception) << VersUtf8(suffixe);
  }
  TCommandeEnregistrerBaseClientEtServeur sansBase(FDossier.Chemin(), 5, nullptr, u"MEMOIRE");
  IPtr<IResultat> resultat;
  EXPECT_THROW(sansBase.TraiterLocalement(resultat), Exception);
  EXPECT_TRUE(Fichiers(FDossier.Chemin()).empty());
}

// The program's side against the simulated main server: the data client on
// interlocutor 1, the test's base at rank 0 named as the server names its
// tables.
class OrdresEnregistrementBaseServeurSimule : public OrdresEnregistrementBase {
 protected:
  void SetUp() override {
    OrdresEnregistrementBase::SetUp();
    DeclarerOrdresReseau();
    DeclarerResultatsServices();
    DeclarerOrdreDeclencherException();
    DeclarerOrdresSimules();
    DeclarerInvocationServices();
    DeclarerServicesInterfaces();
    DeclarerCommandesModification();
    InstallerHorlogeMinuteries(&FHorloge);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(FGestionnaire->CommeInterface()));
    FClient = std::make_unique<TMkClientDonnees>();
    FClient->GestionnaireEvenements = &FEvenements;
    FInterlocuteur = IPtr<TInterlocuteurServeur>(
        new TInterlocuteurServeur(1, {IPtr<ICommuniquantReseau>(FClient.get())}, 0, &FEvenements));
    FInterlocuteur->SetContexteSerialisation(IPtr<IInterface>(
        static_cast<IContexteSerialisation*>(new TContexteSerialisationNetBase(ListeNetBases::NetBase(0)))));
    FGestionnaire->AjouterInterlocuteur({1}, IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(
                                                 FInterlocuteur.get())));
  }
  void TearDown() override {
    NetUser::SetClientDonnees(nullptr);
    ClientBaseUtilisateur::SetClientPrimaire(nullptr);
    ClientBaseUtilisateur::SetClientSecondaire(nullptr);
    FInterlocuteur->SetContexteSerialisation(nullptr);
    FGestionnaire->Vider();
    FInterlocuteur.reset();
    FClient.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    InstallerHorlogeMinuteries(nullptr);
    OrdresEnregistrementBase::TearDown();
  }
  // The server on a copy of the test's base, "Serveur.vlm"; connected and
  // identified as connection 1.
  void Connecter() {
    std::filesystem::copy_file(CheminNatif(FBase.Chemin), CheminNatif(FDossierServeur.Chemin() + u"Serveur.vlm"));
    ASSERT_TRUE(FServeur.Demarrer({"--base", CheminNatif(FDossierServeur.Chemin() + u"Serveur.vlm")}));
    TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
    tcp->AdresseServeur = u"127.0.0.1";
    tcp->PortServeur = DepuisUtf8(std::to_string(FServeur.PortTcp));
    FClient->Activer(TMkClientServeur::cTransportTcp);
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->ConnecteEnTcp(); }, 20s));
    ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");
    ASSERT_EQ(FServeur.Commande("identifier"), "OK");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->IdentConnexion == 1; }, 20s));
    // As after the login: the main server's orders are taken.
    tcp->SetLiaisonAuthentifiee(true);
  }

  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TMulticastEventsManager FEvenements;
  IPtr<TGestionnaireInterlocuteurs> FGestionnaire{new TGestionnaireInterlocuteurs()};
  std::unique_ptr<TMkClientDonnees> FClient;
  IPtr<TInterlocuteurServeur> FInterlocuteur;
  AidesReseau::TServeurSimuleEssai FServeur;
  TDossierEssai FDossierServeur;
};

TEST_F(OrdresEnregistrementBaseServeurSimule, ClientConnecteChoisiParmiLesDeux) {
  Connecter();
  TMkClientDonnees deconnecte;
  ClientBaseUtilisateur::SetClientPrimaire(&deconnecte);
  ClientBaseUtilisateur::SetClientSecondaire(FClient.get());
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), FClient.get());
  ClientBaseUtilisateur::SetClientPrimaire(FClient.get());
  ClientBaseUtilisateur::SetClientSecondaire(&deconnecte);
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), FClient.get());
  ClientBaseUtilisateur::SetClientPrimaire(&deconnecte);
  ClientBaseUtilisateur::SetClientSecondaire(nullptr);
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), nullptr);
}

// The copies of both sides, asked by the server, before and after a change
// it pushes: equal table by table after it, the change included; the
// program's copies before and after differ.
TEST_F(OrdresEnregistrementBaseServeurSimule, CopiesDesDeuxCotesEgalesChangementCompris) {
  Connecter();
  NetUser::SetClientDonnees(FClient.get());
  const auto copies = [&](const Chaine& ADossier, Chaine& AClient, Chaine& AServeur) {
    AClient = ADossier + u"Base_" + DepuisUtf8(Hote) + u"_1_MEMOIRE.SAV";
    AServeur = ADossier + u"Serveur_" + DepuisUtf8(Hote) + u"_MEMOIRE.SAV";
    ASSERT_EQ(FServeur.Commande("enregistrer " + CheminNatif(ADossier)), "OK");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return TFile::Exists(AClient) && TFile::Exists(AServeur); }, 20s));
    EXPECT_NE(FServeur.AttendreLigne("RECU tcp 1"), "");
  };
  TDossierEssai avant;
  Chaine clientAvant, serveurAvant;
  copies(avant.Chemin(), clientAvant, serveurAvant);

  ASSERT_EQ(FServeur.Commande("pousser matiere 2 Lettres"), "OK");
  const std::string pousse = FServeur.AttendreLigne("POUSSE");
  EXPECT_EQ(pousse.rfind("POUSSE MA:", 0), 0u) << pousse;
  EXPECT_EQ(pousse.substr(pousse.size() - 4), ":1:2") << pousse;
  auto* matieres = static_cast<TBaseXiVlm*>(ListeNetBases::BaseXi(0))->XiMatiere();
  ASSERT_TRUE(TraiterMessagesJusqua(
      [&] {
        TypeMatiere matiere;
        matieres->LireArticle(matieres->GetNumeroDIdent(2), matiere);
        return matiere.Libelle == u"Lettres";
      },
      20s));

  Chaine client, serveur;
  copies(FDossier.Chemin(), client, serveur);
  ASSERT_EQ(FServeur.Commande("comparer " + CheminNatif(client) + " " + CheminNatif(serveur)), "OK");
  EXPECT_EQ(FServeur.AttendreLigne("COMPARAISON").rfind("COMPARAISON egales ", 0), 0u);
  ASSERT_EQ(FServeur.Commande("comparer " + CheminNatif(clientAvant) + " " + CheminNatif(client)), "OK");
  EXPECT_EQ(FServeur.AttendreLigne("DIFFERENCE").rfind("DIFFERENCE ", 0), 0u);
  EXPECT_EQ(FServeur.AttendreLigne("COMPARAISON").rfind("COMPARAISON differentes ", 0), 0u);
  EXPECT_EQ(FServeur.Commande("comparer " + CheminNatif(client) + " /nulle/part.SAV").rfind("ERREUR ", 0), 0u);
}

}  // namespace OrdresEnregistrementBaseTest
