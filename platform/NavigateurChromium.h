#pragma once
// Debian's chromium in a window of its own (--app), driven by its DevTools
// protocol on a pipe (--remote-debugging-pipe: no port is opened), with a
// profile of its own in a temporary folder that is removed when the browser
// is closed, also when it could not be started. The program is started with
// an argument vector, never through a shell.
//
// Main thread only.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/PiloteDevTools.h"

class TNavigateurChromium {
 public:
  TNavigateurChromium();
  // Closes the browser (Fermer).
  ~TNavigateurChromium();
  TNavigateurChromium(const TNavigateurChromium&) = delete;
  TNavigateurChromium& operator=(const TNavigateurChromium&) = delete;

  // The browser's program found in PATH ("chromium"); empty when there is
  // none.
  static std::string ProgrammeParDefaut();

  // Starts AProgramme on AUrl with a new profile and AOptions added to the
  // command line, then attaches the pilot. False, with the reason in
  // AErreur (UTF-8), when it could not be started; no profile is left then.
  bool Lancer(const std::string& AProgramme, const std::string& AUrl, const std::vector<std::string>& AOptions,
              std::string& AErreur);
  bool Lance() const { return FPid > 0; }
  int Pid() const { return FPid; }
  const std::string& DossierProfil() const { return FDossierProfil; }
  TPiloteDevTools& Pilote() { return *FPilote; }

  // Asks the browser to close, waits for it up to ADelai, then ends what
  // is left of its process group, and removes the profile.
  void Fermer(std::chrono::milliseconds ADelai = std::chrono::seconds(5));

 private:
  void SupprimerProfil();
  std::unique_ptr<TPiloteDevTools> FPilote;
  int FPid = -1;
  std::string FDossierProfil;
};
