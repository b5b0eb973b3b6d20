#include "domain/VlmColon.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/IndexXi.h"
#include "domain/RessourcesColonnes.h"
#include "domain/VlmEleve.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "tables/settings/ParametresTrv_Monoposte.h"

MK_DEFINIR_CLASSE(TXiInfosColonne, TXiCourant, nullptr)

using namespace VlmColonFamilles;

namespace {

// ---------------------------------------------------------------- indexes

const TypeInfosColonne& InfosColonne(const void* ARecord) { return *static_cast<const TypeInfosColonne*>(ARecord); }

// List, then name ignoring case.
int32_t ComparerColonnesParNom(const void*, const void* A, const void* B, int32_t ANbChamps) {
  int32_t resultat = 0;
  if (Type_ProduitMorvaneKelsa::ComparerByte(InfosColonne(A).Liste, InfosColonne(B).Liste, resultat) || ANbChamps == 1)
    return resultat;
  Type_ProduitMorvaneKelsa::ComparerChaine(InfosColonne(A).NomColonne, InfosColonne(B).NomColonne, resultat);
  return resultat;
}

// List, then rank.
int32_t ComparerColonnesParRang(const void*, const void* A, const void* B, int32_t ANbChamps) {
  int32_t resultat = 0;
  if (Type_ProduitMorvaneKelsa::ComparerByte(InfosColonne(A).Liste, InfosColonne(B).Liste, resultat) || ANbChamps == 1)
    return resultat;
  Type_ProduitMorvaneKelsa::ComparerCardinal(InfosColonne(A).Rang, InfosColonne(B).Rang, resultat);
  return resultat;
}

int32_t ComparerColonnesParListe(const void*, const void* A, const void* B, int32_t) {
  int32_t resultat = 0;
  Type_ProduitMorvaneKelsa::ComparerByte(InfosColonne(A).Liste, InfosColonne(B).Liste, resultat);
  return resultat;
}

// ---------------------------------------------------------------- lists

struct TypeListeColonnes {
  TypeGenreFichierQeL GenreFichier;
  const TypeFamilleColonnes* Famille;
};

// By list kind.
const TypeListeColonnes cListesColonnes[cNombreListes] = {
    {FichierCFG, &FamilleMatiere},
    {FichierIMP, &FamilleMatiere},
    {FichierCFG, &FamilleProf},
    {FichierIMP, &FamilleProf},
    {FichierCFG, &FamilleGroupe},
    {FichierIMP, &FamilleGroupe},
    {FichierCFG, &FamilleClasse},
    {FichierIMP, &FamilleClasse},
    {FichierCFG, &FamilleEleve},
    {FichierIMP, &FamilleEleve},
    {FichierIMP, &FamilleEleve},
    {FichierCFG, &FamilleEleve},
    {FichierIMP, &FamilleGEleve},
    {FichierIMP, &FamilleCEleve},
    {FichierCFG, &FamilleResponsable},
    {FichierIMP, &FamilleResponsable},
    {FichierCFG, &FamilleServiceSelection},
    {FichierCFG, &FamilleMaitreDeStage},
    {FichierIMP, &FamilleMaitreDeStage},
    {FichierCFG, &FamilleAbsenceEleve},
    {FichierIMP, &FamilleAbsenceEleve},
    {FichierCFG, &FamillePersonnel},
    {FichierIMP, &FamillePersonnel},
    {FichierCFG, &FamilleInspecteur},
    {FichierIMP, &FamilleInspecteur},
    {FichierIMP, &FamillePunition},
    {FichierIMP, &FamilleSanction},
    {FichierIMP, &FamillePunitionProgramme},
    {FichierCFG, &FamilleEntreprise},
    {FichierIMP, &FamilleEntreprise},
    {FichierCFG, &FamilleStagiaire},
    {FichierIMP, &FamilleStagiaire},
    {FichierCFG, &FamilleDevoir},
    {FichierIMP, &FamilleDevoir},
};

const TypeFamilleColonnes& FamilleDeListe(TypeEnumereListe AListe) { return *cListesColonnes[AListe].Famille; }

// The order in which the build creates the rows: per family, each rank, one
// row per list kind.
struct TypeCreationColonnes {
  const TypeFamilleColonnes* Famille;
  std::vector<TypeEnumereListe> Listes;
};

const TypeCreationColonnes cCreationColonnes[] = {
    {&FamilleMatiere, {ListeAffichageMatiere, ListeImpressionMatiere}},
    {&FamilleProf, {ListeAffichageProf, ListeImpressionProf}},
    {&FamilleMaitreDeStage, {ListeAffichageMaitreDeStage, ListeImpressionMaitreDeStage}},
    {&FamilleEntreprise, {ListeAffichageEntreprise, ListeImpressionEntreprise}},
    {&FamillePersonnel, {ListeAffichagePersonnel, ListeImpressionPersonnel}},
    {&FamilleInspecteur, {ListeAffichageInspecteur, ListeImpressionInspecteur}},
    {&FamilleAbsenceEleve, {ListeAffichageAbsenceEleve, ListeImpressionAbsenceEleve}},
    {&FamilleGroupe, {ListeAffichageGroupe, ListeImpressionGroupe}},
    {&FamilleClasse, {ListeAffichageClasse, ListeImpressionClasse}},
    {&FamilleEleve, {ListeAffichageEleve, ListeImpressionEleve, ListeImportationEleve}},
    {&FamilleEleve, {ListeImpressionElevesParCours}},
    {&FamilleGEleve, {ListeImpressionGEleve}},
    {&FamilleCEleve, {ListeImpressionCEleve}},
    {&FamilleResponsable, {ListeAffichageResponsable, ListeImpressionResponsable}},
    {&FamilleServiceSelection, {ListeAffichageServiceSelection}},
    {&FamillePunition, {ListeImpressionPunitions}},
    {&FamilleSanction, {ListeImpressionSanctions}},
    {&FamillePunitionProgramme, {ListeImpressionPunitionsProgramme}},
    {&FamilleStagiaire, {ListeAffichageStagiaire}},
    {&FamilleStagiaire, {ListeImpressionStagiaire}},
    {&FamilleDevoir, {ListeAffichageDevoir}},
    {&FamilleDevoir, {ListeImpressionDevoir}},
};

// The attributes a new row gets: all four, except in the pupils' display and
// import lists (no attribute for the absence and lateness counts), and in
// the import list, where only the name, first name, birth date and class
// are shown.
TypeAttributsColonne AttributsInitiaux(TypeEnumereListe AListe, int32_t ARang) {
  TypeAttributsColonne attributs = cTousAttributsColonne;
  if (AListe != ListeAffichageEleve && AListe != ListeImportationEleve) return attributs;
  const ChaineVue nom = FamilleEleve[ARang].Nom;
  if (nom == u"ColEleveNAbsence" || nom == u"ColEleveNRetard") return TypeAttributsColonne();
  if (AListe == ListeImportationEleve && ARang != 3 && ARang != 4 && ARang != 7 && ARang != 20)
    attributs.Exclure(ColVisible);
  return attributs;
}

// ---------------------------------------------------------------- labels

// The family's labels of the row's column; the placeholder of rank 0
// answers APlaceholder and keeps empty labels; the columns without labels of
// their family (LiveEdu, icons) are not the family's to label.
bool LibellesDeFamille(const TypeFamilleColonnes& AFamille, TypeInfosColonne& ARow, bool APlaceholder) {
  const int32_t rang = AFamille.RangDe(ARow.NomColonne);
  if (rang < 0) return false;
  if (rang == 0) return APlaceholder;
  const TypeColonneFamille& colonne = AFamille[rang];
  if (colonne.Court == nullptr) return false;
  ARow.LibelleCourt = LoadResString(*colonne.Court);
  ARow.LibelleLong = LoadResString(*colonne.Long);
  if (colonne.Suite != nullptr) {
    ARow.LibelleCourt += LoadResString(*colonne.Suite);
    ARow.LibelleLong += LoadResString(*colonne.Suite);
  }
  return true;
}

const char16_t* const cColonnesMailLiveEdu[] = {u"ColEleveMailLiveEdu", u"ColPersonnelMailLiveEdu",
                                                u"ColProfMailLiveEdu", u"ColResponsableMailLiveEdu"};
const char16_t* const cColonnesMdPLiveEdu[] = {u"ColEleveMdPLiveEdu", u"ColPersonnelMdPLiveEdu", u"ColProfMdPLiveEdu",
                                               u"ColResponsableMdPLiveEdu"};
const char16_t* const cColonnesEtatLiveEdu[] = {u"ColEleveEtatLiveEdu", u"ColPersonnelEtatLiveEdu",
                                                u"ColProfEtatLiveEdu", u"ColResponsableEtatLiveEdu"};

bool EstDansColonnes(const Chaine& ANom, const char16_t* const (&AColonnes)[4]) {
  for (const char16_t* colonne : AColonnes)
    if (ANom == colonne) return true;
  return false;
}

// ---------------------------------------------------------------- rules

const TypeAttributsColonne cAutoriseEtVisible{ColAutorise, ColVisible};

void NonAutoriser(TypeEnumereListe AListe, const Chaine& ANom) {
  VlmColon::ModifierAttributsColonne(AListe, ANom, false, cAutoriseEtVisible);
}

void AutoriserSi(TypeEnumereListe AListe, const Chaine& ANom, bool ACondition) {
  VlmColon::ModifierAttributsColonne(AListe, ANom, ACondition, cAutoriseEtVisible);
}

void NonAutoriserRangs(TypeEnumereListe AListe, int32_t ADebut, int32_t AFin) {
  for (int32_t rang = ADebut; rang <= AFin; ++rang) NonAutoriser(AListe, FamilleDeListe(AListe)[rang].Nom);
}

using TypeRangsColonnes = std::vector<int32_t>;

// Every column of the list whose rank is not kept.
void NonAutoriserSauf(TypeEnumereListe AListe, const TypeRangsColonnes& AGardes) {
  const TypeFamilleColonnes& famille = FamilleDeListe(AListe);
  for (int32_t rang = 0; rang < famille.Nombre; ++rang)
    if (std::find(AGardes.begin(), AGardes.end(), rang) == AGardes.end()) NonAutoriser(AListe, famille[rang].Nom);
}

// The ten columns the pupils' lists show by default: name, first name,
// birth date, sex, class, of age, national number, training, groups,
// options.
const TypeRangsColonnes cColonnesElevesParDefaut = {3, 4, 7, 8, 20, 27, 30, 35, 37, 38};

// The flag of the single-workstation block that keeps every column of the
// pupils' lists; True (as in a new base) without current base.
bool ListesElevesCompletes() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base == nullptr || base->ParametresMonoposte() == nullptr ||
         base->ParametresMonoposte()->GetListesElevesCompletes();
}

