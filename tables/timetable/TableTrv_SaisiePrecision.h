#pragma once
// The precisions entered for the link of a course with a resource, group by
// group: the weeks, the form of the resource, an imposed or predefined
// partition, the subject, alternation and weighting of the group and its
// name. One row per link and group index. A new precision takes the blank
// subject, the empty alternation and the default weighting as their tables
// hold them when it is initialised. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAlternance;
class TXiMatiere;
class TXiPartition;
class TXiPonderation;
class TXiRelationCoursRessource;

enum TypeFormePrecision : uint8_t {
  fpRessourcePrimaire,
  fpRessourceExclusive,
  fpClasseAPartager,
  fpClassePartiePredefinie
};
MK_TYPEINFO_ENUMERATION(TypeFormePrecision, u"fpRessourcePrimaire", u"fpRessourceExclusive", u"fpClasseAPartager",
                        u"fpClassePartiePredefinie");

struct TypeSaisiePrecision {
  uint32_t Ident;
  uint32_t NumeroRelationCoursRessource;
  // The group's index within the link's precisions.
  int32_t IndiceGroupePrecision;
  TypeDomaine DomainePrecise;
  TypeFormePrecision FormePrecision;
  uint32_t NumeroPartitionImposee;  // 0 for none
  int32_t PartitionPredefinie;
  uint32_t NumeroMatierePrecisee;
  uint32_t NumeroAlternancePrecisee;
  uint32_t NumeroPonderationPrecisee;
  Chaine NomGroupePrecise;
};
MK_TYPEINFO_RECORD(TypeSaisiePrecision, MK_CHAMP(TypeSaisiePrecision, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSaisiePrecision, NumeroRelationCoursRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSaisiePrecision, IndiceGroupePrecision, &TypeInfo_Integer),
                   MK_CHAMP(TypeSaisiePrecision, DomainePrecise, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeSaisiePrecision, FormePrecision, &TypeInfo_TypeFormePrecision),
                   MK_CHAMP(TypeSaisiePrecision, NumeroPartitionImposee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSaisiePrecision, PartitionPredefinie, &TypeInfo_Integer),
                   MK_CHAMP(TypeSaisiePrecision, NumeroMatierePrecisee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSaisiePrecision, NumeroAlternancePrecisee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSaisiePrecision, NumeroPonderationPrecisee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSaisiePrecision, NomGroupePrecise, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSaisiePrecision);

class TXiSaisiePrecision_Base : public TXiClientServeur<TypeSaisiePrecision> {
  MK_CLASSE(TXiSaisiePrecision_Base);

 public:
  // AAlternances, AMatieres and APonderations must not be null: new rows
  // read them.
  TXiSaisiePrecision_Base(TXiAlternance* AAlternances, TXiMatiere* AMatieres, TXiPartition* APartitions,
                          TXiPonderation* APonderations, TXiRelationCoursRessource* ARelationsCoursRessource);

  void DeclarerReferences() override;

  TXiAlternance* FAlternances;
  TXiMatiere* FMatieres;
  TXiPartition* FPartitions;
  TXiPonderation* FPonderations;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  // RelationCoursRessource, IndiceGroupePrecision: unique.
  TIndexComparaison<TypeSaisiePrecision>* FIndexRelationIndice;
  // All non-unique.
  TIndexComparaison<TypeSaisiePrecision>* FIndexAlternance;
  TIndexComparaison<TypeSaisiePrecision>* FIndexMatiere;
  TIndexComparaison<TypeSaisiePrecision>* FIndexPartition;
  TIndexComparaison<TypeSaisiePrecision>* FIndexPonderation;
};

class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
  MK_CLASSE(TXiSaisiePrecision);

 public:
  TXiSaisiePrecision(TXiAlternance* AAlternances, TXiMatiere* AMatieres, TXiPartition* APartitions,
                     TXiPonderation* APonderations, TXiRelationCoursRessource* ARelationsCoursRessource);

  // The blank subject, the empty alternation (origin OCA_Vide) and the
  // default weighting, as their tables hold them now.
  void InitialiserArticle(TypeSaisiePrecision& AArticle) override;
  using TXiSaisiePrecision_Base::InitialiserArticle;

  // In IndiceGroupePrecision order.
  TypeListeCardinal NumerosPrecisionsDeRelationCoursRessource(uint32_t ARelationCoursRessource);
  TypeListeCardinal NumerosPrecisionsDAlternance(uint32_t AAlternance);
  TypeListeCardinal NumerosPrecisionsDeMatiere(uint32_t AMatiere);
  TypeListeCardinal NumerosPrecisionsDePartition(uint32_t APartition);
  TypeListeCardinal NumerosPrecisionsDePonderation(uint32_t APonderation);
};
