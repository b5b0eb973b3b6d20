#pragma once
// The audience of news items: one row per item and member of the public
// (a class, group, teacher, guardian, pupil, internship master, inspector or
// staff member, named by its kind and article number), with whether that
// member has read the item. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_InternetPublic.h"

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiInspecteurPedagogique;
class TXiInternetInfosDiverses;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

struct TypeInternetRelationActualitePublic {
  uint32_t Ident;
  uint32_t NumeroInternetActualite;  // TXiInternetInfosDiverses, never 0
  uint32_t NumeroPublic;             // in the table of GenrePublic, never 0
  TypeGenreInternetPublic GenrePublic;
  Boolean ActualiteLu;
};
MK_TYPEINFO_RECORD(TypeInternetRelationActualitePublic,
                   MK_CHAMP(TypeInternetRelationActualitePublic, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationActualitePublic, NumeroInternetActualite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationActualitePublic, NumeroPublic, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationActualitePublic, GenrePublic, &TypeInfo_TypeGenreInternetPublic),
                   MK_CHAMP(TypeInternetRelationActualitePublic, ActualiteLu, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeInternetRelationActualitePublic);

class TXiInternetRelationActualitePublic_Base : public TXiClientServeur<TypeInternetRelationActualitePublic> {
  MK_CLASSE(TXiInternetRelationActualitePublic_Base);

 public:
  TXiInternetRelationActualitePublic_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                          TXiInspecteurPedagogique* AInspecteurs, TXiInternetInfosDiverses* AInfos,
                                          TXiMaitreDeStage* AMaitresDeStage, TXiPersonnel* APersonnels,
                                          TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables);

  // The item, and the member by its kind of public; 0 allowed for neither.
  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiInternetInfosDiverses* FInfos;
  TXiMaitreDeStage* FMaitresDeStage;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TIndexComparaison<TypeInternetRelationActualitePublic>* FIndexActualiteGenreNumero;  // 1, unique
  TIndexComparaison<TypeInternetRelationActualitePublic>* FIndexGenreNumeroActualite;  // 2
  TIndexComparaison<TypeInternetRelationActualitePublic>* FIndexGenre;                 // 3
  TIndexComparaison<TypeInternetRelationActualitePublic>* FIndexActualite;             // 4
};

class TXiInternetRelationActualitePublic : public TXiInternetRelationActualitePublic_Base {
  MK_CLASSE(TXiInternetRelationActualitePublic);

 public:
  TXiInternetRelationActualitePublic(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                     TXiInspecteurPedagogique* AInspecteurs, TXiInternetInfosDiverses* AInfos,
                                     TXiMaitreDeStage* AMaitresDeStage, TXiPersonnel* APersonnels,
                                     TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables);

  // The relation of that member to that item, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroInternetActualite, TypeGenreInternetPublic AGenrePublic,
                          uint32_t ANumeroPublic);
  // The relations of a member, ordered by item number.
  TypeListeCardinal GetRelationsDePublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  // The audience relations of an item, by article number.
  TypeListeCardinal NumerosRelationsDActualite(uint32_t ANumeroInternetActualite);
  // The items addressed to a member, ascending.
  TDynArray<uint32_t> NumerosActualitesDePublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  // Whether that member has read the item; False when the member is not in
  // the item's audience.
  bool EstActualiteLue(uint32_t ANumeroInternetActualite, TypeGenreInternetPublic AGenrePublic,
                       uint32_t ANumeroPublic);
};
