#include "verification/VerificationsApresChargementTrv.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Format.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "verification/RessourcesVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationsTrv_Authentifiants.h"
#include "verification/VerificationsTrv_PublicsEntetesMessages.h"

MK_DEFINIR_CLASSE(TVerificationsApresChargementTrv, TObjetInterfacable, nullptr)

namespace {

// The school base of a net base; nil when it holds another.
TBaseXiTrv* BaseScolaireApresChargement(TNetBase* ANetBase) {
  return ANetBase != nullptr ? dynamic_cast<TBaseXiTrv*>(ANetBase->GetBaseXi()) : nullptr;
}

// Files written before 11.0.0.8 may keep the audience rows of what was
// deleted since; a base being converted is checked whatever its version.
bool PublicsACorriger(const TypeVersion& AVersionLue, TNetBase* ANetBase) {
  return Type_ProduitMorvaneKelsa::VersionInferieure(AVersionLue,
                                                     Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 8})) ||
         ANetBase->EstOperationEnCours(onb_ConversionDonnees);
}

}  // namespace

void TVerificateurInternetRelationActualitePublic::TraitementApresChargementBase(const TypeVersion& AVersionLue,
                                                                                TNetBase* ANetBase,
                                                                                IPtr<IErreur>& AErreurMere) {
  TBaseXiTrv* base = BaseScolaireApresChargement(ANetBase);
  if (base == nullptr || base->XiInternetRelationActualitePublic() == nullptr) return;
  if (!PublicsACorriger(AVersionLue, ANetBase)) return;
  TVerificateurTable::CorrigerUnitaire(base, base->XiInternetRelationActualitePublic(),
                                       u"TVerificateurInternetRelationActualitePublic", nullptr, AErreurMere,
                                       {new TVerificateurInternetActualiteDInternetRelationActualitePublic_(),
                                        new TVerificateurPublicDInternetRelationActualitePublic_()});
}

void TVerificateurInternetRelationEvenementPublic::TraitementApresChargementBase(const TypeVersion& AVersionLue,
                                                                                TNetBase* ANetBase,
                                                                                IPtr<IErreur>& AErreurMere) {
  TBaseXiTrv* base = BaseScolaireApresChargement(ANetBase);
  if (base == nullptr || base->XiInternetRelationEvenementPublic() == nullptr) return;
  if (!PublicsACorriger(AVersionLue, ANetBase)) return;
  TVerificateurTable::CorrigerUnitaire(base, base->XiInternetRelationEvenementPublic(),
                                       u"TVerificateurInternetRelationEvenementPublic", nullptr, AErreurMere,
                                       {new TVerificateurInternetEvenementDInternetRelationEvenementPublic_(),
                                        new TVerificateurPublicDInternetRelationEvenementPublic_()});
}

bool TVerificationsApresChargementTrv::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TVerificationsApresChargementTrv, IVerificationsApresChargement>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TVerificationsApresChargementTrv::TVerificationsApresChargementTrv()
    : TObjetInterfacable(true), FDuplicateur(std::make_unique<TDuplicateurAuthentifiant>()) {}

TVerificationsApresChargementTrv::~TVerificationsApresChargementTrv() = default;

void TVerificationsApresChargementTrv::DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiTrv* ABaseXiTrv) {
  FDuplicateur->DupliquerLAuthentifiant(ANumeroAuthentifiant, ABaseXiTrv);
  // The split is done; the logins it could not carry over are the caller's
  // to hear.
  if (const IPtr<IErreur> echecs = FDuplicateur->Echecs()) throw Exception(echecs->GetMessage());
}

void TVerificationsApresChargementTrv::TraitementApresChargementActualitesPublic(const TypeVersion& AVersionLue,
                                                                                 TNetBase* ANetBase,
                                                                                 IPtr<IErreur>& AErreurMere) {
  TVerificateurInternetRelationActualitePublic::TraitementApresChargementBase(AVersionLue, ANetBase, AErreurMere);
}

void TVerificationsApresChargementTrv::TraitementApresChargementEvenementsPublic(const TypeVersion& AVersionLue,
                                                                                 TNetBase* ANetBase,
                                                                                 IPtr<IErreur>& AErreurMere) {
  TVerificateurInternetRelationEvenementPublic::TraitementApresChargementBase(AVersionLue, ANetBase, AErreurMere);
}

void TVerificationsApresChargementTrv::Enregistrer() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IVerificationsApresChargement::IID,
      IPtr<IInterface>(static_cast<IVerificationsApresChargement*>(new TVerificationsApresChargementTrv())));
}

void TVerificationsApresChargementTrv::Retirer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IVerificationsApresChargement::IID);
}
