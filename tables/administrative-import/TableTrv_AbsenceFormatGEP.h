#pragma once
// The absences and latenesses of the school's pupils in the form the
// administrative export expects: reason (by kind), span, adjusted half-days
// and number of latenesses. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/administrative-import/Type_GenreAbsence.h"

class TXiEleve;
class TXiMotifAbsenceEleve;
class TXiMotifRetard;

struct TypeAbsenceFormatGEP {
  uint32_t Ident;
  uint32_t NumeroEleve;  // TXiEleve, never 0
  uint32_t NumeroMotif;  // in the reasons of Genre, 0 for none
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  TypeGenreAbsence Genre;
  float DjAjustees;  // adjusted half-days
  uint32_t NbRetards;
};
MK_TYPEINFO_RECORD(TypeAbsenceFormatGEP, MK_CHAMP(TypeAbsenceFormatGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceFormatGEP, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceFormatGEP, NumeroMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceFormatGEP, DateHeureDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAbsenceFormatGEP, DateHeureFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAbsenceFormatGEP, Genre, &TypeInfo_TypeGenreAbsence),
                   MK_CHAMP(TypeAbsenceFormatGEP, DjAjustees, &TypeInfo_Single),
                   MK_CHAMP(TypeAbsenceFormatGEP, NbRetards, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeAbsenceFormatGEP);

class TXiAbsenceFormatGEP_Base : public TXiClientServeur<TypeAbsenceFormatGEP> {
  MK_CLASSE(TXiAbsenceFormatGEP_Base);

 public:
  TXiAbsenceFormatGEP_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence, TXiMotifRetard* AMotifsRetard);

  // The pupil not null; the reason by its kind, 0 allowed.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiMotifAbsenceEleve* FMotifsAbsence;
  TXiMotifRetard* FMotifsRetard;
  TIndexComparaison<TypeAbsenceFormatGEP>* FIndexGenreEleveDebut;
  TIndexComparaison<TypeAbsenceFormatGEP>* FIndexGenreEleveFin;
  TIndexComparaison<TypeAbsenceFormatGEP>* FIndexMotif;
  TIndexComparaison<TypeAbsenceFormatGEP>* FIndexEleve;
  TIndexComparaison<TypeAbsenceFormatGEP>* FIndexGenreMotif;
};

class TXiAbsenceFormatGEP : public TXiAbsenceFormatGEP_Base {
  MK_CLASSE(TXiAbsenceFormatGEP);

 public:
  TXiAbsenceFormatGEP(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence, TXiMotifRetard* AMotifsRetard);

  TypeListeCardinal NumerosAbsencesDEleve(uint32_t ANumeroEleve);
  // The rows of that reason number and kind, by number.
  TypeListeCardinal NumerosAbsencesDeMotif(uint32_t ANumeroMotif, TypeGenreAbsence AGenre);
  // The rows of kind T_Absence.
  uint32_t NbAbsences() const;
};
