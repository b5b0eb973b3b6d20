#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ApplicationServeurHttp.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/ObjRegistre.h"
#include "foundation/ObservateurDictionnaireExtensions.h"
#include "foundation/MagasinRegistreProgramme.h"
#include "http/AdminConfigHttp.h"
#include "http/fichiersinternet/GenerateurRessourcesFichiersInternet.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionCacheNetBase.h"
#include "link/GestionMessageALireClient.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/GestionnaireFichier.h"
#include "link/I_AdministrationAuthentification.h"
#include "link/InformationsConnexion.h"
#include "link/InfosLiveEduClient.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/NetUser.h"
#include "link/ProxiesBaseCliente.h"
#include "link/TransfertFlux.h"
#include "pages/GestionnaireGadgets.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "shell/FichierMDPSPRPourServiceNT.h"
#include "shell/DictionnaireTraductions.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/I_JournalEvenements.h"
#include "shell/OptionsLibrairies.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/ServiceNTMorvane.h"
#include "shell/tests/ProgrammeEssai.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/TraitementReponseSaisie.h"
#include "web/GestionSSOLiveEdu.h"
#include "web/GestionnaireCAS.h"
#include "web/ParametresENT.h"
#include "web/ThreadSaisieClientLeger.h"

namespace ApplicationServeurHttpTest {

namespace {

namespace fs = std::filesystem;

// The application with its messages kept instead of written.
class TApplicationEssai : public TApplicationServeurHttp {
 public:
  std::vector<Chaine> FMessages;
  std::vector<Chaine> FErreurs;

  void AfficherMessage(const Chaine& /*ATitre*/, const Chaine& AMessage) override { FMessages.push_back(AMessage); }
  void AfficherErreur(const Chaine& /*ATitre*/, const Chaine& AMessage) override { FErreurs.push_back(AMessage); }
  bool IdleSupplementaireInstalle() const { return static_cast<bool>(FOnIdleSupplementaire); }
};

// A program folder of its own holding what the build lays beside the
// program (the language module and the resources: the web spaces' and the
// console's declared files), its single-instance locks beside them; the
// libraries' debug option put back at the end.
class ProgrammeServeur {
 public:
  ProgrammeServeur() : FDebug(GOptionsLibrairies.debug) {
    GOptionsLibrairies.debug = false;
    ::setenv("MK_DOSSIER_VERROUS", Programme.Chemin("verrous").c_str(), 1);
    const fs::path dossier = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* nom : {"Config.lng", "langues", "ressources"})
      fs::copy(dossier / nom, Programme.Chemin(nom), fs::copy_options::recursive);
    InitialiserTraductions();
  }
  ~ProgrammeServeur() {
    ObservateurDictionnaireExtensions::Definir(nullptr);
    // A test stopped by a failure leaves nothing to the next one.
    ExecuterFinalisations();
    GOptionsLibrairies.debug = FDebug;
    ::unsetenv("MK_DOSSIER_VERROUS");
  }
  ProgrammeServeur(const ProgrammeServeur&) = delete;
  ProgrammeServeur& operator=(const ProgrammeServeur&) = delete;

  // The lines of every file of the application journal.
  std::string JournalApplication() const {
    std::string lignes;
    const fs::path dossier = Programme.Chemin("Journaux/ServeurHttp/Application");
    if (!fs::exists(dossier)) return lignes;
    for (const fs::directory_entry& fichier : fs::directory_iterator(dossier)) {
      std::ifstream f(fichier.path(), std::ios::binary);
      lignes += std::string(std::istreambuf_iterator<char>(f), {});
    }
    return lignes;
  }

  // The parameter file (named after the program).
  std::string Parametres() const {
    for (const fs::directory_entry& f : fs::directory_iterator(Programme.Chemin("")))
      if (f.path().extension() == ".xcfg") {
        std::ifstream lecture(f.path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(lecture), {});
      }
    return std::string();
  }

  ProgrammeEssai Programme;

