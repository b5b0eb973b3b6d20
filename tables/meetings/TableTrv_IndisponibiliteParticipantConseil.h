#pragma once
// The unavailabilities of class-council participants: for a council session,
// a span of the session's places (PlaceDebut to PlaceFin, both included) in
// which a teacher, pupil, guardian or staff member (the kind chooses the
// table of the participant's number) cannot attend. No row is refused
// modification or deletion; the table keeps no state of its own.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/meetings/Type_ParticipantConseil.h"

class TXiEleve;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSessionConseil;

struct TypeIndisponibiliteParticipantConseil {
  uint32_t Ident;
  uint32_t NumeroSession;  // TXiSessionConseil, never 0
  uint32_t PlaceDebut;     // in the session's places
  // PlaceDebut <= PlaceFin < PlacesDansSession of the session (checked by
  // the base's verification, not here).
  uint32_t PlaceFin;
  TypeParticipantConseil GenreParticipant;
  // In the table of GenreParticipant; never 0.
  uint32_t NumeroParticipant;
};
MK_TYPEINFO_RECORD(TypeIndisponibiliteParticipantConseil,
                   MK_CHAMP(TypeIndisponibiliteParticipantConseil, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeIndisponibiliteParticipantConseil, NumeroSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeIndisponibiliteParticipantConseil, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeIndisponibiliteParticipantConseil, PlaceFin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeIndisponibiliteParticipantConseil, GenreParticipant, &TypeInfo_TypeParticipantConseil),
                   MK_CHAMP(TypeIndisponibiliteParticipantConseil, NumeroParticipant, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeIndisponibiliteParticipantConseil);

class TXiIndisponibiliteParticipantConseil_Base : public TXiClientServeur<TypeIndisponibiliteParticipantConseil> {
  MK_CLASSE(TXiIndisponibiliteParticipantConseil_Base);

 public:
  TXiIndisponibiliteParticipantConseil_Base(TXiEleve* AEleves, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                            TXiResponsable* AResponsables, TXiSessionConseil* ASessions);

  // The session (0 not allowed); the participant, by GenreParticipant
  // (0 not allowed).
  void DeclarerReferences() override;

  // Every unavailability of the participant, all sessions, by article number.
  TypeListeCardinal GetIndisponibilitesDeParticipant(uint32_t ANumeroParticipant, TypeParticipantConseil AGenre);
  // The session's unavailabilities by kind, participant, then PlaceFin.
  TypeListeCardinal NumerosIndisponibilitesDeSession(uint32_t ANumeroSession);
  // The participant's unavailabilities in the session (in every session when
  // ANumeroSession is 0), by article number.
  TypeListeCardinal NumerosIndisponibilitesDeParticipant(uint32_t ANumeroParticipant, TypeParticipantConseil AGenre,
                                                         uint32_t ANumeroSession);

  TXiEleve* FEleves;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TXiSessionConseil* FSessions;
  // 1: Session, Genre, Participant, PlaceFin.
  TIndexComparaison<TypeIndisponibiliteParticipantConseil>* FIndexSessionParticipant;
  // 2: Genre, Participant.
  TIndexComparaison<TypeIndisponibiliteParticipantConseil>* FIndexParticipant;
};

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
  MK_CLASSE(TXiIndisponibiliteParticipantConseil);

 public:
  TXiIndisponibiliteParticipantConseil(TXiEleve* AEleves, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                       TXiResponsable* AResponsables, TXiSessionConseil* ASessions);
};
