#pragma once
// Class-level operations on week sets: sets made from dates or from text,
// continuity and fortnights, extension by weeks before and after, and the
// texts that show a set to users as week numbers or as date ranges.
// Week numbers of dates are school weeks counted from the year's first date
// (TMethodesCalendrier::NumeroSemaine); date texts use the program's format
// settings and its translated words.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TMethodesDomaine {
 public:
  TMethodesDomaine() = delete;

  static bool EstContinu(const TypeDomaine& ADomaine);
  // Every week from the first member to the last one; empty stays empty.
  static void RendreContinu(TypeDomaine& ADomaine);
  // Fills every fortnightly sequence: weeks 3, 5, 7 and 10 to 11 become 3 to
  // 7 and 10 to 11.
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
  // Removes weeks ADebut to AFin; nothing when AFin < ADebut.
  static void SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine);
  // ADomaine := (ADomaine xor AMasque) on weeks 1 to 52.
  static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
  // For a member: its rank among the members 1 to ASemaine; otherwise the
  // number of non-members among 1 to ASemaine (weeks above 55 are never
  // members).
  static uint32_t RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine);
  // ADomaine1's whole image, as a signed 64-bit integer, is greater.
  static bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
  // The first ANombreSemaines members in week order (all when fewer).
  static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, int32_t ANombreSemaines);
  // Every run widened by ANombreSemainesAvant weeks before (not below week 1)
  // and ANombreSemainesApres after (not above 52); true when the result
  // differs from ADomaine.
  static bool Etendre(int32_t ANombreSemainesAvant, int32_t ANombreSemainesApres, const TypeDomaine& ADomaine,
                      TypeDomaine& ADomaineEtendu);
  // A fortnightly sequence at the start of the set (single weeks two weeks
  // apart): its first and last weeks and true; otherwise the first run and
  // false. The empty set gives 0, 0, false.
  static void EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin,
                             bool& AEstEnQuinzaine);

  // The school week w of ADate: none when w <= 0; with AOnRemplit weeks 1 to
  // w (w - 1 without ADateComprise), else w alone; past week 52 every week
  // with AOnRemplit, none without.
  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                     bool ADateComprise);
  // Every week between the two dates, in either order; empty when one of
  // them is outside weeks 1 to 52.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
  // The 52-character form: week i is in when character i is not "0"; a text
  // shorter than 52 characters gives the empty set.
  static TypeDomaine CreerDepuisString(ChaineVue AValeur);
  // "1" for a member and "0" otherwise, weeks 1 to 52.
  static Chaine ToStringWithoutBracket(const TypeDomaine& AValeur);
  // The long text form: "[3..5,9]" of school weeks, or with ACalendaire of
  // ISO weeks (a range may go round from 53 to 1). A text that is not of
  // that form, or a range bound outside 1 to 53, gives the empty set.
  static TypeDomaine CreerDepuisStrDomaine(ChaineVue AValeur, bool ACalendaire, TDateTime APremiereDate);
  static Chaine ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate);
  // "semaine 12" or "semaine 12 - 15" (first and last weeks).
  static Chaine ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                    bool AAvecSemainesCalendaires);
  // The date-range text of a set: "du 07/11/2011 au 25/11/2011" with the
  // format "duau dd mm yyyy", "du lundi 7 au vendredi 11 novembre 2011" with
  // "duau jjjj d mmmm yyyy"; "?" for the empty set. Keywords: "duau", "au",
  // "entrele", "tiret"; then counts of "j" (weekday name), "d", "m" and "y"
  // letters, or "fyy" for a year shown only when the two dates' years differ.
  static Chaine ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                          TDateTime ADateMax, uint32_t AIndJourSemDeb, uint32_t AIndJourSemFin,
                          ChaineVue AFormatDate);
  // The date of the set's first week ("le" keyword allowed); "?" when empty.
  static Chaine ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, uint32_t AIndJourSemDeb, ChaineVue AFormatDate);
  static Chaine ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                           TDateTime ADateMax, uint32_t AIndJourSemDeb, uint32_t AIndJourSemFin,
                           ChaineVue AFormatDate);
  // One date-range text per run, joined by a space (and ASeparateur when
  // given); the empty set gives the empty text.
  static Chaine ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, TDateTime ADateMax, uint32_t AIndJourSemDeb,
                                         uint32_t AIndJourSemFin, ChaineVue AFormatDate, ChaineVue ASeparateur);
  // The short text form of any set held in memory at AEnsemble, its members
  // counted from 0 up to AMax (bytes 0 to AMax div 8 are read).
  static Chaine TraceDebug(const void* AEnsemble, int32_t AMax);

  // The 8-byte image, unchanged in both directions.
  static int64_t DomaineEnInt64(const TypeDomaine& ADomaine);
  static TypeDomaine Int64EnDomaine(int64_t AValeur);
  // Month m (1 to 13) is bit m - 1 of the number.
  static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);
  // The weeks of month AMois (1 to 13) of the school year, up to week 52;
  // another month gives the empty set.
  static TypeDomaine SemainesDuMois(uint8_t AMois, TDateTime APremiereDate);
};
