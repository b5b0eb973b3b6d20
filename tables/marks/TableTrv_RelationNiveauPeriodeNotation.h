#pragma once
// The links of levels with grading periods (the mock exams of a level): one
// row per pair. The example links (the mock brevet of the fourth year of
// lower secondary school, the mock baccalaureate of the final year) are
// unique by origin. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

enum TypeOrigineCreationRelationNiveauperiodeNotation : uint8_t {
  OCRNPN_Utilisateur,
  OCRNPN_Expl_3iemeBrevetBlanc,
  OCRNPN_Expl_TerminaleBacBlanc
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationRelationNiveauperiodeNotation, u"OCRNPN_Utilisateur",
                        u"OCRNPN_Expl_3iemeBrevetBlanc", u"OCRNPN_Expl_TerminaleBacBlanc");

struct TypeRelationNiveauPeriodeNotation {
  uint32_t Ident;
  TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation;
  uint32_t NumeroNiveau;
  uint32_t NumeroPeriodeNotation;
};
MK_TYPEINFO_RECORD(TypeRelationNiveauPeriodeNotation,
                   MK_CHAMP(TypeRelationNiveauPeriodeNotation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationNiveauPeriodeNotation, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationRelationNiveauperiodeNotation),
                   MK_CHAMP(TypeRelationNiveauPeriodeNotation, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationNiveauPeriodeNotation, NumeroPeriodeNotation, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationNiveauPeriodeNotation);

class TXiRelationNiveauPeriodeNotation_Base : public TXiClientServeur<TypeRelationNiveauPeriodeNotation> {
  MK_CLASSE(TXiRelationNiveauPeriodeNotation_Base);

 public:
  TXiRelationNiveauPeriodeNotation_Base(TXiNiveau* ANiveaux, TXiPeriodeNotation* APeriodesNotation);

  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeRelationNiveauPeriodeNotation& AArticle) = 0;

  TXiNiveau* FNiveaux;
  TXiPeriodeNotation* FPeriodesNotation;
  TIndexComparaison<TypeRelationNiveauPeriodeNotation>* FIndexPeriodeNiveau;   // unique
  TIndexComparaison<TypeRelationNiveauPeriodeNotation>* FIndexNiveauPeriode;   // non-unique
  TIndexComparaison<TypeRelationNiveauPeriodeNotation>* FIndexOrigineCreation; // conditional: origins 1 and 2
};

class TXiRelationNiveauPeriodeNotation : public TXiRelationNiveauPeriodeNotation_Base {
  MK_CLASSE(TXiRelationNiveauPeriodeNotation);

 public:
  TXiRelationNiveauPeriodeNotation(TXiNiveau* ANiveaux, TXiPeriodeNotation* APeriodesNotation);

  // True when the link exists and its origin is below 3.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Zeroes, then origin OCRNPN_Utilisateur.
  void InitialiserArticle(TypeRelationNiveauPeriodeNotation& AArticle) override;
  using TXiRelationNiveauPeriodeNotation_Base::InitialiserArticle;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeRelationNiveauPeriodeNotation& AArticle) override;

  uint32_t NumeroRelation(uint32_t ANumeroPeriode, uint32_t ANumeroNiveau);
  TypeListeCardinal NumerosRelationsDeNiveau(uint32_t ANumeroNiveau);
  TypeListeCardinal NumerosRelationsDePeriode(uint32_t ANumeroPeriode);
  // The origin a loaded link gets from the origins of its level and period.
  static TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreationDeLien(
      TypeOrigineCreationNiveau AOrigineNiveau, TypeOrigineCreationPeriodeNotation AOriginePeriode);
};