enum class TypeRegleListe : uint8_t { Garder, Fixer, Cacher };

// The default rule of a list over the ranks of its family:
// Garder: shown when authorised, rank and widths back to their defaults;
// Fixer: shown exactly when authorised and in the set, rank and widths back
// to their defaults; Cacher: shown exactly when authorised and not in the
// set, rank and widths unchanged.
void AppliquerRegleListe(
    TypeEnumereListe AListe, TypeRegleListe ARegle,
    const std::function<bool(int32_t)>& AEnsemble = [](int32_t) { return true; }) {
  TXiInfosColonne* table = VlmColon::GInfosColonnes;
  const TypeFamilleColonnes& famille = FamilleDeListe(AListe);
  for (int32_t rang = 0; rang < famille.Nombre; ++rang) {
    if (!VlmColon::ChercherColonne(AListe, famille[rang].Nom)) continue;
    TypeInfosColonne ligne = table->GestionCourant()->Contenu;
    const bool autorise = ligne.Attributs.Contient(ColAutorise);
    switch (ARegle) {
      case TypeRegleListe::Garder:
        if (autorise) ligne.Attributs.Inclure(ColVisible);
        break;
      case TypeRegleListe::Fixer:
        if (autorise && AEnsemble(rang))
          ligne.Attributs.Inclure(ColVisible);
        else
          ligne.Attributs.Exclure(ColVisible);
        break;
      case TypeRegleListe::Cacher:
        if (autorise && !AEnsemble(rang))
          ligne.Attributs.Inclure(ColVisible);
        else
          ligne.Attributs.Exclure(ColVisible);
        break;
    }
    if (ARegle != TypeRegleListe::Cacher) {
      ligne.Rang = static_cast<uint32_t>(rang);
      ligne.Taille = famille[rang].Taille;
    }
    table->Modifier(table->GestionCourant()->NumeroArticleCourant(), ligne);
  }
}

