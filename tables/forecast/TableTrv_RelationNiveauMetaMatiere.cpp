#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_DEFINIR_CLASSE(TXiRelationNiveauMetaMatiere_Base, TXiClientServeur<TypeRelationNiveauMetaMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere_Base, nullptr)

TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux) {
  FIndexMetaMatiereNiveau = DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroNiveau"});
  FIndexNiveauAfficheOrdre = DeclarerIndex(false, {u"NumeroNiveau", u"!EstAffiche", u"Ordre"});
  FIndexNiveauOrdreIdent = DeclarerIndex(false, {u"NumeroNiveau", u"Ordre", u"Ident"});
}

void TXiRelationNiveauMetaMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationNiveauMetaMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
}

uint32_t TXiRelationNiveauMetaMatiere_Base::NumeroRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau) {
  return NumeroDeCle(FIndexMetaMatiereNiveau, {ANumeroMetaMatiere, ANumeroNiveau});
}

TXiRelationNiveauMetaMatiere::TXiRelationNiveauMetaMatiere(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux)
    : TXiRelationNiveauMetaMatiere_Base(AMetaMatieres, ANiveaux) {}

void TXiRelationNiveauMetaMatiere::InitialiserArticle(TypeRelationNiveauMetaMatiere& AArticle) {
  TXiRelationNiveauMetaMatiere_Base::InitialiserArticle(AArticle);
  AArticle.EstAffiche = true;
  AArticle.Ordre = 0;
  AArticle.NumeroNiveau = 0;
}

TypeListeCardinal TXiRelationNiveauMetaMatiere::NumerosRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere) {
  return ListeNumerosDeCle(FIndexMetaMatiereNiveau, {ANumeroMetaMatiere});
}

TypeListeCardinal TXiRelationNiveauMetaMatiere::NumerosRelationsDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveauOrdreIdent, {ANumeroNiveau});
}
