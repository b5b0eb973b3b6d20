#include "datacore/NetBase.h"

#include <algorithm>

#include "datacore/BaseXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/NetNotifiantReseau.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/ResultatsBase.h"
#include "datacore/SingletonVerifiables.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/Fichier.h"
#include "foundation/FichiersUtilisateursBase.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "foundation/ObjRegistre.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Format.h"
#include "platform/Guid.h"
#include "platform/NettoyageTemporaires.h"

namespace {

using namespace Type_ProduitMorvaneKelsa;

TypeVersion Trois(const TypeVersion& AVersion) { return TronquerVersion(AVersion, 3); }

// Versions compared on three numbers; no version differs from every other.
bool Differentes(const TypeVersion& A, const TypeVersion& B) {
  if ((A.Numeros.Length() == 0) != (B.Numeros.Length() == 0)) return true;
  return VersionsDifferentes(Trois(A), Trois(B));
}

// Adds the error of one step to the errors of a whole operation.
}  // namespace

MK_DEFINIR_CLASSE(TNetBase, TObjetInterfacable, nullptr)

TNetBase::TNetBase(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                   TNetFichierParametresClass AClasseFichierParametres, TMulticastEventsManager* AEvenementsProgramme,
                   IInterface* AInstanciateurBase, TCustomFormatterClass AClasseFormatter,
                   uint32_t AOperationsInitiales, TBaseXi* ABaseXi)
    : TObjetInterfacable(false),
      FEvenementsProgramme(AEvenementsProgramme),
      FEvenementsManager(new TMulticastEventsManager()),
      FClasseSession(AClasseSession ? AClasseSession : ClasseSessionDeTravail<TNetSessionDeTravail>()),
      FClasseFichierParametres(AClasseFichierParametres ? AClasseFichierParametres
                                                        : ClasseFichierParametres<TNetFichierParametres>()),
      FOperationsEnCours(AOperationsInitiales),
      FClasseFormatter(AClasseFormatter ? AClasseFormatter : ClasseFormatter<TBinaryFormatter>()),
      FInstanciateurBase(AInstanciateurBase),
      FNumeroBase(ANumeroBase) {
  FPersonnalisation = Supports<IPersonnalisationNetBase>(AInstanciateurBase);
  if (FPersonnalisation) FPersonnalisation->GetListeFormatterClass(FListeNetFormatterClass);
  FFichierParametres = FClasseFichierParametres(this, FClasseFormatter);
  FFichierParametres->SetEvenementsProgramme(FEvenementsProgramme);
  FFichierParametres->SetListeNetFormatterClass(FListeNetFormatterClass.get());
  IPtr<IResultat> erreur;
  FFichierParametres->SetNomFichier(FNomBase, false, erreur);
  FFichiers.push_back(FFichierParametres);
  SetBaseXi(ABaseXi);
}

TNetBase::~TNetBase() {
  FConvertisseurs.reset();
  // The base object must not keep a list that is about to go.
  if (FBaseXi && (FBaseXi->Services() == FProxiesLocaux || FBaseXi->Services() == FProxiesClients) &&
      FBaseXi->Services() != nullptr)
    FBaseXi->SetServices(nullptr);
  delete FProxiesLocaux;
  FProxiesLocaux = nullptr;
  delete FProxiesClients;
  FProxiesClients = nullptr;
  if (FVerificateur) TSingletonVerifiables::Enlever(IPtr<IInterface>(FVerificateur->CommeInterface()));
  ViderRecensement();
  delete FSessionDeTravail;
  FSessionDeTravail = nullptr;
  FFichierParametres = nullptr;
  FDonneesParNom.clear();
  SupprimerFichiersDepuis(0);
  delete FVerificateur;
  FVerificateur = nullptr;
  FAnciensFichiers.reset();
  FNotifiantReseau.reset();
  FBaseXi = nullptr;
  DeclencherEvenement(evt_DestructionBase);
  FEvenementsManager.reset();
}

bool TNetBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (ChercherInterfaces<TNetBase, IInfosNetBase, IBaseDeDonnees, IControleBase>(this, AIID, AObj)) return true;
  if (AIID == INetFichierParametres::IID || AIID == INetFichier::IID) {
    *AObj = nullptr;
    return FFichierParametres && FFichierParametres->QueryInterface(AIID, AObj) == S_OK;
  }
  if (AIID == ISessionDeTravail::IID) {
    // The session is contained in the base: its own lookup would come back here.
    ISessionDeTravail* session = GetSessionDeTravail();
    session->_AddRef();
    *AObj = static_cast<void*>(session);
    return true;
  }
  return TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// ---- Virtual operations -------------------------------------------------------

bool TNetBase::EstChargee() { return EstOperationEnCours(onb_Chargee); }

void TNetBase::SetBaseXi(TBaseXi* ABaseXi) {
  FBaseXi = ABaseXi;
  InstallerProxies();
}

