#include "storage/common/UtilitaireTrv_Message.h"

#include "base/BaseXiTrv.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/RequetesVisu_Entreprise.h"
#include "queries/RequetesVisu_InspecteurPedagogique.h"
#include "queries/RequetesVisu_MaitreDeStage.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/RequetesVisu_Responsable.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

MK_DEFINIR_CLASSE(TVisuMessage, TObject, nullptr)

TVisuMessage::TVisuMessage(IRequetesVisuIndividuMessage* ARequetesVisuIndividuMessage)
    : FRequetesVisuIndividuMessage(ARequetesVisuIndividuMessage) {}

Chaine TVisuMessage::CiviliteIndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetCivilite(ANumeroIndividu);
}

Chaine TVisuMessage::NomIndividuNumero(uint32_t ANumeroIndividu, bool AAvecPrenom, bool AAvecCivilite) {
  TypeModeNomEtPrenom mode = MNP_Nom;
  if (AAvecCivilite && AAvecPrenom)
    mode = MNP_Civ_Nom_Prenom;
  else if (AAvecPrenom)
    mode = MNP_Nom_Prenom;
  else if (AAvecCivilite)
    mode = MNP_Civ_Nom;
  return FRequetesVisuIndividuMessage->GetNom(ANumeroIndividu, mode);
}

Chaine TVisuMessage::NomIndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetNom(ANumeroIndividu, MNP_Nom);
}

Chaine TVisuMessage::NomPrenomIndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetNom(ANumeroIndividu, MNP_Nom_Prenom);
}

Chaine TVisuMessage::NomEtPrenomIndividuNumero(uint32_t ANumeroIndividu, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return FRequetesVisuIndividuMessage->GetNom(ANumeroIndividu, AModeNomEtPrenom);
}

Chaine TVisuMessage::Adresse1IndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetAdresse1(ANumeroIndividu);
}

Chaine TVisuMessage::Adresse2IndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetAdresse2(ANumeroIndividu);
}

Chaine TVisuMessage::Adresse3IndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetAdresse3(ANumeroIndividu);
}

Chaine TVisuMessage::Adresse4IndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetAdresse4(ANumeroIndividu);
}

Chaine TVisuMessage::CodePostalIndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetCodePostal(ANumeroIndividu);
}

Chaine TVisuMessage::VilleIndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetVille(ANumeroIndividu);
}

Chaine TVisuMessage::DepartementIndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetCodeDepartement(ANumeroIndividu);
}

Chaine TVisuMessage::PaysIndividuNumero(uint32_t ANumeroIndividu) {
  return FRequetesVisuIndividuMessage->GetPays(ANumeroIndividu);
}

namespace UtilitaireTrv_Message {

std::unique_ptr<TVisuMessage> CreerVisuMessage(TBaseXiTrv* ABaseXi, int32_t AGenre) {
  if (ABaseXi == nullptr) return nullptr;
  IRequetesVisuIndividuMessage* requetes = nullptr;
  switch (AGenre) {
    case GIM_Professeur:
      requetes = ABaseXi->RequetesVisuProfesseur();
      break;
    case GIM_Responsable:
      requetes = ABaseXi->RequetesVisuResponsable();
      break;
    case GIM_Eleve:
      requetes = ABaseXi->RequetesVisuEleve();
      break;
    case GIM_Personnel:
      requetes = ABaseXi->RequetesVisuPersonnel();
      break;
    case GIM_MaitreDeStage:
      requetes = ABaseXi->RequetesVisuMaitreDeStage();
      break;
    case GIM_IPR:
      requetes = ABaseXi->RequetesVisuInspecteurPedagogique();
      break;
    case GIM_RespEntreprise:
      requetes = ABaseXi->RequetesVisuEntreprise();
      break;
    default:
      break;
  }
  if (requetes == nullptr) return nullptr;
  return std::make_unique<TVisuMessage>(requetes);
}

}  // namespace UtilitaireTrv_Message
