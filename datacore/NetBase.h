#pragma once
// TNetBase: a base as a set of files on disk (or as one agglomerated stream).
// It owns the base files (the parameters file first), registers the
// persistent data they hold (the parameter datum and one stored table per
// in-memory table), knows the version of the data and of the file it read,
// tracks the operations in progress, locks its files with a list of fallback
// opening modes, reads the whole base into its base object (TBaseXi) and tells
// its subscribers through TEvenementNetBase. It also writes the base, saves it
// under another name or as a copy with its companion files, keeps the per-user
// parameter files beside it and carries the whole base in one stream.
//
// A base is created not counted: its creator (the base instanciator, the list
// of open bases) frees it. Every read works on memory copies of the files
// taken while they are locked (the read-stream providers below). Main thread
// only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "datacore/CompactageNetBase.h"
#include "datacore/NetDonnee.h"
#include "datacore/NetFichier.h"
#include "datacore/NetXi.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/GestionResultatVerrouillageFichier.h"
#include "datacore/ModeOuvertureFichier.h"
#include "datacore/ObservateurModificationBase.h"
#include "datacore/PersonnalisationNetBase.h"
#include "datacore/Progression.h"
#include "datacore/TypeEvenementNetBase.h"
#include "datacore/Verifiable.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ListeNetFormatterClass.h"
#include "foundation/MulticastEvent.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

class TBaseXi;
class TBinaryFormatterWithSize;
class TCustomNetDonnee;
class TDictionnaireConvertisseurs;
class TFichierReseau;
class TListeProxiesServicesInvocables;
class TMemoryStream;
class TNetBase;
class TNetNotifiantReseau;

// Handed the base by TNetBase::CreerBase, before its first write.
using TInitialiseurNetBase = TMethode<void(TNetBase* ANetBase), struct EtiquetteInitialiseurNetBase>;

// Bit numbers of the operations in progress (TNetBase::GetOperationsEnCours).
enum TypeOperationNetBase : uint8_t {
  onb_Lecture = 0,
  onb_CreationFichiers = 2,
  onb_ConversionDonnees = 3,         // the data are older than the program
  onb_EnvoiPartiel = 8,              // every file in partial-send mode
  onb_BaseCopie = 9,                 // stored tables are not modification delegates
  onb_PreparationCopie = 10,         // copy prepared for a save under another name
  onb_LectureFluxAgglomere = 11,
  onb_ImportFluxAgglomere = 12,      // with 11: an imported base, not the published one
  onb_IdentifiantMasque = 13,
  onb_Ecriture = 14,
  onb_Chargee = 15,
  onb_EnregistrementSous = 16,
  onb_EcritureSansSession = 17,      // writing does not tell the work session
};

// Options of TNetBase::VerrouillerFichiers.
inline constexpr uint8_t cVerrouillageSaufFichierParametres = 1;
inline constexpr uint8_t cVerrouillageSaufFichiersOuverts = 2;

class IBaseDeDonnees : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6D4466D5-6E7B-4499-B366-0A5F47C44316}"_guid;
  // The requests addressed to a base that executes locally run in place
  // instead of travelling to the main server.
  virtual bool ExecutionLocale() = 0;
  virtual bool EstBaseSecondaire() = 0;
  virtual bool EnTransaction() = 0;
  virtual bool CommencerTraitementReseau() = 0;
  virtual void TerminerTraitementReseau() = 0;

 protected:
  ~IBaseDeDonnees() = default;
};

class IControleBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1CD102C6-5150-4AA3-910F-4811F606704D}"_guid;
  virtual bool GetEnregistrementModifications() = 0;
  virtual void SetEnregistrementModifications(bool AValeur) = 0;
  virtual bool GetModeClientServeur() = 0;
  // Switching it on tells the modification observer.
  virtual void SetModeClientServeur(bool AValeur) = 0;

 protected:
  ~IControleBase() = default;
};

// Gives each file of a base a memory copy of its content for the duration of
// a read: Preparer sets each file's opened file aside and puts the copy in
// its place (files already prepared are left as they are); Restaurer gives
// every file its own back. Retirer does the same for one file that the base
// drops during the read. Counted.
class IFournisseurFluxLecture : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3651D8A3-5E62-4EE0-A049-364ED0D27E68}"_guid;
  virtual void Preparer(const std::vector<TNetFichier*>& AFichiers) = 0;
  virtual void Restaurer(const std::vector<TNetFichier*>& AFichiers) = 0;
  virtual void Retirer(TNetFichier* AFichier) = 0;

 protected:
  ~IFournisseurFluxLecture() = default;
};

