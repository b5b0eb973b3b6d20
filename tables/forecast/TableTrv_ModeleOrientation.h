#pragma once
// The layouts of the orientation statistics table of a class: for each of
// the fifteen columns its display rank, whether it is shown, and its width
// for each display size. Three layouts are built in; they are held by at
// most one row each and can be neither modified nor deleted. A label exists
// once. Main thread only.
#include <array>
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/forecast/Type_GenreTailleColonne.h"

enum TypeColonneStatOrientationClasse : uint8_t {
  ColStatOrientationClasseNiveau,
  ColStatOrientationClasseClasse,
  ColStatOrientationClasseNature,
  ColStatOrientationClasseOrientation,
  ColStatOrientationClasseSpecialite,
  ColStatOrientationClasseEleve,
  ColStatOrientationClasseSexe,
  ColStatOrientationClasseEtablissementOrigine,
  ColStatOrientationClasseZone,
  ColStatOrientationClasseSecteurDActivite,
  ColStatOrientationClasseCSP,
  ColStatOrientationClasseOptions,
  ColStatOrientationClasseCycle,
  ColStatOrientationClasseEtablissement,
  ColStatOrientationClasseOrigine
};
MK_TYPEINFO_ENUMERATION(TypeColonneStatOrientationClasse, u"ColStatOrientationClasseNiveau",
                        u"ColStatOrientationClasseClasse", u"ColStatOrientationClasseNature",
                        u"ColStatOrientationClasseOrientation", u"ColStatOrientationClasseSpecialite",
                        u"ColStatOrientationClasseEleve", u"ColStatOrientationClasseSexe",
                        u"ColStatOrientationClasseEtablissementOrigine", u"ColStatOrientationClasseZone",
                        u"ColStatOrientationClasseSecteurDActivite", u"ColStatOrientationClasseCSP",
                        u"ColStatOrientationClasseOptions", u"ColStatOrientationClasseCycle",
                        u"ColStatOrientationClasseEtablissement", u"ColStatOrientationClasseOrigine");
inline constexpr int32_t cNbColonnesStatOrientationClasse = 15;

enum TypeOrigineCreationModeleOrientation : uint8_t {
  OCMO_Utilisateur,
  OCMO_Pre_Standard,
  OCMO_Pre_CSP,
  OCMO_Pre_Secteur
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationModeleOrientation, u"OCMO_Utilisateur", u"OCMO_Pre_Standard",
                        u"OCMO_Pre_CSP", u"OCMO_Pre_Secteur");

// Indexed by TypeColonneStatOrientationClasse: display rank (1 = first).
using TypeTableauRangColonnesOrientation = std::array<uint32_t, cNbColonnesStatOrientationClasse>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauRangColonnesOrientation, &TypeInfo_Cardinal,
                             &TypeInfo_TypeColonneStatOrientationClasse);
// Indexed by TypeColonneStatOrientationClasse: the column is shown.
using TypeTableauVisibliteColonnesOrientation = std::array<Boolean, cNbColonnesStatOrientationClasse>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauVisibliteColonnesOrientation, &TypeInfo_Boolean,
                             &TypeInfo_TypeColonneStatOrientationClasse);
// Indexed by TypeGenreTailleColonne: one column's widths.
using TypeTableauLargeursParTailleColonne = std::array<int32_t, cNbGenresTailleColonne>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauLargeursParTailleColonne, &TypeInfo_Integer, &TypeInfo_TypeGenreTailleColonne);
// Indexed by TypeColonneStatOrientationClasse, then TypeGenreTailleColonne.
using TypeTableauLargeurColonnesOrientation =
    std::array<TypeTableauLargeursParTailleColonne, cNbColonnesStatOrientationClasse>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauLargeurColonnesOrientation, &TypeInfo_TypeTableauLargeursParTailleColonne,
                             &TypeInfo_TypeColonneStatOrientationClasse);

// The widths of a new layout.
inline constexpr TypeTableauLargeurColonnesOrientation LargeursColonnesOrientationParDefaut = {{
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // Niveau
    {60, 60, 80, 112, 112, 112, 112, 112, 112, 112},  // Classe
    {80, 80, 80, 82, 82, 82, 82, 82, 82, 82},         // Nature
    {60, 60, 80, 112, 112, 112, 112, 112, 112, 112},  // Orientation
    {60, 60, 80, 112, 112, 112, 112, 112, 112, 112},  // Specialite
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // Eleve
    {30, 30, 30, 40, 40, 40, 40, 40, 40, 40},         // Sexe
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // EtablissementOrigine
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // Zone
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // SecteurDActivite
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // CSP
    {80, 80, 80, 100, 100, 100, 100, 100, 100, 100},  // Options
    {85, 85, 85, 50, 50, 50, 50, 50, 50, 50},         // Cycle
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // Etablissement
    {40, 40, 50, 60, 60, 60, 60, 60, 60, 60},         // Origine
}};

// The column's translated title ("Niveau"...); empty outside the enumeration.
Chaine TitresColonnesOrientation(TypeColonneStatOrientationClasse AColonne);

struct TypeModeleOrientation {
  uint32_t Ident;
  TypeOrigineCreationModeleOrientation OrigineCreation;
  Chaine Libelle;
  TypeTableauRangColonnesOrientation TabRangCol;
  TypeTableauVisibliteColonnesOrientation TabVisibleCol;
  TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
MK_TYPEINFO_RECORD(TypeModeleOrientation, MK_CHAMP(TypeModeleOrientation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModeleOrientation, OrigineCreation, &TypeInfo_TypeOrigineCreationModeleOrientation),
                   MK_CHAMP(TypeModeleOrientation, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeModeleOrientation, TabRangCol, &TypeInfo_TypeTableauRangColonnesOrientation),
                   MK_CHAMP(TypeModeleOrientation, TabVisibleCol, &TypeInfo_TypeTableauVisibliteColonnesOrientation),
                   MK_CHAMP(TypeModeleOrientation, TabLargeurCol, &TypeInfo_TypeTableauLargeurColonnesOrientation));
MK_DECLARER_ARTICLE(TypeModeleOrientation);

class TXiModeleOrientation_Base : public TXiClientServeur<TypeModeleOrientation> {
  MK_CLASSE(TXiModeleOrientation_Base);

 public:
  TXiModeleOrientation_Base();

  // Class of a record in index 2: unique for a built-in origin, out otherwise.
  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeModeleOrientation& AArticle) = 0;

  TIndexComparaison<TypeModeleOrientation>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypeModeleOrientation>* FIndexOrigineCreation;  // 2, conditional
};

class TXiModeleOrientation : public TXiModeleOrientation_Base {
  MK_CLASSE(TXiModeleOrientation);

 public:
  TXiModeleOrientation();

  TypeModeIndexation FiltreIndexConditionnel(const TypeModeleOrientation& AArticle) override;
  // Ranks 1 to 15 in column order, every column shown, the default widths.
  void InitialiserArticle(TypeModeleOrientation& AArticle) override;
  using TXiModeleOrientation_Base::InitialiserArticle;
  // True only for an existing layout made by a user.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in origin a label stands for (trimmed, compared without regard
  // to case with the translated built-in labels); OCMO_Utilisateur when none.
  static TypeOrigineCreationModeleOrientation OrigineCreationDeLibelle(const Chaine& ALibelle);
};
