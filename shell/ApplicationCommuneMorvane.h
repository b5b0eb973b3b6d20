#pragma once
// The common layer of the application: the command-line actions (through the
// hook the command-line and service unit installs), the commit mode, the
// verification error display, the request-handling extension points of the
// link and the single-instance check. Main thread only.
#include <memory>
#include <vector>

#include "shell/ApplicationDBMorvane.h"


// The program-wide commit mode asked by the persistent base when it has none
// of its own.
class IModeCommit : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5B0E6C1D-8F3A-4C27-9E41-2D7A6B9F0C18}"_guid;
  virtual bool GetModeCommit() = 0;

 protected:
  ~IModeCommit() = default;
};

// The application's commit mode: always false.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit {
  MK_CLASSE(TModeCommitApplication);

 public:
  TModeCommitApplication() : TObjetInterfacable(true) {}
  bool GetModeCommit() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TApplicationCommuneMorvane;
// The common command-line actions (service installation switches): true when
// one ran and the program must end.
using TActionsLigneDeCommande = bool (*)(TApplicationCommuneMorvane& AApplication);

class TApplicationCommuneMorvane : public TApplicationDBMorvane {
  MK_CLASSE(TApplicationCommuneMorvane);

 public:
  TApplicationCommuneMorvane();
  ~TApplicationCommuneMorvane() override;

  // The base's answer, then the installed actions.
  bool TraiterLigneDeCommande() override;
  // The base's, then the XML library check.
  void Initialiser() override;
  void Demarrer() override;
  void Arreter() override;
  // Shows "Erreur Base de données" and the error's text.
  void SurErreurVerification(IErreur* AErreur) override;

  // Builds and writes a small document with the XML library; raises
  // Exception with the XML library message when that fails.
  virtual void VerifierMSXML();

  // Called by the link around each request of the main server; no interface here.
  virtual void DebutTraitementRequete(IPtr<IInterface>& AInterface);
  virtual void FinTraitementRequete(IPtr<IInterface>& AInterface);
  // False here.
  virtual bool EstOccupe(int32_t AGenre);
  // Whether the application works in exclusive mode with the main server
  // (kind 1, kind 2); false here.
  virtual bool EstEnModeExclusif(int32_t AGenre);
  // Called around the reread copy of the base; nothing here.
  virtual void SignalerTraitementBases(bool AEnCours);

  // Takes the first free name among ANom, ANom2 ... ANom<ANombre> (an empty
  // ANom stands for "Global\" and the program's name) and keeps it for the
  // life of the application. When all are held, raises Exception with the
  // single-instance message, or with an empty message (a silent end) when
  // AAfficherMessage is false. A name held by another copy of this user is
  // first asked, through the call point its holder listens on beside it
  // (platform/AppelInstance.h), to bring its window forward: the holder's
  // window of class AClasseFenetre, or its main window when that is empty
  // (through the routine below; nothing without windows). The points close
  // at the stop; the names stay held until the application goes.
  void VerifierInstanceUnique(bool AAfficherMessage, const Chaine& ANom, int32_t ANombre,
                              const Chaine& AClasseFenetre);

  static void DefinirActionsLigneDeCommande(TActionsLigneDeCommande AActions);

  // What the holder of a name does when a later copy calls: the window kit
  // installs it while windows are open (nullptr: nothing). Runs on the main
  // loop.
  using TRoutineMontrerInstance = void (*)(const Chaine& AClasseFenetre);
  static void DefinirRoutineMontrerInstance(TRoutineMontrerInstance ARoutine);

  // A name held: its lock and its call point.
  struct TSlotInstance;

 private:
  std::vector<std::unique_ptr<TSlotInstance>> FSlotsInstance;
};

namespace ApplicationCommuneMorvane {
// The recorded application as TApplicationCommuneMorvane; raises
// EInvalidCast when it is of another class.
TApplicationCommuneMorvane& ApplicationCommune();
// The single-instance name of a program folder: the 32 upper-case
// hexadecimal digits of the MD5 of the folder's lower-cased UTF-8 text.
Chaine NomInstanceUnique(const Chaine& ADossierProgramme);
}  // namespace ApplicationCommuneMorvane
