#include "tables/school-life/TableTrv_ActeurDossier.h"

MK_DEFINIR_CLASSE(TXiActeurDossier_Base, TXiClientServeur<TypeActeurDossier>, nullptr)
MK_DEFINIR_CLASSE(TXiActeurDossier, TXiActeurDossier_Base, nullptr)

TXiActeurDossier_Base::TXiActeurDossier_Base() {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiActeurDossier_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiActeurDossier::TXiActeurDossier() = default;

TypeModeIndexation TXiActeurDossier::ModeIndexationOrigineCreation(const TypeActeurDossier& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCAD_Expl_LEleve, OCAD_Expl_UnAutreEleve);
}
