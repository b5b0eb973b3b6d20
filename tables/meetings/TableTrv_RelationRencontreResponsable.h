#pragma once
// The guardians who attend a parent meeting: one row per meeting and
// guardian (a guardian is linked once to a meeting). No row is refused
// modification or deletion; the table keeps no state of its own.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiRencontre;
class TXiResponsable;

struct TypeRelationRencontreResponsable {
  uint32_t Ident;
  uint32_t NumeroRencontre;    // TXiRencontre, never 0
  uint32_t NumeroResponsable;  // TXiResponsable, never 0
};
MK_TYPEINFO_RECORD(TypeRelationRencontreResponsable,
                   MK_CHAMP(TypeRelationRencontreResponsable, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRencontreResponsable, NumeroRencontre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRencontreResponsable, NumeroResponsable, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationRencontreResponsable);

class TXiRelationRencontreResponsable_Base : public TXiClientServeur<TypeRelationRencontreResponsable> {
  MK_CLASSE(TXiRelationRencontreResponsable_Base);

 public:
  TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres, TXiResponsable* AResponsables);

  // The meeting and the guardian, 0 not allowed.
  void DeclarerReferences() override;

  // The links of a meeting, by guardian.
  TypeListeCardinal NumerosRelationsDeRencontre(uint32_t ANumeroRencontre);
  // The links of a guardian, by meeting.
  TypeListeCardinal NumerosRelationsDeResponsable(uint32_t ANumeroResponsable);

  TXiRencontre* FRencontres;
  TXiResponsable* FResponsables;
  TIndexComparaison<TypeRelationRencontreResponsable>* FIndexRencontreResponsable;  // 1, unique
  TIndexComparaison<TypeRelationRencontreResponsable>* FIndexResponsableRencontre;  // 2
};

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
  MK_CLASSE(TXiRelationRencontreResponsable);

 public:
  TXiRelationRencontreResponsable(TXiRencontre* ARencontres, TXiResponsable* AResponsables);

  // The guardians of a meeting, ascending.
  TypeListeCardinal NumerosResponsablesDeRencontre(uint32_t ANumeroRencontre);
  // The meetings of a guardian, ascending.
  TypeListeCardinal NumerosRencontresDeResponsable(uint32_t ANumeroResponsable);
  bool EstResponsableDeRencontre(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);
  // The guardian's meetings about the pupil in the session, by meeting;
  // EExceptionArticleInexistant when a linked meeting no longer exists.
  TypeListeCardinal NumerosRencontresDeResponsablePourEleve(uint32_t ANumeroResponsable, uint32_t ANumeroEleve,
                                                            uint32_t ANumeroSession);
  // The link, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);
};
