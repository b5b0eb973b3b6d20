// The HTTP servers' common options changed while the server runs, in the
// options editor in direct mode (Qt's off-screen platform): the space
// server with CAS on,
// its product client in front of the CAS server double (tools/DoubleCAS,
// HTTPS under a test authority made here), a space's entry page asked with
// curl. Clearing ServeurHttpEstClientCas in the editor makes the very next
// request skip the CAS redirection; a new session expiry reaches only the
// session slots made afterwards.
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/ProcessusEnfant.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "platform/tests/PortLibreEssai.h"
#include "shell/I_Journal.h"
#include "shell/OptionsProduits.h"
#include "shell/OptionsWrappers.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/BoutonsDialogue.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/FicheParametrageMorvane.h"
#include "ui/kit/FrameSaisieDiverse.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "web/ClientCas.h"
#include "web/ParametresENT.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionXML.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/tests/PublicationEspacesEssai.h"

namespace OptionsEnDirectCasTest {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char16_t kBase[] = u"/viramel.net/cas";
const char* const kFirefox = "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0";

// The product's client as far as the redirection goes: nobody signs on here.
class TClientCasEssai : public TClientCas {
 public:
  using TClientCas::TClientCas;
  Chaine IdentifierUtilisateur(const TDocumentXml&, const Chaine&) override { return Chaine(); }
  Chaine NumeroEtablissement() override { return u"0123456A"; }
};

size_t Ajouter(char* AOctets, size_t ATaille, size_t ANombre, void* ATexte) {
  static_cast<std::string*>(ATexte)->append(AOctets, ATaille * ANombre);
  return ATaille * ANombre;
}

struct ReponseCurl {
  long Statut = 0;
  std::string Entetes;
  std::string Corps;
};

// One GET, redirections not followed; AAutorite: the PEM file trusted for
// HTTPS.
ReponseCurl LireSurCeThread(const std::string& AUrl, const std::string& AAutorite) {
  ReponseCurl reponse;
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, AUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kFirefox);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
  if (!AAutorite.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, AAutorite.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Ajouter);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reponse.Corps);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Ajouter);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reponse.Entetes);
  if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reponse.Statut);
  curl_easy_cleanup(curl);
  return reponse;
}

// The same from a thread of its own: the space server answers from the
// main loop, which runs meanwhile.
ReponseCurl Lire(const std::string& AUrl, const std::string& AAutorite = "") {
  std::future<ReponseCurl> reponse = std::async(std::launch::async, &LireSurCeThread, AUrl, AAutorite);
  TraiterMessagesJusqua([&] { return reponse.wait_for(0s) == std::future_status::ready; }, 30s);
  return reponse.get();
}

int32_t Ligne(const TOptionsWrapper& AWrapper, const Chaine& AChemin) {
  for (int32_t i = 0; i < AWrapper.GetNbOptions(); ++i)
    if (AWrapper.GetNomOptionNumero(i) == AChemin) return i + 1;
  return -1;
}

