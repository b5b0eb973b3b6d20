#pragma once
// The timetable publications of resources (teachers, groups, classes, class
// parts, rooms, pupils, guardians, staff): the kind of publication, the
// calendar, and one date per school week. One publication of a kind per
// resource and calendar. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_GenrePublication.h"
#include "tables/types/Type_RessourceEx.h"

class TXiCalendrier;
class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

struct TypePublication {
  uint32_t Ident;
  TypeGenreRessourceEx GenreRessourceEx;
  uint32_t NumeroRessource;  // in the table of GenreRessourceEx, never 0
  TypeGenrePublication GenrePublication;
  TypeDatesParSemaine DatesPublication;
  uint32_t NumeroCalendrier;  // TXiCalendrier, 0 for none
};
MK_TYPEINFO_RECORD(TypePublication, MK_CHAMP(TypePublication, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePublication, GenreRessourceEx, &TypeInfo_TypeGenreRessourceEx),
                   MK_CHAMP(TypePublication, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePublication, GenrePublication, &TypeInfo_TypeGenrePublication),
                   MK_CHAMP(TypePublication, DatesPublication, &TypeInfo_TypeDatesParSemaine),
                   MK_CHAMP(TypePublication, NumeroCalendrier, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypePublication);

class TXiPublication_Base : public TXiClientServeur<TypePublication> {
  MK_CLASSE(TXiPublication_Base);

 public:
  TXiPublication_Base(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                      TXiPartieDeClasse* APartiesDeClasse, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                      TXiResponsable* AResponsables, TXiSalle* ASalles);

  // The calendar (0 allowed) and the resource by its kind (0 not allowed).
  void DeclarerReferences() override;

  TXiCalendrier* FCalendriers;
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TXiSalle* FSalles;
  TIndexComparaison<TypePublication>* FIndexPublication;        // 1, unique
  TIndexComparaison<TypePublication>* FIndexRessource;          // 2
  TIndexComparaison<TypePublication>* FIndexNumeroCalendrier;  // 3
};

class TXiPublication : public TXiPublication_Base {
  MK_CLASSE(TXiPublication);

 public:
  TXiPublication(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                 TXiPartieDeClasse* APartiesDeClasse, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                 TXiResponsable* AResponsables, TXiSalle* ASalles);

  // The publications of a resource, by article number.
  TypeListeCardinal GetPublicationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessourceEx AGenreRessourceEx);
  // The publications that use a calendar, by article number.
  TypeListeCardinal NumerosPublicationsDeCalendrier(uint32_t ANumeroCalendrier);
};
