#pragma once
// Drives one page of a browser through its DevTools protocol on a pipe (the
// browser started with --remote-debugging-pipe reads the commands on its
// descriptor 3 and writes its messages on 4; see NavigateurChromium.h): it
// attaches to the first page the browser opens, has it pause every document
// request (redirections too) so that the page's owner may let it go or send
// the page elsewhere, and reports the end of each load and each failed
// document load with the browser's network error.
//
// What the browser writes is outside input (MessagesDevTools.h): a message
// of the wrong shape is skipped, and a bad one is reported through
// SurErreurProtocole; nothing raises.
//
// Main thread only: the messages are read on the main loop. An event handler
// may destroy the pilot; nothing runs after it then.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TPiloteDevTools {
 public:
  // What to do with a document request the browser paused: let it go, or
  // fail it and, when ARemplacement is set, stop the page and send it there.
  struct TDecisionNavigation {
    bool Continuer = true;
    std::string Remplacement;
  };
  struct TEvenements {
    // Before each document request (the URL, UTF-8); unset: every request goes.
    std::function<TDecisionNavigation(const std::string& AUrl)> SurAvantNavigation;
    // The page's load event, with the page's URL (for an error page, the
    // URL that could not be reached); not for the page the browser opened
    // on (Demarrer), whenever its load comes.
    std::function<void(const std::string& AUrl)> SurNavigationTerminee;
    // A document that could not be loaded: its URL, the browser's text
    // ("net::ERR_CONNECTION_REFUSED") and the error's number (-102; 0 when
    // the name is unknown). Requests cancelled by the page or by a
    // decision above are not reported.
    std::function<void(const std::string& AUrl, const std::string& ATexte, int32_t ACode)> SurErreurNavigation;
    // A message that could not be read, or a command the browser refused.
    std::function<void(const std::string& AErreur)> SurErreurProtocole;
    // Attached to the page: navigations asked before now go.
    std::function<void()> SurPret;
    // The browser closed its end of the pipe.
    std::function<void()> SurFin;
  };

  TPiloteDevTools();
  // Closes both descriptors; no handler runs afterwards.
  ~TPiloteDevTools();
  TPiloteDevTools(const TPiloteDevTools&) = delete;
  TPiloteDevTools& operator=(const TPiloteDevTools&) = delete;

  TEvenements& Evenements();

  // Takes both descriptors (the browser's messages, the commands) and asks
  // the browser for its targets. APageOuverture: the URL the browser was
  // started on, whose load is not reported.
  void Demarrer(int ALecture, int AEcriture, const std::string& APageOuverture = std::string());
  // What the reading of the pipe hands over; the tests and the fuzz target
  // give bytes here directly.
  void Recevoir(std::string_view AOctets);

  bool Pret() const;
  bool Termine() const;

  // Sends the page to AUrl (kept until the page is attached).
  void Naviguer(const std::string& AUrl);
  void ArreterChargement();
  // The browser's user agent; nullptr when it could not be had.
  void DemanderAgentUtilisateur(std::function<void(const std::string* AAgent)> AReponse);
  // Whether the page's document has cookies on; nullptr when it could not
  // be had.
  void DemanderCookiesActifs(std::function<void(const bool* AActifs)> AReponse);
  // Asks the browser to close (the process's end is its owner's matter).
  void FermerNavigateur();
  // Closes both descriptors, drops what was not sent; the answers awaited
  // never come.
  void Fermer();

  struct TEtat;

 private:
  std::shared_ptr<TEtat> FEtat;
};
