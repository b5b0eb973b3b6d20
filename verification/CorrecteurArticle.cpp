#include "verification/CorrecteurArticle.h"

#include <cstring>

#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/InfosChamps.h"
#include "platform/Format.h"
#include "platform/TypeInfo.h"
#include "verification/RessourcesVerification.h"

MK_DEFINIR_CLASSE(TCorrecteurArticle, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurSuppression, TCorrecteurArticle, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurModification, TCorrecteurArticle, nullptr)

namespace {

IPtr<IErreur> ErreurCorrecteur(const Chaine& AMessage) { return IPtr<IErreur>(new TErreur(AMessage)); }

bool EstCardinal(const TInfoChamp* AChamp) {
  const TTypeInfo* type = AChamp->TypeInfo();
  return type == &TypeInfo_Cardinal ||
         (type != nullptr && type->Kind == tkInteger && type->Nom != nullptr && Chaine(type->Nom) == u"Cardinal");
}

}  // namespace

TCorrecteurArticle::TCorrecteurArticle(const Chaine& ANomChamp) : TObjetInterfacable(true), FNomChamp(ANomChamp) {}

bool TCorrecteurArticle::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCorrecteurArticle, ICorrecteurArticle>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TCorrecteurArticle::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) {
  FBaseXi = ABaseXi;
  FXiObj = AXiObj;
  if (FChamp != nullptr) return true;
  const TInfoChamp* champ = TInfosChamps::GetInfoChamp(AXiObj->GetInfosChamps(), FNomChamp);
  if (champ == nullptr || !EstCardinal(champ)) return false;
  FChamp = champ;
  return true;
}

void TCorrecteurArticle::Corriger(uint32_t, IPtr<IErreur>& AErreur) { AErreur.reset(); }

void TCorrecteurArticle::GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle,
                                                  IPtr<IErreur>& AErreur) {
  AErreur = ErreurCorrecteur(
      Format(LoadResString(rsVerifErreurStandardArticle), {AInfos, FXiObj->ClassName(), ANumeroArticle}));
}

void TCorrecteurSuppression::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  try {
    FXiObj->Supprimer(ANumeroArticle);
    AErreur = ErreurCorrecteur(LoadResString(rsVerifSuppressionEffectuee));
  } catch (const Exception& e) {
    // The refusal is the account; the article stays for the next verification.
    AErreur = ErreurCorrecteur(Format(LoadResString(rsVerifSuppressionImpossible), {e.Message()}));
  }
}

void TCorrecteurModification::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (FXiObj->GetArticle(ANumeroArticle, 0) == nullptr) {
    AErreur = ErreurCorrecteur(LoadResString(rsVerifModificationNumeroInvalide));
    return;
  }
  void* tampon = FXiObj->AllouerBufferTmp(true);
  FXiObj->CopierArticle(ANumeroArticle, tampon);
  std::memcpy(static_cast<uint8_t*>(tampon) + FChamp->Offset(), &FValeur, sizeof FValeur);
  try {
    FXiObj->Modifier(ANumeroArticle, tampon);
    AErreur = ErreurCorrecteur(LoadResString(rsVerifModificationEffectuee));
  } catch (const Exception& e) {
    // As for deletions: the refusal is the account.
    AErreur = ErreurCorrecteur(Format(LoadResString(rsVerifModificationImpossible), {e.Message()}));
  }
  FXiObj->LibererBufferTmp(tampon, true);
}
