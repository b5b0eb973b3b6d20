#pragma once
// The absences of resources: a teacher, a group, a class, a class part or a
// room unavailable from one place of the year's grid to another, for a
// reason. A resource has at most one absence per reason and first place.
// Once a base is read, the built-in empty class, teacher and class part
// cannot be absent. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"

class TXiClasse;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiProfesseur;

struct TypeAbsenceRessource {
  uint32_t Ident;
  uint32_t PlaceDebut;  // first place on the year's grid
  uint32_t PlaceFin;    // last place
  uint32_t NumeroMotif;  // TXiMotifAbsenceRessource
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;  // in the table of the kind
  Chaine MemoAbsence;
};
MK_TYPEINFO_RECORD(TypeAbsenceRessource, MK_CHAMP(TypeAbsenceRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRessource, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRessource, PlaceFin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRessource, NumeroMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRessource, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeAbsenceRessource, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRessource, MemoAbsence, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeAbsenceRessource);

class TXiAbsenceRessource_Base : public TXiClientServeur<TypeAbsenceRessource> {
  MK_CLASSE(TXiAbsenceRessource_Base);

 public:
  TXiAbsenceRessource_Base(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs, TXiPartieDeClasse* APartiesDeClasse,
                           TXiProfesseur* AProfesseurs);

  // The reason and the resource (by its kind), 0 not allowed.
  void DeclarerReferences() override;
  // The empty class, teacher and class part for their kinds.
  void DeclarerValeursInterdites() override;

  TXiClasse* FClasses;
  TXiMotifAbsenceRessource* FMotifs;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeAbsenceRessource>* FIndexRessourceMotifDebut;  // 1, unique
  TIndexComparaison<TypeAbsenceRessource>* FIndexRessourceDebutMotif;  // 2
  TIndexComparaison<TypeAbsenceRessource>* FIndexRessourceFin;         // 3
  TIndexComparaison<TypeAbsenceRessource>* FIndexGenreDebut;           // 4
  TIndexComparaison<TypeAbsenceRessource>* FIndexGenreFin;             // 5
  TIndexComparaison<TypeAbsenceRessource>* FIndexMotif;                // 6
};

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
  MK_CLASSE(TXiAbsenceRessource);

 public:
  TXiAbsenceRessource(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs, TXiPartieDeClasse* APartiesDeClasse,
                      TXiProfesseur* AProfesseurs);

  // The absences of a resource by increasing PlaceFin (index 3), by
  // increasing PlaceDebut (index 2).
  TypeListeCardinal NumerosAbsencesDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  TypeListeCardinal NumerosAbsencesDeRessourceParDebut(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  // Every absence of a kind by increasing PlaceDebut (index 4).
  TypeListeCardinal NumerosAbsencesDeGenre(TypeGenreRessource AGenre);
  TypeListeCardinal NumerosAbsencesDeMotif(uint32_t AMotif);
  // PlaceDebut <= APlaceDebut and PlaceFin >= APlaceFin. Raises
  // EExceptionArticleInexistant when the absence does not exist.
  bool CouvrePlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin);
  // PlaceFin >= APlaceDebut and PlaceDebut <= APlaceFin. Raises
  // EExceptionArticleInexistant when the absence does not exist.
  bool ChevauchePlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin);
  // The first absence of the resource (by PlaceFin) whose places hold
  // APlace; False and 0 when none.
  bool TrouverAbsenceSurPlace(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t& ANumero,
                              uint32_t APlace);
  // Every absence listed has the reason of the first; False for an empty
  // list. Raises EExceptionArticleInexistant for an absence that does not
  // exist.
  bool OntMemeMotif(const TypeListeCardinal& AAbsences);
  // The absence exists, is that of a group, class or class part, and its
  // reason's status for teachers is Accompagnateur.
  bool EstAbsenceAvecAccompagnateur(uint32_t ANumero);
};
