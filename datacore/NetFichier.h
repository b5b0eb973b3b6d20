#pragma once
// The files of a persistent base. A base is stored as one or more files that
// share the base's path and differ by extension; each is a TNetFichier that
// knows its extension and full path, the persistent data it holds (in
// registration order, each once), its version and the formatter registry of
// the base, and, while the base is open, its opened file (TFichierReseau).
// A file reads itself (header, data sections, then the change commands
// appended at its end, which it executes), writes itself in one piece through
// a memory stream (the real file is replaced only once the whole content was
// produced without error, by a new file that takes its name, so that a
// failed, full or killed write leaves the old content whole), and appends
// commands. The first file of every base is its parameters file, a
// TNetFichierParametres.
//
// Files are owned by their base, not counted. Main thread only.
#include <functional>
#include <vector>

#include "datacore/FichierReseau.h"
#include "datacore/ModeOuvertureFichier.h"
#include "datacore/NetDonnee.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ListeNetFormatterClass.h"
#include "foundation/MulticastEvent.h"
#include "foundation/TypeEnsemble.h"

class IContexteSerialisation;
class IProgression;
class TCommandeModification;
class TNetBase;

// The disk refused the bytes of a base file (short copy, truncation or flush
// failure): the file itself may need reopening before a new attempt.
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier);

class INetFichier : public virtual INetFichierBase {
 public:
  static constexpr TGUID IID = "{93A20C92-041D-40E1-8FAB-41A3D779457C}"_guid;
  // Stores the extension (dot included) and gives it to the full path.
  virtual void SetExtension(const Chaine& AExtension) = 0;
  virtual Chaine GetNomComplet() = 0;
  // The full path becomes APath with the file's extension; with
  // APrendreExtension the path's own extension, when it has one, first
  // becomes the file's. An empty path changes nothing.
  virtual void SetNomFichier(const Chaine& APath, bool APrendreExtension, IPtr<IResultat>& AErreur) = 0;
  virtual bool Existe() = 0;
  // True when the file is gone (or was never there).
  virtual bool Supprimer() = 0;
  virtual TFichierReseau* GetFichierReseau() = 0;
  // Takes AFichierReseau as the opened file; the previous one is not freed
  // (whoever swaps files keeps and restores it).
  virtual void SetFichierReseau(TFichierReseau* AFichierReseau) = 0;
  virtual TNetBase* GetNetBase() = 0;
  virtual int32_t NbDonnees() = 0;
  // Nil out of range.
  virtual TCustomNetDonnee* GetDonnee(int32_t AIndex) = 0;
  // "Impossible de copier le fichier %s en %s" on any failure.
  virtual void Copier(const Chaine& ADestination, bool ACopieFichier, IPtr<IResultat>& AErreur,
                      bool APrendreExtension) = 0;
  // Appends the whole content as one size-prefixed block of the
  // agglomerated stream of AFormatter.
  virtual void EcrireDansFluxAgglomere(IBinaryFormatter* AFormatter) = 0;
  // Gives the visitor the full path and the opened stream; false when the
  // file is closed.
  virtual bool ParcourirContenu(const std::function<void(const Chaine&, TStream*)>& AVisiteur) = 0;
  virtual void Creer(TypeModeOuvertureFichier AMode, IPtr<IResultat>& AErreur) = 0;
  virtual void Ouvrir(TypeModeOuvertureFichier AMode, bool ARetry, IPtr<IResultat>& AErreur) = 0;
  virtual void Fermer() = 0;
  virtual void Flush() = 0;
  virtual int64_t Taille() = 0;
  virtual int32_t ValeurFormat() = 0;
  virtual void Lire(TypeEnsembleString& ANomsLus, IProgression* AProgression, IPtr<IResultat>& AErreur) = 0;
  // ADestination nil: the file itself.
  virtual void Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression, bool ARetry,
                      IPtr<IResultat>& AErreur) = 0;

 protected:
  ~INetFichier() = default;
};

