#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CLASSE(TXiRelationStructureMatiereMEF_Base, TXiClientServeur<TypeRelationStructureMatiereMEF>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF_Base, nullptr)

TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                                                         TXiStructurePRV* AStructures)
    : FRelationsMatiereMEF(ARelationsMatiereMEF), FStructures(AStructures) {
  FIndexStructureRelation = DeclarerIndex(true, {u"NumeroStructure", u"NumeroRelationMatiereMEF"});
  FIndexRelationStructure = DeclarerIndex(false, {u"NumeroRelationMatiereMEF", u"NumeroStructure"});
}

void TXiRelationStructureMatiereMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationStructureMatiereMEF>::DeclarerReferences();
  DeclarerReference(u"NumeroRelationMatiereMEF", FRelationsMatiereMEF, false);
  DeclarerReference(u"NumeroStructure", FStructures, false);
}

TypeListeCardinal TXiRelationStructureMatiereMEF_Base::NumerosRelationsDeStructure(uint32_t ANumeroStructure) {
  return ListeNumerosDeCle(FIndexStructureRelation, {ANumeroStructure});
}

TypeListeCardinal TXiRelationStructureMatiereMEF_Base::NumerosRelationsDeRelationMatiereMEF(
    uint32_t ANumeroRelationMatiereMEF) {
  return ListeNumerosDeCle(FIndexRelationStructure, {ANumeroRelationMatiereMEF});
}

TypeListeCardinal TXiRelationStructureMatiereMEF_Base::NumerosRelationsMatiereMEFDeStructure(
    uint32_t ANumeroStructure) {
  TypeEnsembleCardinal relations;
  for (const uint32_t lien : TableauNumerosDeCle(FIndexStructureRelation, {ANumeroStructure}))
    relations.Ajouter(RecordDe(*this, lien).NumeroRelationMatiereMEF);
  TypeListeCardinal resultat;
  resultat.AjouterTableau(relations.VersTableau());
  return resultat;
}

uint32_t TXiRelationStructureMatiereMEF_Base::NumeroRelation(uint32_t ANumeroStructure,
                                                             uint32_t ANumeroRelationMatiereMEF) {
  return NumeroDeCle(FIndexStructureRelation, {ANumeroStructure, ANumeroRelationMatiereMEF});
}

TypeListeCardinal TXiRelationStructureMatiereMEF_Base::NumerosMEFDeStructure(uint32_t ANumeroStructure) {
  TypeListeCardinal resultat;
  for (const uint32_t lien : TableauNumerosDeCle(FIndexStructureRelation, {ANumeroStructure}))
    resultat.Ajouter(
        FRelationsMatiereMEF->GetArticle(RecordDe(*this, lien).NumeroRelationMatiereMEF, 1)->Contenu.NumeroMEF);
  return resultat;
}

TypeListeCardinal TXiRelationStructureMatiereMEF_Base::NumerosDisciplinesDeStructure(uint32_t ANumeroStructure) {
  TypeListeCardinal resultat;
  for (const uint32_t lien : TableauNumerosDeCle(FIndexStructureRelation, {ANumeroStructure}))
    resultat.Ajouter(
        FRelationsMatiereMEF->GetArticle(RecordDe(*this, lien).NumeroRelationMatiereMEF, 1)->Contenu.NumeroDiscipline);
  return resultat;
}

bool TXiRelationStructureMatiereMEF_Base::EstStructureAUneRelation(uint32_t ANumeroStructure) {
  return NbArticlesDeCle(FIndexStructureRelation, {ANumeroStructure}) == 1;
}

TXiRelationStructureMatiereMEF::TXiRelationStructureMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                                               TXiStructurePRV* AStructures)
    : TXiRelationStructureMatiereMEF_Base(ARelationsMatiereMEF, AStructures) {}
