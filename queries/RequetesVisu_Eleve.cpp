#include "queries/RequetesVisu_Eleve.h"

#include "platform/Chaines.h"
#include "platform/DateHeure.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/Requetes_Coordonnees.h"
#include "queries/RessourcesRequetes.h"
#include "tables/people/TableTrv_Eleve.h"

MK_DEFINIR_CLASSE(TRequetesVisuEleve, TRequetesVisu, nullptr)

using RequetesVisu_Individu::TypePartieAdresse;

namespace {

// A missing pupil has no address: every part is empty.
Chaine ElevePartieAdresse(TXiEleve& AEleves, TRequetesVisuCoordonnees& ACoordonnees, uint32_t ANumero,
                          TypePartieAdresse APartie) {
  const TypeEleve* eleve = RecordSiExiste(AEleves, ANumero);
  if (eleve == nullptr) return Chaine();
  return RequetesVisu_Individu::PartieAdresse(ACoordonnees, eleve->NumeroCoordonnees, APartie);
}

}  // namespace

TRequetesVisuEleve::TRequetesVisuEleve(TXiEleve* AEleves, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                       TXiProvenance* AProvenances, TXiRelationMatiereEleve* ARelationsMatiereEleve,
                                       TRequetesEleveVlm* ARequetesEleve, TRequetesCoordonnees* ARequetesCoordonnees,
                                       TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                                       TRequetesVisuVille* ARequetesVisuVille,
                                       TRequetesVisuRegimes* ARequetesVisuRegimes)
    : FEleves(AEleves),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FProvenances(AProvenances),
      FRelationsMatiereEleve(ARelationsMatiereEleve),
      FRequetesEleve(ARequetesEleve),
      FRequetesCoordonnees(ARequetesCoordonnees),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
      FRequetesVisuVille(ARequetesVisuVille),
      FRequetesVisuRegimes(ARequetesVisuRegimes) {}

bool TRequetesVisuEleve::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRequetesVisuEleve, IRequetesVisuIndividuMessage>(this, AIID, AObj) ||
         TRequetesVisu::ChercherInterface(AIID, AObj);
}

Chaine TRequetesVisuEleve::NomSelonMode(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode) {
  return RequetesVisu_Individu::NomEleveSelonMode(AEleve.Nom, AEleve.Prenom, AEleve.Prenom2, AEleve.Prenom3, AMode);
}

Chaine TRequetesVisuEleve::NomEleveDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumero);
  return eleve != nullptr ? NomSelonMode(*eleve, AMode) : Chaine();
}

Chaine TRequetesVisuEleve::DateNaissanceEleve(uint32_t ANumero) {
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumero);
  if (eleve == nullptr || eleve->InfoNaissance.Date == 0) return Chaine();
  return DateToStr(eleve->InfoNaissance.Date);
}

Chaine TRequetesVisuEleve::TexteASSR(uint32_t ANumero) {
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumero);
  const bool assr1 = eleve != nullptr && eleve->ASSR1 == ATT_Delivree;
  const bool assr2 = eleve != nullptr && eleve->ASSR2 == ATT_Delivree;
  if (assr1 && assr2) return LoadResString(rsASSR1EtASSR2);
  if (assr1) return LoadResString(rsASSR1);
  if (assr2) return LoadResString(rsASSR2);
  return LoadResString(rsASSRAucune);
}

Chaine TRequetesVisuEleve::TextePSC1(uint32_t ANumero) {
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumero);
  if (eleve == nullptr) return Chaine();
  switch (eleve->PSC1) {
    case ATT_Delivree:
      return LoadResString(rsPSC1Delivree);
    case ATT_NonDelivree:
      return LoadResString(rsPSC1NonDelivree);
    default:
      return LoadResString(rsPSC1NonRenseigne);
  }
}

void TRequetesVisuEleve::InfosAdresseEleve(uint32_t ANumero, TypeInfosAdresse& AInfos) {
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumero);
  if (eleve == nullptr) {
    AInfos = TypeInfosAdresse{};
    return;
  }
  FRequetesCoordonnees->InfosAdresse(eleve->NumeroCoordonnees, AInfos);
}

Chaine TRequetesVisuEleve::EmailEleve(uint32_t ANumero) {
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumero);
  return eleve != nullptr ? FRequetesVisuCoordonnees->Email(eleve->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuEleve::PrenomPourFichier(uint32_t ANumero) {
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumero);
  if (eleve == nullptr) return Chaine();
  const Chaine& prenom = eleve->Prenom;
  Chaine resultat;
  for (size_t i = 0; i < prenom.size(); ++i) {
    // A short first part ("Le ", "De ") keeps its blank and what follows.
    if (prenom[i] == u' ' && i >= 3) break;
    if (i == 0 || prenom[i - 1] == u'-')
      resultat += prenom[i];
    else
      resultat += AnsiLowerCase(ChaineVue(&prenom[i], 1));
  }
  return resultat;
}

Chaine TRequetesVisuEleve::GetCivilite(uint32_t) { return Chaine(); }

Chaine TRequetesVisuEleve::GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  return NomEleveDeNumero(ANumero, AMode);
}

Chaine TRequetesVisuEleve::GetAdresse1(uint32_t ANumero) {
  return ElevePartieAdresse(*FEleves, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse1);
}

Chaine TRequetesVisuEleve::GetAdresse2(uint32_t ANumero) {
  return ElevePartieAdresse(*FEleves, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse2);
}

Chaine TRequetesVisuEleve::GetAdresse3(uint32_t ANumero) {
  return ElevePartieAdresse(*FEleves, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse3);
}

Chaine TRequetesVisuEleve::GetAdresse4(uint32_t ANumero) {
  return ElevePartieAdresse(*FEleves, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse4);
}

Chaine TRequetesVisuEleve::GetCodePostal(uint32_t ANumero) {
  return ElevePartieAdresse(*FEleves, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodePostal);
}

Chaine TRequetesVisuEleve::GetVille(uint32_t ANumero) {
  return ElevePartieAdresse(*FEleves, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Ville);
}

Chaine TRequetesVisuEleve::GetCodeDepartement(uint32_t ANumero) {
  return ElevePartieAdresse(*FEleves, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodeDepartement);
}

Chaine TRequetesVisuEleve::GetPays(uint32_t ANumero) {
  return ElevePartieAdresse(*FEleves, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Pays);
}
