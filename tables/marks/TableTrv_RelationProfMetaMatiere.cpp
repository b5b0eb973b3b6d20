#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiRelationProfMetaMatiere_Base, TXiClientServeur<TypeRelationProfMetaMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfMetaMatiere, TXiRelationProfMetaMatiere_Base, nullptr)

TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres,
                                                                 TXiProfesseur* AProfesseurs, TXiNiveau* ANiveaux)
    : FMetaMatieres(AMetaMatieres), FProfesseurs(AProfesseurs), FNiveaux(ANiveaux) {
  FIndexMetaMatiereNiveauProfesseur =
      DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"});
  FIndexMetaMatiereProfesseurNiveau =
      DeclarerIndex(false, {u"NumeroMetaMatiere", u"NumeroProfesseur", u"NumeroNiveau"});
  FIndexNiveauProfesseurMetaMatiere =
      DeclarerIndex(false, {u"NumeroNiveau", u"NumeroProfesseur", u"NumeroMetaMatiere"});
  FIndexProfesseurMetaMatiere = DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroMetaMatiere"});
}

void TXiRelationProfMetaMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfMetaMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

TXiRelationProfMetaMatiere::TXiRelationProfMetaMatiere(TXiMetaMatiere* AMetaMatieres, TXiProfesseur* AProfesseurs,
                                                       TXiNiveau* ANiveaux)
    : TXiRelationProfMetaMatiere_Base(AMetaMatieres, AProfesseurs, ANiveaux) {}

uint32_t TXiRelationProfMetaMatiere::NumeroRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
                                                    uint32_t ANumeroProfesseur) {
  return NumeroDeCle(FIndexMetaMatiereNiveauProfesseur, {ANumeroMetaMatiere, ANumeroNiveau, ANumeroProfesseur});
}

TypeListeCardinal TXiRelationProfMetaMatiere::NumerosRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere) {
  return ListeNumerosDeCle(FIndexMetaMatiereProfesseurNiveau, {ANumeroMetaMatiere});
}

TypeListeCardinal TXiRelationProfMetaMatiere::NumerosRelationsDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveauProfesseurMetaMatiere, {ANumeroNiveau});
}

TypeListeCardinal TXiRelationProfMetaMatiere::NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur) {
  return ListeNumerosDeCle(FIndexProfesseurMetaMatiere, {ANumeroProfesseur});
}
