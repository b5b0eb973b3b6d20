// The published external files of the web server against the simulated main
// server serving a generated school base. The program's link reaches the
// loaded base through the HTTP server's base instanciator; the base's
// external-file cache fetches the files of the mirrored kinds into the
// program's "wwwroot" folder; the published-files table, registered as the
// server application registers it, then holds every file of the kinds marked
// for publication and none other, and each URL names a disk file whose MD5 is
// its row's digest. A renaming pushed by the main server moves the file's
// URL; the main server's save order leaves the table alone; the link going
// down unloads the base and empties it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/ListeNetBases.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "foundation/CheminFichier.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Hachage.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "http/FabriquesBaseServeurHttp.h"
#include "http/GestionnaireCacheFichiersExternes.h"
#include "http/InstanciateurBaseServeurHttp.h"
#include "http/VlmNetBaseServeurHttp.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/FicheNetClient.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionMessageALireClient.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/GestionnaireTelechargementFichierExterne.h"
#include "link/InformationsConnexion.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/MkClient.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ParametresClient.h"
#include "link/ResultatsServices.h"
#include "link/TableInfosFichierATraiter.h"
#include "link/TransfertFlux.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/ProcessusEnfant.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"
#include "shell/ApplicationMorvane.h"
#include "shell/CustomJournal.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/ParametresServeurHttp.h"
#include "storage/DeclarationsStockage.h"
#include "tables/reference/ParametresTrv_Propriete.h"
#include "tables/reference/ResultatFichierExterne.h"
#include "tables/reference/TableCP_FichierExterne.h"

namespace FichiersPubliesServeurSimuleTest {

using namespace std::chrono_literals;

// The service parameters, in memory: the reserved account's password.
class TParametresServiceFPS : public TObjetInterfacable, public IGestionParametresServiceNT {
 public:
  TParametresServiceFPS() : TObjetInterfacable(true) {}
  Chaine GetAdresseIPServeur() override { return Chaine(); }
  void SetAdresseIPServeur(const Chaine&) override {}
  Chaine GetPortTCPServeur() override { return Chaine(); }
  void SetPortTCPServeur(const Chaine&) override {}
  TypeMotDePasseCrypte GetMotDePasse() override { return MotDePasse; }
  void SetMotDePasse(const TypeMotDePasseCrypte& AValeur) override { MotDePasse = AValeur; }
  TypeMotDePasseCrypte MotDePasse{};

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TParametresServiceFPS, IGestionParametresServiceNT>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The published-files journal, kept in memory.
class TJournalLignesFPS : public TCustomJournal {
 public:
  TJournalLignesFPS()
      : TCustomJournal(u"FichiersExternes", u"/inexistant/Journaux/FichiersExternes/.log", true, 0, false) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(VersUtf8(ATexte)); }
  bool Contient(const std::string& ALigne) const {
    for (const std::string& ligne : Lignes)
      if (ligne == ALigne) return true;
    return false;
  }
  std::vector<std::string> Lignes;
};

// The disk side of the program's local external-file service, as the cache
// calls it: a fetched content written at its row's place, a renamed file
// moved within its kind's folder, a file deleted. (The program's service
// layer brings the whole service; the cache finds it among the base's local
// services.)
class TServiceFichierExterneFPS : public TServiceFichierExterneNeutreEssai {
 public:
  explicit TServiceFichierExterneFPS(TXiFichierExterne* ATable)
      : TServiceFichierExterneNeutreEssai(true), FTable(ATable) {}
  void CreerEnregistrement(const Chaine& ANom, uint32_t, int64_t, const Chaine&, uint32_t& ANumeroCree) override {
    ADD_FAILURE() << "the cache registers no file: " << VersUtf8(ANom);
    ANumeroCree = 0;
  }
  // Asked after each read of a base of the program's version; the rows of
  // the generated base all have their files on the server.
  void SupprimerFichiersObsoletes() override { ++NettoyagesApresLecture; }
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}
  void ModifierFichier(uint32_t ANumero, TFluxSerialisable* AStream, bool AFichierPhysiqueSeulement) override {
    EXPECT_TRUE(AFichierPhysiqueSeulement);
    const Chaine chemin = FTable->GetCheminComplet(ANumero);
    if (chemin.empty()) throw Exception(u"Fichier externe sans chemin : " + UIntToStr(ANumero));
    std::vector<char> octets(static_cast<size_t>(AStream->GetSize()));
    AStream->SetPosition(0);
    if (!octets.empty() &&
        AStream->Read(octets.data(), static_cast<int32_t>(octets.size())) != static_cast<int32_t>(octets.size()))
      throw Exception(u"Flux incomplet : " + chemin);
    const std::filesystem::path cible(CheminNatif(chemin));
    std::filesystem::create_directories(cible.parent_path());
    std::ofstream fichier(cible, std::ios::binary | std::ios::trunc);
    fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!fichier) throw Exception(u"Écriture impossible : " + chemin);
  }
  bool RenommerFichierPhysique(const Chaine& AAncien, const Chaine& ANouveau, uint32_t AGenre) override {
    Renommages.push_back(VersUtf8(AAncien) + " > " + VersUtf8(ANouveau));
    const Chaine racine = FTable->GetRepertoireRacine(AGenre);
    Chaine ancien, nouveau;
    if (racine.empty() || !TPath::MakeConfine(racine, AAncien, ancien) ||
        !TPath::MakeConfine(racine, ANouveau, nouveau))
      return false;
    const std::filesystem::path cible(CheminNatif(nouveau));
    std::error_code erreur;
    std::filesystem::create_directories(cible.parent_path(), erreur);
    if (!erreur) std::filesystem::rename(CheminNatif(ancien), cible, erreur);
    return !erreur;
  }
  bool SupprimerFichierPhysique(uint32_t ANumero) override {
    const Chaine chemin = FTable->GetCheminComplet(ANumero);
    if (chemin.empty()) return false;
    std::error_code erreur;
    std::filesystem::remove(CheminNatif(chemin), erreur);
    return true;
  }
  std::vector<std::string> Renommages;
  int32_t NettoyagesApresLecture = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFichierExterneFPS, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiFichierExterne* FTable;
};