class OptionsEnDirectCas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Dossier = fs::temp_directory_path() / ("OptionsEnDirectCasTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    const std::string d = Dossier.string() + "/";
    std::ofstream(d + "ext.cnf") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
    std::ofstream(d + "cas.json") << "{\"identifiant\": \"eleve.cas\", \"attributs\": {\"nom\": [\"DUPONT\"], "
                                     "\"prenom\": [\"Léa\"], \"categories\": [\"National_1\"]}}";
    for (const std::string& commande :
         {"openssl req -x509 -newkey rsa:2048 -nodes -keyout " + d + "ca.key -out " + d +
              "ca.pem -days 2 -subj /CN=Autorite-essai",
          "openssl req -newkey rsa:2048 -nodes -keyout " + d + "cas.key -out " + d + "cas.csr -subj /CN=127.0.0.1",
          "openssl x509 -req -in " + d + "cas.csr -CA " + d + "ca.pem -CAkey " + d + "ca.key -CAcreateserial -out " +
              d + "cas.pem -days 2 -extfile " + d + "ext.cnf"})
      if (ErreurPreparation.empty() && std::system((commande + " >/dev/null 2>&1").c_str()) != 0)
        ErreurPreparation = commande;
  }
  static void TearDownTestSuite() { fs::remove_all(Dossier); }

  void SetUp() override {
    ASSERT_EQ(ErreurPreparation, "");
    Fenetrage::OuvrirHorsEcran();
    GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
    const fs::path script = fs::path(DossierSourcesEssai()) / "tools" / "DoubleCAS" / "double_cas.py";
    ASSERT_TRUE(Double.Lancer({"/usr/bin/python3", script.string(), "--certificat", (Dossier / "cas.pem").string(),
                               "--cle", (Dossier / "cas.key").string(), "--config", (Dossier / "cas.json").string()}));
    std::string ligne;
    ASSERT_TRUE(Double.LireLigne(ligne, 20s));
    ASSERT_EQ(ligne.rfind("PRET ", 0), 0u) << ligne;
    const uint16_t portCas = static_cast<uint16_t>(std::stoi(ligne.substr(5)));

    Contexte.Repertoire = DepuisUtf8((Dossier / "serveur").string() + "/");
    fs::create_directories(Dossier / "serveur");
    Serveur = std::make_unique<TServeurHttpViramel>(Contexte);
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->Demarrer();
    ParametresENT = IPtr<TParametresENT>(
        new TParametresENT(IPtr<IPersistanceParametresApplicatif>(new TPersistanceParametresApplicatif(
            DepuisUtf8((Dossier / "parametres.xcfg").string()), IPtr<IRecuperateurConfiguration>()))));
    ParametresENT->SetActivationCAS(true);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IInterface>(Publication->CommeInterface()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                       IPtr<IInterface>(ParametresENT->CommeInterface()));
    BlackList = std::make_unique<TVlmHttpBlackListServeurHttp>();

    // CAS on, as a publication with CAS starts it: the client, and the
    // space pages sending browsers to it.
    const uint16_t portRappel = PortLibreEssai();
    TypeParamAuthCas p;
    Type_ParamAuthCas::CompleterParametres(p, kBase);
    p.ActiverAuth = true;
    p.UrlServeurCas = u"https://127.0.0.1:" + IntToStr(static_cast<int32_t>(portCas));
    p.UrlPublique = u"http://127.0.0.1:" + IntToStr(static_cast<int32_t>(Serveur->PortEcoute()));
    p.Https = false;
    p.PortIp = portRappel;
    p.ParamUrlBase = kBase;
    p.UrlClientCas = u"http://127.0.0.1:" + IntToStr(static_cast<int32_t>(portRappel)) + kBase;
    p.UrlClientCasExplicite = true;
    Client = std::make_unique<TClientCasEssai>(p, nullptr);
    TServicesEchangeWeb& services = ServicesEchangeWeb();
    services.BlackList = BlackList.get();
    TClientCas* client = Client.get();
    services.RedirigerVersServeurCas = [client](TMkConnexionHttp& AConnexion, TReponseHttp& AReponse,
                                                const Chaine& ATitre) {
      return client->RedirigerVersServeurCasSiNecessaire(AConnexion, AReponse, ATitre);
    };
  }
  void TearDown() override {
    ServicesEchangeWeb() = TServicesEchangeWeb();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    Client.reset();
    BlackList.reset();
    if (Serveur) Serveur->Arreter();
    Serveur.reset();
    Double.Terminer();
    FrameSaisieDiverse::ApresCreationBoite = nullptr;
    Fenetrage::Fermer();
    GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
  }
  // The editor as the main window opens it, on the one wrapper.
  static TMKFicheParametrageMorvane* Editeur() {
    return TMKFicheParametrageMorvane::AfficherOptions({new TOptionsWrapperCommunProduitsServeurHttp()},
                                                       u"Options dynamiques", true, nullptr);
  }

  ReponseCurl PageEleve() {
    return Lire("http://127.0.0.1:" + std::to_string(Serveur->PortEcoute()) + "/eleve.html");
  }
  // The login page the frameset sends the browser to, empty without one.
  static std::string PageCas(const std::string& APage) {
    const std::string debut = "<frame name=\"authcas\" src=\"";
    const size_t i = APage.find(debut);
    if (APage.find("<frameset id=\"Cadres\"") == std::string::npos || i == std::string::npos) return std::string();
    std::string url = APage.substr(i + debut.size(), APage.find('"', i + debut.size()) - i - debut.size());
    for (size_t e; (e = url.find("&amp;")) != std::string::npos;) url.replace(e, 5, "&");
    return url;
  }

  static inline fs::path Dossier;
  static inline std::string ErreurPreparation;
  TProcessusEnfant Double;
  TypeContexteServeurHttpViramel Contexte;
  std::unique_ptr<TServeurHttpViramel> Serveur;
  IPtr<TPublicationEspacesEssai> Publication{new TPublicationEspacesEssai};
  IPtr<TParametresENT> ParametresENT;
  std::unique_ptr<TVlmHttpBlackListServeurHttp> BlackList;
  std::unique_ptr<TClientCasEssai> Client;
};

