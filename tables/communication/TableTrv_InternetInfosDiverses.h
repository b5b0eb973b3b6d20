#pragma once
// The news items that the establishment publishes on the web: their
// category, title (unique), signatory, publication period, the kinds of
// public they address, their author, and the question they may ask (a text,
// yes or no, or a choice among the answers of a list). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_GenreReponseInternetInfosDiverses.h"
#include "tables/communication/Type_InternetPublic.h"
#include "tables/types/Type_GenreIndividu.h"

class TXiInternetCategorie;
class TXiInternetEnumere;
class TXiPersonnel;
class TXiProfesseur;

struct TypeInternetInfosDiverses {
  uint32_t Ident;
  uint32_t NumeroCategorie;  // TXiInternetCategorie, never 0
  uint32_t NumeroEnumere;    // TXiInternetEnumere, the list of a list question; 0 for none
  Chaine Titre;
  Chaine TitreQuestion;
  Chaine Signataire;
  TypeGenreReponseInternetInfosDiverses GenreReponse;
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  Boolean InfoPubliee;
  Chaine TexteQuestion;
  uint32_t TailleReponse;  // size allowed for a text answer
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividu GenreIndividu;
  uint32_t NumeroIndividu;  // the author, in the table of GenreIndividu; 0 for none
};
MK_TYPEINFO_RECORD(TypeInternetInfosDiverses, MK_CHAMP(TypeInternetInfosDiverses, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetInfosDiverses, NumeroCategorie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetInfosDiverses, NumeroEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetInfosDiverses, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeInternetInfosDiverses, TitreQuestion, &TypeInfo_String),
                   MK_CHAMP(TypeInternetInfosDiverses, Signataire, &TypeInfo_String),
                   MK_CHAMP(TypeInternetInfosDiverses, GenreReponse,
                            &TypeInfo_TypeGenreReponseInternetInfosDiverses),
                   MK_CHAMP(TypeInternetInfosDiverses, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetInfosDiverses, DateDePublicationDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetInfosDiverses, DateDePublicationFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetInfosDiverses, InfoPubliee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInternetInfosDiverses, TexteQuestion, &TypeInfo_String),
                   MK_CHAMP(TypeInternetInfosDiverses, TailleReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetInfosDiverses, ListePublics, &TypeInfo_TypeListeInternetPublics),
                   MK_CHAMP(TypeInternetInfosDiverses, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeInternetInfosDiverses, NumeroIndividu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeInternetInfosDiverses);

class TXiInternetInfosDiverses_Base : public TXiClientServeur<TypeInternetInfosDiverses> {
  MK_CLASSE(TXiInternetInfosDiverses_Base);

 public:
  TXiInternetInfosDiverses_Base(TXiInternetCategorie* ACategories, TXiInternetEnumere* AEnumeres,
                                TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

  // The category (0 not allowed), the answer list (0 allowed) and the author
  // by the kind of individual (0 allowed).
  void DeclarerReferences() override;

  TXiInternetCategorie* FCategories;
  TXiInternetEnumere* FEnumeres;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeInternetInfosDiverses>* FIndexNumeroEnumere;    // 1
  TIndexComparaison<TypeInternetInfosDiverses>* FIndexTitre;            // 2, unique
  TIndexComparaison<TypeInternetInfosDiverses>* FIndexDatesPublication;  // 3
  TIndexComparaison<TypeInternetInfosDiverses>* FIndexNumeroCategorie;  // 4
  TIndexComparaison<TypeInternetInfosDiverses>* FIndexIndividu;         // 5
};

class TXiInternetInfosDiverses : public TXiInternetInfosDiverses_Base {
  MK_CLASSE(TXiInternetInfosDiverses);

 public:
  TXiInternetInfosDiverses(TXiInternetCategorie* ACategories, TXiInternetEnumere* AEnumeres,
                           TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

  // The items of a category, by article number.
  TypeListeCardinal NumerosInfosDeCategorie(uint32_t ANumeroCategorie);
  // The items whose question uses that answer list.
  TypeListeCardinal NumerosInfosDEnumere(uint32_t ANumeroEnumere);
  // The items of an author.
  TypeListeCardinal NumerosInfosDIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu);
};
