#pragma once
// The unavailabilities of the participants of a meeting session (the session
// itself, a teacher, a guardian or a meeting; the kind chooses the table of
// the participant's number) as a fixed map of 1440 positions, one row per
// session and participant. The positions' unit is the meeting services'
// business: the table stores the map without reading it. No row is refused
// modification or deletion; the table keeps no state of its own.
// Main thread only.
#include <array>
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/LongSet.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/meetings/Type_GenreRencontre.h"

class TXiProfesseur;
class TXiRencontre;
class TXiResponsable;
class TXiSessionRencontre;

// 45 words, 1440 positions: position 32 w + b is bit b of word w; a set bit
// means unavailable.
inline constexpr int32_t cNbMotsIndisponibiliteRencontre = 45;
inline constexpr int32_t cNbPositionsIndisponibiliteRencontre = 32 * cNbMotsIndisponibiliteRencontre;
using TypeIndisponibiliteRencontre = std::array<BitSet, cNbMotsIndisponibiliteRencontre>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeIndisponibiliteRencontre, &TypeInfo_BitSet, nullptr);
static_assert(sizeof(TypeIndisponibiliteRencontre) == 180);
// The map as the services receive it: the words in the same order.
using TypeDynArrayIndisponibiliteRencontre = TDynArray<BitSet>;

struct TypeDisponibiliteRencontre {
  uint32_t Ident;
  uint32_t NumeroSessionRencontre;  // TXiSessionRencontre, never 0
  // In the table of GenreElement; never 0.
  uint32_t NumeroElement;
  TypeGenreRencontre GenreElement;
  TypeIndisponibiliteRencontre Indisponibilites;
};
MK_TYPEINFO_RECORD(TypeDisponibiliteRencontre, MK_CHAMP(TypeDisponibiliteRencontre, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDisponibiliteRencontre, NumeroSessionRencontre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDisponibiliteRencontre, NumeroElement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDisponibiliteRencontre, GenreElement, &TypeInfo_TypeGenreRencontre),
                   MK_CHAMP(TypeDisponibiliteRencontre, Indisponibilites, &TypeInfo_TypeIndisponibiliteRencontre));
MK_DECLARER_ARTICLE(TypeDisponibiliteRencontre);

class TXiDisponibiliteRencontre_Base : public TXiClientServeur<TypeDisponibiliteRencontre> {
  MK_CLASSE(TXiDisponibiliteRencontre_Base);

 public:
  TXiDisponibiliteRencontre_Base(TXiProfesseur* AProfesseurs, TXiRencontre* ARencontres,
                                 TXiResponsable* AResponsables, TXiSessionRencontre* ASessions);

  // The session (0 not allowed); the participant, by GenreElement (0 not
  // allowed; GR_Aucun designates no table and is not checked).
  void DeclarerReferences() override;

  // The element's rows in every session, by session.
  void NumerosDisponibilitesDElement(uint32_t ANumeroElement, TypeGenreRencontre AGenre, TCardinalDynArray& ANumeros);
  // The session's rows, by kind and element.
  void NumerosDisponibilitesDeSession(uint32_t ANumeroSession, TCardinalDynArray& ANumeros);
  // Every row of a guardian, by article number.
  void NumerosDisponibilitesDeResponsable(uint32_t ANumeroResponsable, TCardinalDynArray& ANumeros);
  // The row of that session, kind and element, 0 when none.
  uint32_t NumeroDisponibilite(uint32_t ANumeroSession, TypeGenreRencontre AGenre, uint32_t ANumeroElement);

  TXiProfesseur* FProfesseurs;
  TXiRencontre* FRencontres;
  TXiResponsable* FResponsables;
  TXiSessionRencontre* FSessions;
  TIndexComparaison<TypeDisponibiliteRencontre>* FIndexSessionElement;  // 1, unique: Session, Genre, Element
  TIndexComparaison<TypeDisponibiliteRencontre>* FIndexElementSession;  // 2: Genre, Element, Session
};

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
  MK_CLASSE(TXiDisponibiliteRencontre);

 public:
  TXiDisponibiliteRencontre(TXiProfesseur* AProfesseurs, TXiRencontre* ARencontres, TXiResponsable* AResponsables,
                            TXiSessionRencontre* ASessions);
};
