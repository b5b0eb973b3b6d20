#pragma once
// The links that make an alternation out of calendar periods, within a
// calendar or within no calendar (calendar 0): one row per triple of
// alternation, calendar and period. The weeks of an alternation are the
// union of the weeks of its periods. The built-in empty link (the empty
// alternation, the full-year period, no calendar) is unique in the
// conditional index on the origin; the table keeps its number (set by the
// initial-row manager; 0 when the table is built or emptied; it follows
// rollbacks) and refuses to delete it. Sets of numbers are answered as
// ascending arrays without repetition. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TNumerosArticlesReserves;
class TXiAlternance;
class TXiCalendrier;
class TXiPeriodeCalendrier;

enum TypeOrigineCreationRAPCC : uint8_t {
  OCRAPCC_Utilisateur,
  OCRAPCC_Vide,
  OCRAPCC_Pre_AltVidePeAnnuelle,
  OCRAPCC_Pre_AltVidePeriode,
  OCRAPCC_Expl_AltAnnuellesPeAnnuelle,
  OCRAPCC_Expl_Trimestrielles,
  OCRAPCC_Expl_Semestrielles,
  OCRAPCC_Expl_Hebdo
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationRAPCC, u"OCRAPCC_Utilisateur", u"OCRAPCC_Vide",
                        u"OCRAPCC_Pre_AltVidePeAnnuelle", u"OCRAPCC_Pre_AltVidePeriode",
                        u"OCRAPCC_Expl_AltAnnuellesPeAnnuelle", u"OCRAPCC_Expl_Trimestrielles",
                        u"OCRAPCC_Expl_Semestrielles", u"OCRAPCC_Expl_Hebdo");

// What AlternanceDePeriode answers when no single alternation stands for
// the period.
inline constexpr uint32_t cAucuneAlternanceUnique = 2147483647;

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
  uint32_t Ident;
  TypeOrigineCreationRAPCC OrigineCreation;
  uint32_t NumeroAlternance;
  uint32_t NumeroPeriodeCalendrier;
  uint32_t NumeroCalendrier;  // 0 for the links of no calendar
};
MK_TYPEINFO_RECORD(TypeRelationAlternancePeriodeCalendrierCalendrier,
                   MK_CHAMP(TypeRelationAlternancePeriodeCalendrierCalendrier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationAlternancePeriodeCalendrierCalendrier, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationRAPCC),
                   MK_CHAMP(TypeRelationAlternancePeriodeCalendrierCalendrier, NumeroAlternance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationAlternancePeriodeCalendrierCalendrier, NumeroPeriodeCalendrier,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationAlternancePeriodeCalendrierCalendrier, NumeroCalendrier, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationAlternancePeriodeCalendrierCalendrier);

class TXiRelationAlternancePeriodeCalendrierCalendrier_Base
    : public TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier> {
  MK_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier_Base);

 public:
  // The three tables must exist (not null).
  TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                                                        TXiPeriodeCalendrier* APeriodesCalendrier);

  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(
      const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle) = 0;

  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiPeriodeCalendrier* FPeriodesCalendrier;
  // Alternation, calendar, period: unique.
  TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* FIndexAlternanceCalendrierPeriode;
  TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* FIndexCalendrierPeriode;
  TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* FIndexPeriodeCalendrier;
  TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* FIndexOrigineCreation;
};

class TXiRelationAlternancePeriodeCalendrierCalendrier : public TXiRelationAlternancePeriodeCalendrierCalendrier_Base {
  MK_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier);

 public:
  TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                                                   TXiPeriodeCalendrier* APeriodesCalendrier);

  // Made by a user: the OCA_Vide alternation, the full-year period, no
  // calendar.
  void InitialiserArticle(TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle) override;
  using TXiRelationAlternancePeriodeCalendrierCalendrier_Base::InitialiserArticle;
  // False for the empty link (every link may be modified).
  bool EstSupprimable(uint32_t ANumero) override;
  // modeUnique for the empty link, modeNonUnique for the other built-in
  // origins, modeNonIndexe for user links.
  TypeModeIndexation ModeIndexationOrigineCreation(
      const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle) override;

  uint32_t NumeroRelationVide() const;
  void SetNumeroRelationVide(uint32_t ANumero);

  // The link of that triple, 0 when none.
  uint32_t NumeroRelation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier);
  uint32_t NumeroRelationAlternanceCalendrierPeriode(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode);
  // The first link of that origin, 0 when none (always for user links).
  uint32_t NumeroRelationDOrigine(TypeOrigineCreationRAPCC AOrigine);
  // Links in the order of the index read.
  TDynArray<uint32_t> NumerosRelationsPeriodesDAlternance(uint32_t AAlternance);
  TDynArray<uint32_t> NumerosRelationsPeriodesDeCalendrier(uint32_t ACalendrier);
  TDynArray<uint32_t> NumerosRelationsPeriodesDePeriode(uint32_t APeriode);
  TDynArray<uint32_t> NumerosRelationsCalendrierPeriode(uint32_t APeriode, uint32_t ACalendrier);
  TDynArray<uint32_t> NumerosRelationsAlternanceCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
  int32_t NbRelationsAlternanceCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
  bool EstPeriodeDeCalendrier(uint32_t APeriode, uint32_t ACalendrier);
  // The union of the weeks of the periods of every link of the alternation
  // (weeks 1 to 52); EExceptionArticleInexistant for a missing period.
  void DomaineDAlternance(uint32_t AAlternance, TypeDomaine& ADomaine);
  // The periods linked to the calendar; the full-year period is dropped
  // when AMode is 1, or when AMode is 0 and there are several; AMode 2 keeps
  // it.
  TDynArray<uint32_t> NumerosPeriodesDeCalendrier(uint32_t ACalendrier, int32_t AMode);
  int32_t NbPeriodesDeCalendrier(uint32_t ACalendrier, int32_t AMode);
  // The calendars linked to the period, 0 included for links of no calendar.
  TDynArray<uint32_t> NumerosCalendriersDePeriode(uint32_t APeriode);
  // The periods of the calendar (AMode 2) linked to exactly one calendar.
  TDynArray<uint32_t> NumerosPeriodesPropresDeCalendrier(uint32_t ACalendrier);
  // In the order of the period index, the alternations of the period's links
  // within the calendar that have exactly one link in that calendar.
  TDynArray<uint32_t> NumerosAlternancesAPeriodeUnique(uint32_t APeriode, uint32_t ACalendrier);
  // The alternation made of that period alone; the every-week predefined
  // alternation when several are, just as for the full-year period with no
  // calendar; cAucuneAlternanceUnique otherwise.
  uint32_t AlternanceDePeriode(uint32_t APeriode, uint32_t ACalendrier);

 private:
  TNumerosArticlesReserves* FRelationVide;  // owned by the table (a hook)
};
