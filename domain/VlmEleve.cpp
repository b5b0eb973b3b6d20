#include "domain/VlmEleve.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/ServiceTrv_Eleve.h"
#include "domain/ServiceTrv_InfosBrevetEleve.h"
#include "domain/ServiceTrv_Responsable.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmJournalChargement.h"
#include "domain/VlmOutilsBase.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "domain/VlmService.h"
#include "domain/VlmSituation.h"
#include "foundation/ArrayOfCardinal.h"
#include "foundation/BaseCourante.h"
#include "foundation/LoginCrypte.h"
#include "link/GestionUtilisateurConnecte.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_CompetenceEleve.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_EtablissementBase.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/people/NetTableTrv_Eleve.h"
#include "storage/bases/OutilsCorrectionsVlm.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_Service.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;

namespace {

// The right bits a rights record keeps as Booleans.
bool EstBitDeDroit(int32_t ABit) {
  return (ABit >= 1 && ABit <= 108) || (ABit >= 140 && ABit <= 176) || (ABit >= 220 && ABit <= 222) || ABit == 235;
}

// The first bit of the two week counters, each six bits worth 1, 2, 4, 8,
// 16 and 32.
constexpr int32_t cPremierBitSemainesAvant = 223;
constexpr int32_t cPremierBitSemainesApres = 229;
constexpr int32_t cBitsCompteurSemaines = 6;
constexpr uint8_t cDroitConsultationRestreinte = 222;
constexpr uint8_t cDroitSaisieAppreciation = 19;
constexpr uint8_t cDroitSaisieOrientation = 28;
constexpr uint8_t cDroitIdentifiantsEleves = 78;
constexpr uint8_t cDroitConsultationAnneeEcoulee = 157;
constexpr uint8_t cDroitSemaineCourante = 162;
constexpr uint8_t cDroitRetourEnsemble = 235;

TypeEnsembleDroitsUtilisateur PlageDroits(int32_t ADebut, int32_t AFin) {
  TypeEnsembleDroitsUtilisateur ensemble;
  for (int32_t bit = ADebut; bit <= AFin; ++bit) ensemble.Inclure(static_cast<uint8_t>(bit));
  return ensemble;
}

bool BaseCouranteChargee() { return ListeNetBases::NetBaseChargee(Stockage::BaseCourante); }

// The built-in unnamed teacher of the current base; teacher 1 while the
// base is not loaded.
bool EstProfesseurIntegre(uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0) return false;
  if (!BaseCouranteChargee()) return ANumeroProfesseur == 1;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiProfesseur() != nullptr &&
         ANumeroProfesseur == base->XiProfesseur()->GetNumeroProfesseurVide();
}

// The teacher's permission profile, read through the teachers' and the
// profiles' cursors (both put back); an absent teacher or profile gives the
// blank record. False without current base or permissions table.
bool LireAutorisationProfesseur(uint32_t ANumeroProfesseur, TypeAutorisationProfesseur& AAutorisation) {
  AAutorisation = TypeAutorisationProfesseur{};
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiAutorisationProfesseur() == nullptr || base->XiProfesseur() == nullptr) return false;
  TXiProfesseur* professeurs = base->XiProfesseur();
  TXiAutorisationProfesseur* autorisations = base->XiAutorisationProfesseur();
  TGardeCurseur gardeProfesseurs(professeurs);
  TGardeCurseur gardeAutorisations(autorisations);
  professeurs->GestionCourant()->Acceder(ANumeroProfesseur);
  autorisations->GestionCourant()->Acceder(professeurs->GestionCourant()->Contenu.NumeroAutorisation);
  AAutorisation = autorisations->GestionCourant()->Contenu;
  return true;
}

// A field of a teacher's profile; False for teacher 0 or without base or
// permissions table.
template <class TLecture>
bool TestAutorisationProfesseur(uint32_t ANumeroProfesseur, TLecture ALecture) {
  if (ANumeroProfesseur == 0) return false;
  TypeAutorisationProfesseur autorisation;
  return LireAutorisationProfesseur(ANumeroProfesseur, autorisation) && ALecture(autorisation);
}

uint32_t CompteurSemaines(const TypeEnsembleDroitsUtilisateur& AEnsemble, int32_t APremierBit) {
  uint32_t somme = 0;
  for (int32_t i = 0; i < cBitsCompteurSemaines; ++i)
    if (AEnsemble.Contient(static_cast<uint8_t>(APremierBit + i))) somme += 1u << i;
  return somme;
}

// The weeks of the current base's school year: from the first day of week 1
// to the last date; 0 without current base.
int64_t NombreSemainesAnneeCourante() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->ParametresAnnee() == nullptr) return 0;
  const TParametresAnnee& annee = *base->ParametresAnnee();
  return Trunc(annee.GetDerniereDate() - annee.GetPremiereDateGrille()) / 7 + 1;
}

TypeEnsembleDroitsUtilisateur CoderCompteurSemaines(uint32_t ANombre, int32_t APremierBit) {
  TypeEnsembleDroitsUtilisateur ensemble;
  if (static_cast<int64_t>(ANombre) > NombreSemainesAnneeCourante()) return ensemble;
  for (int32_t i = 0; i < cBitsCompteurSemaines; ++i)
    if ((ANombre >> i) & 1u) ensemble.Inclure(static_cast<uint8_t>(APremierBit + i));
  return ensemble;
}

