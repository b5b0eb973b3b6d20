#pragma once
// The precisions of rights: a holder (user group, user, teacher profile or
// teacher) may book a room weekly or delete a course. One precision per
// (target, holder, right). The holder and the target are rows of the tables
// that the base associates with their kinds. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/Type_PrecisionDroit.h"

class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiProfesseur;
class TXiSalle;

struct TypePrecisionDroitPour {
  TypeGenrePrecisionDroitPour Genre;
  uint32_t NumeroPour;  // in the table of the kind
};
MK_TYPEINFO_RECORD(TypePrecisionDroitPour,
                   MK_CHAMP(TypePrecisionDroitPour, Genre, &TypeInfo_TypeGenrePrecisionDroitPour),
                   MK_CHAMP(TypePrecisionDroitPour, NumeroPour, &TypeInfo_Cardinal));

struct TypePrecisionDroitSur {
  TypeGenrePrecisionDroitSur Genre;
  uint32_t NumeroSur;  // in the table of the kind
};
MK_TYPEINFO_RECORD(TypePrecisionDroitSur, MK_CHAMP(TypePrecisionDroitSur, Genre, &TypeInfo_TypeGenrePrecisionDroitSur),
                   MK_CHAMP(TypePrecisionDroitSur, NumeroSur, &TypeInfo_Cardinal));

struct TypePrecisionDroit {
  uint32_t Ident;
  TypeGenrePrecisionDroit Genre;
  TypePrecisionDroitPour Pour;
  TypePrecisionDroitSur Sur;
};
MK_TYPEINFO_RECORD(TypePrecisionDroit, MK_CHAMP(TypePrecisionDroit, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePrecisionDroit, Genre, &TypeInfo_TypeGenrePrecisionDroit),
                   MK_CHAMP(TypePrecisionDroit, Pour, &TypeInfo_TypePrecisionDroitPour),
                   MK_CHAMP(TypePrecisionDroit, Sur, &TypeInfo_TypePrecisionDroitSur));
MK_DECLARER_ARTICLE(TypePrecisionDroit);

class TXiPrecisionDroit_Base : public TXiClientServeur<TypePrecisionDroit> {
  MK_CLASSE(TXiPrecisionDroit_Base);

 public:
  TXiPrecisionDroit_Base(TXiAutorisationProfesseur* AAutorisationsProfesseur,
                         TXiCopieGroupeUtilisateur* AGroupesUtilisateurs, TXiCopieUtilisateur* AUtilisateurs,
                         TXiCours* ACours, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // Holder and target by their kinds, 0 not allowed.
  void DeclarerReferences() override;

  // The precisions held by that holder, in the order of index 2.
  TypeListeCardinal GetPrecisionsPour(TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour);
  // The precisions on that course or room, in the order of index 1.
  TypeListeCardinal GetPrecisionsSur(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur);

  TXiAutorisationProfesseur* FAutorisationsProfesseur;
  TXiCopieGroupeUtilisateur* FGroupesUtilisateurs;
  TXiCopieUtilisateur* FUtilisateurs;
  TXiCours* FCours;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TIndexComparaison<TypePrecisionDroit>* FIndexSurPourGenre;  // 1, unique
  TIndexComparaison<TypePrecisionDroit>* FIndexPourGenreSur;  // 2
  TIndexComparaison<TypePrecisionDroit>* FIndexGenrePourSur;  // 3
};

class TXiPrecisionDroit : public TXiPrecisionDroit_Base {
  MK_CLASSE(TXiPrecisionDroit);

 public:
  TXiPrecisionDroit(TXiAutorisationProfesseur* AAutorisationsProfesseur,
                    TXiCopieGroupeUtilisateur* AGroupesUtilisateurs, TXiCopieUtilisateur* AUtilisateurs,
                    TXiCours* ACours, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);
};
