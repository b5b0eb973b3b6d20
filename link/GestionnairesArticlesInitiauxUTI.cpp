#include "link/GestionnairesArticlesInitiauxUTI.h"

#include <initializer_list>
#include <utility>

#include "datacore/NetBase.h"
#include "link/RessourcesUtilisateurs.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireProfilsServeursInitiauxMonoProfil, TGestionnaireArticlesInitiauxUTI, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireUtilisateursInitiauxVLM, TGestionnaireUtilisateursInitiaux, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireGroupesUtilisateursInitiauxVLM, TGestionnaireGroupesUtilisateursInitiaux, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxMonoProfil, TGestionnaireArticlesInitiauxUTI, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxVLM,
                  TGestionnaireAffectationsUtilisateursInitiauxMonoProfil, nullptr)

namespace {

constexpr char16_t cNomMonoProfil[] = u"MonoProfil";
constexpr char16_t cPortMonoProfil[] = u"49500";

// The product's accounts: name, login.
const std::pair<const char16_t*, const char16_t*> cUtilisateursProduit[] = {
    {u"Surveillants", u"SU"},
    {u"Conseiller d'orientation", u"CO"},
    {u"Infirmier(e)", u"IF"},
    {u"Conseil de classe", u"CC"},
};
const char16_t* const cGroupesProduit[] = {u"CPE",          u"Surveillants",      u"Conseillers d'orientation",
                                          u"Encadrement social", u"Infirmier(e)", u"Conseil de classe"};
// The product's assignments: user name, group name.
const std::pair<const char16_t*, const char16_t*> cAffectationsProduit[] = {
    {u"CPE", u"CPE"},
    {u"Surveillants", u"Surveillants"},
    {u"Conseiller d'orientation", u"Conseillers d'orientation"},
    {u"Infirmier(e)", u"Infirmier(e)"},
    {u"Conseil de classe", u"Conseil de classe"},
};

// A creation that fails leaves the row absent (0).
template <class TTable, class TRecord>
uint32_t CreerSansErreur(TTable* ATable, TRecord& ARecord) {
  try {
    return ATable->Creer(ARecord);
  } catch (...) {
    return 0;
  }
}

TypeLoginCrypte Login(const Chaine& ATexte) {
  TypeLoginCrypte login{};
  login.SetLogin(ATexte);
  return login;
}

uint32_t UtilisateurParGenre(TXiUtilisateur* ATable, TypeGenreUtilisateur AGenre) {
  TypeUtilisateur cle{};
  cle.GenreUtilisateur = AGenre;
  return ATable->FIndexGenreUtilisateur->NumeroPremierEgal(cle, 1);
}

uint32_t UtilisateurParNom(TXiUtilisateur* ATable, const Chaine& ANom) {
  TypeUtilisateur cle{};
  cle.NomUtilisateur = ANom;
  return ATable->FIndexNomUtilisateur->NumeroPremierEgal(cle, 1);
}

uint32_t GroupeParNom(TXiGroupeUtilisateurs* ATable, const Chaine& ANom) {
  TypeGroupeUtilisateurs cle{};
  cle.Nom = ANom;
  return ATable->FIndexNom->NumeroPremierEgal(cle, 1);
}

uint32_t CreerUtilisateur(TXiUtilisateur* ATable, const Chaine& ANom, const Chaine& ALogin,
                          TypeGenreUtilisateur AGenre) {
  TypeUtilisateur utilisateur{};
  ATable->InitialiserArticle(utilisateur);
  utilisateur.NomUtilisateur = ANom;
  utilisateur.LoginUtilisateur = Login(ALogin);
  utilisateur.GenreUtilisateur = AGenre;
  return CreerSansErreur(ATable, utilisateur);
}

uint32_t CreerGroupe(TXiGroupeUtilisateurs* ATable, const Chaine& ANom, TypeGenreAutorisation AAutorisation,
                     std::vector<uint8_t> ADroits) {
  TypeGroupeUtilisateurs groupe{};
  ATable->InitialiserArticle(groupe);
  groupe.Nom = ANom;
  groupe.Autorisations = AAutorisation;
  groupe.Droits = std::move(ADroits);
  return CreerSansErreur(ATable, groupe);
}

void Positionner(std::vector<uint8_t>& ADroits, uint32_t ADroit, bool AValeur) {
  const uint8_t bit = static_cast<uint8_t>(1u << (ADroit % 8));
  if (AValeur)
    ADroits[ADroit / 8] |= bit;
  else
    ADroits[ADroit / 8] &= static_cast<uint8_t>(~bit);
}

}  // namespace