TEST_F(OptionsEnDirectCas, ClientCasDecocheLaRequeteSuivanteNePassePlusParCas) {
  // CAS on: the frameset whose login frame is the double's, which logs the
  // pupil in and sends him back to the callback with a ticket.
  const ReponseCurl avant = PageEleve();
  ASSERT_EQ(avant.Statut, 200) << avant.Entetes;
  const std::string login = PageCas(avant.Corps);
  ASSERT_EQ(login.rfind(VersUtf8(Client->ParamAuthCas().UrlServeurCas) + "/login?service=", 0), 0u) << avant.Corps;
  const ReponseCurl cas = Lire(login, (Dossier / "ca.pem").string());
  EXPECT_EQ(cas.Statut, 302) << cas.Entetes;
  EXPECT_NE(cas.Entetes.find("Location: " + VersUtf8(Client->ParamAuthCas().UrlClientCas) + "/eleve.html?ticket=ST-"),
            std::string::npos)
      << cas.Entetes;

  // The editor in direct mode: the Boolean toggled, copied into the
  // record at once.
  TMKFicheParametrageMorvane* editeur = Editeur();
  const int32_t ligne = Ligne(*editeur->WrapperCourant(), u"ServeurHttpEstClientCas");
  ASSERT_GT(ligne, 0);
  editeur->EditerLigne(ligne);
  EXPECT_FALSE(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas);

  const ReponseCurl apres = PageEleve();
  EXPECT_EQ(apres.Statut, 200);
  EXPECT_EQ(PageCas(apres.Corps), "") << apres.Corps;
  EXPECT_NE(apres.Corps.find("onload=\"Start(3, "), std::string::npos) << apres.Corps;

  // Back on: CAS again, without restarting anything.
  editeur->EditerLigne(ligne);
  EXPECT_NE(PageCas(PageEleve().Corps), "");
  editeur->Close();
}

TEST_F(OptionsEnDirectCas, NouvelleExpirationPourLesSeulesSessionsCreeesEnsuite) {
  const auto avant = std::make_unique<Objet_SessionXML>(1, nullptr, nullptr);
  // 60 typed in the value dialog, then "&Valider".
  FrameSaisieDiverse::ApresCreationBoite = [](TMKCustomBoiteDeDialogue* ABoite) {
    ABoite->OnShow = [ABoite] {
      dynamic_cast<TFrameDeSaisieDiverse*>(ABoite->Cadre())->EditNumerique()->SetText(u"60");
      SimulationSaisie::Cliquer(*ABoite->Bouton(MKBOK), 3, 3);
    };
  };
  TMKFicheParametrageMorvane* editeur = Editeur();
  editeur->EditerLigne(Ligne(*editeur->WrapperCourant(), u"TempsExpirationSessionEnSecondes"));
  EXPECT_EQ(GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes, 60);
  editeur->Close();
  const auto apres = std::make_unique<Objet_SessionXML>(2, nullptr, nullptr);
  EXPECT_EQ(avant->FTempsExpirationSessionEnSecondes, 1800);
  EXPECT_EQ(apres->FTempsExpirationSessionEnSecondes, 60);
  // The page goes on being served with the new setting.
  EXPECT_EQ(PageEleve().Statut, 200);
}

}  // namespace

}  // namespace OptionsEnDirectCasTest
