#pragma once
// The events of the establishment's web agenda: title, days, hours (ignored
// for whole-day events), colour, comment, publication, kind (ordinary or
// class council), the kinds of public they address and their author.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_GenreInternetEvenement.h"
#include "tables/communication/Type_InternetPublic.h"
#include "tables/types/Type_GenreIndividu.h"

class TXiInspecteurPedagogique;
class TXiPersonnel;
class TXiProfesseur;

struct TypeInternetEvenement {
  uint32_t Ident;
  Chaine Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;  // only the time of day counts
  TDateTime HeureDeFin;
  Boolean SansHoraire;  // whole days: the hours are ignored
  int32_t Couleur;      // a colour (TColor): 0x00BBGGRR
  Chaine Commentaire;
  Boolean Publie;
  TypeGenreInternetEvenement Genre;
  uint32_t IdentQELSession;  // 0 for none
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividu GenreIndividu;
  uint32_t NumeroIndividu;  // the author, in the table of GenreIndividu; 0 for none
  Boolean Verrouille;
};
MK_TYPEINFO_RECORD(TypeInternetEvenement, MK_CHAMP(TypeInternetEvenement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetEvenement, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeInternetEvenement, DateDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetEvenement, DateDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetEvenement, HeureDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetEvenement, HeureDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetEvenement, SansHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInternetEvenement, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeInternetEvenement, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeInternetEvenement, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInternetEvenement, Genre, &TypeInfo_TypeGenreInternetEvenement),
                   MK_CHAMP(TypeInternetEvenement, IdentQELSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetEvenement, ListePublics, &TypeInfo_TypeListeInternetPublics),
                   MK_CHAMP(TypeInternetEvenement, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeInternetEvenement, NumeroIndividu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetEvenement, Verrouille, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeInternetEvenement);

class TXiInternetEvenement_Base : public TXiClientServeur<TypeInternetEvenement> {
  MK_CLASSE(TXiInternetEvenement_Base);

 public:
  TXiInternetEvenement_Base(TXiInspecteurPedagogique* AInspecteurs, TXiPersonnel* APersonnels,
                            TXiProfesseur* AProfesseurs);

  // The author by the kind of individual, 0 allowed.
  void DeclarerReferences() override;

  TXiInspecteurPedagogique* FInspecteurs;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeInternetEvenement>* FIndexDateDeDebut;       // 1
  TIndexComparaison<TypeInternetEvenement>* FIndexGenreDateDeDebut;  // 2
  TIndexComparaison<TypeInternetEvenement>* FIndexIdentQELSession;   // 3
  TIndexComparaison<TypeInternetEvenement>* FIndexIndividu;          // 4
};

class TXiInternetEvenement : public TXiInternetEvenement_Base {
  MK_CLASSE(TXiInternetEvenement);

 public:
  TXiInternetEvenement(TXiInspecteurPedagogique* AInspecteurs, TXiPersonnel* APersonnels,
                       TXiProfesseur* AProfesseurs);

  // Cleared, Genre GIE_Autres, IdentQELSession 0.
  void InitialiserArticle(TypeInternetEvenement& AArticle) override;
  // The events of an author, by article number.
  TypeListeCardinal NumerosEvenementsDIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu);
};