// The local services of each published base: the external-file service.
class TFabriqueServicesLocauxFPS : public TObjetInterfacable, public IFabriqueServicesLocaux {
 public:
  TFabriqueServicesLocauxFPS() : TObjetInterfacable(true) {}
  TListeProxiesServicesInvocables* CreerProxiesServicesLocaux(TBaseXiVlm* ABaseXi, TNetBase*) override {
    auto liste = std::make_unique<TListeProxiesServicesInvocables>();
    Dernier = IPtr<TServiceFichierExterneFPS>(new TServiceFichierExterneFPS(ABaseXi->XiFichierExterne()));
    liste->RecenserProxy(IServiceFichierExterne::IID, static_cast<IServiceFichierExterne*>(Dernier.get()));
    return liste.release();
  }
  IPtr<TServiceFichierExterneFPS> Dernier;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFabriqueServicesLocauxFPS, IFabriqueServicesLocaux>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The machine's state, by class name.
class TMachineFPS : public TMachineAEtatsServeurHttp {
 public:
  std::string NomEtat() const { return EtatCourant() ? VersUtf8(EtatCourant()->ClassName()) : std::string(); }
};

// A URL as a browser sends it: every byte outside the unreserved characters
// and "/" percent-encoded.
std::string EncoderUrl(const std::string& AChemin) {
  static const char kHexa[] = "0123456789ABCDEF";
  std::string url;
  for (const unsigned char c : AChemin) {
    if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHexa[c >> 4];
      url += kHexa[c & 15];
    }
  }
  return url;
}

std::vector<uint8_t> LireOctetsFPS(const Chaine& AChemin) {
  std::ifstream fichier(CheminNatif(AChemin), std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// A program beside the test program (the simulated server's folder).
std::string ProgrammeVoisin(const std::string& ANom) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / ANom).string();
}

class FichiersPubliesServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/fichiers-publies-simule-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
    // The program's folder, whose "wwwroot" receives the mirrored files.
    std::filesystem::create_directories(FDossier + "/programme");
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(FDossier + "/programme"));

    FApplication = new TApplicationMorvane();
    ASSERT_TRUE(TInstanceApplicationMorvane::Enregistrer(FApplication));
    if (!I_InformationApplication::InformationApplication()) {
      FInformationAjoutee = true;
      Ajouter(
          {IInformationApplication::IID, IInformationApplicationJV::IID},
          IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
    }
    DeclarerFondation();
    DeclarerAvantBase();
    DeclarerOrdresReseau();
    DeclarerResultatsServices();
    DeclarerOrdreDeclencherException();
    DeclarerInvocationServices();
    DeclarerServicesInterfaces();
    DeclarerOrdresBaseUtilisateurs();
    DeclarerOrdresEnregistrementBase();
    DeclarerResultatsBase();
    DeclarerCommandesModification();
    DeclarerMessagesALire();
    DeclarerResultatFichierExterne();
    TransfertFlux::DeclarerTransfertFlux();
    OrdreTelechargementFichierExterne::DeclarerOrdreTelechargementFichierExterne();

    FInfos = IPtr<TInformationsConnexion>(new TInformationsConnexion());
    Ajouter({IInformationsConnexion::IID}, IPtr<IInterface>(FInfos->CommeInterface()));
    FParametres = IPtr<TParametresServiceFPS>(new TParametresServiceFPS());
    FParametres->MotDePasse.SetMotDePasse(u"Secret");
    Ajouter({IGestionParametresServiceNT::IID}, IPtr<IInterface>(FParametres->CommeInterface()));
    FMachine = IPtr<TMachineFPS>(new TMachineFPS());
    FMachine->AfterConstruction();
    FMachine->ServiceForce = 0;
    FMachine->DeuxArgumentsForces = 1;
    Ajouter({IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID, IMachineAEtatsClientMorvane::IID},
            IPtr<IInterface>(FMachine->CommeInterface()));
    Ajouter({IGestionnaireInterlocuteurs::IID}, IPtr<IInterface>(FGestionnaire->CommeInterface()));
    FBaseUtilisateurs = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
        IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
    Ajouter({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
            IPtr<IInterface>(FBaseUtilisateurs->CommeInterface()));
    FBaseUtilisateurs->Instancier();
    FConnecte = IPtr<TGestionUtilisateurConnecte>(
        new TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get())));
    Ajouter({IGestionUtilisateurConnecte::IID}, IPtr<IInterface>(FConnecte->CommeInterface()));
    IPtr<TGestionMessageALireClient> messages(new TGestionMessageALireClient(
        IPtr<IGestionUtilisateurConnecte>(FConnecte.get()), IPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get())));
    Ajouter({IGestionMessageALireClient::IID}, IPtr<IInterface>(messages->CommeInterface()));

    // The server's published base, its local services, and the published
    // files as the server application registers them: the program's
    // "wwwroot" folder, the "FichiersExternes" journal.
    ListeNetBases::ListeNetBases()->SetInstanciateurBase(
        IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseServeurHttp())));
    FServicesLocaux = IPtr<TFabriqueServicesLocauxFPS>(new TFabriqueServicesLocauxFPS());
    Ajouter({IFabriqueServicesLocaux::IID}, IPtr<IInterface>(FServicesLocaux->CommeInterface()));
    FFichiersPublies.SetJournal(&FJournal);
    FFichiersPublies.AddChemin(DisqueVolumeInformations::RepertoireApplication() + u"wwwroot");
    Ajouter({IGestionnaireFichiersPubliesServeurHttp::IID}, IPtr<IInterface>(FFichiersPublies.CommeInterface()));

    FFiche = IPtr<TFicheNetClient>(new TFicheNetClient(&FEvenements));
    FFiche->DelaiMessage = 0ms;
    FFiche->EstSurDisqueDistant = [] { return false; };
    FFiche->EstLanceEnServiceNT = [] { return false; };
    FFiche->SurMessageAffiche = [this](const Chaine& ATitre, const Chaine& ATexte) {
      FMessages.push_back(VersUtf8(ATitre) + "|" + VersUtf8(ATexte));
    };
    for (int32_t identifiant : {1, 2, 8, 4}) {
      IPtr<TInterlocuteurServeur> interlocuteur(
          new TInterlocuteurServeur(identifiant, {IPtr<ICommuniquantReseau>(FFiche->Client())}, 0, &FEvenements));
      FGestionnaire->AjouterInterlocuteur(
          {identifiant}, IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(interlocuteur.get())));
    }
  }

  void TearDown() override {
    if (!FMachine) return;
    FMachine->Arreter();
    // The link down first, while its interlocutors still listen.
    FFiche->Client()->Desactiver(MDA_Silencieux, 0, true);
    for (int32_t identifiant : {1, 2, 8, 4}) {
      IPtr<IInterlocuteur> interlocuteur;
      if (FGestionnaire->GetInterlocuteur(identifiant, interlocuteur))
        if (auto* serveur = dynamic_cast<TInterlocuteurServeur*>(interlocuteur.get()))
          if (serveur->ListeProxies()) serveur->ListeProxies()->Vider();
    }
    if (ListeNetBases::NetBaseAssignee(0)) {
      TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
      if (base->EstChargee()) base->LibererBase();
      ListeNetBases::LibererNetBase(0);
    }
    ListeNetBases::ListeNetBases()->SetInstanciateurBase(IPtr<IInstanciateurBase>());
    FGestionnaire->Vider();
    // No Client.cfg is left behind.
    const bool propres = ParametresClient::ParametresPropres();
    const bool sansFichier = ParametresClient::SansFichierPartage();
    ParametresClient::SetParametresPropres(false);
    ParametresClient::SetSansFichierPartage(false);
    FFiche.reset();
    ParametresClient::SetParametresPropres(propres);
    ParametresClient::SetSansFichierPartage(sansFichier);
    FBaseUtilisateurs->Liberer();
    for (const TGUID& iid :
         {IGestionnaireInterlocuteurs::IID, IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID,
          IGestionUtilisateurConnecte::IID, IGestionMessageALireClient::IID, IGestionnaireTransfertFluxClient::IID,
          IServiceTransfertFlux::IID, IFabriqueServicesLocaux::IID, IGestionnaireFichiersPubliesServeurHttp::IID,
          IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID, IMachineAEtatsClientMorvane::IID,
          IInformationsConnexion::IID, IGestionParametresServiceNT::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(iid);
    if (FInformationAjoutee) {
      TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
      TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    }
    FMachine.reset();
    TInstanceApplicationMorvane::Finaliser();
    DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
    std::error_code erreur;
    std::filesystem::remove_all(FDossier, erreur);
  }

  static void Ajouter(std::initializer_list<TGUID> AIIDs, const IPtr<IInterface>& AObjet) {
    TSingletonDictionnaireExtensions::AjouterExtension(AIIDs, AObjet);
  }

  // The generated school base (small size) in the temporary folder, its
  // files in the folder of the same name, written by the generator program.
  bool GenererBase() {
    std::filesystem::create_directories(FDossier + "/serveur");
    TProcessusEnfant generateur;
    if (!generateur.Lancer({ProgrammeVoisin("GenerateurBaseScolaire"), "--graine", "5", "--taille", "petite",
                            "--sortie", FDossier + "/serveur/base.vlm"})) {
      ADD_FAILURE() << "cannot start GenerateurBaseScolaire";
      return false;
    }
    // Its counts, the total last; then its output ends with it.
    std::string ligne, total;
    while (generateur.LireLigne(ligne, 120s))
      if (ligne.rfind("TOTAL ", 0) == 0) total = ligne;
    const int code = generateur.Terminer();
    if (total.empty() || code != 0) {
      ADD_FAILURE() << "the generator ended with " << code << " after: " << ligne;
      return false;
    }
    return true;
  }

  // The simulated server serves the base and its files; its address is
  // given as the two command-line arguments would give it.
  bool DemarrerServeur() {
    if (!FServeur.Demarrer({"--base", FDossier + "/serveur/base.vlm", "--fichiers", FDossier + "/serveur/base",
                            "--mot-de-passe-spr", "Secret", "--version-host", "21.0.0.7"}))
      return false;
    FInfos->SetAdresse(u"127.0.0.1");
    FInfos->SetPort(DepuisUtf8(std::to_string(FServeur.PortTcp)));
    return true;
  }

  // Idle passes, the sockets and timers served between them, until
  // ACondition holds; false after 60 s. The cache's tick is hastened: it
  // runs at every pass rather than every second.
  bool Tourner(const std::function<bool()>& ACondition) {
    const auto fin = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < fin) {
      if (ACondition()) return true;
      bool fini = true;
      FMachine->SurIdle(fini);
      while (TraiterMessagePret()) {
      }
      if (TGestionnaireCacheFichiersExternes* cache = Cache()) cache->TraiterTimer();
      if (fini) AttendreMessage(5ms);
    }
    return false;
  }
  bool AllerJusqua(const std::string& ANom) {
    if (Tourner([&] { return FMachine->NomEtat() == ANom && FMachine->EtatsEnAttente().empty(); })) return true;
    ADD_FAILURE() << "still in " << FMachine->NomEtat() << ", not " << ANom;
    return false;
  }
  // The server identifies each connection as it comes and sends its host
  // record, as the main server does.
  void IdentifierConnexion(const std::string& AConnexion) {
    ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp " + AConnexion);
    ASSERT_EQ(FServeur.Commande("identifier"), "OK");
    ASSERT_EQ(FServeur.Commande("envoyerhost"), "OK");
  }

  TVlmNetBaseServeurHttp* Base() const {
    if (!ListeNetBases::NetBaseChargee(0)) return nullptr;
    return dynamic_cast<TVlmNetBaseServeurHttp*>(
        ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()));
  }
  TGestionnaireCacheFichiersExternes* Cache() const {
    TVlmNetBaseServeurHttp* base = Base();
    return base != nullptr ? base->GetGestionnaireCacheFichiersExternes() : nullptr;
  }
  TXiFichierExterne* Table() const {
    TVlmNetBaseServeurHttp* base = Base();
    return base != nullptr ? static_cast<TBaseXiVlm*>(base->GetBaseXi())->XiFichierExterne() : nullptr;
  }
  // Every file to mirror is on disk: nothing left to examine or fetch.
  bool CacheAJour() const {
    TGestionnaireCacheFichiersExternes* cache = Cache();
    return cache != nullptr && cache->EstActif() && cache->GetFichiersATraiter()->NbArticles() == 0 &&
           cache->GetTelechargement() != nullptr && cache->GetTelechargement()->GetEtat() == ET_Aucun;
  }
  // The URL of a row as a page gives it to the browser: the kind's folder
  // and the relative path, in their own case.
  std::string UrlDe(const TypeFichierExterne& AFichier) {
    return "/FichiersExternes/" +
           EncoderUrl(VersUtf8(
               AvecBarresObliques(Table()->GetSousRepertoireGenre(AFichier.Genre) + u"/" + AFichier.CheminRelatif)));
  }
  // The published file of the URL is on disk, with the row's digest.
  void VerifierFichierServi(const std::string& AUrl, const TypeFichierExterne& AFichier) {
    const Chaine nom = FFichiersPublies.GetNomFichierDUrl(DepuisUtf8(AUrl));
    ASSERT_FALSE(nom.empty()) << AUrl;
    EXPECT_EQ(VersUtf8(nom).rfind(FDossier + "/programme/wwwroot/", 0), 0u) << VersUtf8(nom);
    const std::vector<uint8_t> contenu = LireOctetsFPS(nom);
    EXPECT_EQ(static_cast<int64_t>(contenu.size()), AFichier.Taille) << AUrl;
    EXPECT_TRUE(SameText(Hachage::MD5EnHexa(Hachage::MD5Octets(contenu)), AFichier.Checksum)) << AUrl;
  }

  std::string FDossier;
  TApplicationMorvane* FApplication = nullptr;
  bool FInformationAjoutee = false;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TMulticastEventsManager FEvenements;
  IPtr<TInformationsConnexion> FInfos;
  IPtr<TParametresServiceFPS> FParametres;
  IPtr<TMachineFPS> FMachine;
  IPtr<TGestionnaireInterlocuteurs> FGestionnaire{new TGestionnaireInterlocuteurs()};
  IPtr<TGestionBaseUtilisateurs> FBaseUtilisateurs;
  IPtr<TGestionUtilisateurConnecte> FConnecte;
  IPtr<TFabriqueServicesLocauxFPS> FServicesLocaux;
  TJournalLignesFPS FJournal;
  TGestionnaireFichiersPubliesRurovEra FFichiersPublies;
  IPtr<TFicheNetClient> FFiche;
  AidesReseau::TServeurSimuleEssai FServeur;
  std::vector<std::string> FMessages;
};

