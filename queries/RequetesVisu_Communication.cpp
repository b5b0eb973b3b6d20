#include "queries/RequetesVisu_Communication.h"

#include "queries/OutilsVieScolaire.h"
#include "queries/RequetesCP_Message.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Media.h"

MK_DEFINIR_CLASSE(TRequetesVisuCommunication, TRequetesVisu, nullptr)

TRequetesVisuCommunication::TRequetesVisuCommunication(TXiCommunication* ACommunications,
                                                       TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias,
                                                       TRequetesMessage* ARequetesMessage,
                                                       TRequetesVisuPersonnel* ARequetesVisuPersonnel)
    : FCommunications(ACommunications),
      FLettresEnvoyees(ALettresEnvoyees),
      FMedias(AMedias),
      FRequetesMessage(ARequetesMessage),
      FRequetesVisuPersonnel(ARequetesVisuPersonnel) {}

Chaine TRequetesVisuCommunication::CommentaireCommunication(uint32_t ACommunication) {
  const TypeCommunication* communication = RecordSiExiste(*FCommunications, ACommunication);
  return communication != nullptr ? vie_scolaire::SurUneLigne(communication->Commentaire) : Chaine();
}

Chaine TRequetesVisuCommunication::DateCommunication(uint32_t ACommunication) {
  const TypeCommunication* communication = RecordSiExiste(*FCommunications, ACommunication);
  return communication != nullptr ? DateToStr(communication->Date) : Chaine();
}

Chaine TRequetesVisuCommunication::InterlocuteurCommunication(uint32_t ACommunication) {
  const TypeCommunication* communication = RecordSiExiste(*FCommunications, ACommunication);
  return communication != nullptr ? communication->Interlocuteur : Chaine();
}

Chaine TRequetesVisuCommunication::MediaCommunication(uint32_t ACommunication) {
  const TypeCommunication* communication = RecordSiExiste(*FCommunications, ACommunication);
  Chaine libelle;
  if (communication == nullptr) return libelle;
  if (communication->NumeroLettreEnvoyee != 0)
    FRequetesMessage->LibelleModeleDeLettreEnvoyee(communication->NumeroLettreEnvoyee, libelle);
  else
    FMedias->LibelleDeMedia(communication->NumeroMedia, libelle);
  return libelle;
}