// ADepasse: what a count beyond the year's weeks decodes to.
uint32_t DecoderCompteurSemaines(const TypeEnsembleDroitsUtilisateur& AEnsemble, int32_t APremierBit,
                                 uint32_t ADepasse) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->ParametresAnnee() == nullptr) return 0;
  if (base->ParametresAnnee()->GetDerniereDate() < base->ParametresAnnee()->GetPremiereDateGrille()) return 0;
  const uint32_t somme = CompteurSemaines(AEnsemble, APremierBit);
  return static_cast<int64_t>(somme) > NombreSemainesAnneeCourante() ? ADepasse : somme;
}

bool DroitUtilisateurConnecte(uint8_t ABit) {
  TypeDroitsUtilisateur droits;
  VlmEleve::DroitsUtilisateurConnecte(droits);
  return droits.Droit(ABit);
}

uint32_t NumeroProfilCourant() {
  TXiProfilServeur* profils = I_GestionBaseUtilisateurs::TableProfilsServeur();
  return profils != nullptr ? profils->GetNumeroProfilCourant() : 0;
}

}  // namespace

namespace VlmEleve {

TypeEnsembleDroitsUtilisateur MasqueDroitsComplet() { return PlageDroits(1, 108) + PlageDroits(140, 176); }

TypeEnsembleDroitsUtilisateur MasqueDroitsRestreint() { return PlageDroits(140, 176) + PlageDroits(220, 235); }

// ------------------------------------------------------------ current persons

uint32_t GetNumeroProfesseurCourant() { return VlmGlobales::ProfesseurCourant().NumeroProfesseurCourant; }

void SetNumeroProfesseurCourant(uint32_t ANumero) { VlmGlobales::ProfesseurCourant().NumeroProfesseurCourant = ANumero; }

TGardeProfesseurCourant::TGardeProfesseurCourant(uint32_t AProfesseur, bool ARendrePrecedent)
    : FPrecedent(ARendrePrecedent ? GetNumeroProfesseurCourant() : 0) {
  SetNumeroProfesseurCourant(AProfesseur);
}

TGardeProfesseurCourant::~TGardeProfesseurCourant() { SetNumeroProfesseurCourant(FPrecedent); }

void SetIdentProfesseurCourant(uint32_t AIdent) { VlmGlobales::Etat().IdentProfesseurCourant = AIdent; }

uint32_t GetIdentPersonnelCourant() { return VlmGlobales::Etat().IdentPersonnelCourant; }

void SetIdentPersonnelCourant(uint32_t AIdent) { VlmGlobales::Etat().IdentPersonnelCourant = AIdent; }

uint32_t NumeroPersonnelCourant() {
  const uint32_t ident = GetIdentPersonnelCourant();
  if (ident == 0 || !BaseCouranteChargee()) return 0;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiPersonnel() != nullptr ? base->XiPersonnel()->GetNumeroDIdent(ident) : 0;
}

bool ProfesseurCourantEstProfPrincipal() { return VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipal; }

void SetProfesseurCourantEstProfPrincipal(bool AValeur) {
  VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipal = AValeur;
}

void SetProfesseurCourantEstProfPrincipalEnTroisieme(bool AValeur) {
  VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipalEnTroisieme = AValeur;
}

void ActualiserIndicateursProfesseurCourant(bool AUtiliserCourant, uint32_t ANumeroProfesseur) {
  const uint32_t professeur = AUtiliserCourant ? GetNumeroProfesseurCourant() : ANumeroProfesseur;
  SetProfesseurCourantEstProfPrincipal(professeur != 0 && TProfesseur::EstProfesseurPrincipal(professeur));
  SetProfesseurCourantEstProfPrincipalEnTroisieme(professeur != 0 &&
                                                  TProfesseur::EstProfesseurPrincipalEnTroisieme(professeur));
}

bool ExisteProfesseurCourant() { return GetNumeroProfesseurCourant() != 0; }

bool ExistePersonnelCourant() { return NumeroPersonnelCourant() != 0; }

bool SansProfesseurNiPersonnelCourant() { return !ExisteProfesseurCourant() && !ExistePersonnelCourant(); }

bool ProfesseurCourantEstProfesseurParDefaut() { return EstProfesseurIntegre(GetNumeroProfesseurCourant()); }

bool SansProfesseurNiPersonnelParticulier() {
  const uint32_t professeur = GetNumeroProfesseurCourant();
  return GetIdentPersonnelCourant() == 0 && (professeur == 0 || EstProfesseurIntegre(professeur));
}

bool ExisteProfesseurCourantParticulier() {
  const uint32_t professeur = GetNumeroProfesseurCourant();
  if (!BaseCouranteChargee()) return professeur > 1;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiProfesseur() != nullptr && base->XiProfesseur()->ArticleExiste(professeur) &&
         !EstProfesseurIntegre(professeur);
}

// ------------------------------------------------------------ teacher permissions

bool AutoriseModifAppAutresProfsInternet(uint32_t ANumeroProfesseur) {
  return TestAutorisationProfesseur(ANumeroProfesseur, [](const TypeAutorisationProfesseur& A) {
    return static_cast<bool>(A.AutInternet.AutProfPrincipal.ModifAppAutresProfs);
  });
}

bool AutoriseSaisieAppGenerale(uint32_t ANumeroProfesseur, bool ATessarin, bool AInternet) {
  return TestAutorisationProfesseur(ANumeroProfesseur, [&](const TypeAutorisationProfesseur& A) {
    if (AInternet) return static_cast<bool>(A.AutInternet.AutProfPrincipal.SaisieAppGenerale);
    if (ATessarin) return static_cast<bool>(A.AutTessarin.AutProfPrincipal.SaisieAppGenerale);
    return static_cast<bool>(A.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale);
  });
}

uint32_t NbJoursSaisieAbsenceInternet(uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0) return 0;
  TypeAutorisationProfesseur autorisation;
  if (!LireAutorisationProfesseur(ANumeroProfesseur, autorisation)) return 0;
  const uint32_t jours = autorisation.AutInternet.AutAbsence.SaisieNbJoursAvant;
  return jours;
}

