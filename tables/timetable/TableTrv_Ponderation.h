#pragma once
// The weightings of courses: a numerator and a denominator (a pair no two
// rows share) whose quotient weighs a course's duration, 0 for a zero
// denominator. The table keeps the number of the default weighting, which
// new courses take (set by the initial-row manager; 0 when the table is
// built or emptied; it follows rollbacks), and a transactional set of
// protected weightings. The default weighting can be neither modified nor
// deleted; a protected one cannot be deleted. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "tables/common/ModeleTableTrv.h"

class TEnsembleNumerosArticles;
class TNumerosArticlesReserves;

struct TypePonderation {
  uint32_t Ident;
  double Numerateur;
  double Denominateur;
  // The weighting came from the STSWEB import.
  Boolean DepuisSTSWEB;
};
MK_TYPEINFO_RECORD(TypePonderation, MK_CHAMP(TypePonderation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePonderation, Numerateur, &TypeInfo_Double),
                   MK_CHAMP(TypePonderation, Denominateur, &TypeInfo_Double),
                   MK_CHAMP(TypePonderation, DepuisSTSWEB, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypePonderation);

class TXiPonderation_Base : public TXiClientServeur<TypePonderation> {
  MK_CLASSE(TXiPonderation_Base);

 public:
  TXiPonderation_Base();

  TIndexComparaison<TypePonderation>* FIndexNumerateurDenominateur;  // unique
  // By value, ascending; values within 1e-12 (absolute, or relative to the
  // smaller magnitude) are equal and then ordered by article number.
  TIndexComparaison_* FIndexValeur;
};

class TXiPonderation : public TXiPonderation_Base {
  MK_CLASSE(TXiPonderation);

 public:
  TXiPonderation();
  ~TXiPonderation() override;

  // False for the default weighting.
  bool EstModifiable(uint32_t ANumero) override;
  // False for the default weighting and the protected ones.
  bool EstSupprimable(uint32_t ANumero) override;

  uint32_t NumeroPonderationParDefaut() const;
  void SetNumeroPonderationParDefaut(uint32_t ANumero);

  // Numerateur / Denominateur, 0 when Denominateur is 0.
  static double ValeurDePonderation(const TypePonderation& ARecord);
  // The value of the weighting; 1.0 when the row does not exist.
  double ValeurPonderation(uint32_t ANumero) const;
  // ADuree times the value of the weighting; ADuree unchanged when the
  // weighting does not exist.
  void DureePonderee(const TypeDuree& ADuree, uint32_t ANumero, TypeDuree& ADureePonderee) const;

  // True when the number was not in the set yet.
  bool AjouterPonderationProtegee(uint32_t ANumero);
  bool EstPonderationProtegee(uint32_t ANumero) const;

 private:
  TNumerosArticlesReserves* FPonderationParDefaut;     // owned by the table (a hook)
  TEnsembleNumerosArticles* FPonderationsProtegees;    // freed by the table
};
