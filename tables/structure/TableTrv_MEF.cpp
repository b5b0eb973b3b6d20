#include "tables/structure/TableTrv_MEF.h"

#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_DEFINIR_CLASSE(TXiMEF_Base, TXiClientServeur<TypeMEF>, nullptr)
MK_DEFINIR_CLASSE(TXiMEF, TXiMEF_Base, nullptr)

TXiMEF_Base::TXiMEF_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux)
    : FParametresPrevisionnel(AParametresPrevisionnel), FMEFGEP(AMEFGEP), FNiveaux(ANiveaux) {
  FIndexCodeCode2 = DeclarerIndex(true, {u"Code", u"Code2"});
  FIndexMEFGEP = DeclarerIndex(false, {u"NumeroMEFGEP"});
  FIndexLibelleLong = DeclarerIndex(false, {u"LibelleLong"});
  FIndexNiveauCode = DeclarerIndex(false, {u"NumeroNiveau", u"Code"});
}

void TXiMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeMEF>::DeclarerReferences();
  DeclarerReference(u"NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
}

uint32_t TXiMEF_Base::GetNumeroMEF(const Chaine& ACode, const Chaine& ACode2) {
  return NumeroDeCle(FIndexCodeCode2, {ACode, ACode2});
}

TypeListeCardinal TXiMEF_Base::GetMEFsDeMEFGEP(uint32_t ANumeroMEFGEP) {
  return ListeNumerosDeCle(FIndexMEFGEP, {ANumeroMEFGEP});
}

TypeListeCardinal TXiMEF_Base::GetMEFsDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveauCode, {ANumeroNiveau});
}

TXiMEF::TXiMEF(TParametresPrevisionnel* AParametresPrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux)
    : TXiMEF_Base(AParametresPrevisionnel, AMEFGEP, ANiveaux) {}

void TXiMEF::InitialiserArticle(TypeMEF& AArticle) {
  TXiMEF_Base::InitialiserArticle(AArticle);
  AArticle.EffectifParClasse = FParametresPrevisionnel->GetNombreElevesParClasseParDefaut();
}

uint32_t TXiMEF::GetNumeroNiveau(uint32_t ANumero) {
  TypeMEF mef;
  TryLireArticle(ANumero, mef);
  return mef.NumeroNiveau;
}
