#pragma once
// The modification dates of the resources: per resource (any kind of
// TypeGenreRessourceEx but InvalideEx) and per kind of modification, one
// date-time for each week of the year. One row per resource and kind.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/types/Type_RessourceEx.h"

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

enum TypeGenreModificationRessource : uint8_t { gmrQel, gmrQelActualise };
MK_TYPEINFO_ENUMERATION(TypeGenreModificationRessource, u"gmrQel", u"gmrQelActualise");
static_assert(sizeof(TypeGenreModificationRessource) == 1);

struct TypeModificationRessource {
  uint32_t Ident;
  TypeGenreRessourceEx GenreRessourceEx;
  uint32_t NumeroRessource;  // in the table of the kind
  TypeGenreModificationRessource GenreModification;
  TypeDatesParSemaine DatesModification;
};
MK_TYPEINFO_RECORD(TypeModificationRessource, MK_CHAMP(TypeModificationRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModificationRessource, GenreRessourceEx, &TypeInfo_TypeGenreRessourceEx),
                   MK_CHAMP(TypeModificationRessource, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModificationRessource, GenreModification,
                            &TypeInfo_TypeGenreModificationRessource),
                   MK_CHAMP(TypeModificationRessource, DatesModification, &TypeInfo_TypeDatesParSemaine));
MK_DECLARER_ARTICLE(TypeModificationRessource);

// Declares on ATable the reference of AChampNumero to the row of the table
// that the base associates with the TypeGenreRessourceEx value of
// AChampGenre, by article number; 0 refused unless ANullAutorise.
void DeclarerReferenceRessourceEx(TXiClientServeur_* ATable, const Chaine& AChampNumero, const Chaine& AChampGenre,
                                  bool ANullAutorise);

class TXiModificationRessource_Base : public TXiClientServeur<TypeModificationRessource> {
  MK_CLASSE(TXiModificationRessource_Base);

 public:
  TXiModificationRessource_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                TXiPartieDeClasse* APartiesDeClasse, TXiPersonnel* APersonnels,
                                TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables, TXiSalle* ASalles);

  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TXiSalle* FSalles;
  TIndexComparaison<TypeModificationRessource>* FIndexRessourceModification;  // unique
};

class TXiModificationRessource : public TXiModificationRessource_Base {
  MK_CLASSE(TXiModificationRessource);

 public:
  TXiModificationRessource(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                           TXiPartieDeClasse* APartiesDeClasse, TXiPersonnel* APersonnels,
                           TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables, TXiSalle* ASalles);

  // The row of the resource and kind of modification, 0 when none.
  uint32_t NumeroModificationRessource(TypeGenreRessourceEx AGenreEx, uint32_t ANumeroRessource,
                                       TypeGenreModificationRessource AGenreModification);
  // The rows of a resource (both kinds of modification), in index order.
  TypeListeCardinal NumerosModificationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessourceEx AGenreEx);
  // The same five kinds in the same order; InvalideEx for any other value.
  static TypeGenreRessourceEx GenreRessourceVersEx(TypeGenreRessource AGenre);
};
