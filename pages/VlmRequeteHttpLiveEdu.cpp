#include "pages/VlmRequeteHttpLiveEdu.h"

#include "base/BaseXiVlm.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpLiveEdu.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "web/GestionSSOLiveEdu.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpLiveEdu, TRequeteHttpConsultationDecalee, nullptr)

namespace {

bool LiveEduActif() {
  const IPtr<IInfosLiveEdu> infos = I_InfosLiveEdu::InfosLiveEdu();
  return infos && bool(infos->GetInfos().Actif);
}

}  // namespace

void TRequeteHttpLiveEdu::LancerTraitement(TypeParametresHttpConsultation& AParametres,
                                           std::unique_ptr<TObject>& AEnCours) {
  const IPtr<IGestionSSOLiveEdu> gestion = I_GestionSSOLiveEdu::GestionSSOLiveEdu();
  if (!LiveEduActif() || !gestion) {
    // Polled in vain: the service is off.
    AEnCours = std::make_unique<TObjetLiveEdu>(Chaine());
    return;
  }
  Chaine liveId;
  try {
    const uint32_t compte =
        FUtilitaires->UtilitaireLiveEdu()->GetNumeroLiveEdu(AParametres.GenreUtilisateur, AParametres.NumeroUtilisateur);
    if (compte != 0) liveId = FBaseXiVlm->XiLiveEdu()->GetEmail(compte);
  } catch (const std::exception&) {
    // A user gone from the base has no account: the service answers the
    // empty Live ID with its fault.
    liveId.clear();
  }
  auto donnees = std::make_unique<TObjetLiveEdu>(liveId);
  const uint32_t genre = XmlLecture::Cardinal(AParametres.NoeudParametres, u"GenreLiveEdu").value_or(0);
  gestion->DemanderUrlConnexion(static_cast<TypeUrlLive>(genre > 255 ? 255 : genre), donnees.get(), false);
  AEnCours = std::move(donnees);
}

bool TRequeteHttpLiveEdu::TraitementTermine(TypeParametresHttpConsultation& AParametres, TObject& AEnCours) {
  if (!LiveEduActif()) return false;
  auto* donnees = dynamic_cast<TObjetLiveEdu*>(&AEnCours);
  if (donnees == nullptr || donnees->FURL.empty()) return false;
  XmlLecture::Lecteur().CreerString(AParametres.Noeud, u"UrlEmail", donnees->FURL);
  return true;
}

bool TRequeteHttpLiveEdu::TraitementActif(const TObject& AEnCours) const {
  const auto* donnees = dynamic_cast<const TObjetLiveEdu*>(&AEnCours);
  return donnees != nullptr && donnees->FDemande;
}
