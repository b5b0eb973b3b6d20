#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"

MK_DEFINIR_CLASSE(TXiRelationStructureServiceClassePrev_Base,
                  TXiClientServeur<TypeRelationStructureServiceClassePrev>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev_Base, nullptr)

namespace {

TypeListeCardinal ListeCroissante(const TypeEnsembleCardinal& AEnsemble) {
  TypeListeCardinal resultat;
  resultat.AjouterTableau(AEnsemble.VersTableau());
  return resultat;
}

}  // namespace

TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base(
    TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures)
    : FServices(AServices), FStructures(AStructures) {
  FIndexStructureService = DeclarerIndex(true, {u"NumeroStructure", u"NumeroService"});
  FIndexServiceStructure = DeclarerIndex(false, {u"NumeroService", u"NumeroStructure"});
}

void TXiRelationStructureServiceClassePrev_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationStructureServiceClassePrev>::DeclarerReferences();
  DeclarerReference(u"NumeroService", FServices, false);
  DeclarerReference(u"NumeroStructure", FStructures, false);
}

TypeListeCardinal TXiRelationStructureServiceClassePrev_Base::NumerosRelationsDeStructure(uint32_t ANumeroStructure) {
  return ListeNumerosDeCle(FIndexStructureService, {ANumeroStructure});
}

TypeListeCardinal TXiRelationStructureServiceClassePrev_Base::NumerosServicesDeStructure(uint32_t ANumeroStructure) {
  TypeEnsembleCardinal services;
  for (const uint32_t lien : TableauNumerosDeCle(FIndexStructureService, {ANumeroStructure}))
    services.Ajouter(RecordDe(*this, lien).NumeroService);
  return ListeCroissante(services);
}

TypeListeCardinal TXiRelationStructureServiceClassePrev_Base::NumerosStructuresDeService(uint32_t ANumeroService) {
  TypeEnsembleCardinal structures;
  for (const uint32_t lien : TableauNumerosDeCle(FIndexServiceStructure, {ANumeroService}))
    structures.Ajouter(RecordDe(*this, lien).NumeroStructure);
  return ListeCroissante(structures);
}

uint32_t TXiRelationStructureServiceClassePrev_Base::NumeroRelation(uint32_t ANumeroStructure,
                                                                    uint32_t ANumeroService) {
  return NumeroDeCle(FIndexStructureService, {ANumeroStructure, ANumeroService});
}

TypeListeCardinal TXiRelationStructureServiceClassePrev_Base::NumerosStructuresDeServiceEtDiscipline(
    uint32_t ANumeroService, uint32_t ANumeroDiscipline) {
  TypeEnsembleCardinal structures;
  for (const uint32_t lien : TableauNumerosDeCle(FIndexServiceStructure, {ANumeroService})) {
    const TypeStructureClassePrev* structure = RecordSiExiste(*FStructures, RecordDe(*this, lien).NumeroStructure);
    if (structure != nullptr && structure->NumeroDiscipline == ANumeroDiscipline)
      structures.Ajouter(RecordDe(*this, lien).NumeroStructure);
  }
  return ListeCroissante(structures);
}

uint32_t TXiRelationStructureServiceClassePrev_Base::NumeroStructureDeServiceEtGenreDuree(
    uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree) {
  uint32_t resultat = 0;
  for (const uint32_t lien : TableauNumerosDeCle(FIndexServiceStructure, {ANumeroService})) {
    const uint32_t numero = RecordDe(*this, lien).NumeroStructure;
    const TypeStructureClassePrev* structure = RecordSiExiste(*FStructures, numero);
    if (structure != nullptr && structure->GenreDuree == AGenreDuree && numero > resultat) resultat = numero;
  }
  return resultat;
}

TXiRelationStructureServiceClassePrev::TXiRelationStructureServiceClassePrev(TXiServicePrevisionnel* AServices,
                                                                             TXiStructureClassePrev* AStructures)
    : TXiRelationStructureServiceClassePrev_Base(AServices, AStructures) {}
