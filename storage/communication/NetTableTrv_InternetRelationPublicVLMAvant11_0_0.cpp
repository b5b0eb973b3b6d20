#include "storage/communication/NetTableTrv_InternetRelationPublicVLMAvant11_0_0.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TNetInternetRelationClasseInfosDiversesVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInternetRelationEvenementClasseVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInternetRelationEvenementGroupeVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInternetRelationEvenementProfesseurVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

uint32_t NetTableTrvInternetRelationPublicNumero(TNetXiTrv* ANetXi, TXiClientServeur_* ATable, uint32_t AIdent,
                                                 IPtr<IResultat>& AErreur) {
  return IdentVersNumero(ATable, AIdent, true, 0, false, AErreur, ANetXi->GetXi());
}

// A news item's public, when both the public and the item are known; the
// service's errors are swallowed: the old row is simply lost.
void NetTableTrvInternetRelationPublicActualite(TNetXiTrv* ANetXi, TypeGenreInternetPublic AGenre,
                                                uint32_t ANumeroPublic, uint32_t ANumeroActualite) {
  if (ANumeroPublic == 0 || ANumeroActualite == 0) return;
  try {
    IPtr<IServiceInternetRelationActualitePublic> service;
    ServiceTrv_InternetRelationActualitePublic::ServiceInternetRelationActualitePublic(
        InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->Services(), service);
    uint32_t numero = 0;
    service->AjouterPublicAActualite(AGenre, ANumeroPublic, ANumeroActualite, numero);
  } catch (const Exception&) {
    // The news item keeps its other publics.
  }
}

// An event's public, whatever the translations gave.
void NetTableTrvInternetRelationPublicEvenement(TNetXiTrv* ANetXi, TypeGenreInternetPublic AGenre,
                                                uint32_t ANumeroPublic, uint32_t ANumeroEvenement) {
  IPtr<IServiceInternetRelationEvenementPublic> service;
  ServiceTrv_InternetRelationEvenementPublic::ServiceInternetRelationEvenementPublic(
      InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->Services(), service);
  uint32_t numero = 0;
  service->AjouterPublicAEvenement(AGenre, ANumeroPublic, ANumeroEvenement, numero);
}

}  // namespace

void TNetInternetRelationClasseInfosDiversesVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetInternetRelationClasseInfosDiversesVLMAvant11_0_0& ANet, TypeInternetRelationActualitePublic&,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  const uint32_t actualite = NetTableTrvInternetRelationPublicNumero(this, base->XiInternetInfosDiverses(),
                                                                     ANet.IdentInternetInfosDiverses, AErreur);
  const uint32_t classe = NetTableTrvInternetRelationPublicNumero(this, base->XiClasse(), ANet.IdentClasse, AErreur);
  NetTableTrvInternetRelationPublicActualite(this, InternetPublic_Classe, classe, actualite);
}

void TNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0& ANet, TypeInternetRelationActualitePublic&,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  const uint32_t groupe = NetTableTrvInternetRelationPublicNumero(this, base->XiGroupe(), ANet.IdentGroupe, AErreur);
  const uint32_t actualite = NetTableTrvInternetRelationPublicNumero(this, base->XiInternetInfosDiverses(),
                                                                     ANet.IdentInternetInfosDiverses, AErreur);
  NetTableTrvInternetRelationPublicActualite(this, InternetPublic_Groupe, groupe, actualite);
}

void TNetInternetRelationEvenementClasseVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetInternetRelationEvenementClasseVLMAvant11_0_0& ANet, TypeInternetRelationEvenementPublic&,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  const uint32_t evenement =
      NetTableTrvInternetRelationPublicNumero(this, base->XiInternetEvenement(), ANet.IdentInternetEvenement, AErreur);
  const uint32_t classe = NetTableTrvInternetRelationPublicNumero(this, base->XiClasse(), ANet.IdentClasse, AErreur);
  try {
    NetTableTrvInternetRelationPublicEvenement(this, InternetPublic_Classe, classe, evenement);
  } catch (const Exception&) {
    // A class that cannot be added is lost; the reading goes on.
  }
}

void TNetInternetRelationEvenementGroupeVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetInternetRelationEvenementGroupeVLMAvant11_0_0& ANet, TypeInternetRelationEvenementPublic&,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  const uint32_t evenement =
      NetTableTrvInternetRelationPublicNumero(this, base->XiInternetEvenement(), ANet.IdentInternetEvenement, AErreur);
  const uint32_t groupe = NetTableTrvInternetRelationPublicNumero(this, base->XiGroupe(), ANet.IdentGroupe, AErreur);
  NetTableTrvInternetRelationPublicEvenement(this, InternetPublic_Groupe, groupe, evenement);
}

void TNetInternetRelationEvenementProfesseurVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetInternetRelationEvenementProfesseurVLMAvant11_0_0& ANet, TypeInternetRelationEvenementPublic&,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  const uint32_t evenement =
      NetTableTrvInternetRelationPublicNumero(this, base->XiInternetEvenement(), ANet.IdentInternetEvenement, AErreur);
  const uint32_t professeur =
      NetTableTrvInternetRelationPublicNumero(this, base->XiProfesseur(), ANet.IdentProfesseur, AErreur);
  NetTableTrvInternetRelationPublicEvenement(this, InternetPublic_Professeur, professeur, evenement);
}

TNetXi* TInstanciateurInternetRelationClasseInfosDiversesVLMAvant11_0_0::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (!VersionInferieure(ANetBase, {11})) return nullptr;
  return Enregistrer(ANetBase, ClasseNetXi<TNetInternetRelationClasseInfosDiversesVLMAvant11_0_0>(), nullptr,
                     u"INTERNETRELATIONCLASSEINFOSDIVERSES", u".IRC", {});
}

TNetXi* TInstanciateurInternetRelationGroupeInfosDiversesVLMAvant11_0_0::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (!VersionInferieure(ANetBase, {11})) return nullptr;
  return Enregistrer(ANetBase, ClasseNetXi<TNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0>(), nullptr,
                     u"INTERNETRELATIONGROUPEINFOSDIVERSES", u".IRG", {});
}

TNetXi* TInstanciateurInternetRelationEvenementClasseVlmAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, nullptr,
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInternetRelationEvenementClasseVLMAvant11_0_0>())});
  if (classe == nullptr) return nullptr;
  return Enregistrer(ANetBase, classe, nullptr, u"INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK", u".IEC", {});
}

TNetXi* TInstanciateurInternetRelationEvenementGroupeVlmAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, nullptr,
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInternetRelationEvenementGroupeVLMAvant11_0_0>())});
  if (classe == nullptr) return nullptr;
  return Enregistrer(ANetBase, classe, nullptr, u"INTERNETRELATIONEVENEMENTGROUPEVLMAVANTTARVIK", u".IEG", {});
}

TNetXi* TInstanciateurInternetRelationEvenementProfesseurVlmAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, nullptr,
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInternetRelationEvenementProfesseurVLMAvant11_0_0>())});
  if (classe == nullptr) return nullptr;
  return Enregistrer(ANetBase, classe, nullptr, u"INTERNETRELATIONEVENEMENTPROFESSEURVLMAVANTTARVIK", u".IEP", {});
}
