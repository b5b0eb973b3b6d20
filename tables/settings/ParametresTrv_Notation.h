#pragma once
// TParametresNotation: the parameter block of the base's marking settings
// (stored group "NOT"): the default kind and gaps of the extended mark, the
// display of averages and groupings, the marking kind of a new class, the
// default scale of a marking service and the longest text of each kind of
// appreciation.
//
// Every setter is a numbered operation of the block (compare, announce to
// the persistence, store, record unless recording is off; nothing is
// published); ExecuterOperation replays the operations a peer recorded. The
// numbers and keys are shared with the main server
// (format-operations-notation.md). Owned by the school base object; main
// thread only.
#include <array>
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "tables/structure/Type_GenreNotation.h"
#include "tables/types/Type_Note.h"

// Over which pupils the extended mark is worked out.
enum class TypeGenreHyperNote : uint8_t { SansHyperNote, SurUnNiveau, SurLEtablissement };
MK_TYPEINFO_ENUMERATION(TypeGenreHyperNote, u"SansHyperNote", u"SurUnNiveau", u"SurLEtablissement");

// The kinds of appreciation: on the report card, the statement of marks and
// the yearly review, by a teacher, overall or by the education adviser.
enum TypeGenreAppreciation : uint8_t {
  GA_Bulletin_Professeur,
  GA_Bulletin_Generale,
  GA_Bulletin_CPE,
  GA_Releve_Professeur,
  GA_Releve_Generale,
  GA_BilanAnnuel_Professeur,
  GA_BilanAnnuel_Generale
};
MK_TYPEINFO_ENUMERATION(TypeGenreAppreciation, u"GA_Bulletin_Professeur", u"GA_Bulletin_Generale",
                        u"GA_Bulletin_CPE", u"GA_Releve_Professeur", u"GA_Releve_Generale",
                        u"GA_BilanAnnuel_Professeur", u"GA_BilanAnnuel_Generale");

// The longest appreciation text, by ordinal of TypeGenreAppreciation.
using TypeTaillesMaxAppreciation = std::array<uint32_t, 7>;

class TParametresNotation : public TParametresBase {
  MK_CLASSE(TParametresNotation);

 public:
  static constexpr uint32_t cOperationGenreHyperNoteParDefaut = 0;
  static constexpr uint32_t cOperationEcartHyperNoteHaut = 1;
  static constexpr uint32_t cOperationEcartHyperNoteBas = 2;
  static constexpr uint32_t cOperationAfficherMoyenneGenerale = 3;
  static constexpr uint32_t cOperationResultatAfficherRegroupement = 4;
  static constexpr uint32_t cOperationNotationParDefaut = 5;
  static constexpr uint32_t cOperationBaremeServiceNotation = 6;
  static constexpr uint32_t cOperationTailleMaxAppreciation = 7;
  static constexpr uint32_t cOperationAfficherMoyenneAnnuelleDesServices = 8;
  static constexpr uint32_t cOperationAfficherMoyenneGeneraleSuiviPluriannuel = 9;
  static constexpr uint32_t cOperationAfficherAbbreviationNiveauDAcquisition = 10;

  // The default scale of a marking service: 20.00.
  static constexpr uint32_t cBaremeParDefaut = Type_Note::ConstruireNote(20, 0);
  static constexpr uint32_t cTailleMaxAppreciationParDefaut = 255;

  // A new block holds the defaults.
  TParametresNotation();

  // Extended mark over the establishment with gaps of 2, general average
  // shown, groupings not shown, marking by term, scale 20.00, appreciations
  // of 255 characters, yearly averages of services hidden, multi-year
  // general average shown, acquisition-level abbreviations hidden. Nothing
  // is recorded.
  void Initialiser() override;
  // Operations 0 to 10 through their setters; other numbers are ignored. A
  // missing key raises "Nom de paramètres inconnu" and a kind outside its
  // enumeration ERangeError, before anything changes.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // ---- Setters (each a numbered operation; see the numbers above). The
  // kinds travel as unsigned numbers; a kind outside its enumeration raises
  // ERangeError and changes nothing.
  void SetGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur);
  void SetEcartHyperNoteHaut(uint32_t AValeur);
  void SetEcartHyperNoteBas(uint32_t AValeur);
  void SetAfficherMoyenneGenerale(Boolean AValeur);
  void SetResultatAfficherRegroupement(Boolean AValeur);
  void SetNotationParDefaut(TypeGenreNotation AValeur);
  // A mark value (Type_Note).
  void SetBaremeServiceNotation(uint32_t AValeur);
  // Records only the changed elements, under "App" and the kind's ordinal.
  void SetTailleMaxAppreciation(const TypeTaillesMaxAppreciation& ATailles);
  void SetAfficherMoyenneAnnuelleDesServices(Boolean AValeur);
  void SetAfficherMoyenneGeneraleSuiviPluriannuel(Boolean AValeur);
  void SetAfficherAbbreviationNiveauDAcquisition(Boolean AValeur);

  // ---- Stored fields
  TypeGenreHyperNote GetGenreHyperNoteParDefaut() const { return FGenreHyperNoteParDefaut; }
  uint32_t GetEcartHyperNoteHaut() const { return FEcartHyperNoteHaut; }
  uint32_t GetEcartHyperNoteBas() const { return FEcartHyperNoteBas; }
  bool GetAfficherMoyenneGenerale() const { return FAfficherMoyenneGenerale; }
  bool GetResultatAfficherRegroupement() const { return FResultatAfficherRegroupement; }
  // The marking kind of a new class.
  TypeGenreNotation GetNotationParDefaut() const { return FNotationParDefaut; }
  uint32_t GetBaremeServiceNotation() const { return FBaremeServiceNotation; }
  const TypeTaillesMaxAppreciation& GetTailleMaxAppreciation() const { return FTailleMaxAppreciation; }
  bool GetAfficherMoyenneAnnuelleDesServices() const { return FAfficherMoyenneAnnuelleDesServices; }
  bool GetAfficherMoyenneGeneraleSuiviPluriannuel() const { return FAfficherMoyenneGeneraleSuiviPluriannuel; }
  bool GetAfficherAbbreviationNiveauDAcquisition() const { return FAfficherAbbreviationNiveauDAcquisition; }

 private:
  TypeGenreHyperNote FGenreHyperNoteParDefaut = TypeGenreHyperNote::SansHyperNote;
  uint32_t FEcartHyperNoteHaut = 0;
  uint32_t FEcartHyperNoteBas = 0;
  Boolean FAfficherMoyenneGenerale;
  Boolean FResultatAfficherRegroupement;
  TypeGenreNotation FNotationParDefaut = TypeGenreNotation::Aucun;
  uint32_t FBaremeServiceNotation = 0;
  TypeTaillesMaxAppreciation FTailleMaxAppreciation{};
  Boolean FAfficherMoyenneAnnuelleDesServices;
  Boolean FAfficherMoyenneGeneraleSuiviPluriannuel;
  Boolean FAfficherAbbreviationNiveauDAcquisition;
};
