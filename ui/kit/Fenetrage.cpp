#include "ui/kit/Fenetrage.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>


#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Affichage.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/ArgumentsProcessus.h"
#include "platform/BoucleMessages.h"
#include "platform/Format.h"
#include "platform/ThreadPrincipal.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/I_JournalEvenements.h"
#include "shell/OptionsWrapper.h"
#include "shell/RessourcesShell.h"
#include "ui/kit/Composants.h"
#include "ui/kit/IHMGestionFichierAppGraphique.h"
#include "ui/kit/InstanceUnique.h"
#include "ui/kit/InterfaceUtilisateurKit.h"
#include "ui/kit/MessagesNCheckBox.h"
#include "ui/kit/QuestionFichierOptions.h"
#include "ui/kit/RessourcesKit.h"

MK_DEFINIR_CLASSE(EAffichagePerdu, EAbort, nullptr)

namespace {

class TPompeQt final : public IPompeFenetres {
 public:
  TPompeQt() {
    FDispatcher = QAbstractEventDispatcher::instance();
    // Before Qt blocks: the ready handlers of the main loop.
    QObject::connect(FDispatcher, &QAbstractEventDispatcher::aboutToBlock, &FContexte, [] { TraiterMessagesPrets(); });
    // While Qt waits (in its own loops too): the handlers that became
    // ready meanwhile, or the idle pass.
    QObject::connect(&FTic, &QTimer::timeout, [] { ApplicationPlateforme::TicFenetres(); });
    FTic.start(static_cast<int>(kIntervallePompe.count()));
  }

  void TraiterEvenements(bool AAttendre) override {
    try {
      if (!AAttendre) {
        FDispatcher->processEvents(QEventLoop::AllEvents);
        return;
      }
      // A timer of the wait's own bounds it: Qt fires no timer again while
      // its timeout runs, and a wait may well run inside the tick's (a
      // handler of the main loop waiting for its answer).
      QTimer reveil;
      reveil.setSingleShot(true);
      reveil.start(static_cast<int>(kIntervallePompe.count()));
      FDispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } catch (const EAffichagePerdu&) {
      // The display is gone: the loop goes on without windows to its stop.
    }
  }

  void Reveiller() override { FDispatcher->wakeUp(); }

 private:
  QAbstractEventDispatcher* FDispatcher;
  // Ends the connection to the dispatcher with the pump.
  QObject FContexte;
  QTimer FTic;
};

struct TFenetrage {
  // Qt keeps references to the arguments.
  int Argc = 1;
  char Nom[32] = "ServeurPublicationWeb";
  char* Argv[2] = {Nom, nullptr};
  std::unique_ptr<QApplication> Application;
  std::unique_ptr<TPompeQt> Pompe;
  std::unique_ptr<TComponent> Fiches;
  // The application's own window, never shown (as a Windows program's
  // application window): on X11 it names the program to the display.
  std::unique_ptr<QWidget> FenetreApplication;
  QtMessageHandler GestionnairePrecedent = nullptr;
  // The display Ouvrir reached, for whoever asks again later.
  Chaine Affichage;
  bool Perdu = false;
};

TFenetrage& Etat() {
  static TFenetrage etat;
  return etat;
}

void JournaliserPerte(const QString& AMessage) {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                               LoadResString(I_JournalEvenements_RS_PrioriteErreur), LoadResString(rsAffichageTitre),
                               Format(LoadResString(rsAffichagePerdu),
                                      {Chaine(reinterpret_cast<const char16_t*>(AMessage.utf16()),
                                              static_cast<size_t>(AMessage.size()))}),
                               1);
}

// What the open windows installed, taken back: the program's messages go
// to the journals again, and the main loop runs without Qt.
void RetirerRoutinesFenetres() {
  TApplicationCommuneMorvane::DefinirRoutineMontrerInstance(nullptr);
  InterfaceUtilisateurKit::Retirer();
  IHMGestionFichierAppGraphique::Installer(false);
  TOptionsWrapper::SetConfirmerLecture(nullptr);
  MKMessagesAvecDelai::InstallerRoutinesFenetres(false);
  InstallerPompeFenetres(nullptr);
}

