#pragma once
// TVecteurSemaineCardinal: one unsigned 32-bit value per school week 1 to 52
// (the substitutions of a resource week by week, say), with week-by-week
// arithmetic filtered by week sets. Arithmetic wraps around modulo 2^32;
// minima, maxima and thresholds compare as unsigned numbers. Forms without a
// filter work on every week 1 to 52. Only weeks 1 to 52 of a filter count.
#include <array>
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/Classe.h"

class TVecteurSemaineCardinal : public TObject {
  MK_CLASSE(TVecteurSemaineCardinal);

 public:
  enum TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };
  // The values of weeks 1 to 52, week w at [w - 1].
  using TTableauSemaines = std::array<uint32_t, 52>;

  // All 52 values 0.
  TVecteurSemaineCardinal();
  void Vider();
  // The value of week ASemaine (1 to 52); another week raises ERangeError.
  uint32_t Valeur(uint32_t ASemaine) const;

  // For the weeks AIndiceDebut to AIndiceDebut + ANombre (none above 52) that
  // are in AFiltreIndices: the week's value op AValeurs' value of that week.
  void OpererVecteur(TypeOperation AOperation, const TTableauSemaines& AValeurs, uint32_t AIndiceDebut,
                     const TypeDomaine& AFiltreIndices, uint32_t ANombre);
  // Nothing when the filter is empty; otherwise, for each week from
  // AIndiceDebut to 52 in the filter: the week's value op AValeur.
  void OpererScalaire(TypeOperation AOperation, uint32_t AValeur, const TypeDomaine& AFiltreIndices,
                      uint32_t AIndiceDebut);
  void OpererScalaire(TypeOperation AOperation, uint32_t AValeur, const TypeDomaine& AFiltreIndices);

  void Ajouter(const TVecteurSemaineCardinal& ASource);
  void Ajouter(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices);
  void Soustraire(const TVecteurSemaineCardinal& ASource);
  void Soustraire(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices);
  void Multiplier(uint32_t AVal);
  void GarderMin(const TVecteurSemaineCardinal& ASource);
  void GarderMin(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices);
  void GarderMin(uint32_t AVal);
  void GarderMin(uint32_t AVal, const TypeDomaine& AIndices);
  void GarderMax(const TVecteurSemaineCardinal& ASource);
  void GarderMax(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices);
  void GarderMax(uint32_t AVal);
  void GarderMax(uint32_t AVal, const TypeDomaine& AIndices);
  void Incrementer(const TypeDomaine& AIndices, uint32_t AValeur);
  // AIndice from 1 to 52; another week raises ERangeError.
  void Incrementer(uint32_t AIndice, uint32_t AValeur);
  void Decrementer(const TypeDomaine& AIndices, uint32_t AValeur);
  void Decrementer(uint32_t AIndice, uint32_t AValeur);

  // An empty filter gives 0 and True. Otherwise True with the common value
  // when every week of the filter holds the same one; False when two differ
  // or when the filter holds none of the weeks 1 to 52.
  bool ValeurHomogene(const TypeDomaine& AIndices, uint32_t& AValeur) const;
  // The weeks whose value is strictly above / strictly below / equal to the
  // given value, or strictly above / below the other vector's value.
  TypeDomaine OuEstPlusGrand(uint32_t ASeuil) const;
  TypeDomaine OuEstPlusPetit(uint32_t ASeuil) const;
  TypeDomaine OuEstEgal(uint32_t AValeur) const;
  TypeDomaine OuEstPlusGrand(const TVecteurSemaineCardinal& ASeuils) const;
  TypeDomaine OuEstPlusPetit(const TVecteurSemaineCardinal& ASeuils) const;

 protected:
  TTableauSemaines FTab{};
};
