#include "tables/communication/TableTrv_PublicationSurInternet.h"

#include <algorithm>

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiPublicationSurInternet_Base, TXiClientServeur<TypePublicationSurInternet>, nullptr)
MK_DEFINIR_CLASSE(TXiPublicationSurInternet, TXiPublicationSurInternet_Base, nullptr)

namespace {

// The text conversions of the web exchange that the readers rely on.

bool TexteVersBooleen(ChaineVue ATexte) { return ATexte == u"1" || SameText(ATexte, u"TRUE"); }

// Decimal digits only; 0 when the text is not a number or is out of range.
uint32_t TexteVersCardinal(ChaineVue ATexte) {
  if (ATexte.empty()) return 0;
  uint64_t valeur = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return 0;
    valeur = valeur * 10 + static_cast<uint64_t>(c - u'0');
    if (valeur > UINT32_MAX) return 0;
  }
  return static_cast<uint32_t>(valeur);
}

// Reads a run of 1 to AMax digits at APosition.
bool LireNombre(ChaineVue ATexte, size_t& APosition, size_t AMax, int& AValeur) {
  const size_t debut = APosition;
  AValeur = 0;
  while (APosition < ATexte.size() && APosition - debut < AMax && ATexte[APosition] >= u'0' &&
         ATexte[APosition] <= u'9')
    AValeur = AValeur * 10 + (ATexte[APosition++] - u'0');
  return APosition > debut;
}

bool LireSeparateur(ChaineVue ATexte, size_t& APosition, ChaineVue ASeparateurs) {
  if (APosition >= ATexte.size() || ASeparateurs.find(ATexte[APosition]) == ChaineVue::npos) return false;
  ++APosition;
  return true;
}

// "dd/mm/yyyy" ("." or "/" between the parts), optionally followed by
// " hh:nn:ss"; 0 on error.
TDateTime TexteVersDateHeure(ChaineVue ATexte) {
  size_t position = 0;
  int jour = 0, mois = 0, annee = 0;
  if (!LireNombre(ATexte, position, 2, jour) || !LireSeparateur(ATexte, position, u"/.") ||
      !LireNombre(ATexte, position, 2, mois) || !LireSeparateur(ATexte, position, u"/.") ||
      !LireNombre(ATexte, position, 4, annee))
    return 0;
  TDateTime date = 0;
  if (!TryEncodeDate(annee, mois, jour, date)) return 0;
  if (position == ATexte.size()) return date;
  int heure = 0, minute = 0, seconde = 0;
  if (!LireSeparateur(ATexte, position, u" ") || !LireNombre(ATexte, position, 2, heure) ||
      !LireSeparateur(ATexte, position, u":") || !LireNombre(ATexte, position, 2, minute) ||
      !LireSeparateur(ATexte, position, u":") || !LireNombre(ATexte, position, 2, seconde) ||
      position != ATexte.size())
    return 0;
  TDateTime temps = 0;
  if (!TryEncodeTime(heure, minute, seconde, 0, temps)) return 0;
  return date + temps;
}

// Element n for a "1" at position n (from 1) among the first ACompte
// characters.
TypeEnsembleValeurHttp TexteVersEnsemble(ChaineVue ATexte, size_t ACompte) {
  TypeEnsembleValeurHttp ensemble;
  const size_t fin = std::min(ACompte, ATexte.size());
  for (size_t i = 0; i < fin; ++i)
    if (ATexte[i] == u'1') ensemble.Inclure(static_cast<uint8_t>(i + 1));
  return ensemble;
}

constexpr size_t cNbCaracteresEnsemble = 80;
constexpr uint32_t cNbGenresOngletPublies = 80;

}  // namespace

TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base() {
  FIndexNoeud = DeclarerIndex(true, {u"IdentPere", u"Nom", u"Indice"});
  FIndexEnfants = DeclarerIndex(false, {u"IdentPere", u"Nom", u"Rang", u"Indice"});
  FIndexIdentPere = DeclarerIndex(false, {u"IdentPere"});
}

void TXiPublicationSurInternet_Base::DeclarerReferences() {
  TXiClientServeur<TypePublicationSurInternet>::DeclarerReferences();
  DeclarerReferenceParIdent(u"IdentPere", this, true);
}

TXiPublicationSurInternet::TXiPublicationSurInternet() = default;

// ---- Nodes

uint32_t TXiPublicationSurInternet::NumeroNoeud(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  if (ANom.empty() && AIndice == 0) return GetNumeroDIdent(AIdentPere);
  return NumeroDeCle(FIndexNoeud, {AIdentPere, ANom, AIndice});
}