bool AutoriseSaisieAutrePunitionInternet(uint32_t ANumeroProfesseur) {
  TypeAutorisationProfesseur autorisation;
  if (!LireAutorisationProfesseur(ANumeroProfesseur, autorisation)) return false;
  return ANumeroProfesseur == 0 || autorisation.AutInternet.AutAbsence.SaisieAutrePunition;
}

bool AutoriseSaisieOrientation(uint32_t ANumeroProfesseur, bool AInternet, bool ATessarin) {
  return TestAutorisationProfesseur(ANumeroProfesseur, [&](const TypeAutorisationProfesseur& A) {
    if (ATessarin) return static_cast<bool>(A.AutTessarin.AutProfPrincipal.SaisieOrientation);
    if (AInternet) return static_cast<bool>(A.AutInternet.AutProfPrincipal.SaisieOrientation);
    return static_cast<bool>(A.AutModeEnseignant.AutProfPrincipal.SaisieOrientation);
  });
}

bool AutoriseAccesToutBulletin(uint32_t ANumeroProfesseur, bool AInternet) {
  return TestAutorisationProfesseur(ANumeroProfesseur, [&](const TypeAutorisationProfesseur& A) {
    return static_cast<bool>(AInternet ? A.AutInternet.AccesToutBulletin : A.AutModeEnseignant.AccesToutBulletin);
  });
}

bool ProfesseurCourantAutoriseSaisieNotes(uint8_t AGenre) {
  const uint32_t professeur = GetNumeroProfesseurCourant();
  if (professeur == 0 || EstProfesseurIntegre(professeur)) return true;
  TypeAutorisationProfesseur autorisation;
  if (!LireAutorisationProfesseur(professeur, autorisation)) return false;
  switch (AGenre) {
    case 1: return autorisation.AutTessarin.SaisieNotes;
    case 2: return autorisation.AutModeEnseignant.SaisieNotes;
    case 3: return autorisation.AutInternet.SaisieNotes;
    default: return false;
  }
}

bool ProfesseurCourantAutoriseSaisieNotesEnseignant() { return ProfesseurCourantAutoriseSaisieNotes(2); }

bool AutoriseSaisieOrientationDeLEleveCourant(uint32_t ANumeroProfesseur, bool AInternet, bool ATessarin) {
  return AutoriseSaisieOrientation(ANumeroProfesseur, AInternet, ATessarin) &&
         TProfesseur::EstProfesseurPrincipalDeLEleveCourant(ANumeroProfesseur);
}

bool AutoriseSaisieOrientationDeLEleve(uint32_t ANumeroProfesseur, uint32_t AIdentEleve, bool AInternet,
                                       bool ATessarin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiEleve() == nullptr) return false;
  TXiEleve* eleves = base->XiEleve();
  TGardeCurseur garde(eleves);
  TGestionCourant<TypeEleve>* curseur = eleves->GestionCourant();
  curseur->Contenu = TypeEleve{};
  curseur->Contenu.Ident = AIdentEleve;
  curseur->Chercher(eleves->IndexIdent());
  if (DernierResultat() != 1) return false;
  return AutoriseSaisieOrientationDeLEleveCourant(ANumeroProfesseur, AInternet, ATessarin);
}

// ------------------------------------------------------------ connected user's rights

void DroitsUtilisateurConnecte(TypeDroitsUtilisateur& ADroits) {
  const IPtr<IGestionUtilisateurConnecte> gestion = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte();
  TypeLoginCrypte login;
  if (gestion) gestion->GetLogin(login);
  // A user without login is no known user: he gets the restricted rights,
  // never the full ones.
  if (!gestion || login.GetLogin().empty()) {
    EnsembleVersDroits(MasqueDroitsRestreint(), ADroits);
    return;
  }
  const uint32_t utilisateur = gestion->NumeroUtilisateur();
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  if (utilisateurs == nullptr || !utilisateurs->ArticleExiste(utilisateur)) {
    EnsembleVersDroits(MasqueDroitsRestreint(), ADroits);
    return;
  }
  TXiAffectationUtilisateur* affectations = I_GestionBaseUtilisateurs::TableAffectationsUtilisateurs();
  const uint32_t groupe =
      affectations != nullptr ? affectations->GetNumeroGroupeUtilisateurs(utilisateur, NumeroProfilCourant()) : 0;
  if (groupe == 0) {
    EnsembleVersDroits(MasqueDroitsRestreint(), ADroits);
    return;
  }
  DroitsDuGroupeUtilisateurs(groupe, ADroits);
}

