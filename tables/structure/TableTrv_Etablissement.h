#pragma once
// Every establishment the school deals with: its own, the previous
// establishments of pupils, the establishments that host pupils. Two
// establishments may not share a non-empty national number (NumeroRNE); any
// number of them may have none. The table restricts no change and has no
// built-in row. Main thread only.
#include <cstdint>

#include "platform/Ensemble.h"
#include "tables/common/MethodesSetOf.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCoordonnees;
class TXiGenreEtablissement;
class TXiZone;

enum TypeUtilisationEtablissement : uint8_t { UE_Eleve, UE_Accueil, UE_VSprof };
MK_TYPEINFO_ENUMERATION(TypeUtilisationEtablissement, u"UE_Eleve", u"UE_Accueil", u"UE_VSprof");
using TypeUtilisationsEtablissement = TEnsemble<TypeUtilisationEtablissement, UE_Eleve, UE_VSprof>;
MK_TYPEINFO_ENSEMBLE(TypeUtilisationsEtablissement, &TypeInfo_TypeUtilisationEtablissement);
static_assert(sizeof(TypeUtilisationsEtablissement) == 1);

// The set's bit image (bits 0 to 2), masked both ways.
class TMethodesUtilisationsEtablissement
    : public TMethodesSetOf<TypeUtilisationsEtablissement, &TypeInfo_TypeUtilisationsEtablissement> {};

enum TypeStatutEtablissement : uint8_t { SE_Public, SE_Prive };
MK_TYPEINFO_ENUMERATION(TypeStatutEtablissement, u"SE_Public", u"SE_Prive");

struct TypeEtablissement {
  uint32_t Ident;
  Chaine Nom;
  Chaine Abreviation;
  Chaine Sigle;
  TypeUtilisationsEtablissement Utilisation;
  uint32_t NumeroCoordonnees;         // 0 for none
  uint32_t NumeroGenreEtablissement;  // 0 for none
  // Empty when the establishment has none.
  Chaine NumeroRNE;
  Chaine Academie;
  uint32_t NumeroZone;  // 0 for none
  TypeStatutEtablissement Statut;
};
MK_TYPEINFO_RECORD(TypeEtablissement, MK_CHAMP(TypeEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEtablissement, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissement, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissement, Sigle, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissement, Utilisation, &TypeInfo_TypeUtilisationsEtablissement),
                   MK_CHAMP(TypeEtablissement, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEtablissement, NumeroGenreEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEtablissement, NumeroRNE, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissement, Academie, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissement, NumeroZone, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEtablissement, Statut, &TypeInfo_TypeStatutEtablissement));
MK_DECLARER_ARTICLE(TypeEtablissement);

class TXiEtablissement_Base : public TXiClientServeur<TypeEtablissement> {
  MK_CLASSE(TXiEtablissement_Base);

 public:
  TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiZone* AZones, TXiGenreEtablissement* AGenres);

  void DeclarerReferences() override;

  virtual TypeModeIndexation ModeIndexationNumeroRNE(const TypeEtablissement& AArticle) = 0;

  TXiCoordonnees* FCoordonnees;
  TXiGenreEtablissement* FGenres;
  TXiZone* FZones;
  TIndexComparaison<TypeEtablissement>* FIndexNumeroRNE;                 // unique when not empty
  TIndexComparaison<TypeEtablissement>* FIndexNom;                       // non-unique
  TIndexComparaison<TypeEtablissement>* FIndexNumeroCoordonnees;         // non-unique
  TIndexComparaison<TypeEtablissement>* FIndexNumeroGenreEtablissement;  // non-unique
  TIndexComparaison<TypeEtablissement>* FIndexNumeroZone;                // non-unique
};

class TXiEtablissement : public TXiEtablissement_Base {
  MK_CLASSE(TXiEtablissement);

 public:
  TXiEtablissement(TXiCoordonnees* ACoordonnees, TXiZone* AZones, TXiGenreEtablissement* AGenres);

  // modeUnique for a non-empty national number, modeNonUnique for the empty
  // one.
  TypeModeIndexation ModeIndexationNumeroRNE(const TypeEtablissement& AArticle) override;

  // The establishment holding that national number; 0 when none, and always
  // 0 for the empty text.
  uint32_t NumeroEtablissementDeRNE(const Chaine& ARNE);

  // Walks from the given value; the caller stops when the field differs.
  void InitParcoursParNom(const Chaine& ANom, TParcoursIndex& AParcours);
  void InitParcoursParCoordonnees(uint32_t ANumero, TParcoursIndex& AParcours);
  void InitParcoursParGenre(uint32_t ANumero, TParcoursIndex& AParcours);
  void InitParcoursParZone(uint32_t ANumero, TParcoursIndex& AParcours);
  // The establishments in that zone, in the zone index's order.
  TypeListeCardinal NumerosEtablissementsDeZone(uint32_t ANumeroZone);
};
