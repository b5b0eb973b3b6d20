#pragma once
// TParametresLibelle: the parameter block of the timetable's labels (stored
// group "LIBL"): the names of the two alternating weeks, the clock time and
// the display flags of the start and of the end of every place of the day,
// and the labels of the sequences of the day.
//
// Every setter is a numbered operation of the block (compare, announce to the
// persistence, store, record unless recording is off); ExecuterOperation
// replays the operations a peer recorded. The numbers and keys are shared
// with the main server (format-operations-libelle-configuration.md).
// The grid block given to the constructor sizes the arrays and outlives the
// block; both are owned by the school base object. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/ParametresBase.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/TypeInfo.h"

class TParametresGrille;

// Which boundary of a place a label stands for.
enum TypePositionPlage : uint8_t { H_Debut, H_Fin };
MK_TYPEINFO_ENUMERATION(TypePositionPlage, u"H_Debut", u"H_Fin");

// Where a label is shown.
enum class TypeSortie : uint8_t { Ecran, Imprimante };
MK_TYPEINFO_ENUMERATION(TypeSortie, u"Ecran", u"Imprimante");

// One flag per TypeSortie.
using TBooleanArraySortie = std::array<Boolean, 2>;

struct TypeInfosLibelleHoraire {
  // The label shown ("08:00" after a regeneration, any text once typed).
  Chaine StrHeure;
  // The time of day as a fraction of a day.
  TDateTime Heure = 0;
  TBooleanArraySortie AffichageHeure{};
};

// One entry per place of the day plus one after the last place.
using TypeLibellesHoraire = std::vector<TypeInfosLibelleHoraire>;
// Indexed by TypePositionPlage.
using TypeLibellesHoraires = std::array<TypeLibellesHoraire, 2>;

struct TypeSequence {
  Chaine StrSequence;
  TBooleanArraySortie AffichageSequence{};
};
using TSequenceDynArray = std::vector<TypeSequence>;

class TParametresLibelle : public TParametresBase {
  MK_CLASSE(TParametresLibelle);

 public:
  static constexpr uint32_t cOperationLibelleSemaineA = 0;
  static constexpr uint32_t cOperationLibelleSemaineB = 1;
  static constexpr uint32_t cOperationViderLibellesHoraire = 3;
  static constexpr uint32_t cOperationHeureLibelleHoraire = 4;
  static constexpr uint32_t cOperationAfficherHeureLibelleHoraire = 5;
  static constexpr uint32_t cOperationRemplirLibelleHeures = 6;
  static constexpr uint32_t cOperationStrLibelleHoraire = 7;
  static constexpr uint32_t cOperationStrSequence = 8;
  static constexpr uint32_t cOperationAffichageSequence = 9;
  static constexpr uint32_t cOperationRemplirSequencesParDefaut = 10;

  // AGrille is kept, not owned; the sequences start empty and the labels
  // are set by Initialiser.
  explicit TParametresLibelle(TParametresGrille* AGrille);

  // "Q1" and "Q2", labels regenerated from 08:00, one sequence label per
  // sequence of the day ("1", "2"...). Records what its steps record.
  void Initialiser() override;
  // Operations 0 to 10 (no 2); other numbers are ignored. 0, 1, 8 and 9 need
  // their values ("Nom de paramètres inconnu"); 4 to 7 apply only when all
  // their values are present.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetLibelleSemaineA(const Chaine& AValeur);
  void SetLibelleSemaineB(const Chaine& AValeur);
  // Both arrays become NbPlacesParJour + 1 blank entries; always recorded.
  void ViderLibellesHoraire();
  // Sets the time and its "hh:nn" label. A place outside the array raises
  // ERangeError, as do the other setters of an entry or a sequence.
  void SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire);
  void SetAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ASortie,
                                      bool AVisible);
  // Regenerates the labels from APlaceDebut on (ADepuisSaisie False), or
  // applies a time typed by the user, shifting the later boundaries when
  // ARepercuter is set.
  void RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APosition, bool ARepercuter, bool ADepuisSaisie,
                            TDateTime AHoraire);
  // The label alone; the time is kept.
  void SetStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const Chaine& AStrHeure);
  void SetStrSequence(uint32_t ASequence, const Chaine& AValeur);
  void SetAffichageSequence(uint32_t ASequence, TypeSortie ASortie, bool AValeur);
  // Sequence i gets the label i + 1, shown on both outputs; always recorded.
  void RemplirSequencesParDefaut();

  // Not recorded: SequencesParJour entries, the first of ASequences copied
  // (used when a stored base is read).
  void SetSequences(const TSequenceDynArray& ASequences);
  // Not recorded: both arrays regenerated from AHeureDebut, one sequence's
  // length divided among its places.
  void InitialiserLibellesHeures(TDateTime AHeureDebut);

  // 0, empty or False outside the array.
  TDateTime GetHoraire(TypePositionPlage APosition, uint32_t APlace) const;
  Chaine GetStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const;
  bool GetAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ASortie) const;
  // The label of the start of APlace; for NbPlacesParJour, the end label of
  // the last place.
  Chaine GetLibelleHoraire(uint32_t APlace) const;
  // The label of the end of APlace: its own end label for the last place,
  // else the start label of the next place.
  Chaine GetLibelleFinPlace(uint32_t APlace) const;

  const Chaine& GetLibelleSemaineA() const { return FLibelleSemaineA; }
  const Chaine& GetLibelleSemaineB() const { return FLibelleSemaineB; }
  const TypeLibellesHoraires& GetLibellesHoraire() const { return FLibellesHoraire; }
  const TSequenceDynArray& GetSequences() const { return FSequences; }
  TParametresGrille* GetGrille() const { return FGrille; }

  // "hh:nn" with the program's time separator.
  static Chaine FormaterHeure(TDateTime AHeure);
  // "8h30" -> 08:30, "8" and "8h" -> 08:00, "" -> 0; a part that is not a
  // whole number gives 00:00; hours above 23 give a whole day. Minutes above
  // 59 or a negative number raise EConvertError.
  static TDateTime HeureDepuisLibelle(const Chaine& ALibelle);
  // "830" -> "0830", "8:30" -> "08h30".
  static void NormaliserLibelleHeure(Chaine& ALibelle);

 private:
  uint32_t NbPlacesParJour() const;
  uint32_t SequencesParJour() const;
  TypeInfosLibelleHoraire& Entree(TypePositionPlage APosition, uint32_t APlace);
  const TypeInfosLibelleHoraire* EntreeSiPresente(TypePositionPlage APosition, uint32_t APlace) const;
  TypeSequence& Sequence(uint32_t ASequence);

  TParametresGrille* FGrille;
  Chaine FLibelleSemaineA;
  Chaine FLibelleSemaineB;
  TypeLibellesHoraires FLibellesHoraire;
  TSequenceDynArray FSequences;
};