void DroitsDuGroupeUtilisateurs(uint32_t ANumeroGroupe, TypeDroitsUtilisateur& ADroits) {
  TXiGroupeUtilisateurs* groupes = I_GestionBaseUtilisateurs::TableGroupesUtilisateurs();
  TypeEnsembleDroitsUtilisateur ensemble;
  bool restreint = false;
  if (groupes != nullptr) {
    // A group that does not exist reads as the blank record: no right.
    TypeGroupeUtilisateurs groupe;
    groupes->TryLireArticle(ANumeroGroupe, groupe);
    for (size_t octet = 0; octet < groupe.Droits.size() && octet < sizeof(ensemble.FOctets); ++octet)
      ensemble.FOctets[octet] = groupe.Droits[octet];
    restreint = groupe.Autorisations == GA_ModifRestreinte || groupe.Autorisations == GA_Consult;
  } else {
    ensemble = PlageDroits(1, 255);
  }
  EnsembleVersDroits(ensemble * (restreint ? MasqueDroitsRestreint() : MasqueDroitsComplet()), ADroits);
}

bool DroitsVersEnsemble(const TypeDroitsUtilisateur& ADroits, TypeEnsembleDroitsUtilisateur& AEnsemble) {
  AEnsemble = TypeEnsembleDroitsUtilisateur();
  for (int32_t bit = 0; bit < 256; ++bit)
    if (EstBitDeDroit(bit) && ADroits.Droits[static_cast<size_t>(bit)]) AEnsemble.Inclure(static_cast<uint8_t>(bit));
  AEnsemble = AEnsemble + CoderSemainesAvant(ADroits.SemainesAvant) + CoderSemainesApres(ADroits.SemainesApres);
  return AEnsemble.Contient(cDroitRetourEnsemble);
}

bool EnsembleVersDroits(const TypeEnsembleDroitsUtilisateur& AEnsemble, TypeDroitsUtilisateur& ADroits) {
  ADroits = TypeDroitsUtilisateur();
  for (int32_t bit = 0; bit < 256; ++bit)
    if (EstBitDeDroit(bit)) ADroits.Droits[static_cast<size_t>(bit)] = AEnsemble.Contient(static_cast<uint8_t>(bit));
  ADroits.SemainesAvant = DecoderSemainesAvant(AEnsemble);
  ADroits.SemainesApres = DecoderSemainesApres(AEnsemble);
  return ADroits.Droit(cDroitRetourEnsemble);
}

TypeEnsembleDroitsUtilisateur CoderSemainesAvant(uint32_t ANombre) {
  return CoderCompteurSemaines(ANombre, cPremierBitSemainesAvant);
}

TypeEnsembleDroitsUtilisateur CoderSemainesApres(uint32_t ANombre) {
  return CoderCompteurSemaines(ANombre, cPremierBitSemainesApres);
}

uint32_t DecoderSemainesAvant(const TypeEnsembleDroitsUtilisateur& AEnsemble) {
  return DecoderCompteurSemaines(AEnsemble, cPremierBitSemainesAvant, 0);
}

uint32_t DecoderSemainesApres(const TypeEnsembleDroitsUtilisateur& AEnsemble) {
  return DecoderCompteurSemaines(AEnsemble, cPremierBitSemainesApres, 1);
}

bool UtilisateurAutoriseSurProfilCourant() {
  const IPtr<IGestionUtilisateurConnecte> gestion = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte();
  return gestion && gestion->TesterProfilServeur(NumeroProfilCourant());
}

bool UtilisateurAutoriseSurProfil() { return UtilisateurAutoriseSurProfilCourant(); }

bool UtilisateurAutoriseSurProfilCourantBis() { return UtilisateurAutoriseSurProfilCourant(); }

bool UtilisateurVoitIdentifiantsEleves() {
  return SansProfesseurNiPersonnelCourant() && DroitUtilisateurConnecte(cDroitIdentifiantsEleves);
}

bool UtilisateurVoitIdentifiantsENT() {
  if (!UtilisateurAutoriseSurProfilCourant()) return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->ParametresConfiguration() != nullptr &&
         base->ParametresConfiguration()->GetGestionENTActive();
}

bool SemaineCouranteAMettreAJour(int32_t ANumeroBase) {
  if (!SansProfesseurNiPersonnelCourant()) return false;
  TBaseXiTrv* courante = BaseXiVlm::BaseXiCourante();
  if (courante == nullptr || courante->XiCours() == nullptr) return false;
  if (!DroitUtilisateurConnecte(cDroitSemaineCourante)) return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(ANumeroBase);
  return base != nullptr && TXi::NbArticles(base->XiCours()) > 0;
}

bool PeutSaisirAppreciationEleveCourant() {
  if (SansProfesseurNiPersonnelParticulier()) return DroitUtilisateurConnecte(cDroitSaisieAppreciation);
  const uint32_t professeur = GetNumeroProfesseurCourant();
  return TService::EstProfesseurDuServiceCourant(professeur) ||
         (TProfesseur::EstProfesseurPrincipalDeLEleveCourant(professeur) &&
          AutoriseModifAppAutresProfsInternet(professeur));
}