// Qt ends the process right after it says that its display connection
// broke. On the main thread the kit does not let it: the windows' routines
// go, the stop is asked for as SIGTERM asks it, and what Qt was doing is
// given up by an exception that the kit's loops take (Qt's code under it
// holds nothing that the rest of the run needs). Elsewhere Qt's end cannot
// be stopped: the journal says why, and the end skips the exit handlers,
// which would free what the loop still holds.
void SurMessageQt(QtMsgType AType, const QMessageLogContext& AContexte, const QString& AMessage) {
  if (AMessage.contains(QStringLiteral("connection broke"))) {
    TFenetrage& etat = Etat();
    if (!EstThreadPrincipal()) {
      JournaliserPerte(AMessage);
      std::fflush(nullptr);
      std::_Exit(1);
    }
    if (!etat.Perdu) {
      etat.Perdu = true;
      JournaliserPerte(AMessage);
      RetirerRoutinesFenetres();
      ApplicationPlateforme::Terminate();
    }
    throw EAffichagePerdu(Chaine());
  }
  if (Etat().GestionnairePrecedent != nullptr)
    Etat().GestionnairePrecedent(AType, AContexte, AMessage);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(AType, AContexte, AMessage)));
}

}  // namespace

namespace Fenetrage {

namespace {

void OuvrirApplication() {
  TFenetrage& etat = Etat();
  // Sizes in pixels as the forms give them: 96 dots per inch, no scaling.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_FONT_DPI", "96");
  etat.GestionnairePrecedent = qInstallMessageHandler(&SurMessageQt);
  etat.Application = std::make_unique<QApplication>(etat.Argc, etat.Argv);
  QApplication::setQuitOnLastWindowClosed(false);
  etat.Pompe = std::make_unique<TPompeQt>();
  InstallerPompeFenetres(etat.Pompe.get());
  etat.FenetreApplication = std::make_unique<QWidget>();
  etat.FenetreApplication->setWindowTitle(QString::fromUtf8(etat.Nom));
  const WId fenetre = etat.FenetreApplication->winId();
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    AnnoncerCommandeX11(x11->connection(), static_cast<uint32_t>(fenetre), ArgumentsProcessus());
  // From now on the program's messages are boxes, and so is the question
  // before an option file is read; its base files are handled in windows,
  // a product base shows and asks through them, and a later copy of the
  // program brings its window forward.
  MKMessagesAvecDelai::InstallerRoutinesFenetres(true);
  TOptionsWrapper::SetConfirmerLecture(&QuestionFichierOptions::Confirmer);
  IHMGestionFichierAppGraphique::Installer(true);
  InterfaceUtilisateurKit::Enregistrer();
  TApplicationCommuneMorvane::DefinirRoutineMontrerInstance(&MontrerFenetreInstance);
}

}  // namespace

bool Ouvrir(Chaine& ADiagnostic) {
  TFenetrage& etat = Etat();
  if (etat.Application) {
    ADiagnostic = etat.Affichage;
    return true;
  }
  const TAffichageJoignable affichage = ChercherAffichage();
  ADiagnostic = affichage.Nom;
  if (affichage.Type == TypeAffichage::Aucun) return false;
  etat.Affichage = affichage.Nom;
  // The platform Qt opens is the one just reached, unless one is asked for.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", affichage.Type == TypeAffichage::Wayland ? "wayland" : "xcb");
  OuvrirApplication();
  return true;
}

void OuvrirHorsEcran() {
  if (Etat().Application) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  OuvrirApplication();
}

bool Ouvert() { return Etat().Application != nullptr && !Etat().Perdu; }

bool AffichagePerdu() { return Etat().Perdu; }

TComponent& FichesApplication() {
  TFenetrage& etat = Etat();
  if (!etat.Fiches) etat.Fiches = std::make_unique<TComponent>(nullptr);
  return *etat.Fiches;
}

void Fermer() {
  TFenetrage& etat = Etat();
  etat.Fiches.reset();
  etat.FenetreApplication.reset();
  if (!etat.Application) return;
  if (!etat.Perdu) RetirerRoutinesFenetres();
  etat.Pompe.reset();
  // Without its display Qt's application would talk to it as it goes: it
  // is left to the process's end.
  if (etat.Perdu)
    static_cast<void>(etat.Application.release());
  else
    etat.Application.reset();
  qInstallMessageHandler(etat.GestionnairePrecedent);
  etat.GestionnairePrecedent = nullptr;
}

}  // namespace Fenetrage
