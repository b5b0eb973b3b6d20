#pragma once
// The class-council sessions: a span of dates in which councils are held,
// bound to the grading period whose marks they review, with a grid of places
// of its own (a day of the session begins at a place of the timetable day and
// is cut into places of the session's resolution; the unavailabilities of
// participants and the displayed times are counted in that grid). A label is
// unique. No row is refused modification or deletion; the table keeps no
// state of its own. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TParametresAnnee;
class TParametresGrille;
class TXiPeriodeNotation;

struct TypeSessionConseil {
  uint32_t Ident;
  Chaine Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  // The place of the timetable day (0-based) at which a day of the session
  // begins.
  uint32_t PlaceRelativeAQeL;
  // The session grid's places per sequence.
  uint32_t PlacesParSequence;
  // Session places in one day of the session.
  uint32_t DureeParJour;
  uint32_t JoursDansSession;
  // Session places run from 0 to PlacesDansSession - 1.
  uint32_t PlacesDansSession;
  // Default length of a council, in session places.
  uint32_t DureeParDefaut;
  uint32_t NumeroPeriodeNotation;  // TXiPeriodeNotation, never 0
  uint32_t NbMaxConseils;
  Boolean ProfsObligatoiresSurAjoutConseil;
};
MK_TYPEINFO_RECORD(TypeSessionConseil, MK_CHAMP(TypeSessionConseil, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeSessionConseil, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSessionConseil, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSessionConseil, PlaceRelativeAQeL, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, PlacesParSequence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, DureeParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, JoursDansSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, PlacesDansSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, DureeParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, NumeroPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, NbMaxConseils, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionConseil, ProfsObligatoiresSurAjoutConseil, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeSessionConseil);

class TXiSessionConseil_Base : public TXiClientServeur<TypeSessionConseil> {
  MK_CLASSE(TXiSessionConseil_Base);

 public:
  TXiSessionConseil_Base(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                         TXiPeriodeNotation* APeriodesNotation);

  // The grading period, 0 not allowed.
  void DeclarerReferences() override;

  // The sessions of a grading period, by article number.
  TypeListeCardinal NumerosSessionsDePeriode(uint32_t ANumeroPeriodeNotation);

  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TXiPeriodeNotation* FPeriodesNotation;
  TIndexComparaison<TypeSessionConseil>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypeSessionConseil>* FIndexDateFin;          // 2, "!DateFin"
  TIndexComparaison<TypeSessionConseil>* FIndexPeriodeNotation;  // 3
};

class TXiSessionConseil : public TXiSessionConseil_Base {
  MK_CLASSE(TXiSessionConseil);

 public:
  TXiSessionConseil(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                    TXiPeriodeNotation* APeriodesNotation);

  // From today (the first date of the school year when today lies outside
  // it) to 7 days later; a day beginning after the last place of the
  // timetable day, the grid's resolution, two sequences a day and in the
  // session, councils one sequence long; the predefined yearly grading
  // period; teachers compulsory. A missing parameter block or period table
  // leaves its fields zero.
  void InitialiserArticle(TypeSessionConseil& AArticle) override;
  using TXiSessionConseil_Base::InitialiserArticle;
};