 private:
  bool FDebug;
};

// The application recorded as the program's, as the entry records it; the
// exit finalisers free it.
TApplicationEssai& NouvelleApplication() {
  auto* application = new TApplicationEssai();
  TInstanceApplicationMorvane::Enregistrer(application);
  return *application;
}

// What the initialisation and the start register.
const std::vector<std::pair<const char*, TGUID>>& Enregistrements() {
  static const std::vector<std::pair<const char*, TGUID>> enregistrements = {
      {"IInformationApplication", IInformationApplication::IID},
      {"IInformationApplicationJV", IInformationApplicationJV::IID},
      {"IGestionBaseUtilisateurs", IGestionBaseUtilisateurs::IID},
      {"IGestionNetBaseUtilisateurs", IGestionNetBaseUtilisateurs::IID},
      {"IGestionUtilisateurConnecte", IGestionUtilisateurConnecte::IID},
      {"IGestionMessageALireClient", IGestionMessageALireClient::IID},
      {"IMachineAEtatsServeurHttp", IMachineAEtatsServeurHttp::IID},
      {"IMachineAEtatsClientTarvik", IMachineAEtatsClientTarvik::IID},
      {"IMachineAEtatsClientMorvane", IMachineAEtatsClientMorvane::IID},
      {"IPersistanceParametresApplicatif", IPersistanceParametresApplicatif::IID},
      {"IInstanciateurGestionnaireFichier", IInstanciateurGestionnaireFichier::IID},
      {"IGestionParametresENT", IGestionParametresENT::IID},
      {"IGestionParametresServiceNT", IGestionParametresServiceNT::IID},
      {"IGestionParametresServiceWebAdmin", IGestionParametresServiceWebAdmin::IID},
      {"IParametresConnexionClientRiche", IParametresConnexionClientRiche::IID},
      {"IGestionPublicationServeurHttp", IGestionPublicationServeurHttp::IID},
      {"IGestionnaireCAS", IGestionnaireCAS::IID},
      {"IGestionnaireGadgets", IGestionnaireGadgets::IID},
      {"IFichierMDPSPRPourServiceNT", IFichierMDPSPRPourServiceNT::IID},
      {"IListeFournisseurLogStatistiques", IListeFournisseurLogStatistiques::IID},
      {"IGestionnaireTransfertFluxClient", IGestionnaireTransfertFluxClient::IID},
      {"IGestionCacheNetBase", IGestionCacheNetBase::IID},
      {"IServiceTransfertFlux", IServiceTransfertFlux::IID},
      {"IJournauxEvenements", IJournauxEvenements::IID},
      {"IGestionnaireInterlocuteurs", IGestionnaireInterlocuteurs::IID},
      {"IInformationsConnexion", IInformationsConnexion::IID},
      {"IGestionServeurHttp", IGestionServeurHttp::IID},
      {"IAdministrationAuthentification", IAdministrationAuthentification::IID},
      {"IInfosLiveEdu", IInfosLiveEdu::IID},
      {"IGestionSSOLiveEdu", IGestionSSOLiveEdu::IID},
      {"IFabriqueServicesLocauxClient", IFabriqueServicesLocauxClient::IID},
  };
  return enregistrements;
}

// The registrations the stop removes, in its order.
const std::vector<std::pair<const char*, TGUID>>& RetraitsOrdonnes() {
  static const std::vector<std::pair<const char*, TGUID>> retraits = {
      {"IGestionSSOLiveEdu", IGestionSSOLiveEdu::IID},
      {"IInfosLiveEdu", IInfosLiveEdu::IID},
      {"IGestionCacheNetBase", IGestionCacheNetBase::IID},
      {"IServiceTransfertFlux", IServiceTransfertFlux::IID},
      {"IGestionnaireTransfertFluxClient", IGestionnaireTransfertFluxClient::IID},
      {"IAdministrationAuthentification", IAdministrationAuthentification::IID},
      {"IGestionServeurHttp", IGestionServeurHttp::IID},
      {"IGestionPublicationServeurHttp", IGestionPublicationServeurHttp::IID},
      {"IInformationsConnexion", IInformationsConnexion::IID},
      {"IInformationApplication", IInformationApplication::IID},
      {"IPersistanceParametresApplicatif", IPersistanceParametresApplicatif::IID},
      {"IGestionParametresENT", IGestionParametresENT::IID},
      {"IGestionParametresServiceNT", IGestionParametresServiceNT::IID},
      {"IGestionParametresServiceWebAdmin", IGestionParametresServiceWebAdmin::IID},
      {"IParametresConnexionClientRiche", IParametresConnexionClientRiche::IID},
      {"IInstanciateurGestionnaireFichier", IInstanciateurGestionnaireFichier::IID},
      {"IGestionnaireCAS", IGestionnaireCAS::IID},
      {"IGestionnaireGadgets", IGestionnaireGadgets::IID},
      {"IFichierMDPSPRPourServiceNT", IFichierMDPSPRPourServiceNT::IID},
      {"IGestionMessageALireClient", IGestionMessageALireClient::IID},
      {"IGestionUtilisateurConnecte", IGestionUtilisateurConnecte::IID},
      {"IGestionBaseUtilisateurs", IGestionBaseUtilisateurs::IID},
      {"IGestionNetBaseUtilisateurs", IGestionNetBaseUtilisateurs::IID},
      {"IMachineAEtatsClientMorvane", IMachineAEtatsClientMorvane::IID},
      {"IListeFournisseurLogStatistiques", IListeFournisseurLogStatistiques::IID},
      {"IFabriqueServicesLocauxClient", IFabriqueServicesLocauxClient::IID},
  };
  return retraits;
}

const char* NomRetrait(const TGUID& AGuid) {
  for (const auto& [nom, iid] : RetraitsOrdonnes())
    if (iid == AGuid) return nom;
  return nullptr;
}

// The registered objects the stop removes, named; those already gone with
// another GUID of their object are not there.
std::vector<std::string> RetraitsPresents() {
  std::vector<std::string> noms;
  for (const auto& [nom, iid] : RetraitsOrdonnes())
    if (TSingletonDictionnaireExtensions::GetExtension(iid)) noms.push_back(nom);
  return noms;
}

// Every registration of the list still there.
std::vector<std::string> EnregistrementsRestants() {
  std::vector<std::string> noms;
  for (const auto& [nom, iid] : Enregistrements())
    if (TSingletonDictionnaireExtensions::GetExtension(iid)) noms.push_back(nom);
  for (const auto& [nom, iid] : RetraitsOrdonnes())
    if (TSingletonDictionnaireExtensions::GetExtension(iid)) noms.push_back(nom);
  return noms;
}

// Follows the stop's removals of the listed registrations.
std::vector<std::string>& RetraitsObserves() {
  static std::vector<std::string> retraits;
  return retraits;
}

void ObserverRetraits() {
  RetraitsObserves().clear();
  ObservateurDictionnaireExtensions::Definir([](const TGUID& AGuid) {
    if (const char* nom = NomRetrait(AGuid)) RetraitsObserves().push_back(nom);
  });
}

// The web spaces' resources made from the web-file fixture of the HTTP
// layer's tests, then one declared script's resource altered (its digest no
// longer matches); answers the script's resource name.
std::string AltererFichierDeclare(const ProgrammeServeur& AProgramme) {
  const fs::path fixture = fs::path(DossierSourcesEssai()) / "http/tests/data/wwwroot";
  fs::copy(fixture, AProgramme.Programme.Chemin("wwwroot"), fs::copy_options::recursive);
  std::vector<Chaine> noms = GenerateurRessourcesFichiersInternet::Generer(
      AProgramme.Programme.CheminU(""), u"Espace\\Declaration\\main.xml", u"ServeurHttp",
      AProgramme.Programme.CheminU("ressources/RCDATA"));
  std::sort(noms.begin(), noms.end());
  for (const Chaine& nom : noms) {
    if (!nom.ends_with(u"_JS")) continue;
    const std::string chemin = "ressources/RCDATA/" + VersUtf8(nom);
    AProgramme.Programme.Ecrire(chemin, AProgramme.Programme.Lire(chemin) + "\n// modifié");
    return VersUtf8(nom);
  }
  return std::string();
}

TEST(ApplicationServeurHttp, EnregistrementsPuisRetraitsDansLOrdre) {
  {
    ProgrammeServeur programme;
    TApplicationEssai& application = NouvelleApplication();
    EXPECT_EQ(&ApplicationServeurHttp::ApplicationServeurHttp(), &application);
    EXPECT_EQ(ServiceNTMorvane().Identifiant(), u"ServeurVLMENET210Service");
    EXPECT_EQ(ServiceNTMorvane().Titre(), u"Serveur VLME.NET 210");
    EXPECT_EQ(ServiceNTMorvane().FDescription, u"Service de VIRAMEL.net");
    EXPECT_EQ(ServiceNTMorvane().NomGroupe(), u"VIRAMEL");

    application.Initialiser();
    application.Demarrer();
    for (const auto& [nom, iid] : Enregistrements())
      EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(iid)) << nom << " n'est pas enregistré";
    EXPECT_TRUE(application.IdleSupplementaireInstalle());
    EXPECT_TRUE(application.FMessages.empty());
    EXPECT_TRUE(application.FErreurs.empty());
    EXPECT_TRUE(ObjRegistre::RacineApplication().starts_with(u"Software\\Morvane Kelsa\\"))
        << VersUtf8(ObjRegistre::RacineApplication());
    EXPECT_EQ(ObjRegistre::NombreBasesMemorisees(), 5);
    EXPECT_NE(application.DonneesClient(), nullptr);
    // Not connected: no base name, and the link is not busy.
    NetUser::SetNomBaseChargee(u"Base 2026");
    EXPECT_EQ(application.NomBaseChargee(), u"");
    NetUser::SetNomBaseChargee(Chaine());
    EXPECT_FALSE(application.EstOccupe(2));
    EXPECT_FALSE(application.EstOccupe(1));
    // Not connected: no exclusive mode with the main server, of either kind.
    EXPECT_FALSE(application.EstEnModeExclusif(2));
    EXPECT_FALSE(application.EstEnModeExclusif(1));

    // The stop removes in its order what its removal still finds.
    std::vector<std::string> attendus = RetraitsPresents();
    attendus.erase(std::remove(attendus.begin(), attendus.end(), "IGestionNetBaseUtilisateurs"), attendus.end());
    ObserverRetraits();
    application.Arreter();
    ObservateurDictionnaireExtensions::Definir(nullptr);
    EXPECT_EQ(RetraitsObserves(), attendus);
    EXPECT_EQ(EnregistrementsRestants(), std::vector<std::string>{});
    EXPECT_EQ(application.DonneesClient(), nullptr);

    const std::string journal = programme.JournalApplication();
    const size_t demarrage = journal.find("Démarrage de l'application\r\n");
    const size_t manuel = journal.find("Démarrage \"manuel\"\r\n");
    const size_t arret = journal.find("Arrêt de l'application\r\n");
    EXPECT_NE(demarrage, std::string::npos) << journal;
    EXPECT_NE(manuel, std::string::npos) << journal;
    EXPECT_NE(arret, std::string::npos) << journal;
    EXPECT_LT(demarrage, manuel);
    EXPECT_LT(manuel, arret);
    // The stop's wait at its default: the parameter file keeps its bytes.
    const std::string parametres = programme.Parametres();
    EXPECT_NE(parametres.find("<PARAMETRESPUBLICATION"), std::string::npos);
    EXPECT_EQ(parametres.find("ATTENTESAISIESARRET"), std::string::npos);
    ExecuterFinalisations();
  }
}