class TFournisseurFluxLecture : public TObjetInterfacable, public IFournisseurFluxLecture {
  MK_CLASSE(TFournisseurFluxLecture);

 public:
  TFournisseurFluxLecture();
  ~TFournisseurFluxLecture() override;

  // For each file not prepared yet, in order: a memory copy filled by
  // Remplir and rewound; once all are filled, each file's opened file is set
  // aside and replaced by its copy. A failure frees the copies made in this
  // call and passes.
  void Preparer(const std::vector<TNetFichier*>& AFichiers) override;
  // Every prepared file gets its own opened file back; the copies are freed.
  void Restaurer(const std::vector<TNetFichier*>& AFichiers) override;
  void Retirer(TNetFichier* AFichier) override;

 protected:
  virtual void Remplir(TMemoryStream& AFlux, TNetFichier* AFichier) = 0;
  // Whether one call prepares only the first file not prepared yet (the
  // blocks of a stream come one per file, in file order).
  virtual bool UnFichierParPreparation();
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  struct Preparation {
    TNetFichier* Fichier;
    TFichierReseau* Propre;  // the file's own opened file, set aside
    TFichierReseau* Copie;   // in place in the file while prepared
  };
  std::vector<Preparation> FPreparations;
};

// Copies of the files the base holds locked.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
  MK_CLASSE(TFournisseurFluxLectureFichiersVerrouilles);

 protected:
  // "Fichier %s non verrouillé" when the file is not open; a short copy
  // raises EExceptionLectureFichier too.
  void Remplir(TMemoryStream& AFlux, TNetFichier* AFichier) override;
};

// The next size-prefixed blocks of an agglomerated stream, one per file.
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
  MK_CLASSE(TFournisseurFluxLectureFluxAgglomere);

 public:
  explicit TFournisseurFluxLectureFluxAgglomere(TBinaryFormatterWithSize* AFormatter);

 protected:
  void Remplir(TMemoryStream& AFlux, TNetFichier* AFichier) override;
  bool UnFichierParPreparation() override;

 private:
  TBinaryFormatterWithSize* FFormatter;  // not owned
};

