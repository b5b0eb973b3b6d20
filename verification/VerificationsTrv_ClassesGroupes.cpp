#include "verification/VerificationsTrv_ClassesGroupes.h"

#include "datacore/BaseXi.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Groupe.h"
#include "verification/FormeCleSansEspaces.h"

namespace {

IPtr<IServiceClasse> ServiceDesClasses(TVerificationArticleTrv& AVerification) {
  IPtr<IServiceClasse> service;
  ServiceTrv_Classe::ServiceClasse(AVerification.FBaseXi->Services(), service);
  return service;
}

IPtr<IServiceGroupe> ServiceDesGroupes(TVerificationArticleTrv& AVerification) {
  IPtr<IServiceGroupe> service;
  ServiceTrv_Groupe::ServiceGroupe(AVerification.FBaseXi->Services(), service);
  return service;
}

// The key of a class is its name, looked up exactly through the name index.
TAccesCleSansEspaces AccesClasse() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t, const std::vector<Chaine>& ACle) {
    return TranstyperObjet<TXiClasse_Base>(AVerification.FXiObj)->NumeroClasseDeNom(ACle[0]);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelle) { ServiceDesClasses(AVerification)->ModifierNom(ANumero, ANouvelle[0]); };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesClasses(AVerification)->Supprimer(ANumero);
  };
  return acces;
}

// A group has two keys, each unique among the groups' values of that name.
TAccesCleSansEspaces AccesGroupe(bool ANomQEL) {
  TAccesCleSansEspaces acces;
  acces.Chercher = [ANomQEL](TVerificationArticleTrv& AVerification, uint32_t, const std::vector<Chaine>& ACle) {
    auto* groupes = TranstyperObjet<TXiGroupe>(AVerification.FXiObj);
    return ANomQEL ? groupes->GetNumeroGroupeDeNomQEL(ACle[0]) : groupes->GetNumeroGroupeDeNomVIRAMEL(ACle[0]);
  };
  acces.Ecrire = [ANomQEL](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                           const std::vector<Chaine>& ANouvelle) {
    const IPtr<IServiceGroupe> service = ServiceDesGroupes(AVerification);
    if (ANomQEL)
      service->ModifierNomQEL(ANumero, ANouvelle[0]);
    else
      service->ModifierNomVIRAMEL(ANumero, ANouvelle[0]);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesGroupes(AVerification)->Supprimer(ANumero);
  };
  return acces;
}

}  // namespace

void EnregistrerVerificationsClassesGroupes() {
  TFormeCleSansEspaces::Enregistrer();
  TFormeCleSansEspaces::DeclarerAcces(u"Classe", AccesClasse());
  TFormeCleSansEspaces::DeclarerAcces(u"GroupeNomQEL", AccesGroupe(true));
  TFormeCleSansEspaces::DeclarerAcces(u"GroupeNomVIRAMEL", AccesGroupe(false));
}
