#include "web/VlmHttpEnt.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/VlmEleve.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "domain/VlmResponsable.h"
#include "foundation/Codage.h"
#include "foundation/LoginCrypte.h"
#include "platform/Conversions.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "shell/I_GestionParametresENT.h"
#include "tables/people/TableTrv_Eleve.h"

namespace {

// The token table: articles numbered from 1 and never reused, the secret
// unique, and the creation order kept for the purge.
class TXiJetonconnectionUtilisateurENT {
 public:
  // The new article's number; 0 when the secret is already taken.
  uint32_t Creer(const TypeJetonconnectionUtilisateurENT& AJeton) {
    if (FJetons.contains(AJeton.Jeton)) return 0;
    const uint32_t numero = ++FDernierNumero;
    FArticles.emplace(numero, AJeton);
    FJetons.insert(AJeton.Jeton);
    FParDate.emplace(AJeton.DateDeCreationDuJeton, numero);
    return numero;
  }
  const TypeJetonconnectionUtilisateurENT* Lire(uint32_t ANumero) const {
    const auto article = FArticles.find(ANumero);
    return article == FArticles.end() ? nullptr : &article->second;
  }
  void Supprimer(uint32_t ANumero) {
    const auto article = FArticles.find(ANumero);
    if (article == FArticles.end()) return;
    const auto [debut, fin] = FParDate.equal_range(article->second.DateDeCreationDuJeton);
    for (auto it = debut; it != fin; ++it)
      if (it->second == ANumero) {
        FParDate.erase(it);
        break;
      }
    FJetons.erase(article->second.Jeton);
    FArticles.erase(article);
  }
  // The oldest token (the lowest number among equal dates); 0 when empty.
  uint32_t PlusAncien() const { return FParDate.empty() ? 0 : FParDate.begin()->second; }
  size_t Nombre() const { return FArticles.size(); }

 private:
  uint32_t FDernierNumero = 0;
  std::map<uint32_t, TypeJetonconnectionUtilisateurENT> FArticles;
  std::set<Chaine> FJetons;
  // Ties on the date keep the creation order, as the numbers grow.
  std::multimap<TDateTime, uint32_t> FParDate;
};

std::unique_ptr<TXiJetonconnectionUtilisateurENT>& Table() {
  static std::unique_ptr<TXiJetonconnectionUtilisateurENT> table = std::make_unique<TXiJetonconnectionUtilisateurENT>();
  return table;
}

const TypeJetonconnectionUtilisateurENT* Jeton(uint32_t ANumeroJeton) { return Table()->Lire(ANumeroJeton); }

bool EstJetonDe(uint32_t ANumeroJeton, TypeUtilisateurInternet AUtilisateur) {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroJeton);
  return jeton != nullptr && jeton->Utilisateur == AUtilisateur;
}

// Milliseconds from the token's creation to now.
int64_t AgeEnMillisecondes(const TypeJetonconnectionUtilisateurENT& AJeton) {
  return std::llround((Now() - AJeton.DateDeCreationDuJeton) * 86400000.0);
}

constexpr int64_t cDureeValiditeMs = 300 * 1000;
constexpr int64_t cAgePurgeMs = 30 * 1000;

Chaine TexteJeton(uint32_t ANumeroJeton, const Chaine& ASecret) {
  return u"ConnexionENT&&" + UIntToStr(ANumeroJeton) + u"__" + ASecret;
}

// Only the oldest token is looked at: a creation costs one comparison.
void PurgerPlusAncien() {
  const uint32_t plusAncien = Table()->PlusAncien();
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(plusAncien);
  if (jeton != nullptr && AgeEnMillisecondes(*jeton) > cAgePurgeMs) VlmHttpEnt::SupprimerJeton(plusAncien);
}

TypeLoginCrypte Login(const Chaine& AIdentifiant) {
  TypeLoginCrypte login;
  login.SetLogin(AIdentifiant);
  return login;
}

uint32_t ProfesseurDIdentifiant(const Chaine& AIdentifiant, uint32_t ATypeIdentifiant) {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return 0;
  switch (ATypeIdentifiant) {
    case 0: return TProfesseur::GetNumeroParNUMEN(AIdentifiant);
    case 1: return base->RequetesAuthentifiantProfesseur()->IndividuDIdentifiantENT(Login(AIdentifiant));
    default: return 0;
  }
}