bool PeutSaisirAppreciationServiceCourant() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiService() == nullptr) return false;
  TXiService* services = base->XiService();
  TypeService service;
  LireCourant(services, service);
  if (service.GenreService == GS_SousMatiere) {
    // Whether the subject service above it takes appreciations per
    // sub-subject service: through the class part of the group subject
    // service, or the parent, then the service it is attached to.
    bool parSousService = false;
    {
      TGardeCurseur garde(services);
      TService::AccederServiceMatiereDePartie();
      TypeService courant;
      LireCourant(services, courant);
      if (courant.NumeroClasse == 0 || courant.NumeroGroupe == 0)
        services->GestionCourant()->Acceder(services->NumeroServicePere(NumeroCourant(services)));
      TService::AccederServiceRattachement();
      LireCourant(services, courant);
      parSousService = courant.AppreciationParSousService;
    }
    if (!parSousService) return false;
  }
  if (SansProfesseurNiPersonnelParticulier()) return DroitUtilisateurConnecte(cDroitSaisieAppreciation);
  const uint32_t professeur = GetNumeroProfesseurCourant();
  if (TService::EstProfesseurDuServiceCourant(professeur)) return true;
  return base->XiClasse() != nullptr &&
         base->XiClasse()->EstProfesseurPrincipal(NumeroCourant(base->XiClasse()), professeur, 0) &&
         AutoriseModifAppAutresProfsInternet(professeur);
}

bool PeutSaisirAppreciationServiceDeClasse(uint32_t ANumeroClasse) {
  if (ANumeroClasse == 0) return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiClasse() == nullptr) return false;
  TGardeCurseur garde(base->XiClasse());
  base->XiClasse()->GestionCourant()->Acceder(ANumeroClasse);
  return PeutSaisirAppreciationServiceCourant();
}

bool PeutModifierAppreciationsAutresProfs() {
  if (SansProfesseurNiPersonnelParticulier()) return UtilisateurAutoriseSurProfilCourant();
  return AutoriseModifAppAutresProfsInternet(GetNumeroProfesseurCourant());
}

bool PeutSaisirOrientation() {
  if (ExisteProfesseurCourant()) return AutoriseSaisieOrientation(GetNumeroProfesseurCourant(), false, false);
  return DroitUtilisateurConnecte(cDroitSaisieOrientation) && !ExistePersonnelCourant();
}

bool DroitConsultationAnneeEcoulee() { return DroitUtilisateurConnecte(cDroitConsultationAnneeEcoulee); }

bool DroitConsultationRestreinte() { return DroitUtilisateurConnecte(cDroitConsultationRestreinte); }

uint32_t NbSemainesConsultationAvant() {
  TypeDroitsUtilisateur droits;
  DroitsUtilisateurConnecte(droits);
  return droits.SemainesAvant;
}

uint32_t NbSemainesConsultationApres() {
  TypeDroitsUtilisateur droits;
  DroitsUtilisateurConnecte(droits);
  return droits.SemainesApres;
}

}  // namespace VlmEleve

// ============================================================ pupils

namespace {

TBaseXiTrv* BaseAvecEleves() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiEleve() != nullptr ? base : nullptr;
}

// The pupil's record; False (and the blank record) when he is missing.
bool LireEleve(uint32_t ANumero, TypeEleve& AEleve) {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr) {
    AEleve = TypeEleve{};
    return false;
  }
  return base->XiEleve()->TryLireArticle(ANumero, AEleve);
}

// The pupil's record, raising the table's missing-article exception when he
// is missing (and when the current base has no pupils table, as a table
// that is empty would).
TypeEleve LireEleveOuLever(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiEleve() == nullptr)
    throw EExceptionArticleInexistant(nullptr, ANumero);
  TypeEleve eleve;
  base->XiEleve()->LireArticle(ANumero, eleve);
  return eleve;
}

// The subject services of the pupil over the window, ascending.
TypeListeCardinal ServicesMatiereDeLEleve(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TypeListeCardinal services;
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr || base->XiService() == nullptr) return services;
  TXiService* tableServices = base->XiService();
  VlmOutilsBase::ParcourirServicesDeLEleve(
      [&] {
        TypeService service;
        if (LireCourant(tableServices, service) && service.GenreService == GS_Matiere)
          services.Ajouter(NumeroCourant(tableServices));
        return false;
      },
      ANumeroEleve, ADateDebut, ADateFin);
  return services;
}

// The first and last dates of the current base's school year (0 and 0
// without it).
void DatesAnnee(TDateTime& ADebut, TDateTime& AFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  ADebut = base != nullptr && base->ParametresAnnee() != nullptr ? base->ParametresAnnee()->GetPremiereDate() : 0;
  AFin = base != nullptr && base->ParametresAnnee() != nullptr ? base->ParametresAnnee()->GetDerniereDate() : 0;
}

}  // namespace

// ------------------------------------------------------------ TEleve

uint32_t TEleve::GetArticleNumero(uint32_t A_IBase, const TypeEleve& AEleve) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(A_IBase));
  if (base == nullptr || base->XiEleve() == nullptr) return 0;
  TXiEleve* eleves = base->XiEleve();
  TParcoursIndex parcours;
  eleves->FIndexNomPrenomNaissance->InitParcoursIndexDepuisCle(parcours, AEleve, 0);
  TypeEleve trouve;
  // Only the pupil at the search position counts: the index may order the
  // names more loosely than this exact comparison.
  if (!eleves->FIndexNomPrenomNaissance->ParcoursSuivantEtLire(parcours, trouve)) return 0;
  return trouve.Nom == AEleve.Nom && trouve.Prenom == AEleve.Prenom &&
                 trouve.InfoNaissance.Date == AEleve.InfoNaissance.Date
             ? parcours.NumeroCourant
             : 0;
}

uint32_t TEleve::GetArticleNumero(const TypeEleve& AEleve) {
  return GetArticleNumero(static_cast<uint32_t>(Stockage::BaseCourante), AEleve);
}