void TNetBase::AvantLectureBase(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::ApresLectureBase(IProgression*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::ApresEnregistrementSous(const Chaine&, IProgression*) {}

void TNetBase::Recenser() { RecenserNetXi(); }

void TNetBase::RecenserNetXi() {}

void TNetBase::ReprendreReglages(TNetBase* AAutreBase) { FProduit = AAutreBase->GetProduit(); }

int32_t TNetBase::VerifierVersionFichier(int32_t ACodeEntete, IPtr<IResultat>& AErreur,
                                         const TypeVersion& AVersionFichier) {
  AErreur.reset();
  if (ACodeEntete == 1 && VersionSuperieure(Trois(AVersionFichier), Trois(GetVersionProgramme()))) {
    AErreur = NouvelleErreur(LoadResString(rsNetBaseLectureUlterieureImpossible));
    return -1;
  }
  return 0;
}

void TNetBase::GetModesOuvertureParDefaut(TypeModesOuverture& AModes) { AModes = {GOF_LectureEcriture}; }

bool TNetBase::VerrouillerFichiers(const TypeModesOuverture& AModes, uint8_t AOptions,
                                   IGestionResultatVerrouillageFichier* AGestionnaire) {
  IGestionResultatVerrouillageFichier* gestionnaire =
      AGestionnaire ? AGestionnaire : FGestionResultatVerrouillage.get();
  FErreurVerrouillage.reset();
  const bool creation = EstOperationEnCours(onb_CreationFichiers) || EstOperationEnCours(onb_PreparationCopie);
  for (size_t i = 0; i < AModes.size(); ++i) {
    const TypeModeOuvertureFichier mode = AModes[i];
    std::vector<TNetFichier*> echecs, crees, manquants;
    IPtr<IResultat> erreurs;
    for (TNetFichier* fichier : std::vector<TNetFichier*>(FFichiers)) {
      if ((AOptions & cVerrouillageSaufFichierParametres) && fichier == FFichierParametres) continue;
      if ((AOptions & cVerrouillageSaufFichiersOuverts) && fichier->GetFichierReseau() != nullptr) continue;
      fichier->Fermer();
      IPtr<IResultat> erreur;
      bool cree = false;
      // A file that cannot be opened is a failure of this mode, told to the
      // handler: locking itself never raises.
      try {
        if (fichier->Existe()) {
          fichier->Ouvrir(mode, false, erreur);
        } else if (creation || (fichier->EstAOuvrir() && EstOperationEnCours(onb_Ecriture))) {
          fichier->Creer(mode, erreur);
          cree = !erreur;
        } else if (fichier->EstAOuvrir()) {
          manquants.push_back(fichier);
        }
      } catch (const Exception& e) {
        erreur = NouvelleErreur(e.Message());
      }
      if (cree) crees.push_back(fichier);
      if (erreur) {
        echecs.push_back(fichier);
        CumulerErreur(erreur, erreurs);
      }
    }
    if (!manquants.empty()) FichiersManquants(manquants);
    if (echecs.empty()) {
      FModeOuvertureCourant = mode;
      if (gestionnaire) gestionnaire->SignalerOuverture(this, mode);
      return true;
    }
    FermerFichiers();
    for (TNetFichier* fichier : crees) fichier->Supprimer();
    FErreurVerrouillage = erreurs;
    const TypeModeOuvertureFichier suivant = i + 1 < AModes.size() ? AModes[i + 1] : GOF_Aucun;
    if (gestionnaire) gestionnaire->Traiter(this, mode, suivant, echecs);
  }
  return AModes.empty();
}

void TNetBase::GetFichiersAnnexes(std::vector<Chaine>& AListe) { AListe.clear(); }

void TNetBase::FichiersManquants(const std::vector<TNetFichier*>&) {}

void TNetBase::SupprimerAnciensFichiers(const std::vector<Chaine>& AChemins) {
  // A file of the old version that cannot be deleted stays behind; the base
  // itself is already written.
  for (const Chaine& chemin : AChemins) TFile::Delete(chemin);
}

bool TNetBase::AParametresUtilisateur(int32_t) { return false; }

bool TNetBase::ParametresUtilisateurParDefaut() { return true; }

void TNetBase::ControlerApresLecture() {}

void TNetBase::MessageConversion(const TypeVersion& AVersionCible, Chaine& ATexte) {
  const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication();
  auto texte = [&](const TypeVersion& AVersion) {
    Chaine resultat;
    if (information)
      information->GetTexteVersion(AVersion, 4, Chaine(), resultat);
    else
      resultat = NumerosVersionEnChaine(TronquerVersion(AVersion, 4), u".", 0);
    return resultat;
  };
  ATexte = Format(LoadResString(rsNetBaseConversionBase), {texte(FVersionFichierLu), texte(AVersionCible)});
}

void TNetBase::ApresChangementVersion(const TypeVersion&) {}

bool TNetBase::DemanderNomEnregistrerSous(const Chaine&, Chaine& ANom, bool& ASuppressionResidus) {
  ANom.clear();
  ASuppressionResidus = false;
  return false;
}

void TNetBase::MemoriserBase() { ObjRegistre::AjouterBaseMemorisee(FNomBase); }

void TNetBase::AjouterFichiersAnnexes(std::vector<Chaine>&) {}

void TNetBase::InitialiserNouvelleBase(const TInitialiseurNetBase& AInitialiseur, bool ACharger,
                                       IPtr<IResultat>& AErreur) {
  AErreur.reset();
  try {
    if (FListeNetFormatterClass && FListeNetFormatterClass->GetClasseCourante())
      FProduit = FListeNetFormatterClass->GetClasseCourante()->GetProduit();
    SetVersionDonnees(GetVersionProgramme(), true);
    PreparerBaseXi();
    if (AInitialiseur) AInitialiseur(this);
    NouvelIdentifiant();
    for (TNetXi* netXi : std::vector<TNetXi*>(FNetXi)) netXi->NouvelleBaseCreee();
    if (FBaseXi) {
      FBaseXi->InitialiserArticlesInitiaux(nullptr, false);
      FBaseXi->DeclarerValeursInterditesTables();
    }
    IPtr<IResultat> erreur;
    InitialiserParametresUtilisateur(erreur);
    CumulerErreur(erreur, AErreur);
    if (ACharger) {
      DebuterOperation(onb_Chargee);
      DeclencherEvenement(evt_ChargementBaseChange);
      DeclencherEvenement(evt_FinLectureBase);
      DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
    }
  } catch (...) {
    Fermer();
    throw;
  }
}

void TNetBase::CreerFichiers(const Chaine& ANom, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                             uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur,
                             IGestionResultatVerrouillageFichier* AGestionnaire, IProgression* AProgression) {
  AErreur.reset();
  SetNomBase(ANom, false);
  DebuterOperation(onb_CreationFichiers);
  try {
    TypeModesOuverture modes = AModes;
    if (modes.empty()) GetModesOuvertureParDefaut(modes);
    VerrouillerFichiers(modes, 0, AGestionnaire);
    if (AProgression) AProgression->SetTexte(Format(LoadResString(rsNetBaseCreationBase), {FNomBase}));
    IPtr<IResultat> erreur;
    Enregistrer(AGenreUtilisateur, ANumeroUtilisateur, erreur, AGestionnaire, 1, AProgression);
    CumulerErreur(erreur, AErreur);
    TitreEtTotalProgression(AProgression);
    if (FPersonnalisation) {
      FPersonnalisation->SurDechargementBase(this);
      FPersonnalisation->AvantFermetureBase(this);
    }
    PreparerBaseXi();
    PreparerLecture(true);
    const IPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFichiersVerrouilles());
    LireBase(fournisseur.get(), AProgression, erreur);
    CumulerErreur(erreur, AErreur);
    if (AParametresUtilisateur(0)) ChargerParametresUtilisateur(AGenreUtilisateur, ANumeroUtilisateur, AProgression);
    TraitementApresChargement(FVersionDonnees, true, AProgression);
    Enregistrer(AGenreUtilisateur, ANumeroUtilisateur, erreur, AGestionnaire, 1, AProgression);
    CumulerErreur(erreur, AErreur);
    MemoriserBase();
    DeclencherEvenement(evt_FinLectureBase);
    DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
  } catch (...) {
    TerminerOperation(onb_CreationFichiers);
    FermerBase(false, AGenreUtilisateur, AProgression, ANumeroUtilisateur);
    ApresFermeture();
    throw;
  }
  TerminerOperation(onb_CreationFichiers);
}

void TNetBase::CreerNotifiantReseau(int32_t ASeuil, int32_t ANbNotifications, int32_t AAutorisationsSpeciales) {
  FNotifiantReseau.reset(new TNetNotifiantReseau(ASeuil, ANbNotifications, AAutorisationsSpeciales));
}

void TNetBase::LireBase(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                        IPtr<IResultat>& AErreur) {
  AErreur.reset();
  const Chaine titre = LoadResString(rsNetBaseErreurLectureBase);
  bool lectureDebutee = false;
  try {
    NotifierOuvertureFermeture(cNotifAvantOuverture);
    if (AProgression) AProgression->Afficher();
    IPtr<IResultat> erreur;
    AvantLectureBase(erreur);
    AjouterErreur(erreur, AErreur, titre);
    TerminerOperation(onb_Chargee);
    DebuterOperation(onb_Lecture);
    lectureDebutee = true;
    try {
      TypeEnsembleString nomsLus;
      const bool fluxAgglomere =
          EstOperationEnCours(onb_LectureFluxAgglomere) && !EstOperationEnCours(onb_ImportFluxAgglomere);
      FFournisseurEnCours = AFournisseur;
      try {
        // The list may change while a file is read (reading an agglomerated
        // stream sets the data version from the parameters file, which
        // registers the files of that version): before each file the
        // provider is asked again, for the files up to that one, so that a
        // stream's blocks go to the files in their order.
        AFournisseur->Preparer(FFichiers);
        for (size_t i = 0; i < FFichiers.size(); ++i) {
          AFournisseur->Preparer(std::vector<TNetFichier*>(FFichiers.begin(), FFichiers.begin() + i + 1));
          erreur.reset();
          FFichiers[i]->Lire(nomsLus, AProgression, erreur);
          AjouterErreur(erreur, AErreur, titre);
          if (AProgression) AProgression->Avancer(1);
        }
      } catch (...) {
        FFournisseurEnCours = nullptr;
        AFournisseur->Restaurer(FFichiers);
        throw;
      }
      FFournisseurEnCours = nullptr;
      AFournisseur->Restaurer(FFichiers);
      if (FBaseXi) {
        for (int32_t i = 0; i < FBaseXi->NbTables(); ++i) {
          TXiClientServeur_* table = FBaseXi->GetTableParRang(i);
          if (!nomsLus.Contient(table->ClassName()))
            FBaseXi->InitialiserArticlesInitiaux(table->ClassType(), fluxAgglomere);
        }
        FBaseXi->DeclarerValeursInterditesTables();
      }
      if (FConvertisseurs) FConvertisseurs->TraiterPostLecture();
    } catch (...) {
      TerminerOperation(onb_Lecture);
      throw;
    }
    TerminerOperation(onb_Lecture);
    if (EstOperationEnCours(onb_LectureFluxAgglomere) && !EstOperationEnCours(onb_ImportFluxAgglomere) &&
        FPersonnalisation)
      FPersonnalisation->ApresLectureBase(this);
    DeclencherEvenement(evt_FinLectureDonnees);
    erreur.reset();
    ApresLectureBase(AProgression, erreur);
    AjouterErreur(erreur, AErreur, titre);
    DebuterOperation(onb_Chargee);
    DeclencherEvenement(evt_ChargementBaseChange);
    NotifierOuvertureFermeture(cNotifApresOuverture);
    FConvertisseurs.reset();
  } catch (EExceptionLectureCommandesSurConversion&) {
    if (lectureDebutee) FConvertisseurs.reset();
    throw;
  } catch (EExceptionAbandonLecture& e) {
    if (lectureDebutee) FConvertisseurs.reset();
    AjouterErreur(e.GetResultat(), AErreur, titre);
    EExceptionAbandonLecture abandon(e.GetCause(), AErreur);
    abandon.SetMessage(e.Message());
    abandon.SetTitre(e.GetTitre());
    if (e.GetCause() != TypeCauseAbandonLecture::ResterSilencieux) {
      Chaine message, titreMessage;
      if (TexteErreurOuverture(e.GetCause(), FVersionDonnees, message, titreMessage)) {
        abandon.SetMessage(message);
        abandon.SetTitre(titreMessage);
      }
    }
    throw abandon;
  } catch (EExceptionNet& e) {
    if (lectureDebutee) FConvertisseurs.reset();
    AjouterErreur(e.GetResultat(), AErreur, titre);
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AErreur);
  } catch (const Exception& e) {
    if (lectureDebutee) FConvertisseurs.reset();
    AjouterErreur(NouvelleErreur(e.Message()), AErreur, titre);
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AErreur);
  }
}