// "name%first name%national number%...": the first guardian of that name
// and first name one of whose pupils in the parents' space holds one of the
// national numbers.
uint32_t ResponsableDeNomEtEleves(const Chaine& AIdentifiant) {
  std::vector<Chaine> parties;
  size_t debut = 0;
  for (size_t signe = AIdentifiant.find(u'%'); signe != Chaine::npos; signe = AIdentifiant.find(u'%', debut)) {
    parties.push_back(AIdentifiant.substr(debut, signe - debut));
    debut = signe + 1;
  }
  if (parties.size() < 2) return 0;
  parties.push_back(AIdentifiant.substr(debut));
  std::set<Chaine> numerosNationaux;
  for (size_t i = 2; i < parties.size(); ++i)
    if (!parties[i].empty()) numerosNationaux.insert(parties[i]);
  if (numerosNationaux.empty()) return 0;
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiEleve() == nullptr) return 0;
  const TypeListeCardinal responsables = TListeResponsable::GetListeArticlesDeNomEtPrenom(parties[0], parties[1]);
  for (int32_t i = 0; i < responsables.Count(); ++i) {
    const TypeListeCardinal eleves =
        TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(responsables.Element(i));
    for (int32_t j = 0; j < eleves.Count(); ++j) {
      TypeEleve eleve;
      if (base->XiEleve()->TryLireArticle(eleves.Element(j), eleve) && numerosNationaux.contains(eleve.NumeroNational))
        return responsables.Element(i);
    }
  }
  return 0;
}

uint32_t ResponsableDIdentifiant(const Chaine& AIdentifiant, uint32_t ATypeIdentifiant) {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return 0;
  switch (ATypeIdentifiant) {
    case 0: return ResponsableDeNomEtEleves(AIdentifiant);
    case 1: return base->RequetesAuthentifiantResponsable()->IndividuDIdentifiantENT(Login(AIdentifiant));
    default: return 0;
  }
}

uint32_t EleveDIdentifiant(const Chaine& AIdentifiant, uint32_t ATypeIdentifiant) {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiEleve() == nullptr) return 0;
  switch (ATypeIdentifiant) {
    case 0: {
      // The search moves the pupils' cursor, which the caller's work shares.
      TGardeCurseur garde(base->XiEleve());
      return VlmEleve::AccederEleveDeNumeroNational(AIdentifiant)
                 ? base->XiEleve()->GestionCourant()->NumeroArticleCourant()
                 : 0;
    }
    case 1: return base->RequetesAuthentifiantEleve()->IndividuDIdentifiantENT(Login(AIdentifiant));
    default: return 0;
  }
}

// The identifier type the ENT settings give the resource; without
// settings, their default 0.
uint32_t TypeIdentifiant(TypeRessourceENT ARessource) {
  const IPtr<IGestionParametresENT> parametres = GestionParametresENT();
  return parametres ? parametres->GetTypeIdentifiantRessource(ARessource) : 0;
}

using TRechercheUtilisateur = uint32_t (*)(const Chaine&, uint32_t);

// The three ENT creators alike. An empty identifier names nobody: it would
// otherwise match a user whose NUMEN, national number or ENT login is
// blank.
Chaine CreerJetonENT(TypeUtilisateurInternet AUtilisateur, TypeRessourceENT ARessource,
                     TRechercheUtilisateur ARecherche, const Chaine& AIdentifiant, const TypeMarquageXiti& AMarquage,
                     const Chaine& AErreur) {
  PurgerPlusAncien();
  if (AIdentifiant.empty()) return AErreur;
  const uint32_t utilisateur = ARecherche(AIdentifiant, TypeIdentifiant(ARessource));
  if (utilisateur == 0) return AErreur;
  Chaine jeton;
  uint32_t numero = 0;
  return VlmHttpEnt::CreerJeton(utilisateur, AUtilisateur, AMarquage, jeton, numero) ? jeton : AErreur;
}

}  // namespace

