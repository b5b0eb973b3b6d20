#pragma once
// The audience of agenda events: one row per event and member of the public
// (a class, group, inspector, staff member or teacher, named by its kind and
// article number). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_InternetPublic.h"

class TXiClasse;
class TXiGroupe;
class TXiInspecteurPedagogique;
class TXiInternetEvenement;
class TXiPersonnel;
class TXiProfesseur;

struct TypeInternetRelationEvenementPublic {
  uint32_t Ident;
  uint32_t NumeroInternetEvenement;  // TXiInternetEvenement, never 0
  uint32_t NumeroPublic;             // in the table of GenrePublic, never 0
  TypeGenreInternetPublic GenrePublic;
};
MK_TYPEINFO_RECORD(TypeInternetRelationEvenementPublic,
                   MK_CHAMP(TypeInternetRelationEvenementPublic, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationEvenementPublic, NumeroInternetEvenement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationEvenementPublic, NumeroPublic, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationEvenementPublic, GenrePublic, &TypeInfo_TypeGenreInternetPublic));
MK_DECLARER_ARTICLE(TypeInternetRelationEvenementPublic);

class TXiInternetRelationEvenementPublic_Base : public TXiClientServeur<TypeInternetRelationEvenementPublic> {
  MK_CLASSE(TXiInternetRelationEvenementPublic_Base);

 public:
  TXiInternetRelationEvenementPublic_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                          TXiInspecteurPedagogique* AInspecteurs, TXiInternetEvenement* AEvenements,
                                          TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

  // The event, and the member by its kind of public; 0 allowed for neither.
  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiInternetEvenement* FEvenements;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeInternetRelationEvenementPublic>* FIndexEvenementGenreNumero;  // 1, unique
  TIndexComparaison<TypeInternetRelationEvenementPublic>* FIndexGenreNumeroEvenement;  // 2
};

class TXiInternetRelationEvenementPublic : public TXiInternetRelationEvenementPublic_Base {
  MK_CLASSE(TXiInternetRelationEvenementPublic);

 public:
  TXiInternetRelationEvenementPublic(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                     TXiInspecteurPedagogique* AInspecteurs, TXiInternetEvenement* AEvenements,
                                     TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

  // The relations of a member, ordered by event number.
  TypeListeCardinal NumerosRelationsDePublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  // The audience relations of an event, by kind and number of member.
  TypeListeCardinal NumerosRelationsDEvenement(uint32_t ANumeroInternetEvenement);
  // The events addressed to a member, ascending.
  TDynArray<uint32_t> NumerosEvenementsDePublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
};
