#pragma once
// The class councils: each is a course of the timetable (its place, length
// and resources are the course's; a course carries at most one council) held
// in a council session, with the date at which mark entry closes, a colour
// and the selection flag of the lists (selected councils sort first). No row
// is refused modification or deletion; the table keeps no state of its own.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCours;
class TXiSessionConseil;

// The colour of a new council: the system colour of button faces
// (clBtnFace, FF00000F).
inline constexpr int32_t cCouleurConseilParDefaut = static_cast<int32_t>(0xFF00000Fu);

struct TypeConseilDeClasse {
  uint32_t Ident;
  uint32_t NumeroSession;  // TXiSessionConseil, never 0
  uint32_t NumeroCours;    // TXiCours, never 0; unique
  // 0 when no closing date is set.
  TDateTime ClotureNotes;
  // A colour (TColor).
  int32_t CouleurConseil;
  Boolean EstExtrait;
};
MK_TYPEINFO_RECORD(TypeConseilDeClasse, MK_CHAMP(TypeConseilDeClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConseilDeClasse, NumeroSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConseilDeClasse, NumeroCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConseilDeClasse, ClotureNotes, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeConseilDeClasse, CouleurConseil, &TypeInfo_Integer),
                   MK_CHAMP(TypeConseilDeClasse, EstExtrait, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeConseilDeClasse);

class TXiConseilDeClasse_Base : public TXiClientServeur<TypeConseilDeClasse> {
  MK_CLASSE(TXiConseilDeClasse_Base);

 public:
  TXiConseilDeClasse_Base(TXiCours* ACours, TXiSessionConseil* ASessions);

  // The course and the session, 0 not allowed.
  void DeclarerReferences() override;

  // The council held in the course, 0 when none.
  uint32_t NumeroConseilDeCours(uint32_t ANumeroCours);

  TXiCours* FCours;
  TXiSessionConseil* FSessions;
  TIndexComparaison<TypeConseilDeClasse>* FIndexSessionCours;    // 1
  TIndexComparaison<TypeConseilDeClasse>* FIndexCours;           // 2, unique
  TIndexComparaison<TypeConseilDeClasse>* FIndexSessionExtrait;  // 3: Session, "!EstExtrait"
};

class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
  MK_CLASSE(TXiConseilDeClasse);

 public:
  TXiConseilDeClasse(TXiCours* ACours, TXiSessionConseil* ASessions);

  // Selected, in the button-face colour; every other field zero.
  void InitialiserArticle(TypeConseilDeClasse& AArticle) override;
  using TXiConseilDeClasse_Base::InitialiserArticle;

  // The session's councils, the selected ones first, each group by article
  // number.
  TypeListeCardinal NumerosConseilsDeSession(uint32_t ANumeroSession);
  // The council's session, 0 when no council has that number.
  uint32_t NumeroSessionDeConseil(uint32_t ANumero);
};
