#pragma once
// The parent-meeting sessions: an evening or a day on which families meet
// teachers, with its start and length in minutes of the day, its calendar
// period, the default length of a meeting, the minutes left between two
// meetings of one teacher or of one family, and how the subjects of a
// pupil's meetings are chosen. A label is unique. No row is refused
// modification or deletion; the table keeps no state of its own.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/meetings/Type_GenreChoixMatiereRencontre.h"

class TParametresAnnee;
class TXiPeriodeCalendrier;

struct TypeSessionRencontre {
  uint32_t Ident;
  Chaine Libelle;
  TDateTime Jour;
  uint32_t DebutSession;  // minutes from midnight
  uint32_t Duree;         // minutes
  uint32_t NumeroPeriodeCalendrier;  // TXiPeriodeCalendrier, never 0
  uint32_t DureeRencontreParDefaut;  // minutes
  uint32_t DureeInterRencontresProfesseurs;
  uint32_t DureeInterRencontresResponsables;
  Boolean DoublerDureeRencontreParDefaut;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre;
};
MK_TYPEINFO_RECORD(TypeSessionRencontre, MK_CHAMP(TypeSessionRencontre, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionRencontre, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeSessionRencontre, Jour, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSessionRencontre, DebutSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionRencontre, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionRencontre, NumeroPeriodeCalendrier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionRencontre, DureeRencontreParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionRencontre, DureeInterRencontresProfesseurs, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionRencontre, DureeInterRencontresResponsables, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionRencontre, DoublerDureeRencontreParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeSessionRencontre, ChoixMatiereRencontre, &TypeInfo_TypeGenreChoixMatiereRencontre));
MK_DECLARER_ARTICLE(TypeSessionRencontre);

class TXiSessionRencontre_Base : public TXiClientServeur<TypeSessionRencontre> {
  MK_CLASSE(TXiSessionRencontre_Base);

 public:
  TXiSessionRencontre_Base(TParametresAnnee* AParametresAnnee, TXiPeriodeCalendrier* APeriodesCalendrier);

  // The calendar period, 0 not allowed.
  void DeclarerReferences() override;

  // The sessions of a calendar period, by article number.
  TypeListeCardinal NumerosSessionsDePeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier);

  TParametresAnnee* FParametresAnnee;
  TXiPeriodeCalendrier* FPeriodesCalendrier;
  TIndexComparaison<TypeSessionRencontre>* FIndexLibelle;             // 1, unique
  TIndexComparaison<TypeSessionRencontre>* FIndexPeriodeCalendrier;  // 2
};

class TXiSessionRencontre : public TXiSessionRencontre_Base {
  MK_CLASSE(TXiSessionRencontre);

 public:
  // A session starts at 17:00 and lasts two hours; meetings of 5 minutes.
  static constexpr uint32_t cDebutSessionParDefaut = 1020;
  static constexpr uint32_t cDureeSessionParDefaut = 120;
  static constexpr uint32_t cDureeRencontreParDefaut = 5;

  TXiSessionRencontre(TParametresAnnee* AParametresAnnee, TXiPeriodeCalendrier* APeriodesCalendrier);

  // Today brought into the school year (the last date when after it, then
  // the first date when before it), 17:00 for 120 minutes, meetings of 5
  // minutes, the full-year calendar period, the most taught subject. A
  // missing parameter block or period table leaves its fields zero.
  void InitialiserArticle(TypeSessionRencontre& AArticle) override;
  using TXiSessionRencontre_Base::InitialiserArticle;

  // The session's day; EExceptionArticleInexistant when it does not exist.
  TDateTime JourDeSession(uint32_t ANumero);
};
