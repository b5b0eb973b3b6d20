#pragma once
// TGestionnaireFichier: a base handled as a file on disk for the user
// interface: it identifies a base file (its reader class and version),
// reads it into one of the open bases, closes the base, creates a new base,
// saves the current base to the main server, saves it under another name,
// writes a backup copy (".sauv"), copies, renames and deletes base files.
// Every message and question goes through an IIHMGestionFichier, which the
// screens implement; without one, messages go to the event journal and
// questions answer No; the windowed program installs its own
// (IHMGestionFichier::Installer).
//
// The program creates managers through the instanciator registered under
// IInstanciateurGestionnaireFichier; TInstanciateurGestionnaireFichierClients
// creates TGestionnaireFichierClients, which also records the conversion of
// an older file after a read.
//
// A manager is made for one operation and freed by its creator; the
// class-level operations make and free their own. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/NetFormatter.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/InstanciateurGestionnaireFichier.h"
#include "platform/Texte.h"

class Exception;
class IGestionResultatVerrouillageFichier;
class IProgression;
class TInfosFichierEnregistrerSous;
class TNetBase;

// The user-interface side of the base-file manager.
class IIHMGestionFichier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C03747A9-F350-479C-AA13-7C97AA4358B4}"_guid;
  // A waiting window with ATexte (nil: none), shown and closed by the caller.
  virtual IPtr<IProgression> CreerProgression(const Chaine& ATexte, uint32_t AStyle) = 0;
  // Shows the exception's message; True when it is handled.
  virtual bool TraiterException(const Exception& AException) = 0;
  // Nothing for an empty text.
  virtual void AfficherMessage(const Chaine& ATexte, const Chaine& ATitre) = 0;
  // The name of a new base ("Enregistrer la nouvelle base sous", default
  // "Sans_Nom", the extension appended when missing); False when cancelled.
  virtual bool DemanderNomNouvelleBase(Chaine& ANom, const Chaine& ARepertoireInitial, const Chaine& AExtension) = 0;
  // "Le fichier existe déjà, voulez-vous le remplacer ?": True on Yes.
  virtual bool ConfirmerRemplacement() = 0;
  // The user's save-as choices starting in ARepertoireInitial; nil lets the
  // base ask.
  virtual const TInfosFichierEnregistrerSous* InfosEnregistrerSous(const Chaine& ARepertoireInitial) = 0;
  // A Yes/No question: True on Yes.
  virtual bool Confirmer(const Chaine& ATexte, const Chaine& ATitre) = 0;
  // The program's save dialog titled ATitre, offering ANom (filter "(*%s)|*%s"
  // with AExtension) in ARepertoireInitial; ANom becomes the choice. False
  // when cancelled.
  virtual bool DemanderNomFichier(const Chaine& ATitre, Chaine& ANom, const Chaine& ARepertoireInitial,
                                  const Chaine& AExtension) = 0;

 protected:
  ~IIHMGestionFichier() = default;
};

// Without screens: every message and handled exception goes to the event
// journal (category "GestionFichier", priority "Avertissement"), every
// question answers No, no waiting window. Freed when unreferenced.
class TIHMGestionFichierJournal : public TObjetInterfacable, public IIHMGestionFichier {
  MK_CLASSE(TIHMGestionFichierJournal);

