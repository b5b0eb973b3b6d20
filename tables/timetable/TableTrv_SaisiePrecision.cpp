#include "tables/timetable/TableTrv_SaisiePrecision.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CLASSE(TXiSaisiePrecision_Base, TXiClientServeur<TypeSaisiePrecision>, nullptr)
MK_DEFINIR_CLASSE(TXiSaisiePrecision, TXiSaisiePrecision_Base, nullptr)

TXiSaisiePrecision_Base::TXiSaisiePrecision_Base(TXiAlternance* AAlternances, TXiMatiere* AMatieres,
                                                 TXiPartition* APartitions, TXiPonderation* APonderations,
                                                 TXiRelationCoursRessource* ARelationsCoursRessource)
    : FAlternances(AAlternances),
      FMatieres(AMatieres),
      FPartitions(APartitions),
      FPonderations(APonderations),
      FRelationsCoursRessource(ARelationsCoursRessource) {
  FIndexRelationIndice = DeclarerIndex(true, {u"NumeroRelationCoursRessource", u"IndiceGroupePrecision"});
  FIndexAlternance = DeclarerIndex(false, {u"NumeroAlternancePrecisee"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatierePrecisee"});
  FIndexPartition = DeclarerIndex(false, {u"NumeroPartitionImposee"});
  FIndexPonderation = DeclarerIndex(false, {u"NumeroPonderationPrecisee"});
}

void TXiSaisiePrecision_Base::DeclarerReferences() {
  TXiClientServeur<TypeSaisiePrecision>::DeclarerReferences();
  DeclarerReference(u"NumeroAlternancePrecisee", FAlternances, false);
  DeclarerReference(u"NumeroMatierePrecisee", FMatieres, false);
  DeclarerReference(u"NumeroPartitionImposee", FPartitions, true);
  DeclarerReference(u"NumeroPonderationPrecisee", FPonderations, false);
  DeclarerReference(u"NumeroRelationCoursRessource", FRelationsCoursRessource, false);
}

TXiSaisiePrecision::TXiSaisiePrecision(TXiAlternance* AAlternances, TXiMatiere* AMatieres, TXiPartition* APartitions,
                                       TXiPonderation* APonderations,
                                       TXiRelationCoursRessource* ARelationsCoursRessource)
    : TXiSaisiePrecision_Base(AAlternances, AMatieres, APartitions, APonderations, ARelationsCoursRessource) {}

void TXiSaisiePrecision::InitialiserArticle(TypeSaisiePrecision& AArticle) {
  TXiSaisiePrecision_Base::InitialiserArticle(AArticle);
  AArticle.NumeroMatierePrecisee = FMatieres->GetNumeroMatiereVide();
  AArticle.NumeroAlternancePrecisee = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
  AArticle.NumeroPonderationPrecisee = FPonderations->NumeroPonderationParDefaut();
}

TypeListeCardinal TXiSaisiePrecision::NumerosPrecisionsDeRelationCoursRessource(uint32_t ARelationCoursRessource) {
  return ListeNumerosDeCle(FIndexRelationIndice, {ARelationCoursRessource});
}

TypeListeCardinal TXiSaisiePrecision::NumerosPrecisionsDAlternance(uint32_t AAlternance) {
  return ListeNumerosDeCle(FIndexAlternance, {AAlternance});
}

TypeListeCardinal TXiSaisiePrecision::NumerosPrecisionsDeMatiere(uint32_t AMatiere) {
  return ListeNumerosDeCle(FIndexMatiere, {AMatiere});
}

TypeListeCardinal TXiSaisiePrecision::NumerosPrecisionsDePartition(uint32_t APartition) {
  return ListeNumerosDeCle(FIndexPartition, {APartition});
}

TypeListeCardinal TXiSaisiePrecision::NumerosPrecisionsDePonderation(uint32_t APonderation) {
  return ListeNumerosDeCle(FIndexPonderation, {APonderation});
}
