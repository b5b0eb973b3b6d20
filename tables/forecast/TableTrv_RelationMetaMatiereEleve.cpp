#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"

MK_DEFINIR_CLASSE(TXiRelationMetaMatiereEleve_Base, TXiClientServeur<TypeRelationMetaMatiereEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationMetaMatiereEleve, TXiRelationMetaMatiereEleve_Base, nullptr)

TXiRelationMetaMatiereEleve_Base::TXiRelationMetaMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres,
                                                                   TXiMetaMatiere* AMetaMatieres)
    : FEleves(AEleves), FMatieres(AMatieres), FMetaMatieres(AMetaMatieres) {
  FIndexMetaMatiereMatiereEleve = DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroMatiere", u"NumeroEleve"});
  FIndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiRelationMetaMatiereEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationMetaMatiereEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
}

TXiRelationMetaMatiereEleve::TXiRelationMetaMatiereEleve(TXiEleve* AEleves, TXiMatiere* AMatieres,
                                                         TXiMetaMatiere* AMetaMatieres)
    : TXiRelationMetaMatiereEleve_Base(AEleves, AMatieres, AMetaMatieres) {}

TypeListeCardinal TXiRelationMetaMatiereEleve::NumerosRelationsDeMetaMatiere(uint32_t AMetaMatiere) {
  return ListeNumerosDeCle(FIndexMetaMatiereMatiereEleve, {AMetaMatiere});
}

TypeListeCardinal TXiRelationMetaMatiereEleve::NumerosRelationsDEleve(uint32_t AEleve) {
  return ListeNumerosDeCle(FIndexEleve, {AEleve});
}

TypeListeCardinal TXiRelationMetaMatiereEleve::NumerosRelationsDeMatiere(uint32_t AMatiere) {
  return ListeNumerosDeCle(FIndexMatiere, {AMatiere});
}

TypeListeCardinal TXiRelationMetaMatiereEleve::NumerosRelationsDeMetaMatiereEtDEleve(uint32_t AMetaMatiere,
                                                                                   uint32_t AEleve) {
  // The meta-subject's links in index order (by subject), those of the pupil.
  TypeListeCardinal liste;
  const TypeListeCardinal relations = NumerosRelationsDeMetaMatiere(AMetaMatiere);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t numero = relations.Element(i);
    if (static_cast<const TypeRelationMetaMatiereEleve*>(RecordDeNumero(numero))->NumeroEleve == AEleve)
      liste.Ajouter(numero);
  }
  return liste;
}