namespace GestionnairesArticlesInitiauxUTI {

std::vector<uint8_t> TousLesDroits() {
  std::vector<uint8_t> droits(32, 0);
  for (uint32_t droit = 1; droit <= 255; ++droit) Positionner(droits, droit, true);
  return droits;
}

uint32_t NumeroMonoProfil(TXiProfilServeur* ATable) {
  TypeProfilServeur profil{};
  profil.Nom = cNomMonoProfil;
  return ATable->FIndexNom->NumeroPremierEgal(profil, 1);
}

std::vector<uint8_t> DroitsGroupeProduit(const Chaine& ANom) {
  struct TypeDroitsProduit {
    const char16_t* Nom;
    bool Tous;
    std::initializer_list<uint32_t> Positions;
  };
  static const TypeDroitsProduit cDroits[] = {
      {u"CPE", true, {2, 3, 4, 8, 9, 22, 24, 29, 41, 81}},
      {u"Surveillants", false, {31, 85, 86}},
      {u"Conseillers d'orientation", false, {28, 37, 38, 39, 68, 77, 78, 80, 82, 83, 85, 86, 88, 89, 90}},
      {u"Encadrement social", false, {37, 68, 77, 78, 80, 82, 83, 85, 86, 90}},
      {u"Infirmier(e)", false, {10, 68, 76, 90, 98, 126}},
      {u"Conseil de classe", false, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}},
      {u"Divers", false, {31, 160}},
  };
  for (const TypeDroitsProduit& groupe : cDroits) {
    if (ANom != groupe.Nom) continue;
    std::vector<uint8_t> droits = groupe.Tous ? TousLesDroits() : std::vector<uint8_t>(32, 0);
    for (const uint32_t position : groupe.Positions) Positionner(droits, position, !groupe.Tous);
    return droits;
  }
  return TousLesDroits();
}

}  // namespace GestionnairesArticlesInitiauxUTI

// ------------------------------------------------------------ base

TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI(TBaseXiUtilisateurs* ABase, TNetBase* ANetBase)
    : TGestionnaireArticlesInitiaux(true), FBase(ABase), FNetBase(ANetBase) {}

void TGestionnaireArticlesInitiauxUTI::CreerArticlesCommuns(bool) {}

void TGestionnaireArticlesInitiauxUTI::CreerArticlesProduit(bool) {}

void TGestionnaireArticlesInitiauxUTI::CreerArticlesInitiaux(bool) {
  if (FBase == nullptr) return;
  const bool lectureSeule = LectureSeule();
  CreerArticlesCommuns(lectureSeule);
  CreerArticlesProduit(lectureSeule);
}

bool TGestionnaireArticlesInitiauxUTI::LectureSeule() const {
  if (FNetBase == nullptr) return false;
  const TypeModeOuvertureFichier mode = FNetBase->GetModeOuvertureCourant();
  return mode == GOF_LectureSeule || mode == GOF_LectureSeuleExclusive;
}

// ------------------------------------------------------------ profiles

void TGestionnaireProfilsServeursInitiauxMonoProfil::CreerArticlesCommuns(bool ALectureSeule) {
  TXiProfilServeur* profils = FBase->ProfilsServeur();
  TypeProfilServeur profil{};
  uint32_t numero = GestionnairesArticlesInitiauxUTI::NumeroMonoProfil(profils);
  if (numero == 0 && !ALectureSeule) {
    profils->InitialiserArticle(profil);
    profil.Nom = cNomMonoProfil;
    profil.PortTcpEcoute = cPortMonoProfil;
    numero = CreerSansErreur(profils, profil);
  }
  profils->SetNumeroProfilCourant(numero);
}

// ------------------------------------------------------------ users

void TGestionnaireUtilisateursInitiaux::CreerArticlesCommuns(bool ALectureSeule) {
  TXiUtilisateur* utilisateurs = FBase->Utilisateurs();
  uint32_t superviseur = UtilisateurParGenre(utilisateurs, GU_SuperUtilisateur);
  if (superviseur == 0 && !ALectureSeule)
    superviseur = CreerUtilisateur(utilisateurs, LoadResString(rsUtiSuperviseur), u"SPR", GU_SuperUtilisateur);
  uint32_t invite = UtilisateurParGenre(utilisateurs, GU_Invite);
  if (invite == 0 && !ALectureSeule)
    invite = CreerUtilisateur(utilisateurs, LoadResString(rsUtiInvite), u"INV", GU_Invite);
  utilisateurs->SetNumeroSuperviseur(superviseur);
  utilisateurs->SetNumeroInvite(invite);
  if (superviseur != 0) utilisateurs->ProtegerUtilisateur(superviseur);
  if (invite != 0) utilisateurs->ProtegerUtilisateur(invite);
}