TypeListeCardinal TEleve::ListeElevesDuServiceNumero(uint32_t ANumeroService, TDateTime ADateDebutNotation,
                                                     TDateTime ADateFinNotation) {
  TypeListeCardinal eleves;
  TBaseXiTrv* base = BaseAvecEleves();
  TypeService service;
  if (base == nullptr || base->XiService() == nullptr || !base->XiService()->TryLireArticle(ANumeroService, service))
    return eleves;
  TXiRelationRessourceEleve* relations = base->XiRelationRessourceEleve();
  if (service.NumeroGroupe != 0) {
    const TypeEnsembleCardinal duGroupe = relations->GetElevesDeRessourceSurPeriode(
        service.NumeroGroupe, TypeGenreRessource::Groupe, ADateDebutNotation, ADateFinNotation);
    for (int32_t i = 0; i < duGroupe.Count(); ++i) {
      const uint32_t eleve = duGroupe.Element(i);
      if (service.NumeroClasse == 0 ||
          relations->ExisteRelationSurPeriode(eleve, TypeGenreRessource::Classe, service.NumeroClasse,
                                              ADateDebutNotation, ADateFinNotation))
        eleves.Ajouter(eleve);
    }
    return eleves;
  }
  TypeEnsembleCardinal deLaClasse;
  base->RequetesEleve()->ElevesDeClasse(service.NumeroClasse, deLaClasse, ADateDebutNotation, ADateFinNotation);
  eleves.AjouterTableau(deLaClasse.VersTableau());
  return eleves;
}

TypeListeCardinal TEleve::ListeNumeroServicesPeresEleve(uint32_t AEleveNumero, TDateTime ADateDebut,
                                                        TDateTime ADateFin) {
  TypeListeCardinal services;
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr) return services;
  base->XiEleve()->GestionCourant()->Acceder(AEleveNumero);
  TXiService* tableServices = base->XiService();
  VlmOutilsBase::ParcourirServicesDeLEleveCourant(
      [&] {
        TypeService service;
        if (LireCourant(tableServices, service) && service.GenreService == GS_Matiere)
          services.Ajouter(NumeroCourant(tableServices));
        return false;
      },
      false, ADateDebut, ADateFin);
  return services;
}

bool TEleve::TrouverMatiereDansServicesDeLEleve(uint32_t ANumeroMatiere, uint32_t ANumeroEleve) {
  return ListeServicesDansLaMatiereNumeroPourEleveNumero(ANumeroMatiere, ANumeroEleve).Length() > 0;
}

TCardinalDynArray TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(uint32_t ANumeroMatiere,
                                                                          uint32_t ANumeroEleve) {
  TDateTime debut, fin;
  DatesAnnee(debut, fin);
  const TypeListeCardinal services = ServicesMatiereDeLEleve(ANumeroEleve, debut, fin);
  TypeListeCardinal dansLaMatiere;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  for (int32_t i = 0; i < services.Count(); ++i) {
    TypeService service;
    if (base->XiService()->TryLireArticle(services.Element(i), service) && service.NumeroMatiere == ANumeroMatiere)
      dansLaMatiere.Ajouter(services.Element(i));
  }
  return dansLaMatiere.VersTableau();
}

bool TEleve::IneValid(const Chaine& AIne) { return !Trim(AIne).empty(); }

TypeListeCardinal TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale(TOpenArray<uint32_t> ATableau) {
  TypeListeCardinal eleves;
  for (int32_t i = 0; i < ATableau.Length(); ++i)
    if (LireEleveOuLever(ATableau[i]).OptionLangueRegionaleA2) eleves.Ajouter(ATableau[i]);
  return eleves;
}

Chaine TEleve::StrNomEtPrenom(uint32_t ANumero) {
  const TypeEleve eleve = LireEleveOuLever(ANumero);
  return eleve.Nom + u" " + eleve.Prenom;
}

Chaine TEleve::StrCodeEtabl(const TypeEleve&) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  Chaine rne;
  if (base != nullptr && base->RequetesEtablissementBase() != nullptr)
    base->RequetesEtablissementBase()->NumeroRNEPrincipal(rne);
  return rne;
}

Chaine TEleve::StrOptionLangueRegionaleActive(uint32_t ANumero) {
  return LireEleveOuLever(ANumero).OptionLangueRegionaleA2 ? u"O" : u"N";
}

namespace VlmEleve {

// ------------------------------------------------------------ pupils

int32_t TousLesEleves(TArrayOfCardinal& ATableau) {
  ATableau.Vider();
  TBaseXiTrv* base = BaseAvecEleves();
  if (base != nullptr)
    for (const uint32_t numero : *base->XiEleve()) ATableau.Ajouter(numero);
  return ATableau.GetNombreElements();
}

bool AccederEleveDIdent(uint32_t AIdent) {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr) return false;
  TGestionCourant<TypeEleve>* curseur = base->XiEleve()->GestionCourant();
  curseur->Contenu = TypeEleve{};
  curseur->Contenu.Ident = AIdent;
  curseur->Chercher(base->XiEleve()->IndexIdent());
  return DernierResultat() == 1;
}

bool EleveDIdentExiste(uint32_t AIdent) {
  TGardeCurseur garde(BaseAvecEleves() != nullptr ? BaseAvecEleves()->XiEleve() : nullptr);
  return AccederEleveDIdent(AIdent);
}

