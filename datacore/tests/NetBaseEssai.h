#pragma once
// Test stand-ins for the persistent base: a base object with two class
// tables, an instanciator that gives the test formatter registry and writes
// down the hooks it is told, a persistent base whose registrations depend on
// the data version (see NetBaseTest.cpp for the files) and whose hooks can be
// made to fail, and small recorders (progress, observer, events, verifier).
#include <functional>
#include <string>
#include <vector>

#include "datacore/tests/ProgressionEssai.h"
#include "datacore/BaseXi.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/SingletonVerifiables.h"
#include "datacore/tests/NetEssai.h"
#include "datacore/tests/TablesEssai.h"

class TXiClasseNB : public TXiClasseT {
  MK_CLASSE(TXiClasseNB);
};

class TBaseXiNB : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  TXiClasseT* FClasses = nullptr;
  TXiClasseNB* FAutres = nullptr;

 protected:
  void CreerTables() override;
};

// The header holds the data version: word 0x424E, a count byte, the numbers.
// Reading an agglomerated stream, the header sets the base's version.
class TNetFormatterVersionNB : public TNetFormatterEssai {
  MK_CLASSE(TNetFormatterVersionNB);

 public:
  using TNetFormatterEssai::TNetFormatterEssai;
  static constexpr uint16_t kSignatureNB = 0x424E;
  static bool Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) { return AMotEntete == kSignatureNB; }
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;
  void LireEntete(IPtr<IResultat>& AErreur) override;
  void EcrireEntete(IPtr<IResultat>& AErreur) override;

 private:
  TNetBase* Base();
};

class TListeNetFormatterClassNB : public TListeNetFormatterClass {
 protected:
  void Declarer() override;
};

class TInstanciateurNB : public TObjetInterfacable, public IPersonnalisationNetBase {
 public:
  TInstanciateurNB() : TObjetInterfacable(true) {}
  void AvantLectureBase(TNetBase*) override { FJournal += "AvantLecture "; }
  void ApresLectureBase(TNetBase*) override { FJournal += "ApresLecture "; }
  void AvantFermetureBase(TNetBase*) override { FJournal += "AvantFermeture "; }
  void SurDechargementBase(TNetBase*) override { FJournal += "Dechargement "; }
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;
  std::string FJournal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TNetFichierParametresNB : public TNetFichierParametres {
 public:
  TNetFichierParametresNB(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter)
      : TNetFichierParametres(ANetBase, AClasseFormatter, u".nbp") {}
};

class TNetBaseNB : public TNetBase {
 public:
  TNetBaseNB(TBaseXi* ABaseXi, IInterface* AInstanciateur, TMulticastEventsManager* AEvenements,
             uint32_t AOperations, const TypeVersion& AProgramme, TNetSessionDeTravailClass AClasseSession = nullptr);
  ~TNetBaseNB() override;

  TypeVersion GetVersionProgramme() override { return FProgramme; }
  // A header read whole that the base does not refuse is its own (as a
  // product base answers for its files) unless FEnteteInconnue; with
  // FEnteteToleree, any header is let through whatever its code, as the
  // users base does.
  int32_t VerifierVersionFichier(int32_t ACodeEntete, IPtr<IResultat>& AErreur,
                                 const TypeVersion& AVersionFichier) override {
    const int32_t reponse = TNetBase::VerifierVersionFichier(ACodeEntete, AErreur, AVersionFichier);
    if (reponse != 0) return reponse;
    return FEnteteToleree || (ACodeEntete == 1 && !FEnteteInconnue) ? 1 : 0;
  }
  bool FEnteteToleree = false;
  bool FEnteteInconnue = false;
  void RecenserNetXi() override;
  void AvantLectureBase(IPtr<IResultat>& AErreur) override;
  void ApresLectureBase(IProgression* AProgression, IPtr<IResultat>& AErreur) override;
  bool TexteErreurOuverture(TypeCauseAbandonLecture ACause, const TypeVersion& AVersionDonnees, Chaine& AMessage,
                            Chaine& ATitre) override;
  void FichiersManquants(const std::vector<TNetFichier*>& AFichiers) override;
  bool AParametresUtilisateur(int32_t) override { return FAvecParametresUtilisateur; }
  void InitialiserParametresUtilisateur(IPtr<IResultat>& AErreur) override;
  void LireParametresUtilisateur(IFormatter* AFormatter, IProgression*, IPtr<IResultat>& AErreur) override;
  void EcrireParametresUtilisateur(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void ApresParametresUtilisateur(IPtr<IResultat>& AErreur) override;
  bool DemanderNomEnregistrerSous(const Chaine& ARepertoireInitial, Chaine& ANom, bool& ASuppressionResidus) override;
  void ApresEnregistrementSous(const Chaine& AAncienNom, IProgression*) override;
  void Initialiser(TNetBase* ABase) { FInitialiseur(ABase); }

  // The events received, by name, separated by blanks.
  std::string Evenements() const;

  TypeVersion FProgramme;
  int32_t FRecensements = 0;
  bool FAvecParametresUtilisateur = false;
  int32_t FValeurUtilisateur = 0;
  int32_t FValeurUtilisateurLue = 0;
  std::string FJournal;
  std::string FManquants;
  std::function<void()> FAvantLecture;
  std::function<void()> FApresLecture;
  bool FErreurAvantLecture = false;
  bool FTexteErreurDemande = false;
  std::function<void(TNetBase*)> FInitialiseur;
  // Answers of DemanderNomEnregistrerSous, in turn; none left: no name.
  std::vector<Chaine> FNomsProposes;
  int32_t FDemandesNom = 0;
  Chaine FAncienNom;

 protected:
  TNetBase* CreerInstance(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                          TNetFichierParametresClass AClasseFichierParametres,
                          TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                          TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales,
                          TBaseXi* ABaseXi) override;

 private:
  void SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  std::vector<TypeEvenementNetBase> FEvenements;
};

const char* NomEvenementNB(TypeEvenementNetBase AEvenement);

// A base object, its persistent base, an instanciator and a program events
// manager whose open/close notifications are written down.
class TContexteNB {
 public:
  explicit TContexteNB(const TypeVersion& AProgramme, uint32_t AOperations = 0,
                       TNetSessionDeTravailClass AClasseSession = nullptr);
  ~TContexteNB();
  TContexteNB(const TContexteNB&) = delete;
  TContexteNB& operator=(const TContexteNB&) = delete;

