#include "platform/PiloteDevTools.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/BoucleMessages.h"
#include "platform/Format.h"
#include "platform/MessagesDevTools.h"

using nlohmann::json;

namespace {

// The browser reports every document it loads: the requests followed at
// once are bounded so that a page that never ends its loads cannot grow
// them without end.
constexpr size_t kRequetesSuiviesMax = 1024;
constexpr size_t kCommandesEnAttenteMax = 4096;

// Reading a field of the wrong type gives the default: a message of the
// wrong shape is skipped, not raised.
const json* Champ(const json& AObjet, const char* ANom) {
  if (!AObjet.is_object()) return nullptr;
  const auto trouve = AObjet.find(ANom);
  return trouve == AObjet.end() ? nullptr : &*trouve;
}

std::string Texte(const json& AObjet, const char* ANom) {
  const json* champ = Champ(AObjet, ANom);
  return champ && champ->is_string() ? champ->get<std::string>() : std::string();
}

bool EstTexte(const json& AObjet, const char* ANom) {
  const json* champ = Champ(AObjet, ANom);
  return champ && champ->is_string();
}

const json& Objet(const json& AObjet, const char* ANom) {
  static const json kVide = json::object();
  const json* champ = Champ(AObjet, ANom);
  return champ && champ->is_object() ? *champ : kVide;
}

// A write on a pipe whose reader ended raises SIGPIPE, which would end the
// program: the signal is blocked around the write and, when the write
// raised it, taken back before it is unblocked.
ssize_t EcrireSansSigpipe(int ADescripteur, const char* AOctets, size_t ATaille) {
  sigset_t sigpipe, ancien, enAttente;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &sigpipe, &ancien);
  sigpending(&enAttente);
  const bool dejaLa = sigismember(&enAttente, SIGPIPE) == 1;
  const ssize_t ecrits = write(ADescripteur, AOctets, ATaille);
  const int erreur = errno;
  if (ecrits < 0 && erreur == EPIPE && !dejaLa) {
    const timespec zero{0, 0};
    sigtimedwait(&sigpipe, nullptr, &zero);
  }
  pthread_sigmask(SIG_SETMASK, &ancien, nullptr);
  errno = erreur;
  return ecrits;
}

}  // namespace

struct TPiloteDevTools::TEtat : std::enable_shared_from_this<TPiloteDevTools::TEtat> {
  using TSurReponse = std::function<void(const json* AResultat)>;
  struct TCommande {
    std::string Methode;
    TSurReponse SurReponse;
  };

  TEtat()
      : Lecture(ContexteBouclePrincipale()),
        Ecriture(ContexteBouclePrincipale()),
        Lecteur([this](const json& AMessage) { Traiter(AMessage); },
                [this](const std::string& AErreur) { SignalerErreur(AErreur); }) {}

  TEvenements Evenements;
  boost::asio::posix::stream_descriptor Lecture;
  boost::asio::posix::stream_descriptor Ecriture;
  std::array<char, 65536> Tampon{};
  TLecteurMessagesDevTools Lecteur;
  std::deque<std::string> Sortie;
  size_t DejaEcrits = 0;
  bool EcritureEnAttente = false;
  bool Ferme = false;
  bool Fini = false;
  int64_t ProchainId = 1;
  std::map<int64_t, TCommande> Commandes;
  bool AttachementDemande = false;
  std::string Session;
  bool Attache = false;
  static constexpr int kDomainesPage = 3;
  int DomainesRepondus = 0;
  bool DomaineRefuse = false;
  std::deque<std::string> NavigationsEnAttente;
  std::string UrlPage;
  std::string PageOuverture;
  // Document requests by their network number: their URL, and those that a
  // decision failed.
  std::map<std::string, std::string> UrlsRequetes;
  std::set<std::string> Annulees;

  void Lire() {
    std::weak_ptr<TEtat> faible = shared_from_this();
    Lecture.async_read_some(boost::asio::buffer(Tampon),
                            [faible](const boost::system::error_code& AErreur, size_t ALus) {
                              const std::shared_ptr<TEtat> etat = faible.lock();
                              if (!etat || etat->Ferme) return;
                              if (AErreur) {
                                etat->Terminer();
                                return;
                              }
                              etat->Lecteur.Ajouter(std::string_view(etat->Tampon.data(), ALus));
                              if (!etat->Ferme) etat->Lire();
                            });
  }

