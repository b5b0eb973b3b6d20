#pragma once
// The homework of the lesson book, by the date it is due. A homework reaches
// its entry (and its course) through the element relations, and its pupils
// through the homework-pupil relations. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/lesson-book/Type_GenreTravailAFaire.h"

struct TypeTravailAFaire {
  uint32_t Ident;
  TDateTime Date;  // when it is due, time of day included
  Chaine Libelle;  // what is asked
  TypeGenreTravailAFaire GenreTAF;
  Chaine Titre;
};
MK_TYPEINFO_RECORD(TypeTravailAFaire, MK_CHAMP(TypeTravailAFaire, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeTravailAFaire, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeTravailAFaire, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeTravailAFaire, GenreTAF, &TypeInfo_TypeGenreTravailAFaire),
                   MK_CHAMP(TypeTravailAFaire, Titre, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeTravailAFaire);

class TXiTravailAFaire_Base : public TXiClientServeur<TypeTravailAFaire> {
  MK_CLASSE(TXiTravailAFaire_Base);

 public:
  TXiTravailAFaire_Base();

  TIndexComparaison<TypeTravailAFaire>* FIndexDate;  // non-unique
};

class TXiTravailAFaire : public TXiTravailAFaire_Base {
  MK_CLASSE(TXiTravailAFaire);

 public:
  TXiTravailAFaire();

  // G0_Tous when the homework does not exist.
  TypeGenreTravailAFaire GenreTAFDeTravail(uint32_t ANumero);
  // False when the homework does not exist.
  bool EstAApprendre(uint32_t ANumero);
  bool EstAFaire(uint32_t ANumero);
  // The homework due from ADateDebut to ADateFin, both included (time of
  // day counts), in Date order, ties by number; empty when ADateDebut is
  // after ADateFin.
  TypeListeCardinal NumerosTravauxEntreDates(TDateTime ADateDebut, TDateTime ADateFin);
};
