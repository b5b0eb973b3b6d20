#pragma once
// The display name and address lines of the recipient or the target of a
// message, whatever kind of person it is: TVisuMessage wraps the display
// queries of one kind of individual (teachers, guardians, pupils, staff,
// internship masters, inspectors, companies) of the school base. The old
// stored forms of the sent letters and SMS name their people through it.
// Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/Interface.h"
#include "platform/Classe.h"
#include "queries/RequetesVisu_Individu.h"

class TBaseXiTrv;

class TVisuMessage : public TObject {
  MK_CLASSE(TVisuMessage);

 public:
  // Holds a reference to the queries until the object goes.
  explicit TVisuMessage(IRequetesVisuIndividuMessage* ARequetesVisuIndividuMessage);

  Chaine CiviliteIndividuNumero(uint32_t ANumeroIndividu);
  // The name with or without the first name and the civility.
  Chaine NomIndividuNumero(uint32_t ANumeroIndividu, bool AAvecPrenom, bool AAvecCivilite);
  // The name alone.
  Chaine NomIndividuNumero(uint32_t ANumeroIndividu);
  Chaine NomPrenomIndividuNumero(uint32_t ANumeroIndividu);
  Chaine NomEtPrenomIndividuNumero(uint32_t ANumeroIndividu, TypeModeNomEtPrenom AModeNomEtPrenom);
  Chaine Adresse1IndividuNumero(uint32_t ANumeroIndividu);
  Chaine Adresse2IndividuNumero(uint32_t ANumeroIndividu);
  Chaine Adresse3IndividuNumero(uint32_t ANumeroIndividu);
  Chaine Adresse4IndividuNumero(uint32_t ANumeroIndividu);
  Chaine CodePostalIndividuNumero(uint32_t ANumeroIndividu);
  Chaine VilleIndividuNumero(uint32_t ANumeroIndividu);
  Chaine DepartementIndividuNumero(uint32_t ANumeroIndividu);
  Chaine PaysIndividuNumero(uint32_t ANumeroIndividu);

 private:
  IPtr<IRequetesVisuIndividuMessage> FRequetesVisuIndividuMessage;
};

namespace UtilitaireTrv_Message {
// The display object of the kind AGenre (an ordinal of
// TypeGenreIndividuMessage) over the base's display queries of that kind;
// nil for any other kind, or when the base has no such queries.
std::unique_ptr<TVisuMessage> CreerVisuMessage(TBaseXiTrv* ABaseXi, int32_t AGenre);
}  // namespace UtilitaireTrv_Message
