#include "web/GettersServeurHttp.h"

#include <iterator>

#include "datacore/ListeNetBases.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/ServeurHttpLien.h"
#include "shell/FichierMDPSPRPourServiceNT.h"

IPtr<IGestionServeurHttp> GestionServeurHttp() { return GetExtensionTypee<IGestionServeurHttp>(); }

IPtr<IGestionPublicationServeurHttp> GestionPublicationServeurHttp() {
  return GetExtensionTypee<IGestionPublicationServeurHttp>();
}

IPtr<IFichierMDPSPRPourServiceNT> FichierMDPSPRPourServiceNT() {
  return GetExtensionTypee<IFichierMDPSPRPourServiceNT>();
}

IPtr<IMachineAEtatsServeurHttp> MachineAEtatsServeurHttp() { return GetExtensionTypee<IMachineAEtatsServeurHttp>(); }

IPtr<IInterface> ServiceSaisieClientLeger(int32_t ANumeroBase) {
  // Asking does not create the base.
  TNetBase* base = ListeNetBases::NetBaseAssignee(ANumeroBase) ? ListeNetBases::NetBase(ANumeroBase) : nullptr;
  if (const TListeProxiesServicesInvocables* proxies = base ? base->GetProxies() : nullptr)
    return proxies->GetProxy(cGUIDServiceSaisieClientLeger);
  // A base without a list holds no service: the same refusal as a list
  // without it.
  return TListeProxiesServicesInvocables().GetProxy(cGUIDServiceSaisieClientLeger);
}

IPtr<IInterface> ServiceSaisieClientLeger() { return ServiceSaisieClientLeger(Stockage::BaseCourante); }

Chaine EtatServeurHttpEnTexte(int32_t AEtat) {
  static constexpr const char16_t* kNoms[] = {
      u"EPS_DeconnecteDuServeur",    u"EPS_EnRechercheServeurs",  u"EPS_ServeurSelectionne",
      u"EPS_EnCoursDeConnexion",     u"EPS_ConnecteAuServeur",    u"EPS_ConnexionPrete",
      u"EPS_EnCoursDeSaisieDuLogin", u"EPS_LoginSaisi",           u"EPS_EnCoursDeLogin",
      u"EPS_Logue",                  u"EPS_EnCoursDeChargementBase", u"EPS_BaseChargee",
      u"EPS_EnAttenteDesImagesCategorie", u"EPS_PublierBase",     u"EPS_EnEdition",
  };
  static_assert(std::size(kNoms) == EPS_EnEdition + 1);
  if (AEtat < 0 || AEtat >= static_cast<int32_t>(std::size(kNoms))) return u"???";
  return kNoms[AEtat];
}
