#pragma once
// The calendar periods: named sets of weeks of the school year (the whole
// year, a trimester, a semester, a weekly pattern). A pair of weeks and label
// is unique. The full-year period is unique in the conditional index on the
// origin (the example periods may repeat); the table keeps its number (set by
// the initial-row manager; 0 when the table is built or emptied; it follows
// rollbacks) and refuses to modify or delete it. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TNumerosArticlesReserves;

enum TypeOrigineCreationPeriodeCalendrier : uint8_t {
  OCPC_Utilisateur,
  OCPC_Pre_AnneeComplete,
  OCPC_Expl_Trimestriel,
  OCPC_Expl_Semestriel,
  OCPC_Expl_Hebdo
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationPeriodeCalendrier, u"OCPC_Utilisateur", u"OCPC_Pre_AnneeComplete",
                        u"OCPC_Expl_Trimestriel", u"OCPC_Expl_Semestriel", u"OCPC_Expl_Hebdo");

// The colour of a new period: red 204, green 102, blue 0.
inline constexpr int32_t cCouleurPeriodeCalendrierParDefaut = 0x0066CC;

struct TypePeriodeCalendrier {
  uint32_t Ident;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation;
  Chaine Libelle;
  TypeDomaine DomainePeriode;
  Chaine Abreviation;
  Chaine LibelleRacine;
  int32_t Couleur;  // colour value 0x00BBGGRR
  Boolean EstCloturee;
};
MK_TYPEINFO_RECORD(TypePeriodeCalendrier, MK_CHAMP(TypePeriodeCalendrier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePeriodeCalendrier, OrigineCreation, &TypeInfo_TypeOrigineCreationPeriodeCalendrier),
                   MK_CHAMP(TypePeriodeCalendrier, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypePeriodeCalendrier, DomainePeriode, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypePeriodeCalendrier, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypePeriodeCalendrier, LibelleRacine, &TypeInfo_String),
                   MK_CHAMP(TypePeriodeCalendrier, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypePeriodeCalendrier, EstCloturee, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypePeriodeCalendrier);

class TXiPeriodeCalendrier_Base : public TXiClientServeur<TypePeriodeCalendrier> {
  MK_CLASSE(TXiPeriodeCalendrier_Base);

 public:
  TXiPeriodeCalendrier_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypePeriodeCalendrier& AArticle) = 0;

  TIndexComparaison<TypePeriodeCalendrier>* FIndexDomaineLibelle;   // unique
  TIndexComparaison<TypePeriodeCalendrier>* FIndexDomaine;          // non-unique
  TIndexComparaison<TypePeriodeCalendrier>* FIndexLibelle;          // non-unique
  TIndexComparaison<TypePeriodeCalendrier>* FIndexOrigineCreation;  // the built-in periods
};

class TXiPeriodeCalendrier : public TXiPeriodeCalendrier_Base {
  MK_CLASSE(TXiPeriodeCalendrier);

 public:
  TXiPeriodeCalendrier();

  // Made by a user, colour 0x0066CC, open.
  void InitialiserArticle(TypePeriodeCalendrier& AArticle) override;
  using TXiPeriodeCalendrier_Base::InitialiserArticle;
  // False for the full-year period.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // modeUnique for the full-year period, modeNonUnique for the example
  // periods, modeNonIndexe for user periods.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypePeriodeCalendrier& AArticle) override;

  // The period of those weeks and that label, 0 when none.
  uint32_t NumeroPeriodeDeDomaineEtLibelle(const TypeDomaine& ADomaine, const Chaine& ALibelle);
  void SetNumeroPeriodeAnneeComplete(uint32_t ANumero);
  uint32_t NumeroPeriodeAnneeComplete() const;
  // The union of the listed periods' weeks (weeks 1 to 52); raises
  // EExceptionArticleInexistant for a listed period that does not exist.
  void DomaineDePeriodes(TOpenArray<uint32_t> APeriodes, TypeDomaine& ADomaine) const;

 private:
  TNumerosArticlesReserves* FPeriodeAnneeComplete;  // owned by the table (a hook)
};