TEST(ApplicationServeurHttp, DossierDistantRefuseEtArretPropre) {
  {
    ProgrammeServeur programme;
    TApplicationEssai& application = NouvelleApplication();
    application.SetSurDisqueDistant(true);
    application.Initialiser();
    try {
      application.Demarrer();
      ADD_FAILURE() << "démarrage accepté depuis un dossier distant";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Exécution à distance interdite!");
    }
    EXPECT_EQ(application.FErreurs,
              std::vector<Chaine>{u"Cette application ne peut pas être exécutée à partir d'un poste distant."});
    EXPECT_TRUE(application.FMessages.empty());
    // The steps after the refusal never ran.
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IInformationsConnexion::IID));
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IGestionServeurHttp::IID));
    EXPECT_EQ(application.DonneesClient(), nullptr);
    application.Arreter();
    EXPECT_EQ(EnregistrementsRestants(), std::vector<std::string>{});
    EXPECT_NE(programme.JournalApplication().find("Arrêt de l'application\r\n"), std::string::npos);
    ExecuterFinalisations();
  }
}

// A save killed before its end leaves its temporary beside the kept file for
// good: the start removes those of the parameter file, the registry, the web
// configuration and the base cache, journals each one, and leaves every
// other file, a user's look-alikes among them.
TEST(ApplicationServeurHttp, LeDemarrageSupprimeLesTemporairesLaisses) {
  {
    ProgrammeServeur programme;
    TApplicationEssai& application = NouvelleApplication();
    // Stopped right after the clean: the start's later steps need nothing here.
    application.SetSurDisqueDistant(true);
    application.Initialiser();
    auto* persistance = dynamic_cast<TPersistanceParametresApplicatif*>(
        GetExtensionTypee<IPersistanceParametresApplicatif>().get());
    auto* cache = dynamic_cast<TGestionCacheNetBase*>(GetExtensionTypee<IGestionCacheNetBase>().get());
    ASSERT_NE(persistance, nullptr);
    ASSERT_NE(cache, nullptr);
    const std::string parametres = VersUtf8(persistance->NomFichier());
    const std::string registre = VersUtf8(MagasinRegistreProgramme().Fichier());
    const std::string configuration = VersUtf8(TAdminConfigHttp::RepertoireConfiguration());
    const std::string dossierCache = VersUtf8(cache->RepertoireCache());
    const std::vector<std::string> laisses = {
        parametres + ".tmpAb3dE9",          registre + ".tmp0Q1w2E",
        configuration + "proxy.txt.tmpZz09Qa", dossierCache + "lycee_00.cnb.tmpXYZ123",
        dossierCache + "CleCache.bin.copieaBcDeF"};
    const std::vector<std::string> gardes = {
        parametres + ".tmp",           parametres + ".tmpAb3", registre + ".illisible",
        dossierCache + "x.tmp",        dossierCache + "a.tmpABC", dossierCache + "lycee_00.cnb",
        programme.Programme.Chemin("rapport.doc.tmpAb3dE9")};
    for (const auto& liste : {laisses, gardes})
      for (const std::string& fichier : liste) {
        fs::create_directories(fs::path(fichier).parent_path());
        std::ofstream(fichier, std::ios::binary) << "laissé";
      }
    EXPECT_THROW(application.Demarrer(), Exception);
    for (const std::string& fichier : laisses) EXPECT_FALSE(fs::exists(fichier)) << fichier;
    for (const std::string& fichier : gardes) EXPECT_TRUE(fs::exists(fichier)) << fichier;
    const std::string journal = programme.JournalApplication();
    for (const std::string& fichier : laisses)
      EXPECT_NE(journal.find("Fichier temporaire d'une écriture interrompue supprimé : " + fichier), std::string::npos)
          << fichier << "\n" << journal;
    application.Arreter();
    ExecuterFinalisations();
  }
}

