#pragma once
// TParametresBrevet: the settings of the national exam certificate (stored
// group "BRE"): the rounding of its averages, the thresholds of the
// automatic mastery assignments and whether the art-history subject is
// hidden. Setters are numbered operations replayed by a peer
// (format-operations-examens-statistiques.md). Owned by the school base
// object; main thread only.
#include <array>
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "platform/Boolean.h"
#include "platform/TypeInfo.h"
#include "tables/types/Type_Arrondi.h"

enum TypeGenreAffectationAuto : uint8_t { Aff_Auto_MaitriseA2, Aff_Auto_Avis };
MK_TYPEINFO_ENUMERATION(TypeGenreAffectationAuto, u"Aff_Auto_MaitriseA2", u"Aff_Auto_Avis");

// Indexed by TypeGenreAffectationAuto.
using TypeSeuilsAffectationMaitrise = std::array<uint32_t, 2>;

class TParametresBrevet : public TParametresBase {
  MK_CLASSE(TParametresBrevet);

 public:
  static constexpr uint32_t cOperationArrondiGeneral = 0;
  static constexpr uint32_t cOperationSeuilAffectationMaitrise = 1;
  static constexpr uint32_t cOperationMasquerMatiereHistoireDesArts = 2;

  TParametresBrevet();

  // Half-point up, thresholds 2560 and 28160, art history shown; nothing is
  // recorded.
  void Initialiser() override;
  // Operations 0 to 2, their values required ("Nom de paramètres inconnu");
  // a rounding or a genre no value names raises ERangeError; other numbers
  // are ignored.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetArrondiGeneral(Type_Arrondi::TypeArrondi AValeur);
  // Records "GSAM" (the genre) and "SAM" (the threshold). A genre no value
  // names raises ERangeError.
  void SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, uint32_t ASeuil);
  void SetMasquerMatiereHistoireDesArts(Boolean AValeur);

  Type_Arrondi::TypeArrondi GetArrondiGeneral() const { return FArrondiGeneral; }
  uint32_t GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const;
  const TypeSeuilsAffectationMaitrise& GetSeuilsAffectationMaitrise() const { return FSeuilsAffectationMaitrise; }
  bool GetMasquerMatiereHistoireDesArts() const { return FMasquerMatiereHistoireDesArts; }

 private:
  Type_Arrondi::TypeArrondi FArrondiGeneral = Type_Arrondi::TypeArrondi::DemiPointSuperieur;
  TypeSeuilsAffectationMaitrise FSeuilsAffectationMaitrise{};
  Boolean FMasquerMatiereHistoireDesArts;
};
