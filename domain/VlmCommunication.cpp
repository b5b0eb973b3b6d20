#include "domain/VlmCommunication.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "tables/common/CleIndex.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Media.h"

namespace {

TBaseXiTrv* BaseCommunications() { return BaseXiVlm::BaseXiCourante(); }

}  // namespace

void TCommunication::ListeCommunicationsDEleve(uint32_t ANumeroEleve, bool AQuePublipostage,
                                               TypeListeCardinal& AListe) {
  AListe.Vider();
  TBaseXiTrv* base = BaseCommunications();
  if (base == nullptr || base->XiCommunication() == nullptr) return;
  TXiCommunication* communications = base->XiCommunication();
  for (const uint32_t numero : TableauNumerosDeCle(communications->FIndexEleveDate, {ANumeroEleve})) {
    if (AQuePublipostage) {
      TypeCommunication communication;
      if (!communications->TryLireArticle(numero, communication) || communication.NumeroLettreEnvoyee == 0) continue;
    }
    AListe.Ajouter(numero);
  }
}

bool TCommunication::EstUnEnvoiCourrier(uint32_t ANumero) {
  TBaseXiTrv* base = BaseCommunications();
  TypeCommunication communication;
  if (base == nullptr || !base->XiCommunication()->TryLireArticle(ANumero, communication)) return false;
  return EstUnEnvoiCourrier(communication);
}

bool TCommunication::EstUnEnvoiCourrier(const TypeCommunication& ACommunication) {
  TBaseXiTrv* base = BaseCommunications();
  if (base == nullptr || ACommunication.NumeroMedia == 0) return false;
  return base->XiMedia()->OrigineCreationDeMedia(ACommunication.NumeroMedia) == OCM_Pre_Lettre;
}

namespace ServiceTrv_Communication {

bool SupprimerToutesLesCommunications() {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceCommunication,
                               u"ServiceTrv_Communication.SupprimerToutesLesCommunications",
                               [](IServiceCommunication& S) { return S.SupprimerToutes(OOT_ContinuerSiErreur); });
}

}  // namespace ServiceTrv_Communication