// The file that carries the base's parameter block.
class INetFichierParametres : public virtual INetFichier {
 public:
  static constexpr TGUID IID = "{E7F91D4C-6E90-4EBE-944E-831349EE3FF4}"_guid;
  // Reads or writes the parameter block inside the file's PARAM section.
  virtual void LireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) = 0;
  virtual void EcrireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) = 0;

 protected:
  ~INetFichierParametres() = default;
};

class TNetFichier : public TObjetInterfacable, public INetEnvoiPartiel, public virtual INetFichier {
  MK_CLASSE(TNetFichier);

 public:
  // Not counted; creates the file's serialisation context on the base.
  TNetFichier(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter, const Chaine& AExtension);
  // Tells the base that the file goes; frees the formatters and the opened
  // file.
  ~TNetFichier() override;

  // ---- INetFichierBase
  Chaine GetExtension() override;
  IPtr<IFormatter> GetFormatterFichierReseau() override;

  // ---- INetFichier
  void SetExtension(const Chaine& AExtension) override;
  Chaine GetNomComplet() override;
  void SetNomFichier(const Chaine& APath, bool APrendreExtension, IPtr<IResultat>& AErreur) override;
  bool Existe() override;
  bool Supprimer() override;
  TFichierReseau* GetFichierReseau() override;
  void SetFichierReseau(TFichierReseau* AFichierReseau) override;
  TNetBase* GetNetBase() override;
  int32_t NbDonnees() override;
  TCustomNetDonnee* GetDonnee(int32_t AIndex) override;
  void Copier(const Chaine& ADestination, bool ACopieFichier, IPtr<IResultat>& AErreur,
              bool APrendreExtension) override;
  void EcrireDansFluxAgglomere(IBinaryFormatter* AFormatter) override;
  bool ParcourirContenu(const std::function<void(const Chaine&, TStream*)>& AVisiteur) override;
  // Frees any opened file and creates the path anew (replace and create, no
  // retry); "Impossible de créer le fichier %s".
  void Creer(TypeModeOuvertureFichier AMode, IPtr<IResultat>& AErreur) override;
  // Opens the existing file when not open: "Le fichier %s n'existe pas",
  // "Impossible d'ouvrir le fichier %s".
  void Ouvrir(TypeModeOuvertureFichier AMode, bool ARetry, IPtr<IResultat>& AErreur) override;
  void Fermer() override;
  // Clears the commands-appended flag and writes an opened disk file to the
  // disk; a failure raises EExceptionEcritureFichierPhysique.
  void Flush() override;
  // The content (opened stream, else the file on disk) plus the fixed header
  // size of the writer formatter class.
  int64_t Taille() override;
  // 0: no formatter class of the program answers another value.
  int32_t ValeurFormat() override;
  // Header, data sections, then commands, each executed locally. The class
  // name of each stored table read joins ANomsLus.
  void Lire(TypeEnsembleString& ANomsLus, IProgression* AProgression, IPtr<IResultat>& AErreur) override;
  void Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression, bool ARetry,
              IPtr<IResultat>& AErreur) override;

  // ---- INetEnvoiPartiel: switches the flag of every datum held
  void CommencerEnvoiPartiel() override;
  void FinirEnvoiPartiel() override;
  bool GetEnvoiPartiel() override;
  void SetEnvoiPartiel(bool AEnvoiPartiel) override;

  // Appends the datum when not listed yet; the datum's destruction removes it.
  void AjouterDonnee(TCustomNetDonnee* ADonnee);
  // Removes every occurrence (the handler of the data's on-delete event).
  void RetirerDonnee(TCustomNetDonnee* ADonnee);
  // Whether the file is to be read for the base's data version.
  bool EstAOuvrir();
  // When the opened file is missing or no longer valid: without
  // AReouvertureAutorisee raises EExceptionEcritureFichier "Fichier ouvert
  // invalide"; otherwise reopens it in the base's current opening mode, a
  // failure raising EExceptionEcritureFichier under "RéOuverture fichier
  // impossible".
  void VerifierOuvert(bool AReouvertureAutorisee);
  // Appends the commands, in order, at the end of the opened file. A command
  // that reports an error appends nothing (the error is returned); an append
  // that fails on the way takes the file back to its length before it.
  void EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IResultat>& AErreur);
  // Replaces an existing destination by an empty file.
  void PreparerCopie(const Chaine& ADestination, bool APrendreExtension, IPtr<IResultat>& AErreur);

  void SetListeNetFormatterClass(IListeNetFormatterClass* AListe);
  IListeNetFormatterClass* GetListeNetFormatterClass() const { return FListeNetFormatterClass.get(); }
  const TypeVersion& GetVersion() const { return FVersion; }
  void SetVersion(const TypeVersion& AVersion) { FVersion = AVersion; }
  bool GetCommandesAjoutees() const { return FCommandesAjoutees; }
  const IPtr<IContexteSerialisation>& GetContexte() const { return FContexte; }
  TCustomFormatterClass GetClasseFormatter() const { return FClasseFormatter; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // The parameters file is read whenever its version allows.
  virtual bool EstFichierParametres();

 private:
  void LireDonnees(TypeEnsembleString& ANomsLus, IProgression* AProgression, IPtr<IResultat>& AErreur);
  void LireCommandes(IPtr<IResultat>& AErreur);
  // Without destination the opened file is replaced whole, and only when
  // every step went without error (otherwise it is left as it was).
  void EcrireSansRetry(IBinaryFormatter* ADestination, IProgression* AProgression, IPtr<IResultat>& AErreur);
  // AAjout at the end of AFichier, or nothing: a failed copy is cut off again.
  void AjouterEnFin(TStream& AFichier, TStream& AAjout);
  // Opens the full path with these flags, replacing the opened file.
  void OuvrirFichierReseau(bool ARetry, bool ARemplacer, bool ACreer, TypeModeOuvertureFichier AMode);
  // The class of the memory file that stands in for the opened one.
  TCustomFormatterClass ClasseMemoire() const;

  bool FEnvoiPartiel = false;
  Chaine FExtension;
  TCustomFormatterClass FClasseFormatter;
  Chaine FNomComplet;
  std::vector<TCustomNetDonnee*> FDonnees;
  std::unique_ptr<TNetFormatter> FFormatterLecture;
  std::unique_ptr<TNetFormatter> FFormatterEcriture;
  IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
  TypeVersion FVersion;
  bool FCommandesAjoutees = false;
  TNetBase* FNetBase;
  IPtr<IContexteSerialisation> FContexte;
  TFichierReseau* FFichierReseau = nullptr;  // owned
};