bool AccederEleveDeNumeroNational(const Chaine& ANumeroNational) {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr) return false;
  TGestionCourant<TypeEleve>* curseur = base->XiEleve()->GestionCourant();
  curseur->Contenu = TypeEleve{};
  curseur->Contenu.NumeroNational = ANumeroNational;
  curseur->Chercher(base->XiEleve()->FIndexNumeroNational);
  return DernierResultat() == 1;
}

bool ModifierEstExportePostBacEleveCourant(bool AValeur) {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr) return false;
  TXiEleve* eleves = base->XiEleve();
  TypeEleve eleve;
  if (!LireCourant(eleves, eleve)) return false;
  eleve.EstExportePostBac = AValeur;
  try {
    eleves->Modifier(NumeroCourant(eleves), eleve);
  } catch (const Exception&) {
    // A refusal of the table is answered False, as a refusal of its hooks.
    return false;
  }
  return DernierResultat() == 0;
}

void ImporterAttestationsASSR(uint32_t ANumeroEleve, const TypeEleve& AEleve) {
  TypeEleve eleve;
  if (!LireEleve(ANumeroEleve, eleve)) return;
  if (AEleve.ASSR1 != ATT_NonRempli)
    AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceTrv_Eleve::ServiceEleve,
                          u"VlmEleve.ImporterAttestationsASSR",
                          [&](IServiceEleve& S) { S.ModifierASSR1(ANumeroEleve, AEleve.ASSR1); });
  if (AEleve.ASSR2 != ATT_NonRempli)
    AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceTrv_Eleve::ServiceEleve,
                          u"VlmEleve.ImporterAttestationsASSR",
                          [&](IServiceEleve& S) { S.ModifierASSR2(ANumeroEleve, AEleve.ASSR2); });
}

bool AppelModifiable(uint32_t ANumeroEleve) {
  TBaseXiTrv* base = BaseAvecEleves();
  return base != nullptr && ANumeroEleve != 0 && base->XiEleve()->ArticleExiste(ANumeroEleve) &&
         base->XiEleve()->EstModifiable(ANumeroEleve);
}

// ------------------------------------------------------------ display strings

Chaine StrNomEleve(uint32_t ANumero, TypeModeNomEtPrenom AFormeNom) {
  TBaseXiTrv* base = BaseAvecEleves();
  return base != nullptr ? base->RequetesVisuEleve()->NomEleveDeNumero(ANumero, AFormeNom) : Chaine();
}

Chaine StrNomEtInitialesEleveCourant() {
  TBaseXiTrv* base = BaseAvecEleves();
  return base != nullptr ? StrNomEleve(NumeroCourant(base->XiEleve()), MNP_Nom_PremierPrenomFormatte) : Chaine();
}

Chaine StrNomEtInitialesEleve(uint32_t ANumero) {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr) return Chaine();
  TGardeCurseur garde(base->XiEleve());
  base->XiEleve()->GestionCourant()->Acceder(ANumero);
  return StrNomEtInitialesEleveCourant();
}

Chaine StrInitialesPrenomEleveCourant() {
  TBaseXiTrv* base = BaseAvecEleves();
  return base != nullptr ? StrNomEleve(NumeroCourant(base->XiEleve()), MNP_1er_PrenomFormatte) : Chaine();
}

Chaine StrClassesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseAvecEleves();
  return base != nullptr ? StrClassesEleve(NumeroCourant(base->XiEleve()), ADateDebut, ADateFin) : Chaine();
}

Chaine StrClassesEleve(uint32_t ANumero, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr || base->XiClasse() == nullptr) return Chaine();
  TXiClasse* classes = base->XiClasse();
  TGardeCurseur garde(classes);
  TypeEnsembleCardinal numeros;
  VlmOutilsBase::ParcourirClassesDeLEleve(ANumero, VlmOutilsBase::AjouterClasseCourante(numeros), false, ADateDebut,
                                          ADateFin);
  // In the order of the name index: by the classes' ranks there.
  std::vector<std::pair<int32_t, uint32_t>> parRang;
  for (int32_t i = 0; i < numeros.Count(); ++i)
    parRang.emplace_back(classes->FIndexNom->RangDeNumero(numeros.Element(i)), numeros.Element(i));
  std::sort(parRang.begin(), parRang.end());
  Chaine texte;
  for (const auto& [rang, classe] : parRang) {
    TypeClasse ligne;
    classes->TryLireArticle(classe, ligne);
    texte += (texte.empty() ? u"" : u", ") + ligne.Nom;
  }
  return texte;
}

Chaine StrDerniereClasseEleve(uint32_t ANumero, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr || base->XiClasse() == nullptr) return Chaine();
  TypeClasse classe;
  const uint32_t numero = base->RequetesEleve()->DerniereClasseDEleve(ANumero, ADateDebut, ADateFin);
  return numero != 0 && base->XiClasse()->TryLireArticle(numero, classe) ? classe.Nom : Chaine();
}

Chaine StrExamenEleveCourant() {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr || base->XiExamenScolaire() == nullptr) return Chaine();
  TypeEleve eleve;
  TypeExamenScolaire examen;
  if (!LireCourant(base->XiEleve(), eleve) || eleve.NumeroExamenScolaire == 0 ||
      !base->XiExamenScolaire()->TryLireArticle(eleve.NumeroExamenScolaire, examen))
    return Chaine();
  return examen.Abreviation;
}

