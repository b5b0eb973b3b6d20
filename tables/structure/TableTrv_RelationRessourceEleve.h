#pragma once
// The memberships of pupils in classes, groups and class parts (a resource
// named by its genre and its number in the table that the base associates
// with that genre) over periods of dates: a pupil who changes class gets a
// second membership with other dates. A pupil has at most one membership of
// a resource per end date. A period (start, end) is overlapped by a
// membership whose DateDebut is not after the end and whose DateFin is not
// before the start, both bounds included; a membership that starts after it
// ends overlaps no period. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;

// The end of a membership that has no end, and the upper bound of the
// period searches that ignore dates: 2^63, far beyond any real date.
inline constexpr TDateTime CDateFinOuverte = 9223372036854775808.0;

struct TypeRelationRessourceEleve {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;  // in the table of the genre
  uint32_t NumeroEleve;
  TDateTime DateDebut;  // first day
  TDateTime DateFin;    // last day, CDateFinOuverte for none
};
MK_TYPEINFO_RECORD(TypeRelationRessourceEleve, MK_CHAMP(TypeRelationRessourceEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRessourceEleve, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeRelationRessourceEleve, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRessourceEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRessourceEleve, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRelationRessourceEleve, DateFin, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeRelationRessourceEleve);

class TXiRelationRessourceEleve_Base : public TXiClientServeur<TypeRelationRessourceEleve> {
  MK_CLASSE(TXiRelationRessourceEleve_Base);

 public:
  TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                 TXiPartieDeClasse* APartiesDeClasse);

  // The pupil must exist; the resource must exist in the table of its genre.
  void DeclarerReferences() override;

  // The membership with exactly that key, 0 when none.
  uint32_t GetNumeroRelation(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                             TDateTime ADateFin);
  // Whatever the dates, in the order of the index named.
  TypeListeCardinal GetRelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);  // index 4
  TypeListeCardinal GetRelationsDEleve(uint32_t ANumeroEleve);                                      // index 5
  TypeListeCardinal GetRelationsDeGenreDEleve(TypeGenreRessource AGenre, uint32_t ANumeroEleve);    // index 3
  TypeListeCardinal GetRelationsDEleveEtRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                  uint32_t ANumeroRessource);  // index 2

  // The memberships that overlap the period.
  // The pupil's of that genre, in (end date, resource) order.
  TypeListeCardinal GetRelationsDEleveSurPeriode(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                 TDateTime ADebut, TDateTime AFin);
  // The same list.
  TypeListeCardinal GetRelationsDeGenreDEleveSurPeriode(TypeGenreRessource AGenre, uint32_t ANumeroEleve,
                                                        TDateTime ADebut, TDateTime AFin);
  TypeListeCardinal GetRelationsDeRessourceSurPeriode(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                      TDateTime ADebut, TDateTime AFin);
  TypeListeCardinal GetRelationsDeGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin);
  int32_t NbRelationsDeGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin);
  // Those of the pupil in that resource, by end date.
  TypeListeCardinal GetRelationsSurPeriode(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                           uint32_t ANumeroRessource, TDateTime ADebut, TDateTime AFin);
  // The last of GetRelationsSurPeriode (the one ending last), 0 when none.
  uint32_t GetDerniereRelationSurPeriode(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                         uint32_t ANumeroRessource, TDateTime ADebut, TDateTime AFin);
  bool ExisteRelationSurPeriode(uint32_t ANumeroEleve, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                TDateTime ADebut, TDateTime AFin);
  // The resources of the genre the pupil belongs to during the period,
  // ascending.
  TypeEnsembleCardinal GetRessourcesDEleveSurPeriode(TypeGenreRessource AGenre, uint32_t ANumeroEleve,
                                                     TDateTime ADebut, TDateTime AFin);
  TypeEnsembleCardinal GetRessourcesDEleveALaDate(TypeGenreRessource AGenre, uint32_t ANumeroEleve, TDateTime ADate);
  // The pupils of the resource during the period, ascending.
  TypeEnsembleCardinal GetElevesDeRessourceSurPeriode(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                                      TDateTime ADebut, TDateTime AFin);
  // Whether the resource has a pupil during the period (GetElevesDeRessourceSurPeriode
  // not empty), found without listing them.
  bool ExisteEleveDeRessourceSurPeriode(uint32_t ANumeroRessource, TypeGenreRessource AGenre, TDateTime ADebut,
                                        TDateTime AFin);
  // Whatever the dates.
  TypeEnsembleCardinal GetElevesDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  // The memberships of the genre whose start is after their end.
  TypeListeCardinal GetRelationsIncoherentes(TypeGenreRessource AGenre);

  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FPartiesDeClasse;
  TIndexComparaison<TypeRelationRessourceEleve>* FIndexGenreRessourceEleveFin;  // 1, unique
  TIndexComparaison<TypeRelationRessourceEleve>* FIndexEleveGenreRessourceFin;  // 2
  TIndexComparaison<TypeRelationRessourceEleve>* FIndexGenreEleve;              // 3
  TIndexComparaison<TypeRelationRessourceEleve>* FIndexGenreRessourceFinEleve;  // 4
  TIndexComparaison<TypeRelationRessourceEleve>* FIndexEleveGenreFinRessource;  // 5
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  MK_CLASSE(TXiRelationRessourceEleve);

 public:
  TXiRelationRessourceEleve(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                            TXiPartieDeClasse* APartiesDeClasse);

  // A class membership without end: genre Classe, DateFin CDateFinOuverte.
  void InitialiserArticle(TypeRelationRessourceEleve& AArticle) override;
  using TXiRelationRessourceEleve_Base::InitialiserArticle;
};