void TGestionnaireUtilisateursInitiauxVLM::CreerArticlesProduit(bool ALectureSeule) {
  if (ALectureSeule) return;
  TXiUtilisateur* utilisateurs = FBase->Utilisateurs();
  if (UtilisateurParGenre(utilisateurs, GU_Standard) == 0) CreerUtilisateur(utilisateurs, u"CPE", u"CE", GU_Standard);
  for (const auto& [nom, login] : cUtilisateursProduit)
    if (utilisateurs->GetNumeroDeLogin(Login(login)) == 0) CreerUtilisateur(utilisateurs, nom, login, GU_Standard);
}

// ------------------------------------------------------------ groups

void TGestionnaireGroupesUtilisateursInitiaux::CreerArticlesCommuns(bool ALectureSeule) {
  TXiGroupeUtilisateurs* groupes = FBase->GroupesUtilisateurs();
  TypeGroupeUtilisateurs cle{};
  cle.Autorisations = GA_Admin;
  uint32_t numero = groupes->FIndexAutorisations->NumeroPremierEgal(cle, 1);
  const Chaine nom = LoadResString(rsUtiAdministration);
  if (numero == 0) numero = GroupeParNom(groupes, nom);
  if (numero == 0 && !ALectureSeule)
    numero = CreerGroupe(groupes, nom, GA_Admin, GestionnairesArticlesInitiauxUTI::TousLesDroits());
  groupes->SetNumeroGroupeAdministration(numero);
  if (numero != 0) groupes->ProtegerGroupe(numero);
}

void TGestionnaireGroupesUtilisateursInitiauxVLM::CreerArticlesCommuns(bool ALectureSeule) {
  TGestionnaireGroupesUtilisateursInitiaux::CreerArticlesCommuns(ALectureSeule);
  if (ALectureSeule) return;
  TXiGroupeUtilisateurs* groupes = FBase->GroupesUtilisateurs();
  for (const char16_t* nom : cGroupesProduit)
    if (GroupeParNom(groupes, nom) == 0)
      CreerGroupe(groupes, nom, GA_Modif, GestionnairesArticlesInitiauxUTI::DroitsGroupeProduit(nom));
}

// ------------------------------------------------------------ assignments

void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::Affecter(const Chaine& AUtilisateur,
                                                                      const Chaine& AGroupe, bool ALectureSeule) {
  if (ALectureSeule) return;
  const uint32_t profil = FBase->ProfilsServeur()->GetNumeroProfilCourant();
  const uint32_t groupe = GroupeParNom(FBase->GroupesUtilisateurs(), AGroupe);
  const uint32_t utilisateur = UtilisateurParNom(FBase->Utilisateurs(), AUtilisateur);
  if (profil == 0 || groupe == 0 || utilisateur == 0) return;
  TXiAffectationUtilisateur* affectations = FBase->AffectationsUtilisateurs();
  TypeAffectationUtilisateur affectation{};
  if (affectations->GetAffectation(utilisateur, profil, affectation) != 0) return;
  affectations->InitialiserArticle(affectation);
  affectation.NumeroProfilServeur = profil;
  affectation.NumeroGroupeUtilisateurs = groupe;
  affectation.NumeroUtilisateur = utilisateur;
  CreerSansErreur(affectations, affectation);
}

void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::CreerArticlesCommuns(bool ALectureSeule) {
  const Chaine administration = LoadResString(rsUtiAdministration);
  Affecter(LoadResString(rsUtiSuperviseur), administration, ALectureSeule);
  Affecter(LoadResString(rsUtiInvite), administration, ALectureSeule);
}

void TGestionnaireAffectationsUtilisateursInitiauxVLM::CreerArticlesProduit(bool ALectureSeule) {
  if (ALectureSeule) return;
  for (const auto& [utilisateur, groupe] : cAffectationsProduit) Affecter(utilisateur, groupe, ALectureSeule);
}