bool TNetBase::PreparerLecture(bool) { return true; }

bool TNetBase::TraitementApresChargement(const TypeVersion&, bool, IProgression*) { return true; }

bool TNetBase::TexteErreurOuverture(TypeCauseAbandonLecture, const TypeVersion&, Chaine& AMessage, Chaine& ATitre) {
  AMessage.clear();
  ATitre.clear();
  return false;
}

void TNetBase::ApresFermeture() {}

TypeVersion TNetBase::GetVersionProgramme() {
  TypeVersion version;
  if (const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication())
    information->GetVersion(version);
  return version;
}

TNetXi* TNetBase::AjouterNetXi(TNetXiClass AClasseNetXi, TClass AClasseTable, TOpenArray<uint8_t> ANumerosVersion,
                               const Chaine& AExtension, const Chaine& ANom) {
  TXiClientServeur_* table = FBaseXi ? FBaseXi->GetTable(AClasseTable) : nullptr;
  if (AClasseNetXi && VersionSuperieureOuEgale(FVersionDonnees, CreerVersion(ANumerosVersion))) {
    TNetXi* netXi = AClasseNetXi(this, ANumerosVersion, ANom, table, FBaseXi);
    netXi->SetDictionnaireConvertisseurs(FConvertisseurs.get());
    AttacherDonnee(AExtension, netXi);
    return netXi;
  }
  // A copy works on the tables of the base it copies: their delegate stays.
  if (table && !EstOperationEnCours(onb_BaseCopie))
    table->SetGestionnaireModifications(new TPersistanceBidonPourIdentsAuto(table));
  return nullptr;
}

void TNetBase::PreparerBaseXi() {
  if (FBaseXi) {
    FBaseXi->InitialiserTables();
    FBaseXi->InitialiserParametres();
  }
  const bool fluxPublie =
      EstOperationEnCours(onb_LectureFluxAgglomere) && !EstOperationEnCours(onb_ImportFluxAgglomere);
  if (!fluxPublie && FPersonnalisation) FPersonnalisation->AvantLectureBase(this);
}

void TNetBase::LibererBase() {
  if (FPersonnalisation) {
    FPersonnalisation->SurDechargementBase(this);
    FPersonnalisation->AvantFermetureBase(this);
  }
  TerminerOperation(onb_Chargee);
  DeclencherEvenement(evt_ChargementBaseChange);
  SetNomBase(Chaine(), true);
  if (FProxiesLocaux) FProxiesLocaux->Vider();
  if (FProxiesClients) FProxiesClients->Vider();
}

void TNetBase::SauverCourants() {
  for (TNetXi* netXi : FNetXi)
    if (netXi->GetXi() && netXi->GetXi()->GestionCourant()) netXi->GetXi()->GestionCourant()->Sauver();
}

void TNetBase::RestaurerCourants() {
  for (TNetXi* netXi : FNetXi)
    if (netXi->GetXi() && netXi->GetXi()->GestionCourant()) netXi->GetXi()->GestionCourant()->Restaurer();
}

void TNetBase::GetFichierParametresUtilisateur(uint8_t AGenre, uint32_t ANumero, Chaine& AChemin) {
  AChemin = FichiersUtilisateursBase::FichierParametresUtilisateur(FNomBase, AGenre, ANumero);
}

void TNetBase::GetFichierParametresImpression(uint8_t AGenre, uint32_t ANumero, Chaine& AChemin) {
  AChemin = FichiersUtilisateursBase::FichierImpressionUtilisateur(FNomBase, AGenre, ANumero);
}

