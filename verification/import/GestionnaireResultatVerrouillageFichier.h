#pragma once
// What a persistent base of the grade-book import is told when it could not
// lock its files: the failure becomes EExceptionVerrouillageFichier whose
// error says why in French, from what the files on disk show: missing (no
// right to write it), read-only, or else held by another program.
//
// TGestionnaireResultatVerrouillageFichier is the common base: the base
// calls Traiter after each opening mode that failed; while it has another
// mode to try nothing is done, after its last mode the handling of the
// failure runs, asked to show its message. That handling is each handler's
// own; the common one (TraiterEchecCommun) always raises, and shows the
// message first in a message box when asked to and not switched off
// (SetSansMessage). TGestionnaireResultatVerrouillageFichierAuxiliaire,
// the handler of the import's auxiliary base, never shows one: the import
// reports its own failures. Counted (free when unreferenced); main thread
// only.
#include <vector>

#include "datacore/GestionResultatVerrouillageFichier.h"
#include "foundation/ObjetInterfacable.h"

class TGestionnaireResultatVerrouillageFichier : public TObjetInterfacable, public IGestionResultatVerrouillageFichier {
  MK_CLASSE(TGestionnaireResultatVerrouillageFichier);

 public:
  TGestionnaireResultatVerrouillageFichier();

  // ---- IGestionResultatVerrouillageFichier
  // Nothing while AModeSuivant is a mode; after the last one
  // TraiterEchecVerrouillage with the message asked for.
  void Traiter(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AModeSuivant,
               const std::vector<TNetFichier*>& AFichiersEnEchec) override;
  // Nothing.
  void SignalerOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) override;

  // The handling of the failure of ANetBase's files AFichiersEnEchec;
  // AAvecMessage: whether a message box is asked for.
  virtual void TraiterEchecVerrouillage(TNetBase* ANetBase, const std::vector<TNetFichier*>& AFichiersEnEchec,
                                        bool AAvecMessage) = 0;

  // True: no message box, whatever is asked (False at construction).
  bool GetSansMessage() const { return FSansMessage; }
  void SetSansMessage(bool AValeur) { FSansMessage = AValeur; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // The common handling. The base's name is the name (without folder) of
  // its first file. When the first failed file exists:
  //   - none of the failed files read-only: "la base %s est en cours
  //     d'utilisation." when every file of the base failed, else "%d/%d
  //     fichiers de la base %s sont en cours d'utilisation." (failed files,
  //     files of the base, base);
  //   - every file of the base among the read-only ones: "la base %s est en
  //     lecture seule.";
  //   - otherwise "%d/%d fichiers de la base %s sont en lecture seule."
  //     (read-only files, files of the base, base).
  // When it does not: "Vous ne possédez pas les droits permettant d'écrire
  // le fichier %s" (its name without folder). Raises
  // EExceptionVerrouillageFichier carrying a TErreur with that message;
  // before, with AAvecMessage and without SetSansMessage, the message is
  // shown in a message box, base number 0 current meanwhile.
  [[noreturn]] void TraiterEchecCommun(TNetBase* ANetBase, const std::vector<TNetFichier*>& AFichiersEnEchec,
                                       bool AAvecMessage);

 private:
  bool FSansMessage = false;
};

class TGestionnaireResultatVerrouillageFichierAuxiliaire : public TGestionnaireResultatVerrouillageFichier {
  MK_CLASSE(TGestionnaireResultatVerrouillageFichierAuxiliaire);

 public:
  // The common handling, never with a message box.
  void TraiterEchecVerrouillage(TNetBase* ANetBase, const std::vector<TNetFichier*>& AFichiersEnEchec,
                                bool AAvecMessage) override;
};