const TypePublicationSurInternet* TXiPublicationSurInternet::Noeud(uint32_t AIdentPere, const Chaine& ANom,
                                                                   uint32_t AIndice) {
  return RecordSiExiste(*this, NumeroNoeud(AIdentPere, ANom, AIndice));
}

const TypePublicationSurInternet* TXiPublicationSurInternet::NoeudDIdent(uint32_t AIdent) {
  return AIdent != 0 ? RecordSiExiste(*this, GetNumeroDIdent(AIdent)) : nullptr;
}

bool TXiPublicationSurInternet::EstPublie(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  const TypePublicationSurInternet* noeud = Noeud(AIdentPere, ANom, AIndice);
  return noeud != nullptr && noeud->Publie;
}

bool TXiPublicationSurInternet::EstPublieDIdent(uint32_t AIdent) {
  const TypePublicationSurInternet* noeud = NoeudDIdent(AIdent);
  return noeud != nullptr && noeud->Publie;
}

uint32_t TXiPublicationSurInternet::IndiceNoeud(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  const TypePublicationSurInternet* noeud = Noeud(AIdentPere, ANom, AIndice);
  return noeud != nullptr ? noeud->Indice : 0;
}

uint32_t TXiPublicationSurInternet::IndiceDIdent(uint32_t AIdent) {
  const TypePublicationSurInternet* noeud = NoeudDIdent(AIdent);
  return noeud != nullptr ? noeud->Indice : 0;
}

uint32_t TXiPublicationSurInternet::IdentCategorie(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  const TypePublicationSurInternet* noeud = Noeud(AIdentPere, ANom, AIndice);
  return noeud != nullptr && noeud->TypeVariable == TypeHttpCategorie ? noeud->Ident : 0;
}

Chaine TXiPublicationSurInternet::GetValeur(TypeHttpVariable ATypeVariable, uint32_t AIdentPere, const Chaine& ANom,
                                            uint32_t AIndice) {
  const TypePublicationSurInternet* noeud = Noeud(AIdentPere, ANom, AIndice);
  return noeud != nullptr && noeud->TypeVariable == ATypeVariable ? noeud->Valeur : Chaine();
}

Chaine TXiPublicationSurInternet::GetValeurString(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  return GetValeur(TypeHttpString, AIdentPere, ANom, AIndice);
}

bool TXiPublicationSurInternet::GetValeurBoolean(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  return TexteVersBooleen(GetValeur(TypeHttpBoolean, AIdentPere, ANom, AIndice));
}

uint32_t TXiPublicationSurInternet::GetValeurCardinal(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  return TexteVersCardinal(GetValeur(TypeHttpCardinal, AIdentPere, ANom, AIndice));
}

TDateTime TXiPublicationSurInternet::GetValeurDateTime(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  return TexteVersDateHeure(GetValeur(TypeHttpDateTime, AIdentPere, ANom, AIndice));
}

TypeEnsembleValeurHttp TXiPublicationSurInternet::GetValeurEnsemble(uint32_t AIdentPere, const Chaine& ANom,
                                                                    uint32_t AIndice) {
  return TexteVersEnsemble(GetValeur(TypeHttpEnsemble, AIdentPere, ANom, AIndice), cNbCaracteresEnsemble);
}

TypeListeCardinal TXiPublicationSurInternet::NumerosDescendants(uint32_t AIdentPere, const Chaine& ANom,
                                                                uint32_t AIndice) {
  TypeListeCardinal descendants;
  // The tree comes from the main server: a node that is its own ancestor
  // must not send the walk round for ever. Each node is entered once.
  std::unordered_set<uint32_t> parcourus{AIdentPere};
  AjouterDescendants(AIdentPere, ANom, AIndice, descendants, parcourus);
  return descendants;
}

void TXiPublicationSurInternet::AjouterDescendants(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice,
                                                   TypeListeCardinal& AListe,
                                                   std::unordered_set<uint32_t>& AParcourus) {
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEnfants, {AIdentPere});
  TypePublicationSurInternet enfant;
  while (ParcoursSuivantEtLire(parcours, enfant) && enfant.IdentPere == AIdentPere) {
    if (!AParcourus.insert(enfant.Ident).second) continue;
    if ((ANom.empty() || enfant.Nom == ANom) && (AIndice == 0 || enfant.Indice == AIndice))
      AListe.Ajouter(parcours.NumeroCourant);
    AjouterDescendants(enfant.Ident, ANom, 0, AListe, AParcourus);
  }
}

// ---- Spaces and tabs

uint32_t TXiPublicationSurInternet::IdentCategorieSous(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
  return AIdentPere != 0 ? IdentCategorie(AIdentPere, ANom, AIndice) : 0;
}

uint32_t TXiPublicationSurInternet::NumeroEspace(TypeGenreEspace AGenreEspace) {
  return NumeroNoeud(0, u"Espace", AGenreEspace);
}