Chaine StrDateNaissanceEleveCourant() {
  TBaseXiTrv* base = BaseAvecEleves();
  TypeEleve eleve;
  if (base == nullptr || !LireCourant(base->XiEleve(), eleve) || eleve.InfoNaissance.Date <= 0) return Chaine();
  return DateToStr(eleve.InfoNaissance.Date);
}

Chaine StrDateNaissanceEleve(uint32_t ANumero) {
  TypeEleve eleve;
  if (ANumero == 0 || !LireEleve(ANumero, eleve) || eleve.InfoNaissance.Date <= 0) return Chaine();
  return DateToStr(eleve.InfoNaissance.Date);
}

// ------------------------------------------------------------ credentials

TypeLoginCrypte LoginEleveCourant() {
  TBaseXiTrv* base = BaseAvecEleves();
  return LoginEleve(base != nullptr ? NumeroCourant(base->XiEleve()) : 0);
}

TypeLoginCrypte LoginEleve(uint32_t ANumero) {
  TypeLoginCrypte login;
  login.SetLogin(Chaine());
  TBaseXiTrv* base = BaseAvecEleves();
  if (base != nullptr && base->XiEleve()->ArticleExiste(ANumero))
    base->RequetesAuthentifiantEleve()->IdentifiantPropre(ANumero, login);
  return login;
}

TypeLoginCrypte LoginENTEleve(uint32_t ANumero) {
  TypeLoginCrypte login;
  login.SetLogin(Chaine());
  TBaseXiTrv* base = BaseAvecEleves();
  if (base != nullptr && base->XiEleve()->ArticleExiste(ANumero))
    base->RequetesAuthentifiantEleve()->IdentifiantENT(ANumero, login);
  return login;
}

TypeMotDePasseCrypte MotDePasseEleveCourant() {
  TBaseXiTrv* base = BaseAvecEleves();
  return MotDePasseEleve(base != nullptr ? NumeroCourant(base->XiEleve()) : 0);
}

TypeMotDePasseCrypte MotDePasseEleve(uint32_t ANumero) {
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(Chaine());
  TBaseXiTrv* base = BaseAvecEleves();
  if (base != nullptr && base->XiEleve()->ArticleExiste(ANumero))
    base->RequetesAuthentifiantEleve()->MotDePassePropre(ANumero, motDePasse);
  return motDePasse;
}

// ------------------------------------------------------------ after a load

void ConvertirApresChargement(const TypeVersion& AVersionDonnees) {
  TBaseXiTrv* base = BaseAvecEleves();
  if (base == nullptr) return;
  const bool enConversion = VlmSituation::BaseCouranteEnConversion();
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionDonnees, {9, 0, 0, 16}))
    VlmOutilsBase::ParcourirEleves([] {
      ModifierEstExportePostBacEleveCourant(false);
      return false;
    });
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionDonnees, {10, 0, 1, 0}))
    VlmOutilsBase::ParcourirEleves([&] {
      ServiceTrv_Eleve::ModifierIdPrv(NumeroCourant(base->XiEleve()), 0xFFFFFFFFu);
      return false;
    });
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionDonnees, {12, 0, 0, 1}) || enConversion) {
    const uint32_t palierP3 = base->XiPalier() != nullptr ? base->XiPalier()->NumeroPalierP3() : 0;
    TDateTime debut, fin;
    DatesAnnee(debut, fin);
    VlmOutilsBase::ParcourirEleves([&] {
      const uint32_t eleve = NumeroCourant(base->XiEleve());
      if (base->XiInfosBrevetEleve()->NumeroInfosBrevetP3(eleve) != 0) return false;
      const uint32_t classe = base->RequetesEleve()->DerniereClasseDEleve(eleve, debut, fin);
      if (classe == 0 || !base->XiClasse()->EstClasseDeCollege(classe)) return false;
      uint32_t cree = 0;
      ServiceTrv_InfosBrevetEleve::Creer(eleve, palierP3,
                                         base->RequetesCompetenceEleve()->ValidationP3DansMatiereLangue(eleve), cree);
      return false;
    });
  }
  if (enConversion && OutilsCorrectionsVlm::VersionInferieureA(AVersionDonnees, {20, 0, 0, 0}))
    SeparerHistoriqueEleves();
}

void SeparerHistoriqueEleves() {
  TBaseXiTrv* base = BaseAvecEleves();
  TNetBase* netBase = VlmSituation::NetBaseCourante();
  if (base == nullptr || netBase == nullptr || base->XiEleveHistorique() == nullptr) return;
  auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(ConvertisseursNetXiTrv::Convertisseur(
      netBase->GetNetXiParNom(u"ELEVE"), NetTableTrv_Eleve::cSeparationEleveHistorique));
  if (separation == nullptr) return;
  TSuppressionsApresChargement suppressions(base->XiResponsable(), rsDomaineJournalResponsable);
  TypeEnsembleCardinal vus;
  for (const uint32_t historique : *base->XiEleveHistorique()) {
    const uint32_t responsable = separation->NumeroResponsableDeEleveHistorique(historique);
    if (responsable == 0 || !vus.Ajouter(responsable)) continue;
    if (TListeRelationEleveResponsable::GetNombreDElevesDeResponsable(responsable) == 0)
      suppressions.Ajouter(responsable, LoadResString(rsDomaineRaisonResponsableDElevesHistoriques));
  }
  if (suppressions.EstVide()) return;
  ServiceTrv_Responsable::SupprimerTableau(suppressions.Numeros());
  suppressions.Journaliser();
}

}  // namespace VlmEleve
