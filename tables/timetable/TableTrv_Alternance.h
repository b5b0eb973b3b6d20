#pragma once
// The alternations: week patterns that courses follow, each with a unique
// code, a numerator, its frequencies (every week, fortnight 1 or 2) and its
// weeks. Built-in alternations (the empty one, every week, the fortnights,
// the trimester and semester ones) are unique in the conditional index on
// their origin; example rows (OCA_Expl_Hebdo) may repeat. The table keeps,
// per origin, the number of the predefined alternation that the initial-row
// manager and the calendar services set: those rows can be neither modified
// nor deleted; the numbers return to 0 when the table is emptied and follow
// its rollbacks. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_FrequencePlace.h"

class TNumerosArticlesReserves;

enum TypeOrigineCreationAlternance : uint8_t {
  OCA_Utilisateur,
  OCA_Vide,
  OCA_Pre_H,
  OCA_Pre_Q,
  OCA_Pre_Q1,
  OCA_Pre_Q2,
  OCA_PreSiTrim_T1,
  OCA_PreSiTrim_T2,
  OCA_PreSiTrim_T3,
  OCA_PreSiTrim_T12,
  OCA_PreSiTrim_T13,
  OCA_PreSiTrim_T23,
  OCA_PreSiSem_S1,
  OCA_PreSiSem_S2,
  OCA_Expl_Hebdo
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationAlternance, u"OCA_Utilisateur", u"OCA_Vide", u"OCA_Pre_H", u"OCA_Pre_Q",
                        u"OCA_Pre_Q1", u"OCA_Pre_Q2", u"OCA_PreSiTrim_T1", u"OCA_PreSiTrim_T2", u"OCA_PreSiTrim_T3",
                        u"OCA_PreSiTrim_T12", u"OCA_PreSiTrim_T13", u"OCA_PreSiTrim_T23", u"OCA_PreSiSem_S1",
                        u"OCA_PreSiSem_S2", u"OCA_Expl_Hebdo");
inline constexpr int32_t cNbOriginesCreationAlternance = 15;

struct TypeAlternance {
  uint32_t Ident;
  TypeOrigineCreationAlternance OrigineCreation;
  Chaine Code;
  uint32_t Numerateur;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
MK_TYPEINFO_RECORD(TypeAlternance, MK_CHAMP(TypeAlternance, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAlternance, OrigineCreation, &TypeInfo_TypeOrigineCreationAlternance),
                   MK_CHAMP(TypeAlternance, Code, &TypeInfo_String),
                   MK_CHAMP(TypeAlternance, Numerateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAlternance, ChoixFrequence, &TypeInfo_TypeChoixFrequencePlace),
                   MK_CHAMP(TypeAlternance, DomaineAlternance, &TypeInfo_TypeDomaine));
MK_DECLARER_ARTICLE(TypeAlternance);

class TXiAlternance_Base : public TXiClientServeur<TypeAlternance> {
  MK_CLASSE(TXiAlternance_Base);

 public:
  TXiAlternance_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeAlternance& AArticle) = 0;

  TIndexComparaison<TypeAlternance>* FIndexCode;               // unique
  TIndexComparaison<TypeAlternance>* FIndexNumerateurCode;     // non-unique
  TIndexComparaison<TypeAlternance>* FIndexDomaineCode;        // non-unique
  TIndexComparaison<TypeAlternance>* FIndexOrigineCreation;    // the built-in rows
};

class TXiAlternance : public TXiAlternance_Base {
  MK_CLASSE(TXiAlternance);

 public:
  TXiAlternance();

  // Made by a user, every week, no week.
  void InitialiserArticle(TypeAlternance& AArticle) override;
  using TXiAlternance_Base::InitialiserArticle;
  // False for the predefined alternations (any stored number).
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // modeUnique for OCA_Vide to OCA_PreSiSem_S2, modeNonUnique for
  // OCA_Expl_Hebdo, modeNonIndexe for user rows.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeAlternance& AArticle) override;

  // The alternation of that code, 0 when none.
  uint32_t NumeroAlternanceDeCode(const Chaine& ACode);
  // True when ANumero, set as above, designates an existing row.
  bool TryNumeroAlternanceDeCode(const Chaine& ACode, uint32_t& ANumero);
  // The first row of that origin in the conditional index; 0 when none and
  // for OCA_Utilisateur.
  uint32_t NumeroAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine);
  bool TryNumeroAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero);

  // The number stored for an origin; an origin outside the enumeration
  // raises ERangeError.
  void SetNumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero);
  uint32_t NumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine) const;
  // The row exists and is one of the stored numbers.
  bool EstAlternancePredefinie(uint32_t ANumero) const;

 private:
  TNumerosArticlesReserves* FAlternancesPredefinies;  // owned by the table (a hook)
};