class TNetFichierParametres : public TNetFichier, public virtual INetFichierParametres {
  MK_CLASSE(TNetFichierParametres);

 public:
  TNetFichierParametres(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter,
                        const Chaine& AExtension = Chaine());

  // No error, nothing read or written: the product's parameters files read
  // and write their block.
  void LireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void EcrireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;

  // The program-wide events manager (not owned), set by the base.
  void SetEvenementsProgramme(TMulticastEventsManager* AEvenements) { FEvenementsProgramme = AEvenements; }
  TMulticastEventsManager* GetEvenementsProgramme() const { return FEvenementsProgramme; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  bool EstFichierParametres() override;

 private:
  TMulticastEventsManager* FEvenementsProgramme = nullptr;
};

// The class reference of a parameters-file class: its virtual constructor.
using TNetFichierParametresClass = TNetFichierParametres* (*)(TNetBase* ANetBase,
                                                              TCustomFormatterClass AClasseFormatter);

template <class T>
TNetFichierParametresClass ClasseFichierParametres() {
  return [](TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter) -> TNetFichierParametres* {
    return new T(ANetBase, AClasseFormatter);
  };
}

// The choices made for saving a base under another name.
class TInfosFichierEnregistrerSous {
 public:
  // Imposed choices: a control file name and whether leftover files are
  // removed.
  void InitChoixImpose(const Chaine& ANomFichierControle, bool ASuppressionFichiersResiduels);
  // The user chooses, starting in AInitialDir.
  void InitChoixUtilisateur(const Chaine& AInitialDir);

  bool FChoixUtilisateur = false;
  Chaine FInitialDir;
  Chaine FNomFichierControle;
  bool FSuppressionFichiersResiduels = false;
};
