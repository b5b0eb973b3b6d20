#pragma once
// The timetable courses that conflict with a council session, each with its
// priority for the session (compulsory, not compulsory, cancelled for the
// session); a course is listed at most once per session. No row is refused
// modification or deletion; the table keeps no state of its own.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCours;
class TXiSessionConseil;

enum TypePrioriteCoursGenant : uint8_t { pcgObligatoire, pcgNonObligatoire, pcgAnnule };
MK_TYPEINFO_ENUMERATION(TypePrioriteCoursGenant, u"pcgObligatoire", u"pcgNonObligatoire", u"pcgAnnule");

struct TypeCoursGenantSession {
  uint32_t Ident;
  uint32_t NumeroSession;  // TXiSessionConseil, never 0
  uint32_t NumeroCours;    // TXiCours, never 0
  TypePrioriteCoursGenant Priorite;
};
MK_TYPEINFO_RECORD(TypeCoursGenantSession, MK_CHAMP(TypeCoursGenantSession, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoursGenantSession, NumeroSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoursGenantSession, NumeroCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoursGenantSession, Priorite, &TypeInfo_TypePrioriteCoursGenant));
MK_DECLARER_ARTICLE(TypeCoursGenantSession);

class TXiCoursGenantSession_Base : public TXiClientServeur<TypeCoursGenantSession> {
  MK_CLASSE(TXiCoursGenantSession_Base);

 public:
  TXiCoursGenantSession_Base(TXiCours* ACours, TXiSessionConseil* ASessions);

  // The course and the session, 0 not allowed.
  void DeclarerReferences() override;

  // The row of that course in that session, 0 when none.
  uint32_t NumeroCoursGenant(uint32_t ANumeroSession, uint32_t ANumeroCours);
  // The course's rows, by ascending session.
  TypeListeCardinal NumerosCoursGenantsDeCours(uint32_t ANumeroCours);
  // The session's rows by priority, then course.
  TypeListeCardinal NumerosCoursGenantsDeSession(uint32_t ANumeroSession);
  // The courses that may conflict with a session: every course that is not
  // a council and not a father course (simple and child courses), ascending.
  TypeListeCardinal NumerosCoursPouvantGener();
  // The priority of the course in the session; pcgAnnule when the session
  // does not list it. Course first, session second.
  TypePrioriteCoursGenant PrioriteCoursGenant(uint32_t ANumeroCours, uint32_t ANumeroSession);

  TXiCours* FCours;
  TXiSessionConseil* FSessions;
  TIndexComparaison<TypeCoursGenantSession>* FIndexSessionCours;          // 1, unique
  TIndexComparaison<TypeCoursGenantSession>* FIndexCoursSession;          // 2
  TIndexComparaison<TypeCoursGenantSession>* FIndexSessionPrioriteCours;  // 3
};

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
  MK_CLASSE(TXiCoursGenantSession);

 public:
  TXiCoursGenantSession(TXiCours* ACours, TXiSessionConseil* ASessions);
};
