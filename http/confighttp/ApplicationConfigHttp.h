#pragma once
// The program started with "CONFIG_HTTP" as its first argument: the HTTP
// configuration tool. Its window (TFicheConfigHttp) writes its caption and
// its frame to the standard output and reads one command per line from the
// standard input; closing it ("quitter", or the end of the input) ends the
// program. Errors that reach the application (an import that fails) go to
// its error display (standard error). Main thread.
#include <iosfwd>
#include <memory>

#include "http/confighttp/FrameConfigHttp.h"
#include "shell/ApplicationMorvane.h"

class TConsoleConfigHttp;

// The plain window of the tool: its frame, and the reading of the commands
// on the main loop, one posted read per line so that what the frame posts
// (the reservation asked by the host) runs first. Its caption is the first
// line the application writes.
class TFicheConfigHttp {
 public:
  // Creates the frame (which may raise, failing the window's creation).
  TFicheConfigHttp(TConsoleConfigHttp& AConsole, TEnvironnementConfigHttp AEnvironnement);
  ~TFicheConfigHttp();
  TFicheConfigHttp(const TFicheConfigHttp&) = delete;
  TFicheConfigHttp& operator=(const TFicheConfigHttp&) = delete;

  // Reads the commands from the main loop.
  void Show();
  // Closing the window ends the application.
  void FormClose();
  TFrameConfigHttp& Frame() { return *FFrame; }

 private:
  void LireCommande();

  TConsoleConfigHttp& FConsole;
  std::unique_ptr<TFrameConfigHttp> FFrame;
  bool FFermee = false;
  std::shared_ptr<bool> FVivante;
};

class TApplicationConfigHttp : public TApplicationMorvane {
  MK_CLASSE(TApplicationConfigHttp);

 public:
  // The window's caption, and the URL prefix to reserve (may be empty).
  TApplicationConfigHttp(const Chaine& ACaption, const Chaine& AUrl);
  ~TApplicationConfigHttp() override;

  void Demarrer() override;
  void Arreter() override;

 private:
  Chaine FCaption;
  Chaine FUrl;
  std::unique_ptr<TConsoleConfigHttp> FConsole;
  std::unique_ptr<TFicheConfigHttp> FFiche;
};
