#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CLASSE(TXiRelationDocumentJointTAF_Base, TXiClientServeur<TypeRelationDocumentJointTAF>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationDocumentJointTAF, TXiRelationDocumentJointTAF_Base, nullptr)

TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base(TXiContenuDeCours* AContenus,
                                                                   TXiDocumentJoint* ADocuments,
                                                                   TXiTravailAFaire* ATravaux)
    : FContenus(AContenus), FDocuments(ADocuments), FTravaux(ATravaux) {
  FIndexDocumentElement = DeclarerIndex(true, {u"NumeroDocumentJoint", u"GenreElementCDT", u"NumeroElementCDT"});
  FIndexElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
}

void TXiRelationDocumentJointTAF_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationDocumentJointTAF>::DeclarerReferences();
  DeclarerReference(u"NumeroDocumentJoint", FDocuments, false);
  DeclarerReferenceElementCDT(this, u"NumeroElementCDT", u"GenreElementCDT", false);
}

TXiRelationDocumentJointTAF::TXiRelationDocumentJointTAF(TXiContenuDeCours* AContenus, TXiDocumentJoint* ADocuments,
                                                         TXiTravailAFaire* ATravaux)
    : TXiRelationDocumentJointTAF_Base(AContenus, ADocuments, ATravaux) {}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosRelationsDElement(uint32_t ANumeroElement,
                                                                        TypeGenreElementCDT AGenre) {
  return TableauNumerosDeCle(FIndexElement, {AGenre, ANumeroElement});
}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosRelationsDeTravail(uint32_t ANumeroTravail) {
  return NumerosRelationsDElement(ANumeroTravail, tGECDT_TravailAFaire);
}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosRelationsDeContenu(uint32_t ANumeroContenu) {
  return NumerosRelationsDElement(ANumeroContenu, tGECDT_ContenuDeCours);
}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosRelationsDeDocument(uint32_t ANumeroDocumentJoint) {
  return TableauNumerosDeCle(FIndexDocumentElement, {ANumeroDocumentJoint});
}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosDocumentsDElement(uint32_t ANumeroElement,
                                                                        TypeGenreElementCDT AGenre) {
  TypeListeCardinal documents;
  TypeEnsembleCardinal dejaPris;
  for (uint32_t numero : NumerosRelationsDElement(ANumeroElement, AGenre)) {
    const uint32_t document =
        static_cast<const TypeRelationDocumentJointTAF*>(RecordDeNumero(numero))->NumeroDocumentJoint;
    if (document != 0 && dejaPris.Ajouter(document)) documents.Ajouter(document);
  }
  return documents.VersTableau();
}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosDocumentsDeTravail(uint32_t ANumeroTravail) {
  return NumerosDocumentsDElement(ANumeroTravail, tGECDT_TravailAFaire);
}

TCardinalDynArray TXiRelationDocumentJointTAF::NumerosDocumentsDeContenu(uint32_t ANumeroContenu) {
  return NumerosDocumentsDElement(ANumeroContenu, tGECDT_ContenuDeCours);
}
