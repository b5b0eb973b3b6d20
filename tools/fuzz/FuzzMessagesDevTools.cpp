// The messages of the browser driven by its DevTools protocol, as the pilot
// reads them off its pipe: any bytes are read without raising, a message of
// the wrong shape is skipped, and each awaited answer comes at most once.
// The first byte gives the size of the chunks the rest arrives in.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/MessagesDevTools.h"
#include "platform/PiloteDevTools.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzMessagesDevTools {

using nlohmann::json;

void InitialiserCible() {}

std::string Page(const std::string& AMethode, const json& AParametres) {
  return MessageDevTools({{"method", AMethode}, {"params", AParametres}, {"sessionId", "S"}});
}

void EcrireGraines() {
  // The answers follow the pilot's numbering below: the user agent 1, the
  // attachment 2, then the page's domains 3 to 5.
  const std::string attache =
      MessageDevTools({{"method", "Target.targetCreated"},
                       {"params", {{"targetInfo", {{"targetId", "P"}, {"type", "page"}}}}}}) +
      MessageDevTools({{"id", 2}, {"result", {{"sessionId", "S"}}}}) +
      MessageDevTools({{"id", 5}, {"result", json::object()}, {"sessionId", "S"}});
  const auto graine = [](const char* ANom, uint8_t ATaille, const std::string& AOctets) {
    Fuzz::Octets octets{ATaille};
    octets.insert(octets.end(), AOctets.begin(), AOctets.end());
    Fuzz::EcrireGraine(ANom, octets);
  };
  graine("agent", 64, MessageDevTools({{"id", 1}, {"result", {{"userAgent", "Mozilla/5.0"}}}}));
  graine("navigation", 17,
         attache +
             Page("Fetch.requestPaused", {{"requestId", "F1"}, {"request", {{"url", "http://a/"}}}, {"networkId", "N"}}) +
             Page("Network.requestWillBeSent", {{"requestId", "N"}, {"type", "Document"}, {"request", {{"url", "http://a/"}}}}) +
             Page("Network.loadingFailed", {{"requestId", "N"}, {"type", "Document"}, {"errorText", "net::ERR_FAILED"}}) +
             Page("Page.frameNavigated", {{"frame", {{"url", "http://a/"}, {"unreachableUrl", "http://b/"}}}}) +
             Page("Page.loadEventFired", json::object()));
  graine("erreur", 5, MessageDevTools({{"id", 1}, {"error", {{"code", -1}, {"message", "non"}}}}) + "{\"id\":" +
                          std::string(1, '\0'));
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const size_t morceau = AOctets[0] == 0 ? 1 : AOctets[0];
  const std::string_view octets(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  int reponsesAgent = 0, reponsesCookies = 0, navigations = 0;
  bool cookiesDemandes = false;
  {
    TPiloteDevTools pilote;
    auto& evenements = pilote.Evenements();
    evenements.SurAvantNavigation = [&](const std::string& AUrl) {
      TPiloteDevTools::TDecisionNavigation decision;
      // Every other request is sent elsewhere.
      if (++navigations % 2 == 0) decision = {false, "http://remplacement/" + AUrl};
      return decision;
    };
    evenements.SurNavigationTerminee = [](const std::string&) {};
    evenements.SurErreurNavigation = [](const std::string&, const std::string&, int32_t) {};
    evenements.SurErreurProtocole = [](const std::string& AErreur) {
      if (AErreur.empty()) Fuzz::Signaler("erreur sans texte");
    };
    pilote.DemanderAgentUtilisateur([&](const std::string*) { ++reponsesAgent; });
    for (size_t debut = 0; debut < octets.size(); debut += morceau) {
      pilote.Recevoir(octets.substr(debut, morceau));
      if (pilote.Pret() && !cookiesDemandes) {
        cookiesDemandes = true;
        pilote.DemanderCookiesActifs([&](const bool*) { ++reponsesCookies; });
      }
    }
  }
  if (reponsesAgent > 1) Fuzz::Signaler("réponse à l'agent plus d'une fois");
  if (reponsesCookies > 0) Fuzz::Signaler("réponse aux cookies plus d'une fois");
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"messages_devtools", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzMessagesDevTools
