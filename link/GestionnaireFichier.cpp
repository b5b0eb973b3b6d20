#include "link/GestionnaireFichier.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "datacore/GestionResultatVerrouillageFichier.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/ModeOuvertureFichier.h"
#include "datacore/NetBase.h"
#include "datacore/NetFichier.h"
#include "datacore/Progression.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/Verifiable.h"
#include "datacore/VerrouBase.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/BaseCourante.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/CheminFichier.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Fichier.h"
#include "foundation/ListeNetFormatterClass.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Repertoire.h"
#include "link/FermetureBaseDomaine.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "link/LectureBaseServeurHttp.h"
#include "link/TransfertFlux.h"
#include "link/VlmNettoyage.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/ListeChaines.h"
#include "platform/OperationsFichiers.h"
#include "platform/CheminsSysteme.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/Volumes.h"
#include "services/interfaces/ServiceTrv_InformationBase.h"
#include "shell/CmdLine.h"
#include "shell/I_JournalEvenements.h"
#include "shell/InfosFlux.h"
#include "storage/common/VlmFormattersTessarin.h"
#include "tables/common/Type_InformationBase.h"

MK_DEFINIR_CLASSE(TIHMGestionFichierJournal, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireFichier, TObject, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireFichierClients, TGestionnaireFichier, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurGestionnaireFichierClients, TInstanciateurGestionnaireFichier, nullptr)

namespace {

constexpr uint32_t cStyleProgressionFichier = 0x20;
constexpr const char16_t* cTitreLectureBase = u"Lecture de la base impossible";
constexpr const char16_t* cEcritureBaseEnErreur = u"Ecriture du fichier en erreur";

// The parts of a path: folder (with its final separator), name, extension
// (with its dot).
struct TPartiesCheminBase {
  Chaine Dossier, Nom, Extension;
};

TPartiesCheminBase DecouperCheminBase(const Chaine& AChemin) {
  TPartiesCheminBase parties;
  const size_t separateur = AChemin.find_last_of(u"/\\");
  parties.Dossier = separateur == Chaine::npos ? Chaine() : AChemin.substr(0, separateur + 1);
  Chaine nom = separateur == Chaine::npos ? AChemin : AChemin.substr(separateur + 1);
  const size_t point = nom.rfind(u'.');
  if (point != Chaine::npos && point > 0) {
    parties.Extension = nom.substr(point);
    nom.resize(point);
  }
  parties.Nom = nom;
  return parties;
}

// The entry itself, never what a link points to.
bool EntreeFichierBaseExiste(const Chaine& AChemin, bool& AEstLien, bool& AEstDossier) {
  struct stat etat {};
  if (::lstat(CheminNatif(AChemin).c_str(), &etat) != 0) return false;
  AEstLien = S_ISLNK(etat.st_mode);
  AEstDossier = S_ISDIR(etat.st_mode);
  return true;
}

bool DeplacerFichierBase(const Chaine& ASource, const Chaine& ADestination) {
  return std::rename(CheminNatif(ASource).c_str(), CheminNatif(ADestination).c_str()) == 0;
}

// The connected user's kind and resource, as the base's file operations
// take them; 0 without one.
void UtilisateurConnecteFichier(uint8_t& AGenre, uint32_t& AIdent) {
  AGenre = 0;
  AIdent = 0;
  IPtr<IGestionUtilisateurConnecte> utilisateur;
  if (!I_GestionUtilisateurConnecte::TryGestionUtilisateurConnecte(utilisateur) || !utilisateur) return;
  AGenre = static_cast<uint8_t>(utilisateur->GenreUtilisateur());
  AIdent = utilisateur->IdentRessource();
}

void JournaliserFichier(const Chaine& ATitre, const Chaine& ATexte) {
  IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (journaux) journaux->AjouterEvenement(u"GestionFichier", u"Avertissement", ATitre, ATexte, 1);
}

// The waiting window of an operation, closed on every way out of it.
class TFenetreAttente {
 public:
  explicit TFenetreAttente(IPtr<IProgression> AProgression) : FProgression(std::move(AProgression)) {}
  ~TFenetreAttente() {
    if (FProgression) FProgression->Masquer();
  }
  TFenetreAttente(const TFenetreAttente&) = delete;
  TFenetreAttente& operator=(const TFenetreAttente&) = delete;
  IProgression* get() const { return FProgression.get(); }
  // Shows the window, when the interface gave one (headless it gives none).
  void Afficher() const {
    if (FProgression) FProgression->Afficher();
  }

 private:
  IPtr<IProgression> FProgression;
};

}  // namespace

// ------------------------------------------------------------ TIHMGestionFichierJournal

IPtr<IProgression> TIHMGestionFichierJournal::CreerProgression(const Chaine&, uint32_t) {
  return IPtr<IProgression>();
}

bool TIHMGestionFichierJournal::TraiterException(const Exception& AException) {
  JournaliserFichier(Chaine(), AException.Message());
  return true;
}

void TIHMGestionFichierJournal::AfficherMessage(const Chaine& ATexte, const Chaine& ATitre) {
  if (!ATexte.empty()) JournaliserFichier(ATitre, ATexte);
}

bool TIHMGestionFichierJournal::DemanderNomNouvelleBase(Chaine&, const Chaine&, const Chaine&) { return false; }

bool TIHMGestionFichierJournal::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TIHMGestionFichierJournal, IIHMGestionFichier>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// ------------------------------------------------------------ IHMGestionFichier

namespace {
IPtr<IIHMGestionFichier>& IHMInstallee() {
  static IPtr<IIHMGestionFichier> ihm;
  return ihm;
}
}  // namespace

void IHMGestionFichier::Installer(const IPtr<IIHMGestionFichier>& AIHM) { IHMInstallee() = AIHM; }

IPtr<IIHMGestionFichier> IHMGestionFichier::ParDefaut() {
  if (IHMInstallee()) return IHMInstallee();
  return IPtr<IIHMGestionFichier>(new TIHMGestionFichierJournal());
}

// ------------------------------------------------------------ TGestionnaireFichier

TGestionnaireFichier::TGestionnaireFichier(const Chaine& ANomFichier, TNetBase* ANetBase,
                                           IIHMGestionFichier* AIHMGestionFichier)
    : FNomFichier(ANomFichier), FNetBase(ANetBase), FIHMGestionFichier(AIHMGestionFichier) {
  if (!FIHMGestionFichier) FIHMGestionFichier = IHMGestionFichier::ParDefaut();
  if (FNomFichier.empty()) return;
  try {
    Identifier();
  } catch (const EExceptionNet& e) {
    IHM().AfficherMessage(e.Message(), cTitreLectureBase);
  } catch (const Exception& e) {
    if (!IHM().TraiterException(e)) throw;
  }
}

TGestionnaireFichier::~TGestionnaireFichier() = default;

void TGestionnaireFichier::Identifier() {
  FEchecOuverture = true;
  IPtr<IListeNetFormatterClass> lecteurs = FNetBase != nullptr ? FNetBase->GetListeNetFormatterClass() : nullptr;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  const int32_t lu = lecteurs ? lecteurs->LireVersionFichier(FNomFichier, FClassFormatter, FVersion, produit) : -1;
  if (lu != 1) {
    FClassFormatter = nullptr;
    throw EExceptionFormatFichierInconnu(
        Format(lu == -3 ? u"Le fichier %s n'existe pas" : u"Le fichier %s n'est pas une base lisible", {FNomFichier}));
  }
  FEchecOuverture = false;
}

void TGestionnaireFichier::SetGestionnaireResultatVerrouillageFichier(
    IGestionResultatVerrouillageFichier* AGestionnaire) {
  FGestionnaireResultatVerrouillageFichier = IPtr<IGestionResultatVerrouillageFichier>(AGestionnaire);
}

bool TGestionnaireFichier::EstLecteurDuProduit() const {
  return FClassFormatter == ClasseNetFormatter<TVlmFormatterFichierVlm>() ||
         FClassFormatter == ClasseNetFormatter<TVlmFormatterVLMMonoFichier>() ||
         FClassFormatter == ClasseNetFormatter<TVlmFormatterTessarinMonoFichier>() ||
         FClassFormatter == ClasseNetFormatter<TVlmFormatterTessarinAncien>() ||
         FClassFormatter == ClasseNetFormatter<TVlmFormatterFichierVlmAncien>();
}

void TGestionnaireFichier::LibererBase() {
  // The pages being built read the base that goes.
  TGardeEcritureBase ecriture;
  // Lists criteria chosen on the base that could not be read must not apply
  // to the next one.
  FermetureBaseDomaine::ReinitialiserCriteresPunitionsEtSanctions();
  if (FNetBase == nullptr) return;
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  const int32_t rang = liste->RangNetBase(FNetBase);
  if (FNetBase->EstChargee()) FNetBase->LibererBase();
  if (rang >= 0) LibererRang(rang);
  FNetBase = nullptr;
}

void TGestionnaireFichier::LibererRang(int32_t ARang) {
  ListeNetBases::ListeNetBases()->FreeNetBase(ARang);
  // The course numbers kept for that rank belonged to the base just gone.
  FermetureBaseDomaine::ViderNumerosCoursDeBase(ARang);
}

bool TGestionnaireFichier::LireLaBase(bool AAvecNettoyage, const Chaine& ANomFichierFinalParDefaut) {
  if (FEchecOuverture || FNetBase == nullptr) {
    LibererBase();
    return false;
  }
  bool resultat = false;
  if (EstLecteurDuProduit()) {
    TFenetreAttente progression(IHM().CreerProgression(Chaine(), cStyleProgressionFichier));
    TypeModesOuverture modes;
    if (AAvecNettoyage) modes.push_back(GOF_LectureEcriture);
    uint8_t genre = 0;
    uint32_t ident = 0;
    UtilisateurConnecteFichier(genre, ident);
    try {
      // The base of the list is read and completed while no page reads it.
      TGardeEcritureBase ecriture;
      IPtr<IResultat> erreur;
      FNetBase->Ouvrir(FNomFichier, modes, erreur, FGestionnaireResultatVerrouillageFichier.get(), ident, genre,
                       progression.get());
      resultat = true;
      ApresLecture(AAvecNettoyage, ANomFichierFinalParDefaut);
    } catch (const EExceptionAbandonLecture& e) {
      resultat = false;
      IHM().AfficherMessage(e.Message(), e.GetTitre());
    } catch (const EExceptionNet& e) {
      resultat = false;
      IHM().AfficherMessage(e.Message(), cTitreLectureBase);
    } catch (const Exception& e) {
      resultat = false;
      IHM().AfficherMessage(e.Message(), cTitreLectureBase);
    }
  } else if (Type_ProduitMorvaneKelsa::VersionSuperieure(Type_ProduitMorvaneKelsa::TronquerVersion(FVersion, 3),
                               Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0}))) {
    IHM().AfficherMessage(u"Cette base est illisible car enregistrée avec une version ultérieure !", cTitreLectureBase);
  }
  if (!resultat) LibererBase();
  return resultat;
}

void TGestionnaireFichier::ApresLecture(bool AAvecNettoyage, const Chaine&) {
  if (AAvecNettoyage) {
    Nettoyer();
    return;
  }
  const int32_t manquants = FNetBase->NbFichiersAbsents();
  if (manquants > 0 && Type_ProduitMorvaneKelsa::VersionSuperieureOuEgale(Type_ProduitMorvaneKelsa::TronquerVersion(FVersion, 3),
                                                Type_ProduitMorvaneKelsa::TronquerVersion(FNetBase->GetVersionDonnees(), 3))) {
    if (!IHM().Confirmer(Format(u"%s fichier(s) sont manquants, les données qu'ils contiennent ne seront pas "
                                u"présentes dans la base. \r\nÊtes-vous sûr de vouloir ouvrir la base ?",
                                {IntToStr(manquants)}),
                         u"Base de données incomplète"))
      throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux, IPtr<IResultat>());
  }
  MAJApresChargementDeBase();
}

void TGestionnaireFichier::Nettoyer() {
  // Building this year's base from last year's is the user's choice, in
  // the windowed program's options dialog, else by a question; refused, the
  // construction is cancelled.
  const VlmNettoyage::TDemandeOptions demande = VlmNettoyage::DemandeOptions();
  const bool accepte = demande != nullptr
                           ? demande()
                           : IHM().Confirmer(u"Construire une base à partir celle de l'année précédente", Chaine());
  if (!accepte)
    throw Exception(u"Annulation de la construction de la base à partir de celle de l'année précédente");
  try {
    // The steps that failed are in the event journal; the base is kept as
    // far as the services allowed.
    VlmNettoyage::NettoyerBase(FNetBase, FIHMGestionFichier.get());
  } catch (const Exception& e) {
    JournaliserFichier(u"Nettoyage de la base", e.Message());
    throw Exception(u"Echec de la construction de la base à partir de celle de l'année précédente");
  }
  EnregistrerInformationBase(IBO_CreationDepuisAncienneBase, nullptr);
}

bool TGestionnaireFichier::ConfirmerFermeture(bool) { return true; }
void TGestionnaireFichier::ApresEnregistrementSous() {}

void TGestionnaireFichier::ApresCreation() {
  MAJApresChargementDeBase();
  EnregistrerInformationBase(IBO_Creation, nullptr);
}

void TGestionnaireFichier::AvantEnregistrement() {}

void TGestionnaireFichier::ApresEnregistrement() {
  if (FNetBase != nullptr) FNetBase->GetSessionDeTravail()->SignalerEnregistrement();
}

void TGestionnaireFichier::AvantFermeture() {}
void TGestionnaireFichier::MAJApresChargementDeBase() {}

void TGestionnaireFichier::EnregistrerInformationBase(uint8_t AOperation, const TypeVersion* AVersion) {
  try {
    IPtr<IServiceInformationBase> service;
    ServiceTrv_InformationBase::ServiceInformationBase(FNetBase->GetProxies(), service);
    uint32_t numero = 0;
    if (AVersion == nullptr) {
      service->Creer(static_cast<TypeInfoBaseOperation>(AOperation), numero);
      return;
    }
    TypeInformationBase information{};
    information.Operation = static_cast<TypeInfoBaseOperation>(AOperation);
    information.BaseInfo = Type_InformationBase::VersionEnInfoBaseVersion(*AVersion);
    service->CreerSurModele(information, false, numero);
  } catch (const Exception& e) {
    // The record is a trace of the base's history: its failure does not undo
    // what was done, it is journalled.
    JournaliserFichier(u"Information de la base", e.Message());
  }
}

bool TGestionnaireFichier::Fermer() {
  // Closing empties the tables and frees the base, which the pages being
  // built on the request threads read while the publication runs.
  TGardeEcritureBase ecriture;
  FermetureBaseDomaine::ReinitialiserCriteresPunitionsEtSanctions();
  if (FNetBase != nullptr && FNetBase->EstChargee()) {
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    const int32_t rang = liste->RangNetBase(FNetBase);
    try {
      IPtr<IVerifiable> verificateur = FNetBase->GetVerificateur();
      if (verificateur) verificateur->SetVerificationActive(false);
      AvantFermeture();
      uint8_t genre = 0;
      uint32_t ident = 0;
      UtilisateurConnecteFichier(genre, ident);
      FNetBase->FermerBase(false, genre, nullptr, ident);
    } catch (const Exception& e) {
      JournaliserFichier(u"Fermeture de la base", e.Message());
    }
    if (rang >= 0) LibererRang(rang);
    FNetBase = nullptr;
  }
  return true;
}

bool TGestionnaireFichier::EnregistrerLaBaseCourante() {
  AvantEnregistrement();
  TFenetreAttente progression(IHM().CreerProgression(u"Enregistrement en cours ...", cStyleProgressionFichier));
  bool resultat = false;
  try {
    // The upload can be long: the user sees the wait from its start.
    progression.Afficher();
    TMemoryStream flux;
    {
      IPtr<IResultat> erreur;
      EcnPrincipalServeurHttp::EcrireBaseCouranteDansFlux(FNetBase, &flux, progression.get(), erreur);
      if (erreur && erreur->EstErreur()) throw EExceptionEcritureFichier(erreur);
    }
    IPtr<IGestionnaireTransfertFluxClient> transfert = TransfertFlux::GestionnaireTransfertFluxClient();
    if (!transfert) throw Exception(u"Aucun transfert de flux n'est installé");
    TInfosExploitationFluxNetBase infos(false, {});
    flux.SetPosition(0);
    transfert->TransmettreFlux(&infos, 1, 0, progression.get(), &flux);
    resultat = true;
    ApresEnregistrement();
  } catch (const EExceptionEcritureFichier&) {
    resultat = false;
    IHM().AfficherMessage(cEcritureBaseEnErreur, cEcritureBaseEnErreur);
  } catch (const EExceptionNet& e) {
    resultat = false;
    IHM().AfficherMessage(e.Message(), cEcritureBaseEnErreur);
  } catch (const Exception& e) {
    resultat = false;
    if (!IHM().TraiterException(e)) throw;
  }
  return resultat;
}

bool TGestionnaireFichier::EnregistrerLaBaseSous(const Chaine& ANomRepertoire) {
  const TInfosFichierEnregistrerSous* choix = IHM().InfosEnregistrerSous(ANomRepertoire);
  TFenetreAttente progression(IHM().CreerProgression(Chaine(), cStyleProgressionFichier));
  bool resultat = false;
  try {
    uint8_t genre = 0;
    uint32_t ident = 0;
    UtilisateurConnecteFichier(genre, ident);
    IPtr<IResultat> erreur;
    FNetBase->EnregistrerSous({}, progression.get(), erreur, FGestionnaireResultatVerrouillageFichier.get(), choix,
                              true, true, TNetBase::GetExtensionsExclues(), ident, genre);
    if (erreur && erreur->EstErreur()) throw EExceptionEcritureFichier(erreur);
    resultat = true;
    if (!SameText(FNomFichier, FNetBase->GetNomBase())) {
      FNomFichier = FNetBase->GetNomBase();
      try {
        Identifier();
      } catch (const Exception&) {
        // The base is saved: only what is known of its new file is missing.
      }
    }
    ApresEnregistrementSous();
  } catch (const EExceptionAbandonUtilisateur&) {
    resultat = false;
  } catch (const EExceptionEcritureFichier&) {
    resultat = false;
    IHM().AfficherMessage(cEcritureBaseEnErreur, cEcritureBaseEnErreur);
  } catch (const Exception& e) {
    resultat = false;
    IHM().AfficherMessage(e.Message(), cEcritureBaseEnErreur);
  }
  return resultat;
}

bool TGestionnaireFichier::CreerCopieDeLaBase(const Chaine& ANomCopie, const Chaine& ATitreProgression,
                                              Chaine& AStrErreur) {
  TFenetreAttente progression(IHM().CreerProgression(ATitreProgression, 2));
  bool resultat = false;
  try {
    progression.Afficher();
    // The copy takes the base's own files only (never a companion: a lock,
    // a backup, an archive), the file of the base's extension under the
    // copy's very name. The base's files are copied as they are on disk:
    // the base's copy-by-rewriting gives each file its own extension back,
    // which for a backup beside the base would land on the base itself.
    const TPartiesCheminBase base = DecouperCheminBase(FNetBase->GetNomBase());
    const TPartiesCheminBase copie = DecouperCheminBase(ANomCopie);
    if (FNetBase->Fichiers().empty()) throw EExceptionNet(Chaine(u"La base n'a aucun fichier"));
    for (TNetFichier* fichier : FNetBase->Fichiers()) {
      const Chaine source = fichier->GetNomComplet();
      const TPartiesCheminBase partie = DecouperCheminBase(source);
      const Chaine destination = SameText(partie.Extension, base.Extension)
                                     ? ANomCopie
                                     : copie.Dossier + copie.Nom + partie.Extension;
      if (SameText(CheminComplet(destination), CheminComplet(source)) || !CopierFichier(source, destination, false))
        throw EExceptionNet(Format(u"Copie de la base impossible : %s", {destination}));
    }
    resultat = true;
  } catch (const EExceptionEcritureFichier&) {
    resultat = true;
  } catch (const EExceptionNet& e) {
    resultat = false;
    AStrErreur = e.Message();
    IHM().AfficherMessage(AStrErreur, Chaine());
  } catch (const Exception& e) {
    resultat = false;
    AStrErreur = e.Message();
  }
  return resultat;
}

bool TGestionnaireFichier::EnregistrerFichierSauvegarde(bool AAutoriseSurAmovible, bool AAvecMessageErreur) {
  if (FNetBase == nullptr || FNetBase->GetNomBase().empty()) return false;
  const TPartiesCheminBase base = DecouperCheminBase(FNetBase->GetNomBase());
  Chaine dossier = base.Dossier;
  // A backup on a removable drive leaves with the drive: unless allowed it
  // goes to the program's folder.
  if (!AAutoriseSurAmovible && EstSurDisqueAmovible(dossier)) dossier = DisqueVolumeInformations::RepertoireApplication();
  const Chaine sauvegarde = TPath::Make(dossier, base.Nom + cExtensionSauvegarde);
  const Chaine temporaire = TPath::Make(dossier, base.Nom + u".$$$");
  ISessionDeTravail* session = FNetBase->GetSessionDeTravail();
  const bool enCours = session->EstModifiee();
  Chaine erreur;
  bool resultat = false;
  if (CreerCopieDeLaBase(temporaire, u"Sauvegarde en cours", erreur)) {
    bool lien = false, estDossier = false;
    bool place = true;
    if (EntreeFichierBaseExiste(sauvegarde, lien, estDossier)) {
      // A link (a junction) is removed itself, never what it points to.
      place = (lien || !estDossier) ? TFile::Delete(sauvegarde) : false;
    }
    if (place) {
      resultat = DeplacerFichierBase(temporaire, sauvegarde);
    } else {
      TFile::Delete(temporaire);
      resultat = false;
    }
  } else {
    if (AAvecMessageErreur) IHM().AfficherMessage(u"Erreur de la génération du fichier de sauvegarde", Chaine());
    TFile::Delete(temporaire);
  }
  if (enCours && !session->EstModifiee()) session->SignalerModification();
  return resultat;
}

void TGestionnaireFichier::SupprimerLaBase(const Chaine& ANom) {
  const TPartiesCheminBase parties = DecouperCheminBase(ANom);
  if (!TDirectory::Exists(parties.Dossier.empty() ? Chaine(u".") : parties.Dossier))
    throw Exception(u"Impossible de supprimer la base (répertoire inexistant)");
  const bool copie = SameText(parties.Extension, cExtensionSauvegarde) || SameText(parties.Extension, cExtensionArchive);
  if (!copie && !SameText(parties.Extension, u".vlm") && !SameText(parties.Extension, u".hvlm"))
    throw Exception(u"Suppression impossible : Le nom de fichier n'est pas celui d'une base viramel");
  if (!TFile::Exists(ANom)) throw Exception(u"Suppression impossible : la base n'existe pas");
  if (copie && Now() - TFile::CreationTime(ANom) <= cJoursProtectionSauvegardes)
    throw Exception(u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.");
  if (!TFile::Delete(ANom)) throw Exception(Format(u"Impossible de supprimer le fichier %0:s de la base", {ANom}));
  // Only the base's own companions go with it: another file that happens to
  // share the name is not the base's. A link is removed itself.
  std::vector<Chaine> extensions = TNetBase::GetExtensionsExclues();
  for (const char16_t* extension : {u".vlm", u".hvlm", cExtensionSauvegarde, cExtensionArchive})
    extensions.push_back(extension);
  if (FNetBase != nullptr)
    for (TNetFichier* fichier : FNetBase->Fichiers()) extensions.push_back(fichier->GetExtension());
  std::unique_ptr<TStringList> fichiers = TDirectory::GetFiles(parties.Dossier, parties.Nom + u".*", false);
  for (int32_t i = 0; fichiers && i < fichiers->Count(); ++i) {
    // The names come without their folder.
    const Chaine chemin = parties.Dossier + fichiers->Strings(i);
    const TPartiesCheminBase compagnon = DecouperCheminBase(chemin);
    if (!SameText(compagnon.Nom, parties.Nom)) continue;
    bool lien = false, estDossier = false;
    if (!EntreeFichierBaseExiste(chemin, lien, estDossier) || (estDossier && !lien)) continue;
    bool declaree = false;
    for (const Chaine& extension : extensions) declaree = declaree || SameText(extension, compagnon.Extension);
    if (!declaree) continue;
    if (!TFile::Delete(chemin))
      throw Exception(Format(u"Impossible de supprimer le fichier %0:s de la base", {chemin}));
  }
  // The configured folders stay even when empty.
  IPtr<IConfigurationRepertoiresFichiersExternes> configuration =
      GetExtensionTypee<IConfigurationRepertoiresFichiersExternes>();
  if (configuration) {
    for (const char16_t* cle : {u"BASECOURANTE", u"SAUVEGARDE", u"ARCHIVAGE", u"ANCIENNESBASESDETRAVAIL",
                                u"TELECHARGEMENT"}) {
      const Chaine repertoire = configuration->GetRepertoire(cle);
      if (!repertoire.empty() && SameText(TPath::Make(repertoire, Chaine()), TPath::Make(parties.Dossier, Chaine())))
        return;
    }
  }
  if (!parties.Dossier.empty() && TDirectory::AllFilesCount(parties.Dossier, true) == 0)
    TDirectory::Delete(parties.Dossier, false);
}

void TGestionnaireFichier::RenommerLaBase(const Chaine& AAncienNom, const Chaine& ANouveauNom) {
  const TPartiesCheminBase ancien = DecouperCheminBase(AAncienNom);
  if (!TDirectory::Exists(ancien.Dossier.empty() ? Chaine(u".") : ancien.Dossier))
    throw Exception(u"Impossible de renommer la base (répertoire inexistant)");
  if (!SameText(ancien.Extension, u".vlm")) throw Exception(u"Le nom de fichier n'est pas celui d'une base viramel");
  if (!TFile::Exists(AAncienNom)) throw Exception(u"La base n'existe pas");
  if (!DeplacerFichierBase(AAncienNom, ANouveauNom)) throw Exception(u"Impossible de renommer la base");
  const TPartiesCheminBase nouveau = DecouperCheminBase(ANouveauNom);
  std::unique_ptr<TStringList> fichiers = TDirectory::GetFiles(ancien.Dossier, ancien.Nom + u".*", false);
  for (int32_t i = 0; fichiers && i < fichiers->Count(); ++i) {
    const Chaine chemin = ancien.Dossier + fichiers->Strings(i);
    const TPartiesCheminBase compagnon = DecouperCheminBase(chemin);
    bool lien = false, estDossier = false;
    if (!SameText(compagnon.Nom, ancien.Nom) || !EntreeFichierBaseExiste(chemin, lien, estDossier) || estDossier) continue;
    // A companion that cannot move stays where it is.
    DeplacerFichierBase(chemin, nouveau.Dossier + nouveau.Nom + compagnon.Extension);
  }
}

bool TGestionnaireFichier::CreerBase(const Chaine& ANomFichier) {
  TFenetreAttente progression(IHM().CreerProgression(Chaine(), cStyleProgressionFichier));
  bool resultat = false;
  try {
    uint8_t genre = 0;
    uint32_t ident = 0;
    UtilisateurConnecteFichier(genre, ident);
    IPtr<IResultat> erreur;
    // The new base fills the list's base object while no page reads it.
    TGardeEcritureBase ecriture;
    FNetBase->CreerBase(ANomFichier, {}, erreur, FGestionnaireResultatVerrouillageFichier.get(), ident, genre,
                        progression.get(), TInitialiseurNetBase());
    if (!SameText(FNomFichier, FNetBase->GetNomBase())) FNomFichier = FNetBase->GetNomBase();
    ApresCreation();
    resultat = true;
  } catch (const Exception& e) {
    resultat = false;
    if (!IHM().TraiterException(e)) throw;
  }
  return resultat;
}

// ------------------------------------------------------------ class-level operations

std::unique_ptr<TGestionnaireFichier> TGestionnaireFichier::CreerDepuisApplication(
    const Chaine& ANomFichier, TNetBase* ANetBase, IIHMGestionFichier* AIHMGestionFichier) {
  IPtr<IInstanciateurGestionnaireFichier> instanciateur = InstanciateurGestionnaireFichier();
  if (instanciateur) {
    std::unique_ptr<TObject> objet(instanciateur->Instancier(ANomFichier, ANetBase, AIHMGestionFichier));
    if (auto* gestionnaire = dynamic_cast<TGestionnaireFichier*>(objet.get())) {
      objet.release();
      return std::unique_ptr<TGestionnaireFichier>(gestionnaire);
    }
  }
  return std::make_unique<TGestionnaireFichier>(ANomFichier, ANetBase, AIHMGestionFichier);
}

bool TGestionnaireFichier::FermerBaseAvecConfirmation(bool APourQuitter, int32_t ARangBase) {
  const int32_t rang = ARangBase < 0 ? Stockage::BaseCourante : ARangBase;
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (!liste->NetBaseChargee(rang)) return true;
  std::unique_ptr<TGestionnaireFichier> gestionnaire =
      CreerDepuisApplication(Chaine(), liste->GetNetBase(rang, IPtr<IInstanciateurBase>()), nullptr);
  bool resultat = false;
  for (int32_t i = 1; i <= TCmdLine::ParamCount() && !resultat; ++i) resultat = TCmdLine::IemeParametreEst(i, u"UnitTests");
  if (!resultat) resultat = gestionnaire->ConfirmerFermeture(APourQuitter);
  if (resultat) {
    gestionnaire->Fermer();
    TGardeEcritureBase ecriture;
    if (liste->NetBaseAssignee(rang)) liste->FreeNetBase(rang);
  }
  return resultat;
}

bool TGestionnaireFichier::FermerBaseDansInterface() {
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (!liste->NetBaseAssignee(0)) return true;
  std::unique_ptr<TGestionnaireFichier> gestionnaire =
      CreerDepuisApplication(Chaine(), liste->GetNetBase(Stockage::BaseCourante, IPtr<IInstanciateurBase>()), nullptr);
  return gestionnaire->Fermer();
}

bool TGestionnaireFichier::OuvrirBaseDansInterface(const Chaine& ANomFichier, int32_t ARangBase,
                                                   IIHMGestionFichier* AIHMGestionFichier,
                                                   IGestionResultatVerrouillageFichier* AGestionnaire) {
  if (!FermerBaseAvecConfirmation(false, -1)) return false;
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(ARangBase);
  std::unique_ptr<TGestionnaireFichier> gestionnaire = CreerDepuisApplication(ANomFichier, base, AIHMGestionFichier);
  gestionnaire->SetGestionnaireResultatVerrouillageFichier(AGestionnaire);
  return gestionnaire->LireLaBase(false, Chaine());
}

namespace {

// An existing file about to be replaced is kept first as a ".bak" copy
// beside it; False when the user keeps it.
bool RemplacementAccepte(IIHMGestionFichier& AIHM, const Chaine& ANom) {
  if (!TFile::Exists(ANom)) return true;
  if (!AIHM.ConfirmerRemplacement()) return false;
  const TPartiesCheminBase parties = DecouperCheminBase(ANom);
  CopierFichier(ANom, parties.Dossier + parties.Nom + u".bak", false);
  return true;
}

IPtr<IIHMGestionFichier> IHMOuJournal(IIHMGestionFichier* AIHMGestionFichier) {
  return AIHMGestionFichier != nullptr ? IPtr<IIHMGestionFichier>(AIHMGestionFichier) : IHMGestionFichier::ParDefaut();
}

}  // namespace

bool TGestionnaireFichier::DemanderEtCreerBase(int32_t ARangBase, IIHMGestionFichier* AIHMGestionFichier,
                                               IGestionResultatVerrouillageFichier* AGestionnaire) {
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  Chaine extension = DecouperCheminBase(liste->NomFichierNetBase(Stockage::BaseCourante)).Extension;
  if (extension.empty()) extension = u".vlm";
  if (!FermerBaseAvecConfirmation(false, -1)) return false;
  IPtr<IIHMGestionFichier> ihm = IHMOuJournal(AIHMGestionFichier);
  Chaine nom;
  if (!ihm->DemanderNomNouvelleBase(nom, Chaine(), extension)) return false;
  if (!RemplacementAccepte(*ihm, nom)) return false;
  std::unique_ptr<TGestionnaireFichier> gestionnaire =
      CreerDepuisApplication(Chaine(), liste->GetNetBase(ARangBase), ihm.get());
  gestionnaire->SetGestionnaireResultatVerrouillageFichier(AGestionnaire);
  return gestionnaire->CreerBase(nom);
}

bool TGestionnaireFichier::DemanderEtCopierBase(int32_t ARangBase, IIHMGestionFichier* AIHMGestionFichier) {
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (!liste->NetBaseChargee(ARangBase)) return false;
  TNetBase* base = liste->GetNetBase(ARangBase, IPtr<IInstanciateurBase>());
  IPtr<IIHMGestionFichier> ihm = IHMOuJournal(AIHMGestionFichier);
  const TPartiesCheminBase parties = DecouperCheminBase(base->GetNomBase());
  Chaine repertoire = ObjRegistre::LireSession(u"RepertoireCopieDeBase");
  if (repertoire.empty()) repertoire = parties.Dossier;
  Chaine nom = u"Copie_" + parties.Nom + parties.Extension;
  if (!ihm->DemanderNomFichier(u"Créer une copie de la base", nom, repertoire, parties.Extension)) return false;
  if (!parties.Extension.empty() && !SameText(DecouperCheminBase(nom).Extension, parties.Extension))
    nom += parties.Extension;
  if (!RemplacementAccepte(*ihm, nom)) return false;
  std::unique_ptr<TGestionnaireFichier> gestionnaire = CreerDepuisApplication(Chaine(), base, ihm.get());
  Chaine erreur;
  const bool resultat = gestionnaire->CreerCopieDeLaBase(nom, u"Copie de la base", erreur);
  ObjRegistre::EcrireSession(u"RepertoireCopieDeBase", DecouperCheminBase(nom).Dossier);
  return resultat;
}

// ------------------------------------------------------------ TGestionnaireFichierClients

void TGestionnaireFichierClients::ApresLecture(bool AAvecNettoyage, const Chaine& ANomFichierFinalParDefaut) {
  TGestionnaireFichier::ApresLecture(AAvecNettoyage, ANomFichierFinalParDefaut);
  if (AAvecNettoyage) return;
  const TypeVersion lue = Type_ProduitMorvaneKelsa::TronquerVersion(FVersion, 3);
  if (Type_ProduitMorvaneKelsa::VersionInferieure(lue, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0}))) {
    EnregistrerInformationBase(IBO_Conversion, &FVersion);
    EnregistrerLaBaseSous(Chaine());
  }
}

TObject* TInstanciateurGestionnaireFichierClients::Instancier(const Chaine& ANomFichier, TNetBase* ANetBase,
                                                              IInterface* AIHMGestionFichier) {
  IPtr<IIHMGestionFichier> ihm = Supports<IIHMGestionFichier>(AIHMGestionFichier);
  return new TGestionnaireFichierClients(ANomFichier, ANetBase, ihm.get());
}

void TInstanciateurGestionnaireFichierClients::Enregistrer() {
  auto* instanciateur = new TInstanciateurGestionnaireFichierClients();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurGestionnaireFichier::IID,
      IPtr<IInterface>(&static_cast<IInstanciateurGestionnaireFichier&>(*instanciateur)));
}