  TMulticastEventsManager FEvenements;
  IPtr<TInstanciateurNB> Instanciateur;
  TBaseXiNB* BaseXi;
  TNetBaseNB* Base;
  std::string FNotifications;

 private:
  void SurOuvertureFermeture(TBaseXi* ABase, TypeOperationOuverture AEvenement);
};

// Creates the base ANom for a program of version AProgramme, holding one
// class per name, saves it and frees it.
void CreerBaseSurDisque(const Chaine& ANom, const TypeVersion& AProgramme, const std::vector<Chaine>& ANoms);
// Ouvrir, a failure being reported with its whole error tree.
void OuvrirNB(TNetBase* ABase, const Chaine& ANom, IPtr<IResultat>& AErreur, const TypeModesOuverture& AModes = {},
              IGestionResultatVerrouillageFichier* AGestionnaire = nullptr, uint32_t ANumeroUtilisateur = 0,
              uint8_t AGenreUtilisateur = 0, IProgression* AProgression = nullptr);
// The message of a result and of all its sub-results, joined by "|".
std::string ArbreNB(const IPtr<IResultat>& AResultat);
// The names of the table's classes in ident order, separated by blanks.
std::string NomsClasses(TXiClasseT* ATable);

// The program registry in a folder of its own for the test's duration.
class TRegistreEssai {
 public:
  TRegistreEssai();
  ~TRegistreEssai();

 private:
  TDossierEssai FDossier;
};

class TProgressionNB : public ProgressionEssai::TProgressionMuette {
 public:
  TProgressionNB() : TProgressionMuette(true) {}
  void SetTexte(const Chaine& ATexte) override { FTitres.push_back(ATexte); }
  void SetValeurMax(uint32_t AValeur) override { FTotal = static_cast<int32_t>(AValeur); }
  void Avancer(uint32_t) override { ++FAvances; }
  void Afficher() override { ++FCommencements; }
  void Masquer() override { ++FFins; }
  std::vector<Chaine> FTitres;
  int32_t FTotal = 0;
  int32_t FCommencements = 0;
  int32_t FAvances = 0;
  int32_t FFins = 0;
};

class TObservateurNB : public TObjetInterfacable, public IObservateurModificationBase {
 public:
  TObservateurNB() : TObjetInterfacable(true) {}
  void SignalerModification(TNetBase*) override { ++FNombre; }
  int32_t FNombre = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// A lock-result handler that writes down what it is told.
class TGestionnaireVerrouillageNB : public TObjetInterfacable, public IGestionResultatVerrouillageFichier {
 public:
  TGestionnaireVerrouillageNB() : TObjetInterfacable(true) {}
  void Traiter(TNetBase*, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AModeSuivant,
               const std::vector<TNetFichier*>& AFichiersEnEchec) override;
  void SignalerOuverture(TNetBase*, TypeModeOuvertureFichier AMode) override;
  std::string FJournal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// A work session that tracks changes.
class TSessionSuivieNB : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool SuiviActif() override { return true; }
};

class TEcouteurNB : public TObject {
 public:
  void Sur(TNetBase*, TypeEvenementNetBase AEvenement) {
    FJournal += NomEvenementNB(AEvenement);
    FJournal += ' ';
  }
  std::string FJournal;
};

// Owned by its base, not counted.
class TVerificateurNB : public TObjetInterfacable, public IVerifiable {
 public:
  TVerificateurNB() : TObjetInterfacable(false) {}
  void ErreurDetectee(IOptionsVerification*, IErreur*) override { FActive = false; }
  bool GetVerificationActive() override { return FActive; }
  void SetVerificationActive(bool AValue) override { FActive = AValue; }
  void Verifier(IOptionsVerification*, IPtr<IErreur>& AErreur) override { AErreur.reset(); }
  bool FActive = true;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
