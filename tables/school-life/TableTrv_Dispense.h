#pragma once
// Exemptions of pupils from a subject over a period of days, with a comment.
// The same exemption (pupil, subject, first and last day) is entered once;
// periods may overlap. An exemption is an element of incident files. No row
// is refused modification or deletion. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiMatiere;

struct TypeDispense {
  uint32_t Ident;
  uint32_t NumeroEleve;    // TXiEleve, never 0
  uint32_t NumeroMatiere;  // TXiMatiere, never 0
  TDateTime DateDebut;     // first day
  TDateTime DateFin;       // last day
  Chaine Commentaire;
};
MK_TYPEINFO_RECORD(TypeDispense, MK_CHAMP(TypeDispense, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDispense, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDispense, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDispense, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeDispense, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeDispense, Commentaire, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeDispense);

class TXiDispense_Base : public TXiClientServeur<TypeDispense> {
  MK_CLASSE(TXiDispense_Base);

 public:
  TXiDispense_Base(TXiEleve* AEleves, TXiMatiere* AMatieres);

  // The pupil and the subject, 0 allowed for neither.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiMatiere* FMatieres;
  TIndexComparaison<TypeDispense>* FIndexEleveMatiereDates;  // 1, unique
  TIndexComparaison<TypeDispense>* FIndexMatiere;            // 2
};

class TXiDispense : public TXiDispense_Base {
  MK_CLASSE(TXiDispense);

 public:
  TXiDispense(TXiEleve* AEleves, TXiMatiere* AMatieres);

  // The pupil's exemptions by subject, then first day, then last day.
  TCardinalDynArray NumerosDispensesDEleve(uint32_t ANumeroEleve);
  // The subject's exemptions by ascending article number.
  TCardinalDynArray NumerosDispensesDeMatiere(uint32_t ANumeroMatiere);
  // Every exemption that meets the period (DateDebut <= ADateFin and
  // DateFin >= ADateDebut), by ascending article number.
  TCardinalDynArray NumerosDispensesEntreDates(TDateTime ADateDebut, TDateTime ADateFin);
  // The comment, empty when there is no such exemption.
  void CommentaireDeDispense(uint32_t ANumero, Chaine& ACommentaire);
};
