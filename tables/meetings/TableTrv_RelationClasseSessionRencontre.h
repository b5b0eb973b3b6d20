#pragma once
// The classes that take part in a meeting session: one row per session and
// class. No row is refused modification or deletion; the table keeps no
// state of its own. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiClasse;
class TXiSessionRencontre;

struct TypeRelationClasseSessionRencontre {
  uint32_t Ident;
  uint32_t NumeroClasse;   // TXiClasse, never 0
  uint32_t NumeroSession;  // TXiSessionRencontre, never 0
};
MK_TYPEINFO_RECORD(TypeRelationClasseSessionRencontre,
                   MK_CHAMP(TypeRelationClasseSessionRencontre, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseSessionRencontre, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseSessionRencontre, NumeroSession, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationClasseSessionRencontre);

class TXiRelationClasseSessionRencontre_Base : public TXiClientServeur<TypeRelationClasseSessionRencontre> {
  MK_CLASSE(TXiRelationClasseSessionRencontre_Base);

 public:
  TXiRelationClasseSessionRencontre_Base(TXiClasse* AClasses, TXiSessionRencontre* ASessions);

  // The class and the session, 0 not allowed.
  void DeclarerReferences() override;

  // The class's relations, by session.
  void NumerosRelationsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros);
  // The session's relations, by class.
  void NumerosRelationsDeSession(uint32_t ANumeroSession, TCardinalDynArray& ANumeros);
  // The session's classes, ascending.
  void NumerosClassesDeSession(uint32_t ANumeroSession, TCardinalDynArray& ANumeros);
  bool EstClasseDeSession(uint32_t ANumeroClasse, uint32_t ANumeroSession);

  TXiClasse* FClasses;
  TXiSessionRencontre* FSessions;
  TIndexComparaison<TypeRelationClasseSessionRencontre>* FIndexSessionClasse;  // 1, unique
  TIndexComparaison<TypeRelationClasseSessionRencontre>* FIndexClasseSession;  // 2
};

class TXiRelationClasseSessionRencontre : public TXiRelationClasseSessionRencontre_Base {
  MK_CLASSE(TXiRelationClasseSessionRencontre);

 public:
  TXiRelationClasseSessionRencontre(TXiClasse* AClasses, TXiSessionRencontre* ASessions);
};