class TNetBase : public TObjetInterfacable,
                 public IInfosNetBase,
                 public IBaseDeDonnees,
                 public IControleBase {
  MK_CLASSE(TNetBase);

 public:
  // AClasseSession nil: TNetSessionDeTravail. AInstanciateurBase (may be nil)
  // is kept; its IPersonnalisationNetBase gives the formatter registry.
  // AOperationsInitiales: bits of TypeOperationNetBase.
  TNetBase(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
           TNetFichierParametresClass AClasseFichierParametres, TMulticastEventsManager* AEvenementsProgramme,
           IInterface* AInstanciateurBase, TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales,
           TBaseXi* ABaseXi);
  ~TNetBase() override;

  // --- Virtual operations ---------------------------------------------------
  // Operation 15 is in progress.
  virtual bool EstChargee();
  // Keeps the base object and installs the service proxies.
  virtual void SetBaseXi(TBaseXi* ABaseXi);
  virtual void AvantLectureBase(IPtr<IResultat>& AErreur);
  virtual void ApresLectureBase(IProgression* AProgression, IPtr<IResultat>& AErreur);
  virtual void ApresEnregistrementSous(const Chaine& AAncienNom, IProgression* AProgression);
  // Runs RecenserNetXi.
  virtual void Recenser();
  // Each product base registers its parameter datum and stored tables here.
  virtual void RecenserNetXi();
  // Takes the other base's product.
  virtual void ReprendreReglages(TNetBase* AAutreBase);
  // For code 1, a file version (three numbers) above the program's gives
  // "Lecture de base ultérieure impossible" and -1; otherwise 0. Ouvrir
  // reads the file on a positive answer; on 0 it refuses the header codes
  // -3, -2, -1 and 1 (a header read whole): a product base answers 1 for
  // the files it knows.
  virtual int32_t VerifierVersionFichier(int32_t ACodeEntete, IPtr<IResultat>& AErreur,
                                         const TypeVersion& AVersionFichier);
  // GOF_LectureEcriture.
  virtual void GetModesOuvertureParDefaut(TypeModesOuverture& AModes);
  // Tries each mode in turn until every file opens; never raises (the
  // handler may). True when a mode succeeded. AOptions: the
  // cVerrouillage... flags. AGestionnaire nil: the base's own handler.
  virtual bool VerrouillerFichiers(const TypeModesOuverture& AModes, uint8_t AOptions,
                                   IGestionResultatVerrouillageFichier* AGestionnaire);
  virtual void GetFichiersAnnexes(std::vector<Chaine>& AListe);
  // Told of expected files that do not exist.
  virtual void FichiersManquants(const std::vector<TNetFichier*>& AFichiers);
  // Deletes each path (a link to a folder as a folder).
  virtual void SupprimerAnciensFichiers(const std::vector<Chaine>& AChemins);
  virtual bool AParametresUtilisateur(int32_t AMode);
  // Whether a base without user parameters gets default ones: true.
  virtual bool ParametresUtilisateurParDefaut();
  // May raise EExceptionControlePostLecture, which makes the opening fail.
  virtual void ControlerApresLecture();
  // "Conversion de la base de %s en %s" (file version read, target version,
  // each as four numbers).
  virtual void MessageConversion(const TypeVersion& AVersionCible, Chaine& ATexte);
  virtual void ApresChangementVersion(const TypeVersion& AVersion);
  // False: no name chosen.
  virtual bool DemanderNomEnregistrerSous(const Chaine& ARepertoireInitial, Chaine& ANom,
                                          bool& ASuppressionResidus);
  // Puts the base path first in the list of recent bases.
  virtual void MemoriserBase();
  // Receives the old-file list of a base of another version.
  virtual void AjouterFichiersAnnexes(std::vector<Chaine>& AListe);
  virtual void InitialiserNouvelleBase(const TInitialiseurNetBase& AInitialiseur, bool ACharger,
                                       IPtr<IResultat>& AErreur);
  virtual void CreerFichiers(const Chaine& ANom, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                             uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur,
                             IGestionResultatVerrouillageFichier* AGestionnaire, IProgression* AProgression);
  virtual void CreerNotifiantReseau(int32_t ASeuil, int32_t ANbNotifications, int32_t AAutorisationsSpeciales);
  // Reads every file through the provider into the base object. A failure
  // always leaves as EExceptionAbandonLecture (or
  // EExceptionLectureCommandesSurConversion) carrying every error collected.
  virtual void LireBase(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression, IPtr<IResultat>& AErreur);
  virtual bool PreparerLecture(bool AFlag);
  virtual bool TraitementApresChargement(const TypeVersion& AVersion, bool AFlag, IProgression* AProgression);
  virtual void FermerBase(bool AEnregistrerParametresUtilisateur, uint8_t AGenreUtilisateur,
                          IProgression* AProgression, uint32_t ANumeroUtilisateur);
  // The full write; ADestination nil: the base's own files.
  virtual void Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression, IPtr<IResultat>& AErreur,
                      IGestionResultatVerrouillageFichier* AGestionnaire);
  // Deletes every base file (stopping at the first failure) and, when all
  // went, every file of the users folder; true when the base files all went.
  virtual bool SupprimerFichiers();
  // Whether the base has its own message and title for the cause.
  virtual bool TexteErreurOuverture(TypeCauseAbandonLecture ACause, const TypeVersion& AVersionDonnees,
                                    Chaine& AMessage, Chaine& ATitre);
  virtual void ApresFermeture();
  TypeVersion GetVersionProgramme() override;
  // Registers a stored table (or the stand-by delegate when the data are too
  // old to hold it); the stored table, nil when none was created.
  virtual TNetXi* AjouterNetXi(TNetXiClass AClasseNetXi, TClass AClasseTable, TOpenArray<uint8_t> ANumerosVersion,
                               const Chaine& AExtension, const Chaine& ANom);
  virtual void PreparerBaseXi();
  virtual void LibererBase();
  virtual void SauverCourants();
  virtual void RestaurerCourants();
  virtual void GetFichierParametresUtilisateur(uint8_t AGenre, uint32_t ANumero, Chaine& AChemin);
  virtual void GetFichierParametresImpression(uint8_t AGenre, uint32_t ANumero, Chaine& AChemin);
  virtual void InitialiserParametresUtilisateur(IPtr<IResultat>& AErreur);
  virtual void LireParametresUtilisateur(IFormatter* AFormatter, IProgression* AProgression, IPtr<IResultat>& AErreur);
  virtual void EcrireParametresUtilisateur(IFormatter* AFormatter, IPtr<IResultat>& AErreur);
  virtual void ApresParametresUtilisateur(IPtr<IResultat>& AErreur);
  // AReinitialiser: the path only becomes the base path. Otherwise every file
  // takes it; a file that refuses raises EExceptionNet with its error.
  virtual void SetNomBase(const Chaine& ANom, bool AReinitialiser);
  // Told when a file of the base is destroyed.
  virtual void RetirerFichier(TNetFichier* AFichier);
  // False unless set: the bases of this program are served by the main
  // server.
  bool ExecutionLocale() override { return FExecutionLocale; }
  void SetExecutionLocale(bool AValeur) { FExecutionLocale = AValeur; }
  bool EstBaseSecondaire() override;
  bool EnTransaction() override;
  bool CommencerTraitementReseau() override;
  // A failed flush closes the base and raises
  // EExceptionArretServeurNecessaire.
  void TerminerTraitementReseau() override;

  // --- Registration ----------------------------------------------------------
  // The file of the extension (created when missing) receives the datum.
  void AttacherDonnee(const Chaine& AExtension, TCustomNetDonnee* ADonnee);
  // The base takes the datum (freed by ViderRecensement).
  void RecenserDonnee(TCustomNetDonnee* ADonnee);
  // Frees every registered datum.
  void ViderRecensement();
  TCustomNetDonnee* GetNetDonneeParNom(const Chaine& ANom);
  TNetXi* GetNetXi(int32_t AIndex) const;
  TNetXi* GetNetXiParNom(const Chaine& ANom);
  int32_t NbNetXi() const { return static_cast<int32_t>(FNetXi.size()); }
  int32_t NbDonnees() const { return static_cast<int32_t>(FDonneesParNom.size()); }

  // --- Files -----------------------------------------------------------------
  int32_t NbFichiers() const { return static_cast<int32_t>(FFichiers.size()); }
  int32_t NbFichiersAbsents();
  TNetFichier* GetFichier(int32_t AIndex) const;
  const std::vector<TNetFichier*>& Fichiers() const { return FFichiers; }
  // Case-insensitive; nil when none.
  TNetFichier* GetFichierParExtension(const Chaine& AExtension) const;
  // Moves the file of AExtension just after the file of AExtensionApres.
  void DeplacerFichierApres(const Chaine& AExtension, const Chaine& AExtensionApres);
  // Frees every file from AIndex on.
  void SupprimerFichiersDepuis(int32_t AIndex);
  void FermerFichiers();
  bool VerifierFichiersOuverts(bool AReouvertureAutorisee);
  TNetFichierParametres* GetFichierParametres() const { return FFichierParametres; }

  // --- Versions ----------------------------------------------------------------
  TypeVersion GetVersionDonnees() override { return FVersionDonnees; }
  TypeVersion GetVersionFichierLu() override { return FVersionFichierLu; }
  // Rebuilds the registrations when the version (three numbers) changes.
  void SetVersionDonnees(const TypeVersion& AVersion, bool AVersionFichierAussi);

  // --- Operations in progress -----------------------------------------------
  void DebuterOperation(uint8_t AOperation);
  void TerminerOperation(uint8_t AOperation);
  TypeOperationsNetBase GetOperationsEnCours() override { return FOperationsEnCours; }
  bool EstOperationEnCours(uint8_t AOperation) const { return (FOperationsEnCours >> AOperation) & 1U; }

  // --- Identity and state ----------------------------------------------------
  // Empty while operation 13 is in progress.
  Chaine GetIdentifiant() const;
  void NouvelIdentifiant();
  void SetIdentifiant(const Chaine& AIdentifiant) { FIdentifiant = AIdentifiant; }
  Chaine GetNomAffiche() const;
  void SetNomAffiche(const Chaine& ANom) { FNomAffiche = ANom; }
  const Chaine& GetNomBase() const { return FNomBase; }
  // The parameters file is open on a valid handle.
  bool EstOuverte();
  bool SessionModifiee();
  uint32_t GetNumeroBase() override { return FNumeroBase; }
  TypeProduitMorvaneKelsa GetProduit() const { return FProduit; }
  void SetProduit(TypeProduitMorvaneKelsa AProduit) { FProduit = AProduit; }
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  TMulticastEventsManager* GetEvenementsProgramme() const { return FEvenementsProgramme; }
  TMulticastEventsManager* GetEvenementsManager() const { return FEvenementsManager.get(); }
  const IPtr<IListeNetFormatterClass>& GetListeNetFormatterClass() const { return FListeNetFormatterClass; }
  void SetListeNetFormatterClass(const IPtr<IListeNetFormatterClass>& AListe) { FListeNetFormatterClass = AListe; }
  TCustomFormatterClass GetClasseFormatter() const { return FClasseFormatter; }
  TypeModeOuvertureFichier GetModeOuvertureCourant() const { return FModeOuvertureCourant; }
  TDictionnaireConvertisseurs* GetDictionnaireConvertisseurs() const { return FConvertisseurs.get(); }
  INetTranslateurNomNetDonnee* GetTranslateurAncienNom() const { return FTranslateurAncienNom; }
  void SetTranslateurAncienNom(INetTranslateurNomNetDonnee* ATranslateur) { FTranslateurAncienNom = ATranslateur; }
  // Created on first use.
  ISessionDeTravail* GetSessionDeTravail();
  TNetBase* GetBaseSource() const { return FBaseSource; }
  // Nil when none.
  const std::vector<Chaine>* GetAnciensFichiers() const { return FAnciensFichiers.get(); }
  TNetNotifiantReseau* GetNotifiantReseau() const { return FNotifiantReseau.get(); }
  const IPtr<IGestionResultatVerrouillageFichier>& GetGestionResultatVerrouillage() const {
    return FGestionResultatVerrouillage;
  }
  void SetGestionResultatVerrouillage(const IPtr<IGestionResultatVerrouillageFichier>& AGestionnaire);
  void SetCompactage(const IPtr<ICompactageNetBase>& ACompactage);
  // Nil when the base has none.
  const IPtr<ICompactageNetBase>& GetCompactage() const { return FCompactage; }
  void SetObservateurModification(const IPtr<IObservateurModificationBase>& AObservateur);
  bool GetEnregistrementModifications() override { return FEnregistrementModifications; }
  void SetEnregistrementModifications(bool AValeur) override { FEnregistrementModifications = AValeur; }
  bool GetModeClientServeur() override { return FModeClientServeur; }
  void SetModeClientServeur(bool AValeur) override;

  // --- Opening and reading ---------------------------------------------------
  // Raises the EExceptionNet family on failure, the base being closed; AErreur
  // receives the read errors that did not stop the read.
  void Ouvrir(const Chaine& ANom, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
              IGestionResultatVerrouillageFichier* AGestionnaire, uint32_t ANumeroUtilisateur,
              uint8_t AGenreUtilisateur, IProgression* AProgression);
  // The header of a base file read through the formatter registry: -3 no
  // file, -2 used by another process, -1 invalid, 1 read.
  int32_t LireEntete(const Chaine& ANom, TypeProduitMorvaneKelsa& AProduit, TypeVersion& AVersion, bool& AExtra);
  void LireDepuisFluxAgglomere(TBinaryFormatterWithSize* AFormatter, IProgression* AProgression,
                               IPtr<IResultat>& AErreur);
  void CreerBase(const Chaine& ANom, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                 IGestionResultatVerrouillageFichier* AGestionnaire, uint32_t ANumeroUtilisateur,
                 uint8_t AGenreUtilisateur, IProgression* AProgression, const TInitialiseurNetBase& AInitialiseur);
  void Fermer();
  // -3 without parameters file, -1 when it is not open.
  int32_t LireEnteteFichierParametres(TypeProduitMorvaneKelsa& AProduit, TypeVersion& AVersion, bool& AExtra);
  static void TexteCauseAbandonLecture(TypeCauseAbandonLecture ACause, Chaine& ATexte);
  // The text of CommandeSurConversion with its two places filled: the
  // base's version (its application's name and first number), then the
  // running program's (its name and first four numbers), as the
  // application information writes versions.
  static Chaine TexteBaseMalCompactee(const TypeVersion& AVersionBase);

  // --- Services and verifier -------------------------------------------------
  // The base takes the list (the old one is freed) and reinstalls the proxies.
  void SetProxiesLocaux(TListeProxiesServicesInvocables* AListe);
  void SetProxiesClients(TListeProxiesServicesInvocables* AListe);
  TListeProxiesServicesInvocables* GetProxies() const;
  // The base takes the verifier (an IVerifiable) and registers it with the
  // verifiables; the previous one is withdrawn and freed.
  void SetVerificateur(TObjetInterfacable* AVerificateur);
  IPtr<IVerifiable> GetVerificateur() const;
  TMulticastEvent<TEvenementNetBase>& EvenementNetBase();

  // --- Saving, copies, companion files ---------------------------------------
  // AModeParametresUtilisateur: 2 saves the user parameters, 1 when the base
  // has some, 0 never (their failures are ignored).
  void Enregistrer(uint8_t AGenreUtilisateur, uint32_t ANumeroUtilisateur, IPtr<IResultat>& AErreur,
                   IGestionResultatVerrouillageFichier* AGestionnaire, int32_t AModeParametresUtilisateur,
                   IProgression* AProgression);
  // AChoix nil: the user is asked. Abandoned by the user:
  // EExceptionAbandonUtilisateur, the base untouched.
  void EnregistrerSous(const TypeModesOuverture& AModes, IProgression* AProgression, IPtr<IResultat>& AErreur,
                       IGestionResultatVerrouillageFichier* AGestionnaire, const TInfosFichierEnregistrerSous* AChoix,
                       bool ADossierUtilisateurs, bool AExclusion, const std::vector<Chaine>& AExtensions,
                       uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur);
  // Never raises: a failure comes back in AErreur.
  void EnregistrerUneCopieSous(const Chaine& ADestination, const std::vector<Chaine>& AExtensions,
                               IPtr<IResultat>& AErreur, bool ASupprimerMemeNom, bool ADossierUtilisateurs,
                               bool AExclusion);
  void EnregistrerUneCopieSousSimple(const Chaine& ADestination, bool ASupprimerMemeNom, IPtr<IResultat>& AErreur);
  void CopierFichiers(const Chaine& ADestination, IPtr<IResultat>& AErreur);
  bool SupprimerFichiersBase();
  // A copy of this base (operation 9) over the same base object; owned by
  // the caller.
  TNetBase* CreerCopie();
  std::vector<Chaine> ListerFichiersAnnexes(const Chaine& ANomBase, const std::vector<Chaine>& AExtensions,
                                            const std::vector<Chaine>& AFichiersExclus, bool ADossierUtilisateurs,
                                            bool AExclusion);
  // AFichiers: copy the base files too; AFichiersSupplementaires: companion
  // files, moved from the old base's own folder to the new one's.
  void CopierFichiersBase(const Chaine& AAncienNom, const Chaine& ANouveauNom, IPtr<IResultat>& AErreur,
                          bool ACopieFichier, const std::vector<Chaine>& AFichiersSupplementaires, bool AFichiers);
  void ChargerParametresUtilisateur(uint8_t AGenre, uint32_t ANumero, IProgression* AProgression);
  void EnregistrerParametresUtilisateur(uint8_t AGenre, uint32_t ANumero, IProgression* AProgression);
  void EcrireDansFluxAgglomere(TBinaryFormatterWithSize* AFormatter, bool AVerifierFichiersOuverts);
  void LireInfosUtilisateurDansStream(TBinaryFormatterWithSize* AFlux, IProgression* AProgression,
                                      IPtr<IResultat>& AErreur);
  // ".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg".
  static const std::vector<Chaine>& GetExtensionsExclues();
  // The base's own folder: the folder of the base path followed by the base
  // name without extension, trimmed; and its users folder.
  static Chaine DossierPropreBase(const Chaine& ANomBase);
  static Chaine DossierUtilisateurs(const Chaine& ANomBase);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // A base of this class (see CreerCopie); each product base gives its own.
  virtual TNetBase* CreerInstance(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                                  TNetFichierParametresClass AClasseFichierParametres,
                                  TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                                  TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales,
                                  TBaseXi* ABaseXi);
  void DeclencherEvenement(TypeEvenementNetBase AEvenement);
  void InstallerProxies();
  // Whether the transactional base forces local services.
  virtual bool ServicesLocauxForces();

 private:
  void NotifierOuvertureFermeture(uint8_t AEvenement);
  TNetFichier* CreerFichier(const Chaine& AExtension);
  // Steps 1 to 8 of Ouvrir; AVersionLue and AExtra: the header read.
  void EtapesOuverture(const Chaine& ANom, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                       IGestionResultatVerrouillageFichier* AGestionnaire, uint32_t ANumeroUtilisateur,
                       uint8_t AGenreUtilisateur, IProgression* AProgression, TypeVersion& AVersionLue, bool& AExtra);
  void FermerApresEchec();
  // Once the files are held for writing no other process can be saving
  // them: the temporaries a save killed before its end left beside them
  // are removed.
  void NettoyerTemporairesDesFichiers();
  // EExceptionVerrouillageFichier with the errors of the last attempt.
  [[noreturn]] void LeverEchecVerrouillage();
  void TitreEtTotalProgression(IProgression* AProgression);
  Chaine TraduireNom(const Chaine& ANom) const;
  // Deletes ANom's files of the users folder.
  static void SupprimerDossierUtilisateurs(const Chaine& ANom);

  TMulticastEventsManager* FEvenementsProgramme;                  // not owned
  std::unique_ptr<TMulticastEventsManager> FEvenementsManager;    // owned
  bool FTraitementReseau = false;
  TObjetInterfacable* FVerificateur = nullptr;                    // owned
  TNetSessionDeTravail* FSessionDeTravail = nullptr;              // owned, contained in the base
  TNetSessionDeTravailClass FClasseSession;
  TNetFichierParametresClass FClasseFichierParametres;
  TNetFichierParametres* FFichierParametres = nullptr;            // the first of FFichiers
  bool FEnregistrementModifications = false;
  bool FModeClientServeur = false;
  bool FExecutionLocale = false;
  std::unique_ptr<TNetNotifiantReseau> FNotifiantReseau;
  IPtr<IGestionResultatVerrouillageFichier> FGestionResultatVerrouillage;
  IPtr<ICompactageNetBase> FCompactage;
  IPtr<IObservateurModificationBase> FObservateurModification;
  TypeOperationsNetBase FOperationsEnCours = 0;
  TCustomFormatterClass FClasseFormatter;
  Chaine FIdentifiant;
  INetTranslateurNomNetDonnee* FTranslateurAncienNom = nullptr;   // only during a file's read
  std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
  TNetBase* FBaseSource = nullptr;                                // not owned
  TBaseXi* FBaseXi = nullptr;                                     // not owned
  IPtr<IInterface> FInstanciateurBase;
  IPtr<IPersonnalisationNetBase> FPersonnalisation;
  IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
  uint32_t FNumeroBase;
  TypeModeOuvertureFichier FModeOuvertureCourant = GOF_Aucun;
  std::unique_ptr<std::vector<Chaine>> FAnciensFichiers;
  TListeProxiesServicesInvocables* FProxiesLocaux = nullptr;      // owned
  TListeProxiesServicesInvocables* FProxiesClients = nullptr;     // owned
  TypeVersion FVersionDonnees;
  TypeVersion FVersionFichierLu;
  TypeProduitMorvaneKelsa FProduit = PMK_NONASSIGNE;
  Chaine FNomBase;
  Chaine FNomAffiche;
  std::vector<TNetFichier*> FFichiers;                            // owned
  std::map<Chaine, TCustomNetDonnee*> FDonneesParNom;             // freed by ViderRecensement
  std::vector<TCustomNetDonnee*> FDonnees;                        // registration order
  std::vector<TNetXi*> FNetXi;
  // The errors of the last failed locking attempt.
  IPtr<IResultat> FErreurVerrouillage;
  // The provider of the read in progress (not counted here).
  IFournisseurFluxLecture* FFournisseurEnCours = nullptr;
};
