#pragma once
// The links of classes with grading periods: for each class and period, the
// report-card layout, the period's coefficient, the rounding of averages,
// the closing flags and the publication dates. One row per pair. A new link
// takes the layouts table's default layout. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_Note.h"

class TXiBulletin;
class TXiClasse;
class TXiPeriodeNotation;

struct TypeRelationPeriodeNotationClasse {
  uint32_t Ident;
  uint32_t NumeroClasse;
  uint32_t NumeroPeriodeNotation;  // 0 allowed
  uint32_t NumeroBulletin;
  // A mark-format word read without sign (1.00 is 256).
  TypeNote Coefficient;
  Type_Arrondi::TypeArrondi Arrondi;
  Boolean NoteCloturee;
  Boolean AppCloturee;
  Boolean B2ICloture;
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  Boolean BulletinPublie;
  Boolean RelevePublie;
  TDateTime DateConseilSaisie;
};
MK_TYPEINFO_RECORD(TypeRelationPeriodeNotationClasse,
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, NumeroPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, NumeroBulletin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, Arrondi, &Type_Arrondi::TypeInfo_TypeArrondi),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, NoteCloturee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, AppCloturee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, B2ICloture, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, DateClotureVS, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, DatePublicationReleve, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, DatePublicationBulletin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, BulletinPublie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, RelevePublie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationClasse, DateConseilSaisie, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeRelationPeriodeNotationClasse);

class TXiRelationPeriodeNotationClasse_Base : public TXiClientServeur<TypeRelationPeriodeNotationClasse> {
  MK_CLASSE(TXiRelationPeriodeNotationClasse_Base);

 public:
  TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ABulletins, TXiPeriodeNotation* APeriodesNotation,
                                        TXiClasse* AClasses);

  void DeclarerReferences() override;

  TXiBulletin* FBulletins;
  TXiPeriodeNotation* FPeriodesNotation;
  TXiClasse* FClasses;
  TIndexComparaison<TypeRelationPeriodeNotationClasse>* FIndexClassePeriode;  // unique
  TIndexComparaison<TypeRelationPeriodeNotationClasse>* FIndexPeriodeClasse;  // non-unique
  TIndexComparaison<TypeRelationPeriodeNotationClasse>* FIndexBulletin;       // non-unique
};

class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
  MK_CLASSE(TXiRelationPeriodeNotationClasse);

 public:
  TXiRelationPeriodeNotationClasse(TXiBulletin* ABulletins, TXiPeriodeNotation* APeriodesNotation,
                                   TXiClasse* AClasses);

  // Coefficient 1.00, no rounding, the default layout, both publication
  // flags set.
  void InitialiserArticle(TypeRelationPeriodeNotationClasse& AArticle) override;
  using TXiRelationPeriodeNotationClasse_Base::InitialiserArticle;

  uint32_t NumeroRelation(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  TypeListeCardinal NumerosRelationsDeClasse(uint32_t ANumeroClasse);
  TypeListeCardinal NumerosRelationsDePeriode(uint32_t ANumeroPeriode);
  TypeListeCardinal NumerosRelationsDeBulletin(uint32_t ANumeroBulletin);
  // False when there is no link.
  bool NotesCloturees(uint32_t ANumeroPeriode, uint32_t ANumeroClasse);
  bool AppreciationsCloturees(uint32_t ANumeroPeriode, uint32_t ANumeroClasse);
  // The layout of the link; 0 without a link, and for a predefined period
  // whose kind of notation differs from the class's.
  uint32_t NumeroBulletin(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
};
