#include "http/confighttp/ApplicationConfigHttp.h"

#include <iostream>

#include "http/confighttp/ConsoleConfigHttp.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/EchoTerminal.h"

MK_DEFINIR_CLASSE(TApplicationConfigHttp, TApplicationMorvane, nullptr)

TFicheConfigHttp::TFicheConfigHttp(TConsoleConfigHttp& AConsole, TEnvironnementConfigHttp AEnvironnement)
    : FConsole(AConsole), FVivante(std::make_shared<bool>(true)) {
  FFrame = std::make_unique<TFrameConfigHttp>(AConsole, std::move(AEnvironnement));
}

TFicheConfigHttp::~TFicheConfigHttp() { *FVivante = false; }

void TFicheConfigHttp::Show() {
  std::weak_ptr<bool> vivante = FVivante;
  PosterSurThreadPrincipal([this, vivante] {
    const auto encore = vivante.lock();
    if (encore && *encore) LireCommande();
  });
}

void TFicheConfigHttp::FormClose() {
  if (FFermee) return;
  FFermee = true;
  ApplicationPlateforme::Terminate();
}

void TFicheConfigHttp::LireCommande() {
  if (FFermee) return;
  Chaine ligne;
  bool ouverte = FConsole.LireLigne(ligne);
  // The next read is posted even when the command raises: its error goes
  // to the application's display and the window stays open.
  auto suivante = [this, &ouverte] {
    if (!ouverte) {
      FormClose();
      return;
    }
    std::weak_ptr<bool> vivante = FVivante;
    PosterSurThreadPrincipal([this, vivante] {
      const auto encore = vivante.lock();
      if (encore && *encore) LireCommande();
    });
  };
  try {
    if (ouverte) ouverte = FFrame->ExecuterCommande(ligne);
  } catch (...) {
    suivante();
    throw;
  }
  suivante();
}

TApplicationConfigHttp::TApplicationConfigHttp(const Chaine& ACaption, const Chaine& AUrl)
    : FCaption(ACaption), FUrl(AUrl) {}

TApplicationConfigHttp::~TApplicationConfigHttp() = default;

void TApplicationConfigHttp::Demarrer() {
  TApplicationMorvane::Demarrer();
  FConsole = std::make_unique<TConsoleConfigHttp>(std::cin, std::cout, EntreeStandardEstTerminal());
  // The title bar, before what the frame writes as it is created.
  FConsole->Ecrire(u"[" + FCaption + u"]");
  FFiche = std::make_unique<TFicheConfigHttp>(*FConsole, TEnvironnementConfigHttp::Machine());
  if (!FUrl.empty()) FFiche->Frame().DefinirUrlAReserver(FUrl);
  FFiche->Show();
}

void TApplicationConfigHttp::Arreter() {
  FFiche.reset();
  FConsole.reset();
  TApplicationMorvane::Arreter();
}
