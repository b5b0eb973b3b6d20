#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

MK_DEFINIR_CLASSE(TXiRelationMatiereMatiereGEP_Base, TXiClientServeur<TypeRelationMatiereMatiereGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP_Base, nullptr)

TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base(TXiMatiere* AMatieres,
                                                                     TXiMatiereGEP* AMatieresGEP)
    : FMatieres(AMatieres), FMatieresGEP(AMatieresGEP) {
  FIndexMatiereMatiereGEP = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroMatiereGEP"});
  FIndexMatiereGEPMatiere = DeclarerIndex(true, {u"NumeroMatiereGEP", u"NumeroMatiere"});
}

void TXiRelationMatiereMatiereGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationMatiereMatiereGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroMatiereGEP", FMatieresGEP, true);
}

TXiRelationMatiereMatiereGEP::TXiRelationMatiereMatiereGEP(TXiMatiere* AMatieres, TXiMatiereGEP* AMatieresGEP)
    : TXiRelationMatiereMatiereGEP_Base(AMatieres, AMatieresGEP) {}

TypeListeCardinal TXiRelationMatiereMatiereGEP::NumerosRelationsDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiereMatiereGEP, {ANumeroMatiere});
}

TypeListeCardinal TXiRelationMatiereMatiereGEP::NumerosRelationsDeMatiereGEP(uint32_t ANumeroMatiereGEP) {
  return ListeNumerosDeCle(FIndexMatiereGEPMatiere, {ANumeroMatiereGEP});
}

TypeListeCardinal TXiRelationMatiereMatiereGEP::NumerosMatieresGEPDeMatiere(uint32_t ANumeroMatiere) {
  // Each imported subject appears once per school subject (unique index), so
  // the set keeps every link's value.
  TypeEnsembleCardinal matieresGEP;
  for (const uint32_t lien : TableauNumerosDeCle(FIndexMatiereMatiereGEP, {ANumeroMatiere}))
    matieresGEP.Ajouter(static_cast<const TypeRelationMatiereMatiereGEP*>(RecordDeNumero(lien))->NumeroMatiereGEP);
  TypeListeCardinal resultat;
  resultat.AjouterTableau(matieresGEP.VersTableau());
  return resultat;
}

uint32_t TXiRelationMatiereMatiereGEP::NumeroMatiereGEPDEtablissement(uint32_t ANumeroMatiere,
                                                                      uint32_t ANumeroEtablissementBase) {
  const TypeListeCardinal matieresGEP = NumerosMatieresGEPDeMatiere(ANumeroMatiere);
  for (int32_t i = 0; i < matieresGEP.Count(); ++i) {
    const uint32_t matiereGEP = matieresGEP.Element(i);
    if (matiereGEP == 0) continue;
    if (FMatieresGEP->GetArticle(matiereGEP, 1)->Contenu.NumeroEtablissementBase == ANumeroEtablissementBase)
      return matiereGEP;
  }
  return 0;
}