namespace VlmHttpEnt {

Chaine CreerJetonProfesseur(const Chaine& AIdentifiant, const TypeMarquageXiti& AMarquage) {
  return CreerJetonENT(UProfesseur, RessourceENT_Professeurs, ProfesseurDIdentifiant, AIdentifiant, AMarquage,
                       cErreurJetonProfesseur);
}

Chaine CreerJetonResponsable(const Chaine& AIdentifiant, const TypeMarquageXiti& AMarquage) {
  return CreerJetonENT(UResponsable, RessourceENT_Parents, ResponsableDIdentifiant, AIdentifiant, AMarquage,
                       cErreurJetonResponsable);
}

Chaine CreerJetonEleve(const Chaine& AIdentifiant, const TypeMarquageXiti& AMarquage) {
  return CreerJetonENT(UEleve, RessourceENT_Eleves, EleveDIdentifiant, AIdentifiant, AMarquage,
                       cErreurJetonEleve);
}

bool CreerJeton(uint32_t ANumeroUtilisateur, TypeUtilisateurInternet AUtilisateur, const TypeMarquageXiti& AMarquage,
                Chaine& AJeton, uint32_t& ANumeroJeton) {
  TypeJetonconnectionUtilisateurENT jeton;
  jeton.Jeton = NouveauJeton();
  jeton.Utilisateur = AUtilisateur;
  jeton.NumeroArticleUtilisateur = ANumeroUtilisateur;
  jeton.DateDeCreationDuJeton = Now();
  jeton.MarquageXiti = AMarquage;
  const uint32_t numero = Table()->Creer(jeton);
  if (numero == 0) {
    AJeton = u"Erreur Identification " + NomGenreUtilisateur(AUtilisateur);
    return false;
  }
  ANumeroJeton = numero;
  AJeton = TexteJeton(numero, jeton.Jeton);
  return true;
}

Chaine NomGenreUtilisateur(TypeUtilisateurInternet AUtilisateur) {
  switch (AUtilisateur) {
    case UProfesseur: return u"Professeur";
    case UResponsable: return u"Responsable";
    case UEleve: return u"Eleve";
    case UMaitreDeStage: return u"MaitreDeStage";
    case UInspecteur: return u"Inspecteur";
    case UPersonnel: return u"Personnel";
    default: return Chaine();
  }
}

Chaine NouveauJeton() {
  return TCustomCodage::GetRandomString(8, false, true, true) + TCustomCodage::GetRandomString(8, false, true, true);
}

bool JetonValide(uint32_t ANumeroJeton) {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroJeton);
  return jeton != nullptr && AgeEnMillisecondes(*jeton) < cDureeValiditeMs;
}

bool EstJetonProfesseur(uint32_t ANumeroJeton) { return EstJetonDe(ANumeroJeton, UProfesseur); }
bool EstJetonResponsable(uint32_t ANumeroJeton) { return EstJetonDe(ANumeroJeton, UResponsable); }
bool EstJetonEleve(uint32_t ANumeroJeton) { return EstJetonDe(ANumeroJeton, UEleve); }
bool EstJetonMaitreDeStage(uint32_t ANumeroJeton) { return EstJetonDe(ANumeroJeton, UMaitreDeStage); }
bool EstJetonInspecteur(uint32_t ANumeroJeton) { return EstJetonDe(ANumeroJeton, UInspecteur); }
bool EstJetonPersonnel(uint32_t ANumeroJeton) { return EstJetonDe(ANumeroJeton, UPersonnel); }

uint32_t UtilisateurDuJeton(uint32_t ANumeroJeton) {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroJeton);
  return jeton != nullptr ? jeton->NumeroArticleUtilisateur : 0;
}

Chaine TexteDuJeton(uint32_t ANumeroJeton) {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroJeton);
  return jeton != nullptr ? jeton->Jeton : Chaine();
}

TypeMarquageXiti MarquageDuJeton(uint32_t ANumeroJeton) {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroJeton);
  return jeton != nullptr ? jeton->MarquageXiti : TypeMarquageXiti{};
}

bool MarquageComplet(const TypeMarquageXiti& AMarquage) {
  return AMarquage.ID_COLLECTIVITE > 0 && AMarquage.ID_PROJET > 0 && AMarquage.ID_ETAB > 0 &&
         AMarquage.ID_PLATEFORME > 0 && AMarquage.ID_PROFIL > 0 && !AMarquage.ID_PERSO.empty();
}

void SupprimerJeton(uint32_t ANumeroJeton) { Table()->Supprimer(ANumeroJeton); }

void Initialiser() { Table() = std::make_unique<TXiJetonconnectionUtilisateurENT>(); }

uint32_t NombreJetons() { return static_cast<uint32_t>(Table()->Nombre()); }

}  // namespace VlmHttpEnt