 public:
  TIHMGestionFichierJournal() : TObjetInterfacable(true) {}
  IPtr<IProgression> CreerProgression(const Chaine& ATexte, uint32_t AStyle) override;
  bool TraiterException(const Exception& AException) override;
  void AfficherMessage(const Chaine& ATexte, const Chaine& ATitre) override;
  bool DemanderNomNouvelleBase(Chaine& ANom, const Chaine& ARepertoireInitial, const Chaine& AExtension) override;
  bool ConfirmerRemplacement() override { return false; }
  const TInfosFichierEnregistrerSous* InfosEnregistrerSous(const Chaine&) override { return nullptr; }
  bool Confirmer(const Chaine&, const Chaine&) override { return false; }
  bool DemanderNomFichier(const Chaine&, Chaine&, const Chaine&, const Chaine&) override { return false; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

namespace IHMGestionFichier {

// The interface a manager takes when its creator gives none: the one
// installed (the windowed program's, while its windows are open), else a
// new journal one. Installing nil goes back to the journal.
void Installer(const IPtr<IIHMGestionFichier>& AIHM);
IPtr<IIHMGestionFichier> ParDefaut();

}  // namespace IHMGestionFichier

class TGestionnaireFichier : public TObject {
  MK_CLASSE(TGestionnaireFichier);

 public:
  // The extensions a base file may have, and those of its copies.
  static constexpr const char16_t* cExtensionSauvegarde = u".sauv";
  static constexpr const char16_t* cExtensionArchive = u".arch";
  // Backups and archives younger than this many days are kept.
  static constexpr int32_t cJoursProtectionSauvegardes = 15;

  // Identifies ANomFichier (when given) with ANetBase's readers: a failure
  // leaves EchecOuverture set and is reported (a base-file error by its
  // text, any other through TraiterException, raised again when not
  // handled). AIHMGestionFichier nil: IHMGestionFichier::ParDefaut.
  TGestionnaireFichier(const Chaine& ANomFichier, TNetBase* ANetBase, IIHMGestionFichier* AIHMGestionFichier);
  ~TGestionnaireFichier() override;

  // ---- class-level operations
  // The registered instanciator's manager (none registered: a plain one).
  static std::unique_ptr<TGestionnaireFichier> CreerDepuisApplication(const Chaine& ANomFichier, TNetBase* ANetBase,
                                                                     IIHMGestionFichier* AIHMGestionFichier);
  // ARangBase -1: the current base. True when the base was not loaded, or
  // when it was closed ("UnitTests" on the command line, or the manager's
  // confirmation); its rank is then freed.
  static bool FermerBaseAvecConfirmation(bool APourQuitter, int32_t ARangBase);
  // True when no base is assigned to number 0; otherwise the current base
  // is closed.
  static bool FermerBaseDansInterface();
  // Closes the current base with confirmation, then reads ANomFichier into
  // the base of rank ARangBase without cleaning.
  static bool OuvrirBaseDansInterface(const Chaine& ANomFichier, int32_t ARangBase,
                                      IIHMGestionFichier* AIHMGestionFichier,
                                      IGestionResultatVerrouillageFichier* AGestionnaire);

  // Closes the current base with confirmation, asks the new base's name
  // (extension of the current base's file); an existing file is replaced
  // only when confirmed, kept first as a ".bak" copy; then creates the base
  // of rank ARangBase under that name.
  static bool DemanderEtCreerBase(int32_t ARangBase, IIHMGestionFichier* AIHMGestionFichier,
                                  IGestionResultatVerrouillageFichier* AGestionnaire);
  // Asks where to copy the base of rank ARangBase ("Créer une copie de la
  // base", "Copie_" and its name, in the folder last chosen, remembered in
  // the session value "RepertoireCopieDeBase"); an existing target is
  // replaced only when confirmed, kept first as a ".bak" copy.
  static bool DemanderEtCopierBase(int32_t ARangBase, IIHMGestionFichier* AIHMGestionFichier);

  // ---- instance operations
  bool LireLaBase(bool AAvecNettoyage, const Chaine& ANomFichierFinalParDefaut);
  // Uploads the base to the main server (interlocutor 1).
  bool EnregistrerLaBaseCourante();
  bool EnregistrerLaBaseSous(const Chaine& ANomRepertoire);
  // The ".sauv" copy beside the base, or in the program's folder when the
  // base is on a removable drive that AAutoriseSurAmovible refuses.
  bool EnregistrerFichierSauvegarde(bool AAutoriseSurAmovible, bool AAvecMessageErreur);
  bool CreerCopieDeLaBase(const Chaine& ANomCopie, const Chaine& ATitreProgression, Chaine& AStrErreur);
  // Each refusal raises Exception with its message.
  void SupprimerLaBase(const Chaine& ANom);
  void RenommerLaBase(const Chaine& AAncienNom, const Chaine& ANouveauNom);
  bool CreerBase(const Chaine& ANomFichier);
  // Builds this year's base from the one read, last year's: once the user
  // accepts, the base is cleaned for the new year and the construction
  // recorded in its information table. Exception "Annulation ..." when
  // refused, "Echec ..." when the cleaning could not run.
  void Nettoyer();
  bool Fermer();

  // ---- hooks, in slot order
  virtual bool ConfirmerFermeture(bool APourQuitter);
  virtual void ApresLecture(bool AAvecNettoyage, const Chaine& ANomFichierFinalParDefaut);
  virtual void ApresEnregistrementSous();
  virtual void ApresCreation();
  virtual void AvantEnregistrement();
  virtual void ApresEnregistrement();
  virtual void AvantFermeture();
  virtual void MAJApresChargementDeBase();

  const Chaine& NomFichier() const { return FNomFichier; }
  TNetFormatterClass ClassFormatter() const { return FClassFormatter; }
  const TypeVersion& Version() const { return FVersion; }
  bool EchecOuverture() const { return FEchecOuverture; }
  TNetBase* NetBase() const { return FNetBase; }
  void SetGestionnaireResultatVerrouillageFichier(IGestionResultatVerrouillageFichier* AGestionnaire);

 protected:
  IIHMGestionFichier& IHM() const { return *FIHMGestionFichier; }
  // Records an operation in the base's information table through its
  // service; a failure is journalled.
  void EnregistrerInformationBase(uint8_t AOperation, const TypeVersion* AVersion);

  Chaine FNomFichier;
  TNetFormatterClass FClassFormatter = nullptr;
  TypeVersion FVersion;
  bool FEchecOuverture = false;
  TNetBase* FNetBase;
  IPtr<IIHMGestionFichier> FIHMGestionFichier;
  IPtr<IGestionResultatVerrouillageFichier> FGestionnaireResultatVerrouillageFichier;

 private:
  void Identifier();
  // After a failed read: the lists criteria reset, the base emptied and its
  // rank freed.
  void LibererBase();
  // Frees the rank in the list of open bases, with what the domain keeps for
  // it.
  static void LibererRang(int32_t ARang);
  bool EstLecteurDuProduit() const;
};

class TGestionnaireFichierClients : public TGestionnaireFichier {
  MK_CLASSE(TGestionnaireFichierClients);

 public:
  using TGestionnaireFichier::TGestionnaireFichier;
  // Without cleaning: a file older than 21.0.0 records its conversion, and
  // one older than 21 is saved again (empty folder).
  void ApresLecture(bool AAvecNettoyage, const Chaine& ANomFichierFinalParDefaut) override;
};

// Creates TGestionnaireFichierClients. Freed when unreferenced.
class TInstanciateurGestionnaireFichierClients : public TInstanciateurGestionnaireFichier {
  MK_CLASSE(TInstanciateurGestionnaireFichierClients);

 public:
  TObject* Instancier(const Chaine& ANomFichier, TNetBase* ANetBase, IInterface* AIHMGestionFichier) override;
  // Registers an instance under IInstanciateurGestionnaireFichier.
  static void Enregistrer();
};