bool TXiPublicationSurInternet::EstEspacePublie(TypeGenreEspace AGenreEspace) {
  return EstPublie(0, u"Espace", AGenreEspace);
}

TypeListeCardinal TXiPublicationSurInternet::NumerosOngletsDEspace(TypeGenreEspace AGenreEspace) {
  const uint32_t onglets = IdentCategorieSous(IdentCategorie(0, u"Espace", AGenreEspace), u"Onglet", 0);
  return onglets != 0 ? NumerosDescendants(onglets, u"Onglet", 0) : TypeListeCardinal();
}

TypeListeCardinal TXiPublicationSurInternet::GetOngletsDEspace(TypeGenreEspace AGenreEspace,
                                                               bool AAvecOngletsGeneraux,
                                                               bool AAvecOngletsDeParametrage) {
  const TypeListeCardinal numeros = NumerosOngletsDEspace(AGenreEspace);
  TypeListeCardinal genres;
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t indice =
        static_cast<const TypePublicationSurInternet*>(RecordDeNumero(numeros.ElementDirect(i)))->Indice;
    const auto genre = static_cast<TypeGenreOngletInternet>(indice & 0xFF);
    if (!AAvecOngletsGeneraux && TTypeGenresOngletInternet::EstUnOngletGeneral(genre)) continue;
    if (!AAvecOngletsDeParametrage && TTypeGenresOngletInternet::EstUnOngletDeParametrage(genre)) continue;
    genres.Ajouter(indice);
  }
  return genres;
}

uint32_t TXiPublicationSurInternet::IdentOngletDEspace(TypeGenreEspace AGenreEspace,
                                                       TypeGenreOngletInternet AGenreOnglet) {
  const TypeListeCardinal numeros = NumerosOngletsDEspace(AGenreEspace);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const auto* onglet = static_cast<const TypePublicationSurInternet*>(RecordDeNumero(numeros.ElementDirect(i)));
    if (onglet->Indice == static_cast<uint32_t>(AGenreOnglet)) return onglet->Ident;
  }
  return 0;
}

bool TXiPublicationSurInternet::EstOngletPublie(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet) {
  return EstPublieDIdent(IdentOngletDEspace(AGenreEspace, AGenreOnglet));
}

TypeGenresOngletInternet TXiPublicationSurInternet::GetOngletsPublies(TypeGenreEspace AGenreEspace, uint32_t AIdent) {
  TypeGenresOngletInternet onglets;
  const uint32_t racine = AIdent != 0 ? AIdent : IdentCategorie(0, u"Espace", AGenreEspace);
  // Without its node a space has no tab: walking from 0 would take the whole tree.
  if (racine == 0) return onglets;
  const bool avecNonPublies =
      AGenreEspace == Espace_Professeur || AGenreEspace == Mobile_Professeur || AGenreEspace == Espace_Etablissement;
  const TypeListeCardinal numeros = NumerosDescendants(racine, Chaine(), 0);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const auto* noeud = static_cast<const TypePublicationSurInternet*>(RecordDeNumero(numeros.ElementDirect(i)));
    if (noeud->TypeVariable != TypeHttpCategorie || !(noeud->Publie || avecNonPublies)) continue;
    if (noeud->Indice < cNbGenresOngletPublies) onglets.Inclure(static_cast<TypeGenreOngletInternet>(noeud->Indice));
  }
  return onglets;
}

uint32_t TXiPublicationSurInternet::IdentParametresOnglet(TypeGenreOngletInternet AGenreOnglet) {
  return IdentCategorieSous(IdentCategorie(0, u"Onglets", 0), u"Onglet", AGenreOnglet);
}

// ---- Shortcut readers

Chaine TXiPublicationSurInternet::LireTexteSous(uint32_t ACategorie, const Chaine& AVariable, uint32_t AIndice) {
  return ACategorie != 0 ? GetValeurString(ACategorie, AVariable, AIndice) : Chaine();
}

bool TXiPublicationSurInternet::LireBooleenSous(uint32_t ACategorie, const Chaine& AVariable, uint32_t AIndice) {
  return ACategorie != 0 && GetValeurBoolean(ACategorie, AVariable, AIndice);
}

bool TXiPublicationSurInternet::LireBooleenOnglet(TypeGenreOngletInternet AGenreOnglet, const Chaine& AVariable,
                                                  uint32_t AIndice) {
  return LireBooleenSous(IdentParametresOnglet(AGenreOnglet), AVariable, AIndice);
}

uint32_t TXiPublicationSurInternet::IdentEnvoiEmail() {
  return IdentCategorieSous(IdentCategorie(0, u"Divers", 0), u"EnvoiEmail", 0);
}

