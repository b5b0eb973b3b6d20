#include "domain/VlmEleve.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmService.h"
#include "foundation/BaseCourante.h"
#include "foundation/LoginCrypte.h"
#include "link/GestionUtilisateurConnecte.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Eleve.h"
#include "tables/reference/I_GestionBaseUtilisateurs.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/ParametresTrv_Configuration.h"
#include "tables/reference/TableTrv_AutorisationProfesseur.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_Personnel.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/reference/TableUTI_AffectationUtilisateur.h"
#include "tables/reference/TableUTI_GroupeUtilisateurs.h"
#include "tables/reference/TableUTI_ProfilServeur.h"
#include "tables/reference/TableUTI_Utilisateur.h"
#include "tables/teaching/TableTrv_Cours.h"
#include "tables/teaching/TableTrv_Service.h"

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

uint32_t GetNumeroProfesseurCourant() { return VlmGlobales::Etat().NumeroProfesseurCourant; }

void SetNumeroProfesseurCourant(uint32_t ANumero) { VlmGlobales::Etat().NumeroProfesseurCourant = ANumero; }

void SetIdentProfesseurCourant(uint32_t AIdent) { VlmGlobales::Etat().IdentProfesseurCourant = AIdent; }

uint32_t GetIdentPersonnelCourant() { return VlmGlobales::Etat().IdentPersonnelCourant; }

void SetIdentPersonnelCourant(uint32_t AIdent) { VlmGlobales::Etat().IdentPersonnelCourant = AIdent; }

uint32_t NumeroPersonnelCourant() {
  const uint32_t ident = GetIdentPersonnelCourant();
  if (ident == 0 || !BaseCouranteChargee()) return 0;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiPersonnel() != nullptr ? base->XiPersonnel()->GetNumeroDIdent(ident) : 0;
}

bool ProfesseurCourantEstProfPrincipal() { return VlmGlobales::Etat().ProfesseurCourantEstProfPrincipal; }

void SetProfesseurCourantEstProfPrincipal(bool AValeur) {
  VlmGlobales::Etat().ProfesseurCourantEstProfPrincipal = AValeur;
}

void SetProfesseurCourantEstProfPrincipalEnTroisieme(bool AValeur) {
  VlmGlobales::Etat().ProfesseurCourantEstProfPrincipalEnTroisieme = AValeur;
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