void TNetBase::InitialiserParametresUtilisateur(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::LireParametresUtilisateur(IFormatter*, IProgression*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::EcrireParametresUtilisateur(IFormatter*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::ApresParametresUtilisateur(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::SetNomBase(const Chaine& ANom, bool AReinitialiser) {
  const Chaine ancien = FNomBase;
  const Chaine absolu = ANom.empty() ? Chaine() : CheminComplet(ANom);
  if (AReinitialiser) {
    FNomBase = absolu;
  } else {
    IPtr<IResultat> erreur;
    if (FFichierParametres) {
      FFichierParametres->SetNomFichier(absolu, true, erreur);
      if (erreur) {
        IPtr<IResultat> erreurRetour;
        FFichierParametres->SetNomFichier(FNomBase, true, erreurRetour);
        throw EExceptionNet(erreur);
      }
    }
    for (TNetFichier* fichier : FFichiers) {
      if (fichier == FFichierParametres) continue;
      fichier->SetNomFichier(absolu, false, erreur);
      if (erreur) throw EExceptionNet(erreur);
    }
    FNomBase = FFichierParametres ? FFichierParametres->GetNomComplet() : absolu;
  }
  if (FNomBase != ancien) DeclencherEvenement(evt_NomBaseChange);
}

void TNetBase::RetirerFichier(TNetFichier*) {}

bool TNetBase::EstBaseSecondaire() { return FNumeroBase != 0; }

bool TNetBase::EnTransaction() { return false; }

bool TNetBase::ServicesLocauxForces() { return false; }

// ---- Registration ---------------------------------------------------------------

void TNetBase::AttacherDonnee(const Chaine& AExtension, TCustomNetDonnee* ADonnee) {
  TNetFichier* fichier = GetFichierParExtension(AExtension);
  if (!fichier) fichier = CreerFichier(AExtension);
  RecenserDonnee(ADonnee);
  fichier->AjouterDonnee(ADonnee);
}

TNetFichier* TNetBase::CreerFichier(const Chaine& AExtension) {
  auto* fichier = new TNetFichier(this, FClasseFormatter, AExtension);
  fichier->SetListeNetFormatterClass(FListeNetFormatterClass.get());
  IPtr<IResultat> erreur;
  fichier->SetNomFichier(FNomBase, false, erreur);
  FFichiers.push_back(fichier);
  return fichier;
}

void TNetBase::RecenserDonnee(TCustomNetDonnee* ADonnee) {
  FDonneesParNom[ADonnee->GetNom()] = ADonnee;
  FDonnees.push_back(ADonnee);
  if (auto* netXi = dynamic_cast<TNetXi*>(ADonnee)) FNetXi.push_back(netXi);
}

void TNetBase::ViderRecensement() {
  const std::vector<TCustomNetDonnee*> donnees = std::move(FDonnees);
  FDonnees.clear();
  FDonneesParNom.clear();
  FNetXi.clear();
  for (TCustomNetDonnee* donnee : donnees) delete donnee;
}

Chaine TNetBase::TraduireNom(const Chaine& ANom) const {
  if (!FTranslateurAncienNom) return ANom;
  Chaine traduit;
  FTranslateurAncienNom->TraduireNomNetDonnee(ANom, FVersionFichierLu, traduit);
  return traduit;
}

TCustomNetDonnee* TNetBase::GetNetDonneeParNom(const Chaine& ANom) {
  const auto it = FDonneesParNom.find(TraduireNom(ANom));
  return it == FDonneesParNom.end() ? nullptr : it->second;
}

TNetXi* TNetBase::GetNetXi(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < NbNetXi() ? FNetXi[static_cast<size_t>(AIndex)] : nullptr;
}

TNetXi* TNetBase::GetNetXiParNom(const Chaine& ANom) {
  const Chaine nom = TraduireNom(ANom);
  for (TNetXi* netXi : FNetXi)
    if (netXi->GetNom() == nom) return netXi;
  return nullptr;
}

// ---- Files ----------------------------------------------------------------------

int32_t TNetBase::NbFichiersAbsents() {
  return static_cast<int32_t>(
      std::count_if(FFichiers.begin(), FFichiers.end(), [](TNetFichier* AFichier) { return !AFichier->Existe(); }));
}

TNetFichier* TNetBase::GetFichier(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < NbFichiers() ? FFichiers[static_cast<size_t>(AIndex)] : nullptr;
}

TNetFichier* TNetBase::GetFichierParExtension(const Chaine& AExtension) const {
  for (TNetFichier* fichier : FFichiers)
    if (SameText(fichier->GetExtension(), AExtension)) return fichier;
  return nullptr;
}

void TNetBase::DeplacerFichierApres(const Chaine& AExtension, const Chaine& AExtensionApres) {
  TNetFichier* fichier = GetFichierParExtension(AExtension);
  TNetFichier* repere = GetFichierParExtension(AExtensionApres);
  if (!fichier || !repere || fichier == repere) return;
  FFichiers.erase(std::find(FFichiers.begin(), FFichiers.end(), fichier));
  FFichiers.insert(std::find(FFichiers.begin(), FFichiers.end(), repere) + 1, fichier);
}

void TNetBase::SupprimerFichiersDepuis(int32_t AIndex) {
  if (AIndex < 0) AIndex = 0;
  while (NbFichiers() > AIndex) {
    TNetFichier* fichier = FFichiers.back();
    FFichiers.pop_back();
    if (fichier == FFichierParametres) FFichierParametres = nullptr;
    // A file dropped during a read gets its own opened file back first.
    if (FFournisseurEnCours) FFournisseurEnCours->Retirer(fichier);
    delete fichier;
  }
}

void TNetBase::FermerFichiers() {
  for (TNetFichier* fichier : FFichiers) fichier->Fermer();
}

bool TNetBase::VerifierFichiersOuverts(bool AReouvertureAutorisee) {
  for (TNetFichier* fichier : FFichiers) {
    try {
      fichier->VerifierOuvert(AReouvertureAutorisee);
    } catch (const EExceptionNet&) {
      // The question is whether all files are usable: one that is not is
      // the answer.
      return false;
    }
  }
  return true;
}

// ---- Versions ---------------------------------------------------------------------

void TNetBase::SetVersionDonnees(const TypeVersion& AVersion, bool AVersionFichierAussi) {
  if (!Differentes(AVersion, FVersionDonnees)) {
    FVersionDonnees = AVersion;
    if (AVersionFichierAussi) FVersionFichierLu = AVersion;
    return;
  }
  const TypeVersion programme = GetVersionProgramme();
  if (FVersionDonnees.Numeros.Length() > 0 && VersionInferieure(FVersionDonnees, TronquerVersion(AVersion, 2)))
    NouvelIdentifiant();
  FVersionDonnees = AVersion;
  if (AVersionFichierAussi) FVersionFichierLu = AVersion;
  const bool vide = AVersion.Numeros.Length() == 0;
  if (!vide && Differentes(AVersion, programme))
    FConvertisseurs.reset(new TDictionnaireConvertisseurs());
  ViderRecensement();
  SupprimerFichiersDepuis(1);
  if (vide) {
    FVersionFichierLu = TypeVersion();
    return;
  }
  Recenser();
  if (VersionInferieure(Trois(FVersionDonnees), Trois(programme)))
    DebuterOperation(onb_ConversionDonnees);
  else
    TerminerOperation(onb_ConversionDonnees);
}

// ---- Operations in progress -----------------------------------------------------

void TNetBase::DebuterOperation(uint8_t AOperation) {
  for (TNetXi* netXi : std::vector<TNetXi*>(FNetXi)) netXi->OperationDebutee(AOperation);
  FOperationsEnCours |= 1U << AOperation;
  if (AOperation == onb_EnvoiPartiel)
    for (TNetFichier* fichier : FFichiers) fichier->SetEnvoiPartiel(true);
}

void TNetBase::TerminerOperation(uint8_t AOperation) {
  FOperationsEnCours &= ~(1U << AOperation);
  for (TNetXi* netXi : std::vector<TNetXi*>(FNetXi)) netXi->OperationTerminee(AOperation);
  if (AOperation == onb_EnvoiPartiel)
    for (TNetFichier* fichier : FFichiers) fichier->SetEnvoiPartiel(false);
}

// ---- Identity and state -----------------------------------------------------------

Chaine TNetBase::GetIdentifiant() const {
  return EstOperationEnCours(onb_IdentifiantMasque) ? Chaine() : FIdentifiant;
}

void TNetBase::NouvelIdentifiant() { FIdentifiant = GUIDToString(NouveauGUID()); }

Chaine TNetBase::GetNomAffiche() const {
  if (!FNomAffiche.empty()) return FNomAffiche;
  return NetBaseChemins::NomFichier(FNomBase);
}

bool TNetBase::EstOuverte() {
  return FFichierParametres && FFichierParametres->GetFichierReseau() &&
         FFichierParametres->GetFichierReseau()->EstValide();
}

bool TNetBase::SessionModifiee() { return FSessionDeTravail && FSessionDeTravail->EstModifiee(); }

ISessionDeTravail* TNetBase::GetSessionDeTravail() {
  if (!FSessionDeTravail) FSessionDeTravail = FClasseSession(FEvenementsManager.get(), CommeInterface(), this);
  return FSessionDeTravail;
}

void TNetBase::SetGestionResultatVerrouillage(const IPtr<IGestionResultatVerrouillageFichier>& AGestionnaire) {
  FGestionResultatVerrouillage = AGestionnaire;
}

void TNetBase::SetCompactage(const IPtr<ICompactageNetBase>& ACompactage) { FCompactage = ACompactage; }

void TNetBase::SetObservateurModification(const IPtr<IObservateurModificationBase>& AObservateur) {
  FObservateurModification = AObservateur;
}

void TNetBase::SetModeClientServeur(bool AValeur) {
  const bool nouveau = AValeur && !FModeClientServeur;
  FModeClientServeur = AValeur;
  if (nouveau && FObservateurModification) FObservateurModification->SignalerModification(this);
}

void TNetBase::DeclencherEvenement(TypeEvenementNetBase AEvenement) {
  if (FEvenementsManager) EvenementNetBase().Invoke()(this, AEvenement);
}

TMulticastEvent<TEvenementNetBase>& TNetBase::EvenementNetBase() {
  return FEvenementsManager->Event<TEvenementNetBase>();
}

void TNetBase::NotifierOuvertureFermeture(uint8_t AEvenement) {
  if (FEvenementsProgramme && FBaseXi)
    FEvenementsProgramme->Event<TNotifOpenCloseBaseXi>().Invoke()(FBaseXi,
                                                                  static_cast<TypeOperationOuverture>(AEvenement));
}

// ---- Opening and reading ------------------------------------------------------------

int32_t TNetBase::LireEntete(const Chaine& ANom, TypeProduitMorvaneKelsa& AProduit, TypeVersion& AVersion,
                             bool& AExtra) {
  AExtra = false;
  AProduit = PMK_NONASSIGNE;
  AVersion = TypeVersion();
  if (!FListeNetFormatterClass) return TFile::Exists(ANom) ? -1 : -3;
  TNetFormatterClass classe = nullptr;
  return FListeNetFormatterClass->LireVersionFichier(ANom, classe, AVersion, AProduit);
}

int32_t TNetBase::LireEnteteFichierParametres(TypeProduitMorvaneKelsa& AProduit, TypeVersion& AVersion,
                                              bool& AExtra) {
  AExtra = false;
  if (!FFichierParametres) return -3;
  TFichierReseau* fichier = FFichierParametres->GetFichierReseau();
  if (!fichier || !FListeNetFormatterClass) return -1;
  TNetFormatterClass classe = nullptr;
  return FListeNetFormatterClass->LireVersion(fichier->GetFormatter(), FFichierParametres->GetExtension(), classe,
                                              AVersion, AProduit);
}

void TNetBase::TitreEtTotalProgression(IProgression* AProgression) {
  if (!AProgression) return;
  const TypeVersion programme = GetVersionProgramme();
  Chaine titre;
  if (VersionInferieure(Trois(FVersionDonnees), Trois(programme)) || EstOperationEnCours(onb_ConversionDonnees))
    MessageConversion(programme, titre);
  else
    titre = Format(LoadResString(rsNetBaseLectureBase), {FNomBase});
  AProgression->SetTexte(titre);
  AProgression->SetValeurMax(static_cast<uint32_t>(NbFichiers() + NbNetXi()));
}

void TNetBase::Ouvrir(const Chaine& ANom, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                      IGestionResultatVerrouillageFichier* AGestionnaire, uint32_t ANumeroUtilisateur,
                      uint8_t AGenreUtilisateur, IProgression* AProgression) {
  for (;;) {
    AErreur.reset();
    TypeVersion versionLue;
    bool extra = false;
    try {
      EtapesOuverture(ANom, AModes, AErreur, AGestionnaire, ANumeroUtilisateur, AGenreUtilisateur, AProgression,
                      versionLue, extra);
      NettoyerTemporairesDesFichiers();
      return;
    } catch (EExceptionLectureCommandesSurConversion& e) {
      FermerApresEchec();
      AjouterErreur(e.GetResultat(), AErreur, LoadResString(rsNetBaseErreurLectureBase));
      if (FCompactage && FCompactage->Compacter(ANom, extra, versionLue, AProgression)) continue;
      throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AErreur);
    } catch (...) {
      FermerApresEchec();
      throw;
    }
  }
}

void TNetBase::NettoyerTemporairesDesFichiers() {
  if (FModeOuvertureCourant != GOF_LectureEcriture && FModeOuvertureCourant != GOF_LectureEcritureExclusive) return;
  for (TNetFichier* fichier : FFichiers) {
    const Chaine nom = fichier->GetNomComplet();
    const Chaine dossier = DossierDuChemin(nom);
    NettoyerTemporaires(dossier, {nom.substr(dossier.size())});
  }
}

void TNetBase::FermerApresEchec() {
  FermerFichiers();
  Fermer();
  ApresFermeture();
}

void TNetBase::EtapesOuverture(const Chaine& ANom, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                               IGestionResultatVerrouillageFichier* AGestionnaire, uint32_t ANumeroUtilisateur,
                               uint8_t AGenreUtilisateur, IProgression* AProgression, TypeVersion& AVersionLue,
                               bool& AExtra) {
  FIdentifiant.clear();
  FModeOuvertureCourant = GOF_Aucun;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  const int32_t code = LireEntete(ANom, produit, AVersionLue, AExtra);
  IPtr<IResultat> erreur;
  // A negative answer refuses the file; a positive one lets it through
  // whatever the header's code (the users base reads any header it gets).
  // With no answer, even a header read whole (code 1) is refused: only a
  // base that recognises the file's product and version may read it.
  const int32_t verification = VerifierVersionFichier(code, erreur, AVersionLue);
  if (verification < 0) throw EExceptionNet(erreur);
  if (verification == 0) {
    switch (code) {
      case -3:
        throw EExceptionNet(NouvelleErreur(LoadResString(rsNetBaseFichierInexistant)));
      case -2:
        throw EExceptionNet(NouvelleErreur(LoadResString(rsNetBaseFichierUtilise)));
      case -1:
      case 1:
        throw EExceptionNet(NouvelleErreur(LoadResString(rsNetBaseFichierInvalide)));
      default:
        break;
    }
  }
  FProduit = produit;
  SetVersionDonnees(AVersionLue, true);

  SetNomBase(ANom, false);
  TypeModesOuverture modes = AModes;
  if (modes.empty()) GetModesOuvertureParDefaut(modes);
  VerrouillerFichiers(modes, 0, AGestionnaire);
  PreparerBaseXi();
  PreparerLecture(true);
  TitreEtTotalProgression(AProgression);

  const IPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFichiersVerrouilles());
  LireBase(fournisseur.get(), AProgression, AErreur);

  if (AParametresUtilisateur(0)) {
    ChargerParametresUtilisateur(AGenreUtilisateur, ANumeroUtilisateur, AProgression);
  } else if (ParametresUtilisateurParDefaut()) {
    IPtr<IResultat> erreurDefaut;
    InitialiserParametresUtilisateur(erreurDefaut);
    CumulerErreur(erreurDefaut, AErreur);
  }

  const TypeVersion programme = GetVersionProgramme();
  const bool versionsDifferentes = Differentes(FVersionFichierLu, programme);
  if (versionsDifferentes) {
    FAnciensFichiers.reset(new std::vector<Chaine>());
    for (TNetFichier* fichier : FFichiers) FAnciensFichiers->push_back(fichier->GetNomComplet());
    AjouterFichiersAnnexes(*FAnciensFichiers);
  }
  SetVersionDonnees(programme, false);
  if (versionsDifferentes) {
    if (!VerrouillerFichiers({FModeOuvertureCourant}, cVerrouillageSaufFichiersOuverts, AGestionnaire)) {
      FAnciensFichiers.reset();
      LeverEchecVerrouillage();
    }
    for (TNetFichier* fichier : FFichiers) {
      const Chaine chemin = fichier->GetNomComplet();
      FAnciensFichiers->erase(std::remove_if(FAnciensFichiers->begin(), FAnciensFichiers->end(),
                                             [&](const Chaine& AChemin) { return AChemin == chemin; }),
                              FAnciensFichiers->end());
    }
    if (FAnciensFichiers->empty()) FAnciensFichiers.reset();
  }

  ApresChangementVersion(FVersionDonnees);
  ControlerApresLecture();
  TraitementApresChargement(FVersionFichierLu, true, AProgression);
  DeclencherEvenement(evt_FinLectureBase);
  if (AProgression) AProgression->Masquer();
  MemoriserBase();
}

void TNetBase::LeverEchecVerrouillage() {
  IPtr<IResultat> erreur = NouvelleErreur(Format(LoadResString(rsNetBaseVerrouillageImpossible), {FNomBase}));
  if (FErreurVerrouillage) erreur->AjouterResultat(FErreurVerrouillage);
  throw EExceptionVerrouillageFichier(erreur);
}

void TNetBase::LireDepuisFluxAgglomere(TBinaryFormatterWithSize* AFormatter, IProgression* AProgression,
                                       IPtr<IResultat>& AErreur) {
  DebuterOperation(onb_LectureFluxAgglomere);
  try {
    const IPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFluxAgglomere(AFormatter));
    LireBase(fournisseur.get(), AProgression, AErreur);
  } catch (...) {
    TerminerOperation(onb_LectureFluxAgglomere);
    throw;
  }
  TerminerOperation(onb_LectureFluxAgglomere);
  DeclencherEvenement(evt_FinLectureBase);
}

void TNetBase::CreerBase(const Chaine& ANom, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                         IGestionResultatVerrouillageFichier* AGestionnaire, uint32_t ANumeroUtilisateur,
                         uint8_t AGenreUtilisateur, IProgression* AProgression,
                         const TInitialiseurNetBase& AInitialiseur) {
  AErreur.reset();
  SetNomBase(ANom, false);
  IPtr<IResultat> erreur;
  InitialiserNouvelleBase(AInitialiseur, false, erreur);
  CumulerErreur(erreur, AErreur);
  CreerFichiers(ANom, AModes, erreur, ANumeroUtilisateur, AGenreUtilisateur, AGestionnaire, AProgression);
  CumulerErreur(erreur, AErreur);
}

void TNetBase::Fermer() {
  NotifierOuvertureFermeture(cNotifAvantFermeture);
  LibererBase();
  if (FBaseXi) FBaseXi->InitialiserTables();
  NotifierOuvertureFermeture(cNotifApresFermeture);
}

void TNetBase::TexteCauseAbandonLecture(TypeCauseAbandonLecture ACause, Chaine& ATexte) {
  switch (ACause) {
    case TypeCauseAbandonLecture::VersionUlterieure:
      ATexte = LoadResString(rsNetBaseVersionUlterieure);
      break;
    case TypeCauseAbandonLecture::CommandeSurConversion:
      ATexte = LoadResString(rsNetBaseMalCompactee) + u"\r\n" + LoadResString(rsNetBaseEnregistrerAvecDerniereVersion);
      break;
    default:
      ATexte = LoadResString(rsNetBaseInstallationNePermetPas);
      break;
  }
}

namespace {

// The first ANombreNumeros numbers of AVersion as the application
// information writes them; by its own rule (name, a space, the numbers)
// when no information is registered.
Chaine TexteVersionApplication(IInformationApplication* AInformation, const TypeVersion& AVersion,
                               int32_t ANombreNumeros) {
  Chaine texte;
  if (AInformation != nullptr) {
    AInformation->GetTexteVersion(AVersion, ANombreNumeros, Chaine(), texte);
    return texte;
  }
  if (!AVersion.NomApplication.empty()) texte = AVersion.NomApplication + u" ";
  return texte + NumerosVersionEnChaine(TronquerVersion(AVersion, ANombreNumeros), u".", 0);
}

}  // namespace

Chaine TNetBase::TexteBaseMalCompactee(const TypeVersion& AVersionBase) {
  const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication();
  TypeVersion programme = VersionProgramme();
  if (information) information->GetVersion(programme);
  Chaine texte;
  TexteCauseAbandonLecture(TypeCauseAbandonLecture::CommandeSurConversion, texte);
  return Format(texte, {TexteVersionApplication(information.get(), AVersionBase, 1),
                        TexteVersionApplication(information.get(), programme, 4)});
}

// ---- Services and verifier ----------------------------------------------------------

void TNetBase::InstallerProxies() {
  if (EstOperationEnCours(onb_BaseCopie) || !FBaseXi) return;
  if (ServicesLocauxForces())
    FBaseXi->SetServices(FProxiesLocaux);
  else
    FBaseXi->SetServices(FProxiesClients ? FProxiesClients : FProxiesLocaux);
}

TListeProxiesServicesInvocables* TNetBase::GetProxies() const {
  return FProxiesClients ? FProxiesClients : FProxiesLocaux;
}

void TNetBase::SetProxiesLocaux(TListeProxiesServicesInvocables* AListe) {
  if (AListe == FProxiesLocaux) return;
  TListeProxiesServicesInvocables* ancienne = FProxiesLocaux;
  FProxiesLocaux = AListe;
  InstallerProxies();
  if (FBaseXi && FBaseXi->Services() == ancienne && ancienne) FBaseXi->SetServices(nullptr);
  delete ancienne;
}

void TNetBase::SetProxiesClients(TListeProxiesServicesInvocables* AListe) {
  if (AListe == FProxiesClients) return;
  TListeProxiesServicesInvocables* ancienne = FProxiesClients;
  FProxiesClients = AListe;
  InstallerProxies();
  if (FBaseXi && FBaseXi->Services() == ancienne && ancienne) FBaseXi->SetServices(nullptr);
  delete ancienne;
}

void TNetBase::SetVerificateur(TObjetInterfacable* AVerificateur) {
  if (AVerificateur == FVerificateur) return;
  if (FVerificateur) {
    TSingletonVerifiables::Enlever(IPtr<IInterface>(FVerificateur->CommeInterface()));
    delete FVerificateur;
  }
  FVerificateur = AVerificateur;
  if (FVerificateur) TSingletonVerifiables::Ajouter(IPtr<IInterface>(FVerificateur->CommeInterface()));
}

IPtr<IVerifiable> TNetBase::GetVerificateur() const {
  return FVerificateur ? Supports<IVerifiable>(FVerificateur->CommeInterface()) : nullptr;
}
