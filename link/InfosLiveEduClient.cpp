#include "link/InfosLiveEduClient.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/MetaInfo.h"
#include "foundation/MulticastEvent.h"
#include "link/Interlocuteur.h"
#include "services/interfaces/ServiceGestionLiveEdu.h"

MK_DEFINIR_CLASSE(TInfosLiveEduClient, TInfosLiveEdu, nullptr)
MK_DEFINIR_SERIALIZABLE(TCommandeChangementsInfosLiveEdu, TCommandeReseau)

TInfosLiveEduClient::TInfosLiveEduClient(TMulticastEventsManager* AEvenements, TObject* AClientDonnees)
    : FEvenements(AEvenements), FClientDonnees(AClientDonnees) {
  if (FEvenements != nullptr)
    FEvenements->Event<TEvenementCommunicationClient>().Add(
        TEvenementCommunicationClient(this, &TInfosLiveEduClient::SurCommunicationClient));
  TCommandeChangementsInfosLiveEdu::GetMetaInfoClasse();
}

TInfosLiveEduClient::~TInfosLiveEduClient() { Detacher(); }

void TInfosLiveEduClient::Detacher() {
  if (FEvenements != nullptr)
    FEvenements->Event<TEvenementCommunicationClient>().Remove(
        TEvenementCommunicationClient(this, &TInfosLiveEduClient::SurCommunicationClient));
  FEvenements = nullptr;
  FClientDonnees = nullptr;
}

void TInfosLiveEduClient::SurCommunicationClient(TObject* ACommuniquant, uint8_t AGenre, int32_t, int32_t) {
  if (ACommuniquant == nullptr || ACommuniquant != FClientDonnees || AGenre != 2) return;
  FCharge = false;
  FInfos = TypeInfosLiveEdu{};
}

TypeInfosLiveEdu TInfosLiveEduClient::GetInfos() {
  if (!FCharge) {
    FInfos.CodeSiteID.clear();
    FInfos.EmpreinteCertificat.clear();
    FInfos.NomDomaine.clear();
    try {
      TListeProxiesServicesInvocables* liste = I_GestionnaireInterlocuteurs::ListeProxiesInterlocuteur(1);
      if (liste != nullptr) {
        IPtr<IServiceGestionLiveEdu> service;
        ServiceGestionLiveEdu::ServiceGestionLiveEdu(liste, service);
        TypeInfosLiveEdu infos = FInfos;
        service->GetInfosLiveEdu(infos);
        FInfos = infos;
        FCharge = true;
      }
    } catch (...) {
      // The main server cannot be asked now: empty texts, asked again at the
      // next call.
    }
  }
  return FInfos;
}

// ------------------------------------------------------------ command

TCommandeChangementsInfosLiveEdu::TCommandeChangementsInfosLiveEdu(bool ALiberationAuto)
    : TCommandeReseau(ALiberationAuto) {}

void TCommandeChangementsInfosLiveEdu::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteByte(Infos.Actif ? 1 : 0);
  AFormatter->WriteString(Infos.NomDomaine);
  AFormatter->WriteString(Infos.EmpreinteCertificat);
  AFormatter->WriteString(Infos.CodeSiteID);
}

void TCommandeChangementsInfosLiveEdu::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::LireRequete(AFormatter, AFormat);
  uint8_t actif = 0;
  AFormatter->ReadByte(actif);
  Infos.Actif = actif != 0;
  AFormatter->ReadString(Infos.NomDomaine);
  AFormatter->ReadString(Infos.EmpreinteCertificat);
  AFormatter->ReadString(Infos.CodeSiteID);
}

void TCommandeChangementsInfosLiveEdu::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (const IPtr<IInfosLiveEdu> infos = GetExtensionTypee<IInfosLiveEdu>()) infos->SetInfos(Infos);
}