  void Terminer() {
    if (Fini) return;
    Fini = true;
    boost::system::error_code ignoree;
    Lecture.close(ignoree);
    Ecriture.close(ignoree);
    Sortie.clear();
    // The answers awaited will never come.
    std::map<int64_t, TCommande> commandes;
    commandes.swap(Commandes);
    const std::shared_ptr<TEtat> garde = shared_from_this();
    for (auto& [id, commande] : commandes) {
      if (Ferme) return;
      if (commande.SurReponse) commande.SurReponse(nullptr);
    }
    if (!Ferme && Evenements.SurFin) Evenements.SurFin();
  }

  void SignalerErreur(const std::string& AErreur) {
    if (!Ferme && Evenements.SurErreurProtocole) Evenements.SurErreurProtocole(AErreur);
  }

  void Envoyer(const std::string& AMethode, json AParametres, bool ADeLaPage, TSurReponse ASurReponse = {}) {
    if (Fini || Ferme || Commandes.size() >= kCommandesEnAttenteMax) {
      if (ASurReponse) ASurReponse(nullptr);
      return;
    }
    const int64_t id = ProchainId++;
    json message = {{"id", id}, {"method", AMethode}, {"params", std::move(AParametres)}};
    if (ADeLaPage) message["sessionId"] = Session;
    Commandes.emplace(id, TCommande{AMethode, std::move(ASurReponse)});
    Sortie.push_back(MessageDevTools(message));
    Vider();
  }