std::function<bool(int32_t)> Rangs(const TypeRangsColonnes& ARangs) {
  return [ARangs](int32_t ARang) { return std::find(ARangs.begin(), ARangs.end(), ARang) != ARangs.end(); };
}

std::function<bool(int32_t)> Plages(const std::vector<std::pair<int32_t, int32_t>>& APlages) {
  return [APlages](int32_t ARang) {
    for (const auto& plage : APlages)
      if (ARang >= plage.first && ARang <= plage.second) return true;
    return false;
  };
}

}  // namespace

TXiInfosColonne::TXiInfosColonne() {
  FIndexNom = TIndexComparaison_::CreateAvecFonction(this, nullptr, DeclarationIndex(true), nullptr,
                                                     &ComparerColonnesParNom, nullptr, {});
  FIndexRang = TIndexComparaison_::CreateAvecFonction(this, nullptr, DeclarationIndex(false), nullptr,
                                                      &ComparerColonnesParRang, nullptr, {});
  FIndexListe = TIndexComparaison_::CreateAvecFonction(this, nullptr, DeclarationIndex(false), nullptr,
                                                       &ComparerColonnesParListe, nullptr, {});
}

namespace VlmColon {

TXiInfosColonne* GInfosColonnes = nullptr;

void InitialiserCatalogue() {
  LibererCatalogue();
  GInfosColonnes = new TXiInfosColonne();
  TGestionCourant<TypeInfosColonne>* curseur = GInfosColonnes->GestionCourant();
  for (const TypeCreationColonnes& creation : cCreationColonnes) {
    const TypeFamilleColonnes& famille = *creation.Famille;
    for (int32_t rang = 0; rang < famille.Nombre; ++rang)
      for (TypeEnumereListe liste : creation.Listes) {
        TypeInfosColonne& ligne = curseur->Contenu;
        ligne = TypeInfosColonne{};
        ligne.GenreFichier = cListesColonnes[liste].GenreFichier;
        ligne.Liste = liste;
        ligne.NomColonne = famille[rang].Nom;
        ligne.Attributs = AttributsInitiaux(liste, rang);
        ligne.Rang = static_cast<uint32_t>(rang);
        ligne.Taille = famille[rang].Taille;
        curseur->CreerEtAcceder();
      }
  }
}

void LibererCatalogue() {
  TXiInfosColonne* catalogue = GInfosColonnes;
  GInfosColonnes = nullptr;
  delete catalogue;
}

bool ChercherColonne(TypeEnumereListe AListe, const Chaine& ANomColonne) {
  if (GInfosColonnes == nullptr) return false;
  TGestionCourant<TypeInfosColonne>* curseur = GInfosColonnes->GestionCourant();
  curseur->Contenu = TypeInfosColonne{};
  curseur->Contenu.Liste = AListe;
  curseur->Contenu.NomColonne = ANomColonne;
  curseur->Chercher(GInfosColonnes->FIndexNom);
  return DernierResultat() == 1;
}

void ModifierAttributsColonne(TypeEnumereListe AListe, const Chaine& ANomColonne, bool AValeur,
                              TypeAttributsColonne AAttributs) {
  if (!ChercherColonne(AListe, ANomColonne)) return;
  TGestionCourant<TypeInfosColonne>* curseur = GInfosColonnes->GestionCourant();
  TypeInfosColonne ligne = curseur->Contenu;
  ligne.Attributs = AValeur ? ligne.Attributs + AAttributs : ligne.Attributs - AAttributs;
  GInfosColonnes->Modifier(curseur->NumeroArticleCourant(), ligne);
}

// ---------------------------------------------------------------- labels

void AffecterLibelles() {
  if (GInfosColonnes == nullptr) return;
  TGestionCourant<TypeInfosColonne>* curseur = GInfosColonnes->GestionCourant();
  bool trouve = curseur->AccederAuPremier(GInfosColonnes->FIndexNom);
  while (trouve) {
    TypeInfosColonne ligne = curseur->Contenu;
    LibellesColonneMatiere(ligne) || LibellesColonneProf(ligne) || LibellesColonneGroupe(ligne) ||
        LibellesColonneClasse(ligne) || LibellesColonneEleve(ligne) || LibellesColonneResponsable(ligne) ||
        LibellesColonneServiceSelection(ligne) || LibellesColonneMaitreDeStage(ligne) ||
        LibellesColonneEntreprise(ligne) || LibellesColonnePersonnel(ligne) || LibellesColonneInspecteur(ligne) ||
        LibellesColonneAbsenceEleve(ligne) || LibellesColonnePunitionSanction(ligne) ||
        LibellesColonnePunitionProgramme(ligne) || LibellesColonneStagiaire(ligne) || LibellesColonneDevoir(ligne);
    GInfosColonnes->Modifier(curseur->NumeroArticleCourant(), ligne);
    trouve = curseur->Avancer(GInfosColonnes->FIndexNom);
  }
}

bool LibellesColonneMatiere(TypeInfosColonne& ARow) { return LibellesDeFamille(FamilleMatiere, ARow, true); }

bool LibellesColonneProf(TypeInfosColonne& ARow) {
  const bool famille = LibellesDeFamille(FamilleProf, ARow, true);
  return LibellesColonneLiveEdu(ARow) || famille;
}

bool LibellesColonneGroupe(TypeInfosColonne& ARow) { return LibellesDeFamille(FamilleGroupe, ARow, true); }

bool LibellesColonneClasse(TypeInfosColonne& ARow) { return LibellesDeFamille(FamilleClasse, ARow, true); }

bool LibellesColonneEleve(TypeInfosColonne& ARow) {
  const bool famille = LibellesDeFamille(FamilleEleve, ARow, true) || LibellesDeFamille(FamilleGEleve, ARow, true) ||
                       LibellesDeFamille(FamilleCEleve, ARow, true);
  return LibellesColonneLiveEdu(ARow) || famille;
}

bool LibellesColonneResponsable(TypeInfosColonne& ARow) {
  const bool famille = LibellesDeFamille(FamilleResponsable, ARow, true);
  return LibellesColonneLiveEdu(ARow) || famille;
}

bool LibellesColonneServiceSelection(TypeInfosColonne& ARow) {
  return LibellesDeFamille(FamilleServiceSelection, ARow, true);
}

bool LibellesColonneMaitreDeStage(TypeInfosColonne& ARow) {
  return LibellesDeFamille(FamilleMaitreDeStage, ARow, true);
}

bool LibellesColonneEntreprise(TypeInfosColonne& ARow) {
  Chaine prefixeCourt;
  Chaine prefixeLong;
  TypeInfosColonne ligne = ARow;
  if (!LibellesDeFamille(FamilleEntreprise, ligne, true)) return false;
  if (IndiceColonneEntreprise(ARow.NomColonne) == 0) return true;
  PrefixeColonneEntreprise(true, prefixeCourt, ARow);
  PrefixeColonneEntreprise(false, prefixeLong, ARow);
  ARow.LibelleCourt = prefixeCourt + ligne.LibelleCourt;
  ARow.LibelleLong = prefixeLong + ligne.LibelleLong;
  return true;
}

bool LibellesColonnePersonnel(TypeInfosColonne& ARow) {
  const bool famille = LibellesDeFamille(FamillePersonnel, ARow, true);
  return LibellesColonneLiveEdu(ARow) || famille;
}

bool LibellesColonneInspecteur(TypeInfosColonne& ARow) { return LibellesDeFamille(FamilleInspecteur, ARow, true); }

bool LibellesColonneAbsenceEleve(TypeInfosColonne& ARow) { return LibellesDeFamille(FamilleAbsenceEleve, ARow, true); }

bool LibellesColonnePunitionSanction(TypeInfosColonne& ARow) {
  return LibellesDeFamille(FamillePunition, ARow, true) || LibellesDeFamille(FamilleSanction, ARow, true);
}

bool LibellesColonnePunitionProgramme(TypeInfosColonne& ARow) {
  return LibellesDeFamille(FamillePunitionProgramme, ARow, true);
}

bool LibellesColonneStagiaire(TypeInfosColonne& ARow) { return LibellesDeFamille(FamilleStagiaire, ARow, false); }

bool LibellesColonneDevoir(TypeInfosColonne& ARow) { return LibellesDeFamille(FamilleDevoir, ARow, false); }

bool LibellesColonneLiveEdu(TypeInfosColonne& ARow) {
  const TResourceString* libelle = nullptr;
  if (EstDansColonnes(ARow.NomColonne, cColonnesMailLiveEdu))
    libelle = &rsColonneEmailLiveEdu;
  else if (EstDansColonnes(ARow.NomColonne, cColonnesMdPLiveEdu))
    libelle = &rsColonneMotDePasseLiveEdu;
  else if (EstDansColonnes(ARow.NomColonne, cColonnesEtatLiveEdu))
    libelle = &rsColonneEtatLiveEdu;
  else
    return false;
  ARow.LibelleCourt = LoadResString(*libelle);
  ARow.LibelleLong = ARow.LibelleCourt;
  return true;
}

int32_t IndiceColonneEntreprise(const Chaine& ANom) { return FamilleEntreprise.RangDe(ANom); }

void PrefixeColonneEntreprise(bool ACourt, Chaine& AResultat, const TypeInfosColonne& ARow) {
  const int32_t rang = IndiceColonneEntreprise(ARow.NomColonne);
  if (rang >= 5 && rang <= 20)
    AResultat = LoadResString(ACourt ? rsColonnePrefixeLieuCourt : rsColonnePrefixeLieuLong);
  else if (rang >= 29 && rang <= 44)
    AResultat = LoadResString(ACourt ? rsColonnePrefixeSiegeCourt : rsColonnePrefixeSiegeLong);
}

// ---------------------------------------------------------------- authorisations

void AppliquerAutorisations() {
  using namespace VlmEleve;
  // Subjects, internship masters, pupil absences.
  for (TypeEnumereListe liste : {ListeAffichageMatiere, ListeImpressionMatiere})
    NonAutoriser(liste, u"ColMatiereBidon");
  NonAutoriser(ListeAffichageMatiere, u"ColMatiereSpecialite");
  for (TypeEnumereListe liste : {ListeAffichageMaitreDeStage, ListeImpressionMaitreDeStage})
    NonAutoriser(liste, u"ColMaitreDeStageBidon");
  NonAutoriser(ListeAffichageMaitreDeStage, u"ColMaitreDeStageStagiaire");
  for (TypeEnumereListe liste : {ListeAffichageAbsenceEleve, ListeImpressionAbsenceEleve})
    NonAutoriser(liste, u"ColAbsenceEleveBidon");
  NonAutoriser(ListeAffichageAbsenceEleve, u"ColAbsenceEleveResponsable");

  // Teachers.
  for (TypeEnumereListe liste : {ListeAffichageProf, ListeImpressionProf}) {
    for (const char16_t* nom : {u"ColProfBidon", u"ColProfDestEmail", u"ColProfMotDePasseTessarin"})
      NonAutoriser(liste, nom);
    for (const char16_t* nom : {u"ColProfCourrierPapierAutorise", u"ColProfCorrespParentsDEleve"})
      AutoriserSi(liste, nom, true);
    for (const char16_t* nom : {u"ColProfLoginInternet", u"ColProfMotDePasseInternet", u"ColProfConsultationCDT"})
      AutoriserSi(liste, nom, UtilisateurAutoriseSurProfilCourant());
    for (const char16_t* nom : {u"ColProfLoginENT", u"ColProfLoginCAS"})
      AutoriserSi(liste, nom, UtilisateurVoitIdentifiantsENT() && UtilisateurAutoriseSurProfilCourant());
  }

  // Groups and classes.
  for (TypeEnumereListe liste : {ListeAffichageGroupe, ListeImpressionGroupe}) NonAutoriser(liste, u"ColGroupeBidon");
  for (const char16_t* nom : {u"ColClasseBidon", u"ColClasseOrientation", u"ColClasseProfPrincipal2"})
    NonAutoriser(ListeAffichageClasse, nom);
  AutoriserSi(ListeAffichageClasse, u"ColClasseFamille", SansProfesseurNiPersonnelCourant());
  AutoriserSi(ListeAffichageClasse, u"ColClasseCompetence", true);
  for (const char16_t* nom : {u"ColClasseBidon", u"ColClasseTauxAbs", u"ColClasseNbrRet", u"ColClasseOrientation",
                              u"ColClasseExamenScolaire", u"ColClasseProfPrincipal2"})
    NonAutoriser(ListeImpressionClasse, nom);
  AutoriserSi(ListeImpressionClasse, u"ColClasseCompetence", true);

  // Pupils.
  if (ListesElevesCompletes()) {
    for (TypeEnumereListe liste : {ListeAffichageEleve, ListeImpressionEleve, ListeImpressionElevesParCours}) {
      for (const char16_t* nom : {u"ColEleveBidon", u"ColEleveNAbsence", u"ColEleveNRetard", u"ColElevePupille",
                                  u"ColEleveOrphelin", u"ColEleveSmsAutorise"})
        NonAutoriser(liste, nom);
      NonAutoriserRangs(liste, 49, 65);  // first guardian
      NonAutoriserRangs(liste, 66, 82);  // second guardian
      NonAutoriserRangs(liste, 84, 92);  // contacts
    }
    for (TypeEnumereListe liste : {ListeAffichageEleve, ListeImpressionEleve}) {
      for (const char16_t* nom :
           {u"ColEleveDateEntreeClasseGroupe", u"ColEleveDateSortieClasseGroupe", u"ColEleveEmargement"})
        NonAutoriser(liste, nom);
      AutoriserSi(liste, u"ColEleveLogin", UtilisateurVoitIdentifiantsEleves());
      AutoriserSi(liste, u"ColEleveMotDePasse", UtilisateurVoitIdentifiantsEleves());
      AutoriserSi(liste, u"ColEleveLoginENT", UtilisateurVoitIdentifiantsENT());
      AutoriserSi(liste, u"ColEleveLoginCAS", UtilisateurVoitIdentifiantsENT());
    }
    NonAutoriser(ListeImpressionElevesParCours, u"ColEleveEmailAutorise");
    AutoriserSi(ListeImpressionElevesParCours, u"ColEleveLogin", UtilisateurVoitIdentifiantsEleves());
    AutoriserSi(ListeImpressionElevesParCours, u"ColEleveMotDePasse", UtilisateurVoitIdentifiantsEleves());
    NonAutoriser(ListeImpressionElevesParCours, u"ColEleveLoginENT");
    AutoriserSi(ListeImpressionElevesParCours, u"ColEleveLoginCAS", UtilisateurVoitIdentifiantsENT());
    for (const char16_t* nom : {u"ColGEleveBidon", u"ColGElevePupille", u"ColGEleveOrphelin"})
      NonAutoriser(ListeImpressionGEleve, nom);
    for (const char16_t* nom : {u"ColCEleveBidon", u"ColCElevePupille", u"ColCEleveOrphelin"})
      NonAutoriser(ListeImpressionCEleve, nom);
  } else {
    NonAutoriserSauf(ListeAffichageEleve, cColonnesElevesParDefaut);
    NonAutoriserSauf(ListeImpressionEleve, cColonnesElevesParDefaut);
    NonAutoriserSauf(ListeImpressionElevesParCours, {3, 4, 97, 98});
    NonAutoriserSauf(ListeImpressionGEleve, {1, 2, 3, 4, 5, 8, 11, 15, 17, 20});
    NonAutoriserSauf(ListeImpressionCEleve, {1, 2, 3, 4, 5, 8, 11, 15, 17, 20});
  }

  // The pupils' import list, whatever the flag.
  for (const char16_t* nom : {u"ColEleveBidon", u"ColEleveMajeur", u"ColElevePupille", u"ColEleveOrphelin",
                              u"ColEleveOptions", u"ColEleveGroupes", u"ColEleveJeuCoeff"})
    NonAutoriser(ListeImportationEleve, nom);
  if (!UtilisateurVoitIdentifiantsENT()) {
    NonAutoriser(ListeImportationEleve, u"ColEleveResp1LoginENT");
    NonAutoriser(ListeImportationEleve, u"ColEleveResp2LoginENT");
    AutoriserSi(ListeImportationEleve, u"ColEleveLoginENT", UtilisateurAutoriseSurProfilCourant());
    AutoriserSi(ListeImportationEleve, u"ColEleveLoginCAS", UtilisateurAutoriseSurProfilCourant());
  }

  // Parents, internship masters, staff, inspectors.
  for (TypeEnumereListe liste : {ListeAffichageResponsable, ListeImpressionResponsable}) {
    NonAutoriser(liste, u"ColResponsableBidon");
    AutoriserSi(liste, u"ColResponsableMotDePasse", UtilisateurVoitIdentifiantsEleves());
    AutoriserSi(liste, u"ColResponsableLogin", UtilisateurVoitIdentifiantsEleves());
    AutoriserSi(liste, u"ColResponsableLoginENT", UtilisateurVoitIdentifiantsENT());
    AutoriserSi(liste, u"ColResponsableLoginCAS", UtilisateurVoitIdentifiantsENT());
    AutoriserSi(liste, u"ColResponsableEspaceParent", true);
  }
  for (TypeEnumereListe liste : {ListeAffichageMaitreDeStage, ListeImpressionMaitreDeStage}) {
    AutoriserSi(liste, u"ColMaitreDeStageLoginInternet", UtilisateurAutoriseSurProfil());
    AutoriserSi(liste, u"ColMaitreDeStageMotDePasse", UtilisateurAutoriseSurProfil());
    AutoriserSi(liste, u"ColMaitreDeStageLoginENT", UtilisateurVoitIdentifiantsENT());
    AutoriserSi(liste, u"ColMaitreDeStageAuthentifiantCAS", UtilisateurVoitIdentifiantsENT());
  }
  for (TypeEnumereListe liste : {ListeAffichagePersonnel, ListeImpressionPersonnel}) {
    for (const char16_t* nom : {u"ColPersonnelBidon", u"ColPersonnelCodeUsr", u"ColPersonnelCorrespParentEleve"})
      NonAutoriser(liste, nom);
    AutoriserSi(liste, u"ColPersonnelLogin", UtilisateurAutoriseSurProfilCourant());
    AutoriserSi(liste, u"ColPersonnelMotDePasse", UtilisateurAutoriseSurProfilCourant());
    if (liste == ListeAffichagePersonnel)
      AutoriserSi(liste, u"ColPersonnelResponsableClasse", UtilisateurAutoriseSurProfilCourant());
    else
      NonAutoriser(liste, u"ColPersonnelResponsableClasse");
    AutoriserSi(liste, u"ColPersonnelLoginENT", UtilisateurVoitIdentifiantsENT());
    AutoriserSi(liste, u"ColPersonnelAuthentifiantCAS", UtilisateurVoitIdentifiantsENT());
  }
  for (TypeEnumereListe liste : {ListeAffichageInspecteur, ListeImpressionInspecteur}) {
    NonAutoriser(liste, u"ColInspecteurBidon");
    AutoriserSi(liste, u"ColInspecteurLogin", UtilisateurAutoriseSurProfilCourant());
    AutoriserSi(liste, u"ColInspecteurMotDePasse", UtilisateurAutoriseSurProfilCourant());
    AutoriserSi(liste, u"ColInspecteurLoginENT", UtilisateurVoitIdentifiantsENT());
    AutoriserSi(liste, u"ColInspecteurAuthetifiantCAS", UtilisateurVoitIdentifiantsENT());
  }

  // Placeholders of the single-family lists, and assessments.
  NonAutoriser(ListeAffichageServiceSelection, u"ColServiceSelectionBidon");
  NonAutoriser(ListeImpressionPunitions, u"ColPunBidon");
  NonAutoriser(ListeImpressionSanctions, u"ColSanBidon");
  NonAutoriser(ListeImpressionPunitionsProgramme, u"ColPunProgBidon");
  for (TypeEnumereListe liste : {ListeAffichageDevoir, ListeImpressionDevoir}) {
    NonAutoriser(liste, u"ColDevoirBidon");
    NonAutoriser(liste, u"ColDevoirImporte");
    AutoriserSi(liste, u"ColDevoirDateCreation", true);
    AutoriserSi(liste, u"ColDevoirPublie", true);
  }

  DesactiverColonnesLiveEdu();
}

void DesactiverColonnesLiveEdu() {
  struct TypeColonnesLiveEduDeListe {
    TypeEnumereListe Liste;
    const char16_t* Noms[3];
  };
  const TypeColonnesLiveEduDeListe colonnes[] = {
      {ListeAffichageEleve, {u"ColEleveMailLiveEdu", u"ColEleveMdPLiveEdu", u"ColEleveEtatLiveEdu"}},
      {ListeImpressionEleve, {u"ColEleveMailLiveEdu", u"ColEleveMdPLiveEdu", u"ColEleveEtatLiveEdu"}},
      {ListeAffichagePersonnel, {u"ColPersonnelMailLiveEdu", u"ColPersonnelMdPLiveEdu", u"ColPersonnelEtatLiveEdu"}},
      {ListeImpressionPersonnel, {u"ColPersonnelMailLiveEdu", u"ColPersonnelMdPLiveEdu", u"ColPersonnelEtatLiveEdu"}},
      {ListeAffichageProf, {u"ColProfMailLiveEdu", u"ColProfMdPLiveEdu", u"ColProfEtatLiveEdu"}},
      {ListeImpressionProf, {u"ColProfMailLiveEdu", u"ColProfMdPLiveEdu", u"ColProfEtatLiveEdu"}},
      {ListeAffichageResponsable,
       {u"ColResponsableMailLiveEdu", u"ColResponsableMdPLiveEdu", u"ColResponsableEtatLiveEdu"}},
      {ListeImpressionResponsable,
       {u"ColResponsableMailLiveEdu", u"ColResponsableMdPLiveEdu", u"ColResponsableEtatLiveEdu"}},
  };
  for (const TypeColonnesLiveEduDeListe& liste : colonnes)
    for (const char16_t* nom : liste.Noms) NonAutoriser(liste.Liste, nom);
}

// ---------------------------------------------------------------- default lists

void ReinitialiserListesAffichage() {
  if (GInfosColonnes == nullptr) return;
  AppliquerRegleListe(ListeAffichageMatiere, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeAffichageProf, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeAffichageMaitreDeStage, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeAffichagePersonnel, TypeRegleListe::Fixer);
  AppliquerRegleListe(ListeAffichageInspecteur, TypeRegleListe::Fixer);
  AppliquerRegleListe(ListeAffichageAbsenceEleve, TypeRegleListe::Garder);
  ModifierAttributsColonne(ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures", false, {ColVisible});
  AppliquerRegleListe(ListeAffichageGroupe, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeAffichageClasse, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeAffichageEleve, TypeRegleListe::Fixer, Rangs(cColonnesElevesParDefaut));
  AppliquerRegleListe(ListeAffichageEntreprise, TypeRegleListe::Cacher, Plages({{29, 44}}));
  AppliquerRegleListe(ListeAffichageResponsable, TypeRegleListe::Fixer, Plages({{0, 15}, {18, 30}}));
  AppliquerRegleListe(ListeAffichageServiceSelection, TypeRegleListe::Fixer);
  AppliquerRegleListe(ListeAffichageStagiaire, TypeRegleListe::Cacher, Rangs({4, 5}));
}

void ReinitialiserListesImpression() {
  if (GInfosColonnes == nullptr) return;
  AppliquerRegleListe(ListeImpressionMatiere, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeImpressionProf, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeImpressionMaitreDeStage, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeImpressionAbsenceEleve, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeImpressionGroupe, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeImpressionClasse, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeImpressionEleve, TypeRegleListe::Fixer, Rangs(cColonnesElevesParDefaut));
  AppliquerRegleListe(ListeImpressionElevesParCours, TypeRegleListe::Fixer, Rangs({3, 4, 97, 98}));
  AppliquerRegleListe(ListeImpressionGEleve, TypeRegleListe::Fixer, Rangs({1, 2, 18, 19, 20}));
  AppliquerRegleListe(ListeImpressionCEleve, TypeRegleListe::Fixer, Rangs({1, 2, 18, 19, 20}));
  AppliquerRegleListe(ListeImpressionResponsable, TypeRegleListe::Fixer, Plages({{0, 15}, {18, 30}}));
  AppliquerRegleListe(ListeImpressionPunitions, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeImpressionSanctions, TypeRegleListe::Garder);
  AppliquerRegleListe(ListeImpressionEntreprise, TypeRegleListe::Cacher, Plages({{29, 44}}));
}

}  // namespace VlmColon