TEST_F(FichiersPubliesServeurSimule, BaseChargeeCacheAJourRenommageEtDeconnexion) {
  ASSERT_TRUE(GenererBase());
  ASSERT_TRUE(DemarrerServeur());
  FMachine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
  // Its first idle pass asks for the connection.
  bool fini = true;
  FMachine->SurIdle(fini);
  IdentifierConnexion("1");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  EXPECT_TRUE(FMessages.empty()) << FMessages.front();

  // The base is published: the table follows its external files.
  TXiFichierExterne* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(FFichiersPublies.TableFichierExterne(), table);
  EXPECT_EQ(FFichiersPublies.BaseXi(), Base()->GetBaseXi());
  EXPECT_TRUE(FJournal.Contient("TGestionnaireFichiersPubliesRurovEra.DemarrerSynchronisation"));

  // The cache fetches every file of the mirrored kinds from the server.
  ASSERT_TRUE(Tourner([&] { return CacheAJour(); }))
      << "files left: " << (Cache() != nullptr ? Cache()->GetFichiersATraiter()->NbArticles() : 0u);
  EXPECT_TRUE(FServeur.AttendreLigne("FICHIER ").find("CRFEX_OK") != std::string::npos);

  // Every file of the kinds marked for publication is in the table, and
  // none other; the generated base holds both sorts.
  TypeListeCardinal genresPublies;
  table->GetGenresAvecOption(OGFEX_APublier, genresPublies);
  std::set<uint32_t> publies;
  for (int32_t i = 0; i < genresPublies.Count(); ++i) publies.insert(genresPublies.Element(i));
  EXPECT_EQ(publies, (std::set<uint32_t>{1, 6, 7}));
  int32_t nombrePublies = 0, nombrePrives = 0;
  uint32_t numeroARenommer = 0;
  for (uint32_t numero = 1; numero <= table->PlusGrandNumero(); ++numero) {
    TypeFichierExterne fichier{};
    if (!table->TryLireArticle(numero, fichier)) continue;
    const std::string url = UrlDe(fichier);
    SCOPED_TRACE(url);
    if (publies.count(fichier.Genre) == 0) {
      ++nombrePrives;
      EXPECT_EQ(FFichiersPublies.GetInfosPublicationFichierExterne(numero), nullptr);
      EXPECT_FALSE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(url)));
      continue;
    }
    ++nombrePublies;
    TInfosPublicationFichierExterne* infos = FFichiersPublies.GetInfosPublicationFichierExterne(numero);
    ASSERT_NE(infos, nullptr);
    EXPECT_EQ(infos->FNumeroFichierExterne, numero);
    EXPECT_EQ(FFichiersPublies.GetFichierDUrl(DepuisUtf8(url)), infos);
    EXPECT_TRUE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(url)));
    VerifierFichierServi(url, fichier);
    if (fichier.CheminRelatif == u"Maths/Exercices_fractions.pdf") numeroARenommer = numero;
  }
  EXPECT_EQ(nombrePublies, 5);
  EXPECT_GE(nombrePrives, 1);
  EXPECT_EQ(FFichiersPublies.GetNbrFichiersExternes(), nombrePublies);

  // The main server renames a document: its row's path changes, the cache
  // moves its copy, the table its key.
  ASSERT_NE(numeroARenommer, 0u);
  TypeFichierExterne avant{};
  table->LireArticle(numeroARenommer, avant);
  const std::string ancienneUrl = UrlDe(avant);
  FJournal.Lignes.clear();
  ASSERT_EQ(FServeur.Commande("pousser fichier " + std::to_string(avant.Ident) + " Maths/Fractions corrigees.pdf"),
            "OK");
  ASSERT_TRUE(Tourner([&] {
    TypeFichierExterne fichier{};
    return table->TryLireArticle(numeroARenommer, fichier) && fichier.CheminRelatif == u"Maths/Fractions corrigees.pdf";
  }));
  TypeFichierExterne apres{};
  table->LireArticle(numeroARenommer, apres);
  const std::string nouvelleUrl = UrlDe(apres);
  EXPECT_NE(nouvelleUrl.find("Fractions%20corrigees.pdf"), std::string::npos) << nouvelleUrl;
  EXPECT_FALSE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(ancienneUrl)));
  EXPECT_TRUE(FFichiersPublies.GetNomFichierDUrl(DepuisUtf8(ancienneUrl)).empty());
  EXPECT_TRUE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(nouvelleUrl)));
  VerifierFichierServi(nouvelleUrl, apres);
  EXPECT_EQ(FFichiersPublies.GetNbrFichiersExternes(), nombrePublies);
  ASSERT_NE(FServicesLocaux->Dernier.get(), nullptr);
  EXPECT_EQ(FServicesLocaux->Dernier->Renommages,
            (std::vector<std::string>{"Maths/Exercices_fractions.pdf > Maths/Fractions corrigees.pdf"}));
  const Chaine dossierDocuments =
      UIntToStr(static_cast<TBaseXiVlm*>(Base()->GetBaseXi())->ParametresPropriete()->GetIdentificateur());
  const std::string cle = "docjoint/" + VersUtf8(dossierDocuments) + "/maths/";
  EXPECT_TRUE(FJournal.Contient("EnleverFichierExterne> " + cle + "exercices_fractions.pdf"));
  EXPECT_TRUE(FJournal.Contient("AjouterFichierExterne> " + cle + "fractions corrigees.pdf"));

  // The main server asks for both sides' copies: the published files stay.
  std::filesystem::create_directories(FDossier + "/copies");
  ASSERT_EQ(FServeur.Commande("enregistrer " + FDossier + "/copies"), "OK");
  ASSERT_TRUE(Tourner([&] {
    int32_t copies = 0;
    for (const auto& entree : std::filesystem::directory_iterator(FDossier + "/copies")) {
      const std::string nom = entree.path().filename().string();
      if (nom.size() > 12 && nom.compare(nom.size() - 12, 12, "_MEMOIRE.SAV") == 0) ++copies;
    }
    return copies >= 2;
  }));
  EXPECT_NE(FServeur.AttendreLigne("RECU tcp 1"), "");
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(1));
  EXPECT_EQ(FFichiersPublies.TableFichierExterne(), table);
  EXPECT_EQ(FFichiersPublies.GetNbrFichiersExternes(), nombrePublies);
  VerifierFichierServi(nouvelleUrl, apres);

  // The main server disconnects the program: the base is unloaded, the
  // table holds no external file any more.
  ASSERT_EQ(FServeur.Commande("deconnecter 2"), "OK");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpEnCoursDeConnexion"));
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(0));
  EXPECT_EQ(FFichiersPublies.GetNbrFichiersExternes(), 0);
  EXPECT_EQ(FFichiersPublies.TableFichierExterne(), nullptr);
  EXPECT_EQ(FFichiersPublies.BaseXi(), nullptr);
  EXPECT_FALSE(FFichiersPublies.ExisteFichierDUrl(DepuisUtf8(nouvelleUrl)));
}

}  // namespace FichiersPubliesServeurSimuleTest