  void Vider() {
    if (EcritureEnAttente || !Ecriture.is_open()) return;
    while (!Sortie.empty()) {
      const std::string& message = Sortie.front();
      const ssize_t ecrits =
          EcrireSansSigpipe(Ecriture.native_handle(), message.data() + DejaEcrits, message.size() - DejaEcrits);
      if (ecrits < 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
          EcritureEnAttente = true;
          std::weak_ptr<TEtat> faible = shared_from_this();
          Ecriture.async_wait(boost::asio::posix::stream_descriptor::wait_write,
                              [faible](const boost::system::error_code& AErreur) {
                                const std::shared_ptr<TEtat> etat = faible.lock();
                                if (!etat || etat->Ferme) return;
                                etat->EcritureEnAttente = false;
                                if (AErreur) {
                                  etat->Terminer();
                                  return;
                                }
                                etat->Vider();
                              });
          return;
        }
        // The browser is gone.
        Terminer();
        return;
      }
      DejaEcrits += static_cast<size_t>(ecrits);
      if (DejaEcrits == message.size()) {
        Sortie.pop_front();
        DejaEcrits = 0;
      }
    }
  }

  void Traiter(const json& AMessage) {
    if (Ferme) return;
    const json* id = Champ(AMessage, "id");
    if (id) {
      if (!id->is_number_integer()) return;
      const auto trouvee = Commandes.find(id->get<int64_t>());
      if (trouvee == Commandes.end()) return;
      TCommande commande = std::move(trouvee->second);
      Commandes.erase(trouvee);
      const json* erreur = Champ(AMessage, "error");
      if (erreur) {
        // Failing a request the page has dropped meanwhile is no fault.
        if (commande.Methode != "Fetch.continueRequest" && commande.Methode != "Fetch.failRequest")
          SignalerErreur(VersUtf8(Format(LoadResString(rsDevToolsReponseErreur),
                                         {DepuisUtf8(commande.Methode), DepuisUtf8(Texte(*erreur, "message"))})));
        if (!Ferme && commande.SurReponse) commande.SurReponse(nullptr);
        return;
      }
      const json& resultat = Objet(AMessage, "result");
      if (commande.SurReponse) commande.SurReponse(&resultat);
      return;
    }
    const std::string methode = Texte(AMessage, "method");
    const json& parametres = Objet(AMessage, "params");
    const std::string session = Texte(AMessage, "sessionId");
    if (session.empty()) {
      TraiterNavigateur(methode, parametres);
      return;
    }
    if (!Attache || session != Session) return;
    TraiterPage(methode, parametres);
  }

  void TraiterNavigateur(const std::string& AMethode, const json& AParametres) {
    if (AMethode != "Target.targetCreated" || AttachementDemande) return;
    const json& cible = Objet(AParametres, "targetInfo");
    if (Texte(cible, "type") != "page" || !EstTexte(cible, "targetId")) return;
    AttachementDemande = true;
    Envoyer("Target.attachToTarget", {{"targetId", Texte(cible, "targetId")}, {"flatten", true}}, false,
            [this](const json* AResultat) {
              if (!AResultat || !EstTexte(*AResultat, "sessionId")) return;
              Session = Texte(*AResultat, "sessionId");
              Attache = true;
              const auto activation = [this](const json* AActive) { DomaineActive(AActive); };
              Envoyer("Page.enable", json::object(), true, activation);
              Envoyer("Network.enable", json::object(), true, activation);
              json motifs = json::array();
              motifs.push_back({{"urlPattern", "*"}, {"resourceType", "Document"}, {"requestStage", "Request"}});
              Envoyer("Fetch.enable", {{"patterns", motifs}}, true, activation);
            });
  }

  // The page is driven once its three domains are on, whatever the order of
  // their answers (a busy renderer answers the page domain last): a
  // navigation asked before would commit unseen, and its load be never
  // reported. A domain refused leaves the page undriven.
  void DomaineActive(const json* AActive) {
    if (!AActive) DomaineRefuse = true;
    if (++DomainesRepondus < kDomainesPage || DomaineRefuse) return;
    Pret = true;
    std::deque<std::string> navigations;
    navigations.swap(NavigationsEnAttente);
    for (const std::string& url : navigations) Envoyer("Page.navigate", {{"url", url}}, true);
    if (!Ferme && Evenements.SurPret) Evenements.SurPret();
  }

  void Suivre(const std::string& AReseau, const std::string& AUrl) {
    if (AReseau.empty()) return;
    if (UrlsRequetes.size() >= kRequetesSuiviesMax && !UrlsRequetes.contains(AReseau)) UrlsRequetes.clear();
    UrlsRequetes[AReseau] = AUrl;
  }

  void Oublier(const std::string& AReseau) {
    UrlsRequetes.erase(AReseau);
    Annulees.erase(AReseau);
  }

  void TraiterPage(const std::string& AMethode, const json& AParametres) {
    if (AMethode == "Fetch.requestPaused") {
      if (!EstTexte(AParametres, "requestId")) return;
      const std::string requete = Texte(AParametres, "requestId");
      const std::string url = Texte(Objet(AParametres, "request"), "url");
      const std::string reseau = Texte(AParametres, "networkId");
      Suivre(reseau, url);
      TDecisionNavigation decision;
      if (Evenements.SurAvantNavigation) decision = Evenements.SurAvantNavigation(url);
      if (Ferme) return;
      if (decision.Continuer) {
        Envoyer("Fetch.continueRequest", {{"requestId", requete}}, true);
        return;
      }
      if (!reseau.empty()) {
        if (Annulees.size() >= kRequetesSuiviesMax) Annulees.clear();
        Annulees.insert(reseau);
      }
      Envoyer("Fetch.failRequest", {{"requestId", requete}, {"errorReason", "Aborted"}}, true);
      if (!decision.Remplacement.empty()) {
        Envoyer("Page.stopLoading", json::object(), true);
        Envoyer("Page.navigate", {{"url", decision.Remplacement}}, true);
      }
      return;
    }
    if (AMethode == "Network.requestWillBeSent") {
      if (Texte(AParametres, "type") == "Document")
        Suivre(Texte(AParametres, "requestId"), Texte(Objet(AParametres, "request"), "url"));
      return;
    }
    if (AMethode == "Network.loadingFinished") {
      Oublier(Texte(AParametres, "requestId"));
      return;
    }
    if (AMethode == "Network.loadingFailed") {
      const std::string reseau = Texte(AParametres, "requestId");
      const json* annulee = Champ(AParametres, "canceled");
      const bool parLaPage = (annulee && annulee->is_boolean() && annulee->get<bool>()) || Annulees.contains(reseau);
      const auto trouvee = UrlsRequetes.find(reseau);
      const std::string url = trouvee == UrlsRequetes.end() ? std::string() : trouvee->second;
      Oublier(reseau);
      if (parLaPage || Texte(AParametres, "type") != "Document") return;
      const std::string texte = Texte(AParametres, "errorText");
      if (Evenements.SurErreurNavigation)
        Evenements.SurErreurNavigation(url, texte, CodeErreurReseauNavigateur(texte));
      return;
    }
    if (AMethode == "Page.frameNavigated") {
      const json& cadre = Objet(AParametres, "frame");
      // The page's own frame, not one of its inner frames.
      if (Champ(cadre, "parentId")) return;
      UrlPage = EstTexte(cadre, "unreachableUrl") ? Texte(cadre, "unreachableUrl") : Texte(cadre, "url");
      // The page the window opened on may load before or after the
      // attachment: its load is never the owner's.
      if (UrlPage == PageOuverture) UrlPage.clear();
      return;
    }
    if (AMethode == "Page.loadEventFired") {
      // The load of a page not seen navigating since the attachment is not
      // the owner's either.
      if (!UrlPage.empty() && Evenements.SurNavigationTerminee) Evenements.SurNavigationTerminee(UrlPage);
      return;
    }
  }

  bool Pret = false;
};

