#include "foundation/ClientHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/UrlDecomposee.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/tests/ServeurHttpEssai.h"

namespace ClientHttpTest {

namespace {

using namespace std::chrono_literals;

std::vector<uint8_t> Octets(const std::string& ATexte) { return std::vector<uint8_t>(ATexte.begin(), ATexte.end()); }
std::string Texte(const std::vector<uint8_t>& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

IPtr<IAttenteRetourAsynchrone> NouvelleAttente() {
  return IPtr<IAttenteRetourAsynchrone>(new TAttenteRetourAsynchrone(true));
}

// A handler's wait for something the main thread does, bounded so that a
// blocked main loop shows as a failed test rather than a hung one.
struct Rendezvous {
  void Signaler() {
    std::lock_guard<std::mutex> v(FVerrou);
    FFait = true;
    FCondition.notify_all();
  }
  bool Attendre() {
    std::unique_lock<std::mutex> v(FVerrou);
    return FCondition.wait_for(v, 10s, [this] { return FFait; });
  }
  std::mutex FVerrou;
  std::condition_variable FCondition;
  bool FFait = false;
};

TEST(ClientHttp, RequeteSynchrone) {
  TServeurHttpEssai serveur([](const TRequeteRecue& ARequete) {
    return TServeurHttpEssai::Reponse(201, "Created", "recu " + ARequete.Corps, "Content-Type: text/xml\r\n");
  });
  TClientHttp client(nullptr, serveur.Port(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/service/depot", u"POST");
  requete.Executer(Octets("<a/>"), u"Content-Type: text/xml\r\n");
  EXPECT_EQ(Texte(requete.Reponse()), "recu <a/>");
  EXPECT_EQ(requete.EnTete(19), u"201");
  EXPECT_EQ(requete.EnTete(20), u"Created");
  EXPECT_EQ(requete.EnTete(1), u"text/xml");
  EXPECT_EQ(requete.EnTete(33), u"");
  EXPECT_EQ(requete.EnTete(-1), u"");
  const auto recue = serveur.Requetes().at(0);
  EXPECT_EQ(recue.Methode, "POST");
  EXPECT_EQ(recue.Chemin, "/service/depot");
  // The user agent is the program's file name without folder or extension.
  Chaine programme = CheminExecutable();
  programme.erase(0, programme.rfind(u'/') + 1);
  EXPECT_EQ(recue.Entete("User-Agent"), VersUtf8(programme));
}

TEST(ClientHttp, ReponseVideDansLesDeuxModes) {
  TServeurHttpEssai serveur([](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", ""); });
  TClientHttp synchrone(nullptr, serveur.Port(), u"127.0.0.1");
  TRequeteHttp r1(&synchrone, false, u"/", u"GET");
  r1.Executer({}, u"");
  EXPECT_TRUE(r1.Reponse().empty());
  TClientHttp asynchrone(NouvelleAttente(), serveur.Port(), u"127.0.0.1");
  TRequeteHttp r2(&asynchrone, false, u"/", u"GET");
  r2.Executer({}, u"");
  EXPECT_TRUE(r2.Reponse().empty());
  EXPECT_EQ(r2.EnTete(19), u"200");
}

TEST(ClientHttp, AsynchroneLaBoucleContinueDeTourner) {
  Rendezvous tacheFaite;
  std::thread::id threadTache;
  TServeurHttpEssai serveur([&](const TRequeteRecue&) {
    // Work posted to the main thread while the request is pending must run.
    PosterSurThreadPrincipal([&] {
      threadTache = std::this_thread::get_id();
      tacheFaite.Signaler();
    });
    return TServeurHttpEssai::Reponse(200, "OK", tacheFaite.Attendre() ? "boucle active" : "boucle bloquee");
  });
  TClientHttp client(NouvelleAttente(), serveur.Port(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/attente", u"GET");
  requete.Executer({}, u"");
  EXPECT_EQ(Texte(requete.Reponse()), "boucle active");
  EXPECT_EQ(threadTache, std::this_thread::get_id());
}

TEST(ClientHttp, AsynchroneCorpsVolumineux) {
  const std::string corps(300000, 'x');
  TServeurHttpEssai serveur([&](const TRequeteRecue& ARequete) {
    return TServeurHttpEssai::Reponse(200, "OK", ARequete.Corps + corps);
  });
  TClientHttp client(NouvelleAttente(), serveur.Port(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/", u"PUT");
  requete.Executer(Octets("debut"), u"");
  EXPECT_EQ(Texte(requete.Reponse()), "debut" + corps);
}

TEST(ClientHttp, ErreurAsynchroneAvecLeCodeEnHexadecimal) {
  TClientHttp client(NouvelleAttente(), TServeurHttpEssai::PortFerme(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/", u"GET");
  try {
    requete.Executer({}, u"");
    FAIL() << "pas d'erreur";
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Code(), 12029u);
    EXPECT_NE(e.Message().find(u"(0x00002EFD)"), Chaine::npos);
  }
}

TEST(ClientHttp, ErreurSynchrone) {
  TClientHttp client(nullptr, TServeurHttpEssai::PortFerme(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/", u"GET");
  EXPECT_THROW(requete.Executer({}, u""), EExceptionWinhttp);
}

TEST(ClientHttp, UneRequeteNeSExecuteQuUneFois) {
  TServeurHttpEssai serveur([](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", "a"); });
  TClientHttp client(nullptr, serveur.Port(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/", u"GET");
  requete.Executer({}, u"");
  EXPECT_THROW(requete.Executer({}, u""), EExceptionWinhttp);
  EXPECT_EQ(serveur.Requetes().size(), 1u);
}

struct CasAbandon {
  const char* nom;
  std::function<void(IAttenteRetourAsynchrone&)> action;
  const char16_t* message;
};

TEST(ClientHttp, AttenteInterrompueOuApplicationFermee) {
  const CasAbandon kCas[] = {
      {"interrompue", [](IAttenteRetourAsynchrone& AAttente) { AAttente.Interrompre(); },
       u"Le traitement a été interrompu."},
      {"fermeture", [](IAttenteRetourAsynchrone&) { DefinirFermetureEnCours(true); },
       u"Fermeture de l'application en cours"},
  };
  for (const auto& c : kCas) {
    auto attente = NouvelleAttente();
    TServeurHttpEssai serveur([&](const TRequeteRecue& ARequete) {
      PosterSurThreadPrincipal([&] { c.action(*attente); });
      // Holds the answer until the client gives up.
      char octet;
      while (::recv(ARequete.Socket, &octet, 1, 0) > 0) {
      }
      return std::string();
    });
    TClientHttp client(attente, serveur.Port(), u"127.0.0.1");
    auto requete = std::make_unique<TRequeteHttp>(&client, false, u"/long", u"GET");
    try {
      requete->Executer({}, u"");
      ADD_FAILURE() << c.nom;
    } catch (const EAbort& e) {
      EXPECT_EQ(e.Message(), c.message) << c.nom;
    }
    DefinirFermetureEnCours(false);
    EXPECT_EQ(requete->EnTete(19), u"") << c.nom;
    requete.reset();
  }
}

TEST(ClientHttp, EnteteAutorisationSurUneLigneRecueEntiere) {
  TServeurHttpEssai serveur([](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", ""); });
  TypeUrlDecomposee url;
  url.Identifiant = u"utilisateur.avec.un.identifiant.tres.long@etablissement.exemple.fr";
  url.MotDePasse = u"un mot de passe lui aussi assez long";
  TClientHttp client(nullptr, serveur.Port(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/", u"GET");
  requete.Executer({}, url.EnteteAutorisation() + u"\r\nX-Suivant: 1");
  const auto recue = serveur.Requetes().at(0);
  EXPECT_EQ("Authorization: " + recue.Entete("Authorization"), VersUtf8(url.EnteteAutorisation()));
  EXPECT_EQ(recue.Entete("X-Suivant"), "1");
}

TEST(ClientHttp, EnteteTropLongPourLeTampon) {
  TServeurHttpEssai serveur([](const TRequeteRecue&) {
    return TServeurHttpEssai::Reponse(200, "OK", "", "Server: " + std::string(520, 'a') + "\r\n");
  });
  TClientHttp client(nullptr, serveur.Port(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/", u"HEAD");
  requete.Executer({}, u"");
  EXPECT_EQ(requete.EnTete(19), u"200");
  EXPECT_EQ(requete.EnTete(37), u"");
}

TEST(ClientHttp, CertificatClientSansEffetSurLeResultat) {
  TServeurHttpEssai serveur([](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", "ok"); });
  TClientHttp client(nullptr, serveur.Port(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/", u"GET");
  const TCertificatClientHttp sansCle{"-----BEGIN CERTIFICATE-----", ""};
  requete.AjouterCertificatClient(&sansCle);
  requete.AjouterCertificatClient(nullptr);
  requete.Executer({}, u"");
  EXPECT_EQ(Texte(requete.Reponse()), "ok");
}

TEST(ClientHttp, ParametresRefuses) {
  EXPECT_THROW(TClientHttp(nullptr, 70000, u"127.0.0.1"), EExceptionWinhttp);
  EXPECT_THROW(TClientHttp(nullptr, 80, u""), EExceptionWinhttp);
  TClientHttp client(nullptr, 80, u"127.0.0.1");
  EXPECT_THROW(TRequeteHttp(&client, false, u"/", u"GET /x HTTP/1.1\r\n"), EExceptionWinhttp);
}

TEST(ClientHttp, SessionsOuvertesUneFoisEtFinalisees) {
  TSessionHttp* s1 = TSingletonSessionWinHttp::GetSession(false);
  EXPECT_EQ(TSingletonSessionWinHttp::GetSession(false), s1);
  TSingletonSessionWinHttp::GetSession(true);
  int inscriptions = 0;
  for (const auto& f : ListeFinalisations())
    if (f.Finaliser == &TSingletonSessionWinHttp::Finaliser) ++inscriptions;
  EXPECT_EQ(inscriptions, 1);
  TSingletonSessionWinHttp::Finaliser();
  // A client made afterwards opens a new session.
  TServeurHttpEssai serveur([](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", "encore"); });
  TClientHttp client(nullptr, serveur.Port(), u"127.0.0.1");
  TRequeteHttp requete(&client, false, u"/", u"GET");
  requete.Executer({}, u"");
  EXPECT_EQ(Texte(requete.Reponse()), "encore");
}

}  // namespace

}  // namespace ClientHttpTest