TEST(ApplicationServeurHttp, FichierDeclareAltere) {
  struct Cas {
    bool Debug;
    bool Refuse;
  };
  for (const Cas& cas : {Cas{false, true}, Cas{true, false}}) {
    SCOPED_TRACE(cas.Debug ? "debug" : "sans debug");
    ProgrammeServeur programme;
    ASSERT_NE(AltererFichierDeclare(programme), "");
    GOptionsLibrairies.debug = cas.Debug;
    TApplicationEssai& application = NouvelleApplication();
    application.Initialiser();
    Chaine refus;
    try {
      application.Demarrer();
    } catch (const Exception& E) {
      refus = E.Message();
    }
    ASSERT_EQ(application.FErreurs.size(), 1u);
    const Chaine& message = application.FErreurs.front();
    EXPECT_TRUE(message.starts_with(u"ServeurHttp\r\n")) << VersUtf8(message);
    EXPECT_NE(message.find(u".js\r\n"), Chaine::npos) << VersUtf8(message);
    if (cas.Refuse) {
      EXPECT_EQ(refus, message);
      EXPECT_FALSE(application.IdleSupplementaireInstalle());
    } else {
      EXPECT_EQ(refus, u"");
      EXPECT_TRUE(application.IdleSupplementaireInstalle());
    }
    application.Arreter();
    EXPECT_FALSE(application.IdleSupplementaireInstalle());
    EXPECT_EQ(EnregistrementsRestants(), std::vector<std::string>{});
    ExecuterFinalisations();
  }
}

