#pragma once
// TRequetesCalculMoyenne: the one place where a list of marks becomes an
// average (of a pupil in a service, of a period, of a class, of an assessment,
// general averages), and the statistics that report cards and assessments show:
// highest and lowest mark, marks in a band, mean gaps around a mark, bonus or
// malus points, and the piecewise-linear transposition of a mark.
//
// It reads no table: callers fill a TypeTableauDeNotes with AjouterNote and
// pass it in. Every value is a mark word (Type_Note.h); the default scale D
// comes from the base's marking settings (not owned). No operation raises: an
// empty table, a table without numeric marks or a zero divisor gives
// cNoteIndefinie. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "tables/types/Type_Note.h"

class TParametresNotation;

class TRequetesCalculMoyenne : public TRequetesXi {
  MK_CLASSE(TRequetesCalculMoyenne);

 public:
  explicit TRequetesCalculMoyenne(TParametresNotation* AParametresNotation);

  // ---- The default scale D and its fractions (raw word arithmetic)
  TypeNote BaremeParDefaut() const;
  TypeNote MoitieBaremeParDefaut() const;
  TypeNote DeuxCinquiemesBaremeParDefaut() const;
  TypeNote TroisCinquiemesBaremeParDefaut() const;
  uint8_t PartieEntiereBaremeParDefaut() const;
  // The half of a scale: D's own half for D, otherwise the scale divided by 2
  // with the hundredths rounded half up.
  TypeNote MoitieBareme(TypeNote ABareme) const;

  // ---- Filling a table Appends one mark (5 more slots when the table is
  // full). A special code is stored with coefficient 0 and moves no counter of
  // numeric marks.
  void AjouterNote(TypeNote ANote, TypeNote ACoefficient, bool AFacultatifNote, bool AFacultatifBonus,
                   bool ASiSuperieureA10, TypeNote ABareme, bool ARamenerSur20, TypeTableauDeNotes& ATableau) const;
  // Appends to ACible the marks of ASource that the flags select: every mark
  // (ATout), normal marks, optional marks, optional bonus marks above half of
  // their scale; with AAppliquerSeuil, a selected mark that counts only above
  // half of its scale is dropped unless it is.
  void ExtraireNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible, bool ATout, bool ANormales,
                     bool AFacultatives, bool ABonusSuperieursALaMoitie, bool AAppliquerSeuil) const;

  // ---- Averages The net average (coefficients, optional and bonus rules,
  // extremes weighted by ACoefficientNoteHaute and ACoefficientNoteBasse,
  // rounded by AArrondi) or, without ANette, the raw average of the numeric
  // marks.
  TypeNote CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool ANette, TypeNote ACoefficientNoteHaute,
                           TypeNote ACoefficientNoteBasse, Type_Arrondi::TypeArrondi AArrondi) const;
  // Rounds a mark in place; special codes are left as they are, and a result
  // above D becomes D.
  void Arrondir(TypeNote& ANote, Type_Arrondi::TypeArrondi AArrondi) const;
  // APoints (a signed mark) added to the mark; never below 0 nor above D.
  TypeNote AppliquerPoints(TypeNote ANote, TypeNote APoints) const;

  // ---- Statistics The mean gaps of the marks above and below ANoteReference,
  // rounded; both 0 without a numeric reference or without normal marks.
  void CalculerEcarts(const TypeTableauDeNotes& ATableau, TypeNote& AEcartSuperieur, TypeNote& AEcartInferieur,
                      TypeNote ANoteReference, Type_Arrondi::TypeArrondi AArrondi) const;
  TypeNote NoteLaPlusHaute(const TypeTableauDeNotes& ATableau) const;
  TypeNote NoteLaPlusBasse(const TypeTableauDeNotes& ATableau) const;
  // The numeric marks, brought to D, between the bounds (both included).
  int32_t NombreNotesEntre(const TypeTableauDeNotes& ATableau, TypeNote ABorneInferieure,
                           TypeNote ABorneSuperieure) const;
  // NombreNotesEntre as a share of the normal marks, in percent, truncated to
  // ANombreDecimales decimals.
  double PourcentageNotesEntre(const TypeTableauDeNotes& ATableau, TypeNote ABorneInferieure, TypeNote ABorneSuperieure,
                               int32_t ANombreDecimales) const;

  // ---- Transposition Maps ANote linearly so that APivot goes to ACible, the
  // distance above the pivot scaled by AEcartCibleHaut / AEcartHaut and the
  // distance below by AEcartCibleBas / AEcartBas; never below 0 nor above D.
  TypeNote TransposerNote(TypeNote ANote, TypeNote APivot, TypeNote AEcartHaut, TypeNote AEcartBas, TypeNote ACible,
                          TypeNote AEcartCibleHaut, TypeNote AEcartCibleBas) const;
  // TransposerNote, and the two further marks scaled as the gaps are.
  void TransposerNoteEtEcarts(TypeNote ANote, TypeNote ANoteA, TypeNote ANoteB, TypeNote APivot, TypeNote AEcartHaut,
                              TypeNote AEcartBas, TypeNote ACible, TypeNote AEcartCibleHaut, TypeNote AEcartCibleBas,
                              TypeNote& ANoteTransposee, TypeNote& ANoteAEchelle, TypeNote& ANoteBEchelle) const;

 private:
  // The numerator of an average: weighted, with the bring-back and bonus rules;
  // unweighted, the plain sum of the numeric marks.
  TypeLongNote SommeNotesPonderees(const TypeTableauDeNotes& ATableau, bool APondere) const;
  // The denominator of an average over mixed scales.
  TypeLongNote SommeBaremesPonderes(const TypeTableauDeNotes& ATableau, bool APondere) const;
  TypeNote CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool ANette, TypeNote ACoefficientNoteHaute,
                                    TypeNote ACoefficientNoteBasse, Type_Arrondi::TypeArrondi AArrondi,
                                    TypeNote ABareme) const;
  // The weighted average of a working table, by the mixed-scale formula when
  // AMixte.
  TypeNote MoyenneTravail(const TypeTableauDeNotes& ATableau, bool AMixte, TypeNote ABareme) const;
  // A mark brought to ABareme from its own scale: (mark x ABareme) / scale.
  TypeLongNote RamenerAuBareme(TypeNote ANote, TypeNote ABaremeNote, TypeNote ABareme) const;
  // The mark is at or below the half that its above-half flag asks it to
  // exceed: half of its scale in a mixed table, half of D otherwise.
  bool EstSousLaMoitie(TypeNote ANote, TypeNote ABareme, bool AMixte) const;

  TParametresNotation* FParametresNotation;
};