TPiloteDevTools::TPiloteDevTools() : FEtat(std::make_shared<TEtat>()) {}

TPiloteDevTools::~TPiloteDevTools() { Fermer(); }

TPiloteDevTools::TEvenements& TPiloteDevTools::Evenements() { return FEtat->Evenements; }

void TPiloteDevTools::Demarrer(int ALecture, int AEcriture, const std::string& APageOuverture) {
  FEtat->PageOuverture = APageOuverture;
  fcntl(AEcriture, F_SETFL, fcntl(AEcriture, F_GETFL) | O_NONBLOCK);
  FEtat->Lecture.assign(ALecture);
  FEtat->Ecriture.assign(AEcriture);
  FEtat->Lire();
  FEtat->Envoyer("Target.setDiscoverTargets", {{"discover", true}}, false);
}

void TPiloteDevTools::Recevoir(std::string_view AOctets) {
  const std::shared_ptr<TEtat> garde = FEtat;
  if (!garde->Ferme) garde->Lecteur.Ajouter(AOctets);
}

bool TPiloteDevTools::Pret() const { return FEtat->Pret && !FEtat->Fini; }

bool TPiloteDevTools::Termine() const { return FEtat->Fini; }

void TPiloteDevTools::Naviguer(const std::string& AUrl) {
  if (!FEtat->Pret) {
    FEtat->NavigationsEnAttente.push_back(AUrl);
    return;
  }
  FEtat->Envoyer("Page.navigate", {{"url", AUrl}}, true);
}

void TPiloteDevTools::ArreterChargement() {
  if (FEtat->Attache) FEtat->Envoyer("Page.stopLoading", json::object(), true);
}

void TPiloteDevTools::DemanderAgentUtilisateur(std::function<void(const std::string* AAgent)> AReponse) {
  FEtat->Envoyer("Browser.getVersion", json::object(), false, [AReponse](const json* AResultat) {
    if (!AResultat || !EstTexte(*AResultat, "userAgent")) {
      AReponse(nullptr);
      return;
    }
    const std::string agent = Texte(*AResultat, "userAgent");
    AReponse(&agent);
  });
}

void TPiloteDevTools::DemanderCookiesActifs(std::function<void(const bool* AActifs)> AReponse) {
  if (!FEtat->Attache) {
    AReponse(nullptr);
    return;
  }
  FEtat->Envoyer("Runtime.evaluate", {{"expression", "navigator.cookieEnabled"}, {"returnByValue", true}}, true,
                 [AReponse](const json* AResultat) {
                   const json* valeur = AResultat ? Champ(Objet(*AResultat, "result"), "value") : nullptr;
                   if (!valeur || !valeur->is_boolean()) {
                     AReponse(nullptr);
                     return;
                   }
                   const bool actifs = valeur->get<bool>();
                   AReponse(&actifs);
                 });
}

void TPiloteDevTools::FermerNavigateur() { FEtat->Envoyer("Browser.close", json::object(), false); }

void TPiloteDevTools::Fermer() {
  if (FEtat->Ferme) return;
  FEtat->Ferme = true;
  boost::system::error_code ignoree;
  FEtat->Lecture.close(ignoree);
  FEtat->Ecriture.close(ignoree);
  FEtat->Sortie.clear();
  FEtat->Commandes.clear();
  FEtat->Fini = true;
}
