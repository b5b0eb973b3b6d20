#pragma once
// The room in which a teacher receives families during a meeting session.
// Once a base is read, the empty teacher is refused; the empty room stands
// for no room. No row is refused modification or deletion; the table keeps
// no state of its own. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseur;
class TXiSalle;
class TXiSessionRencontre;

struct TypeRelationSessionRencontreProfSalle {
  uint32_t Ident;
  uint32_t NumeroProfesseur;        // TXiProfesseur, never 0 nor the empty teacher
  uint32_t NumeroSalle;             // TXiSalle, never 0; the empty room for none
  uint32_t NumeroSessionRencontre;  // TXiSessionRencontre, never 0
};
MK_TYPEINFO_RECORD(TypeRelationSessionRencontreProfSalle,
                   MK_CHAMP(TypeRelationSessionRencontreProfSalle, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSessionRencontreProfSalle, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSessionRencontreProfSalle, NumeroSalle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSessionRencontreProfSalle, NumeroSessionRencontre, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationSessionRencontreProfSalle);

class TXiRelationSessionRencontreProfSalle_Base : public TXiClientServeur<TypeRelationSessionRencontreProfSalle> {
  MK_CLASSE(TXiRelationSessionRencontreProfSalle_Base);

 public:
  TXiRelationSessionRencontreProfSalle_Base(TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                                            TXiSessionRencontre* ASessions);

  // Teacher, room and session, 0 not allowed.
  void DeclarerReferences() override;
  // The empty teacher, once the teachers table knows it.
  void DeclarerValeursInterdites() override;

  // The teacher's relations, by session then room.
  void NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros);
  // The room's relations, by session then teacher.
  void NumerosRelationsDeSalle(uint32_t ANumeroSalle, TCardinalDynArray& ANumeros);
  // The session's relations, by teacher then room.
  void NumerosRelationsDeSession(uint32_t ANumeroSession, TCardinalDynArray& ANumeros);
  // The teacher's relations in the session, by room.
  void NumerosRelationsDeSessionEtProfesseur(uint32_t ANumeroSession, uint32_t ANumeroProfesseur,
                                             TCardinalDynArray& ANumeros);

  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TXiSessionRencontre* FSessions;
  TIndexComparaison<TypeRelationSessionRencontreProfSalle>* FIndexProfesseurSessionSalle;  // 1, unique
  TIndexComparaison<TypeRelationSessionRencontreProfSalle>* FIndexSalleSessionProfesseur;  // 2
  TIndexComparaison<TypeRelationSessionRencontreProfSalle>* FIndexSessionProfesseurSalle;  // 3
};

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
  MK_CLASSE(TXiRelationSessionRencontreProfSalle);

 public:
  TXiRelationSessionRencontreProfSalle(TXiProfesseur* AProfesseurs, TXiSalle* ASalles, TXiSessionRencontre* ASessions);

  // The empty teacher (refused once a base is read: the creator sets a real
  // one) and the empty room; no session.
  void InitialiserArticle(TypeRelationSessionRencontreProfSalle& AArticle) override;
  using TXiRelationSessionRencontreProfSalle_Base::InitialiserArticle;
};