TEST(ApplicationServeurHttp, SaisiesNonTransmisesJournaliseesApresLAttente) {
  {
    ProgrammeServeur programme;
    TApplicationEssai& application = NouvelleApplication();
    application.Initialiser();
    application.Demarrer();
    auto* publication =
        dynamic_cast<TAdminGestionPublicationServeurHttp*>(GetExtensionTypee<IGestionPublicationServeurHttp>().get());
    ASSERT_NE(publication, nullptr);
    EXPECT_EQ(publication->GetAttenteSaisiesArret(), 60);
    publication->SetAttenteSaisiesArret(1);
    EXPECT_NE(programme.Parametres().find("<ATTENTESAISIESARRET>1</ATTENTESAISIESARRET>"),
              std::string::npos);
    // The main server gone: nothing takes the inputs any more.
    THttpThreadSaisieClientLeger* thread = TSaisieClientLeger::Thread();
    ASSERT_NE(thread, nullptr);
    thread->Arreter();
    // Its end, within a deadline that holds on a loaded machine.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (thread->EstVivant() && std::chrono::steady_clock::now() < limite) usleep(10000);
    ASSERT_FALSE(thread->EstVivant());
    THttpBufferSaisieClientLeger* buffer = TSaisieClientLeger::Buffer();
    uint32_t premiere = 0;
    uint32_t seconde = 0;
    ASSERT_EQ(buffer->EcrireRequeteSaisie(3, u"<Saisie MotDePasse=\"Secret.42\"/>", u"SAISIE-A", premiere,
                                         IPtr<ITraitementReponseSaisie>()),
              RER_OK);
    ASSERT_EQ(buffer->EcrireRequeteSaisie(5, u"<Saisie Note=\"12\"/>", u"SAISIE-B", seconde, IPtr<ITraitementReponseSaisie>()),
              RER_OK);

    const auto debut = std::chrono::steady_clock::now();
    application.Arreter();
    const auto duree = std::chrono::steady_clock::now() - debut;
    EXPECT_GE(duree, std::chrono::milliseconds(1000));
    EXPECT_LT(duree, std::chrono::seconds(20));

    const std::string journal = programme.JournalApplication();
    const std::string a = "Saisie non transmise au serveur principal avant l'arrêt : IdRequete : " +
                          std::to_string(premiere) + "; Genre : 3; IdSaisie : SAISIE-A\r\n";
    const std::string b = "Saisie non transmise au serveur principal avant l'arrêt : IdRequete : " +
                          std::to_string(seconde) + "; Genre : 5; IdSaisie : SAISIE-B\r\n";
    EXPECT_NE(journal.find(a), std::string::npos) << journal;
    EXPECT_NE(journal.find(b), std::string::npos) << journal;
    EXPECT_LT(journal.find(a), journal.find(b));
    EXPECT_EQ(journal.find("Secret.42"), std::string::npos);
    EXPECT_LT(journal.find(b), journal.find("Arrêt de l'application"));
    ExecuterFinalisations();
  }
}

}  // namespace

}  // namespace ApplicationServeurHttpTest