Chaine TXiPublicationSurInternet::GetAdresseServeur() {
  return LireTexteSous(IdentOngletDEspace(Espace_Professeur, Onglet_Telecharger_Viramel_Client), u"AdresseServeur",
                       0);
}

Chaine TXiPublicationSurInternet::GetPortTCP() {
  return LireTexteSous(IdentOngletDEspace(Espace_Professeur, Onglet_Telecharger_Viramel_Client), u"PortTCP", 0);
}

Chaine TXiPublicationSurInternet::GetEmailWebmaster() { return LireTexteSous(IdentEnvoiEmail(), u"Webmaster", 0); }

Chaine TXiPublicationSurInternet::GetEmailSecretariat() {
  return LireTexteSous(IdentEnvoiEmail(), u"Secretariat", 0);
}

uint32_t TXiPublicationSurInternet::GetTheme(TypeGenreEspace AGenreEspace) {
  const uint32_t espace = IdentCategorie(0, u"Espace", AGenreEspace);
  return espace != 0 ? GetValeurCardinal(espace, u"Theme", 0) : 0;
}

bool TXiPublicationSurInternet::EstGraphePublie(uint32_t AIndice) {
  return LireBooleenOnglet(Onglet_GraphiqueResultat, u"Graphe", AIndice);
}

bool TXiPublicationSurInternet::PublierMoyGeneraleClasse() {
  return LireBooleenOnglet(Onglet_GraphiqueResultat, u"PublierMoyGeneraleClasse", 0);
}

bool TXiPublicationSurInternet::PublierMoyGeneraleEleve() {
  return LireBooleenOnglet(Onglet_GraphiqueResultat, u"PublierMoyGeneraleEleve", 0);
}

bool TXiPublicationSurInternet::AutoriserSaisieCoordonnees() {
  return LireBooleenOnglet(Onglet_InfosPerso, u"AutoriserSaisieCoordonnees", 0);
}

bool TXiPublicationSurInternet::AutoriserSaisieAutorisations() {
  return LireBooleenOnglet(Onglet_InfosPerso, u"AutoriserSaisieAutorisations", 0);
}

Chaine TXiPublicationSurInternet::GetLibelleBoutonOrientation() {
  return LireTexteSous(IdentParametresOnglet(Onglet_Saisie_Orientation), u"LibelleBouton", 0);
}

bool TXiPublicationSurInternet::PublierCahierDeTextes() {
  return LireBooleenOnglet(Onglet_EmploiDuTemps, u"PublierCahierDeTextes", 0);
}

bool TXiPublicationSurInternet::PublierICAL() { return LireBooleenOnglet(Onglet_EmploiDuTemps, u"PublierICAL", 0); }

bool TXiPublicationSurInternet::AfficherNonRemplace(uint32_t AIndice) {
  return LireBooleenOnglet(Onglet_Remplacements, u"AfficherNonRemplace", AIndice);
}

bool TXiPublicationSurInternet::PublierAbsences() { return LireBooleenOnglet(Onglet_Absences, u"PublierAbsences", 0); }

bool TXiPublicationSurInternet::PublierRetards() { return LireBooleenOnglet(Onglet_Absences, u"PublierRetards", 0); }

bool TXiPublicationSurInternet::PublierExclusions() {
  return LireBooleenOnglet(Onglet_Absences, u"PublierExclusions", 0);
}

bool TXiPublicationSurInternet::PublierRepasNonPris() {
  return LireBooleenOnglet(Onglet_Absences, u"PublierRepasNonPris", 0);
}

bool TXiPublicationSurInternet::PublierHeuresManquees() {
  return LireBooleenOnglet(Onglet_Absences, u"PublierHeuresManquees", 0);
}

bool TXiPublicationSurInternet::PublierLPC() { return LireBooleenOnglet(Onglet_FicheBrevet, u"PublierLPC", 0); }

TDateTime TXiPublicationSurInternet::DatePublicationHDA() {
  const uint32_t categorie = IdentParametresOnglet(Onglet_FicheBrevet);
  return categorie != 0 ? GetValeurDateTime(categorie, u"DatePublicationHDA", 0) : 0;
}

bool TXiPublicationSurInternet::EstRepasPublie(uint32_t AGenreRepas, uint32_t AJour) {
  const uint32_t menus = IdentParametresOnglet(Onglet_Menus);
  if (!LireBooleenSous(menus, u"AvecRepas", AGenreRepas)) return false;
  if (AJour == 0) return true;
  if (AJour > static_cast<uint32_t>(TypeEnsembleValeurHttp::kMax)) return false;
  return GetValeurEnsemble(menus, u"JoursActif", AGenreRepas).Contient(static_cast<uint8_t>(AJour));
}
