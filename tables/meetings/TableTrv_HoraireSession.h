#pragma once
// The clock times shown for the places of a council session's day: one time
// per session, place and boundary (start or end of the place), with whether
// it is shown on screen and on print. No row is refused modification or
// deletion; the table keeps no state of its own. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Libelle.h"

class TXiSessionConseil;

// Indexed by TypeSortie (screen, print).
using TypeAffichageHeureSession = std::array<Boolean, 2>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeAffichageHeureSession, &TypeInfo_Boolean, &TypeInfo_TypeSortie);

struct TypeHoraireSession {
  uint32_t Ident;
  uint32_t NumeroSession;  // TXiSessionConseil, never 0
  uint32_t PlaceDansJour;  // a place of the session's day
  TypePositionPlage PositionPlage;
  // The time of day (the fraction of a day).
  TDateTime Horaire;
  TypeAffichageHeureSession AffichageHeure;
};
MK_TYPEINFO_RECORD(TypeHoraireSession, MK_CHAMP(TypeHoraireSession, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHoraireSession, NumeroSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHoraireSession, PlaceDansJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHoraireSession, PositionPlage, &TypeInfo_TypePositionPlage),
                   MK_CHAMP(TypeHoraireSession, Horaire, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeHoraireSession, AffichageHeure, &TypeInfo_TypeAffichageHeureSession));
MK_DECLARER_ARTICLE(TypeHoraireSession);

class TXiHoraireSession_Base : public TXiClientServeur<TypeHoraireSession> {
  MK_CLASSE(TXiHoraireSession_Base);

 public:
  explicit TXiHoraireSession_Base(TXiSessionConseil* ASessions);

  // The session, 0 not allowed.
  void DeclarerReferences() override;

  // The session's times by place, the start before the end of a place.
  TypeListeCardinal NumerosHorairesDeSession(uint32_t ANumeroSession);

  TXiSessionConseil* FSessions;
  TIndexComparaison<TypeHoraireSession>* FIndexSessionPlacePosition;  // unique
};

class TXiHoraireSession : public TXiHoraireSession_Base {
  MK_CLASSE(TXiHoraireSession);

 public:
  explicit TXiHoraireSession(TXiSessionConseil* ASessions);

  // Shown on screen and on print; every other field zero.
  void InitialiserArticle(TypeHoraireSession& AArticle) override;
  using TXiHoraireSession_Base::InitialiserArticle;
};
