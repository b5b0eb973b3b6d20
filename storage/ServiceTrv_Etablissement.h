#pragma once
// The service interface of the establishments (pupils' former schools,
// host establishments of internships), as the storage layer creates and
// updates them while it reads old bases that kept establishments in tables
// of their own. The service itself lives in the domain layer; the storage
// layer reaches it through the base's list of service proxies.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/ErreursClasses.h"
#include "queries/Requetes_Etablissement.h"
#include "tables/reference/TableTrv_Etablissement.h"

class TListeProxiesServicesInvocables;

class IServiceEtablissement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2C25FF07-E67B-4C56-B771-2F43F28226A6}"_guid;
  // The operations in the order the main server numbers them. Those that
  // storage calls are pure; the others are answered by the domain layer's
  // service and raise the abstract-operation error elsewhere.
  // 0: an establishment from a full record; its number.
  virtual void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const Chaine& ANom, const Chaine& ANumeroRNE, TypeUtilisationsEtablissement AUtilisation,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierSurModele(uint32_t /*ANumeroEtablissement*/, const TypeEtablissement& /*AEtablissement*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierNom(uint32_t /*ANumeroEtablissement*/, const Chaine& /*ANom*/) { LeverErreurAbstraite(); }
  virtual void ModifierAbreviation(uint32_t /*ANumeroEtablissement*/, const Chaine& /*AAbreviation*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierSigle(uint32_t /*ANumeroEtablissement*/, const Chaine& /*ASigle*/) { LeverErreurAbstraite(); }
  virtual void ModifierGenreEtablissement(uint32_t /*ANumeroEtablissement*/, uint32_t /*ANumeroGenreEtablissement*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierAcademie(uint32_t /*ANumeroEtablissement*/, const Chaine& /*AAcademie*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierZone(uint32_t /*ANumeroEtablissement*/, uint32_t /*ANumeroZone*/) { LeverErreurAbstraite(); }
  virtual void ModifierStatut(uint32_t /*ANumeroEtablissement*/, TypeStatutEtablissement /*AStatut*/) {
    LeverErreurAbstraite();
  }
  // 10: replaces the establishment's set of uses.
  virtual void ModifierUtilisation(uint32_t ANumeroEtablissement, TypeUtilisationsEtablissement AUtilisation) = 0;
  virtual void ModifierNumeroRNE(uint32_t /*ANumeroEtablissement*/, const Chaine& /*ANumeroRNE*/) {
    LeverErreurAbstraite();
  }
  // 12: replaces the establishment's contact details.
  virtual void ModifierCoordonnees(uint32_t ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) = 0;
  virtual void ModifierAdresse1(uint32_t /*ANumeroEtablissement*/, const Chaine& /*AAdresse1*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierAdresse2(uint32_t /*ANumeroEtablissement*/, const Chaine& /*AAdresse2*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierAdresse3(uint32_t /*ANumeroEtablissement*/, const Chaine& /*AAdresse3*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierAdresse4(uint32_t /*ANumeroEtablissement*/, const Chaine& /*AAdresse4*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierCodePostal(uint32_t /*ANumeroEtablissement*/, const Chaine& /*ACodePostal*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierVille(uint32_t /*ANumeroEtablissement*/, uint32_t /*ANumeroVille*/) { LeverErreurAbstraite(); }
  virtual void ModifierDepartement(uint32_t /*ANumeroEtablissement*/, uint32_t /*ANumeroDepartement*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierPays(uint32_t /*ANumeroEtablissement*/, uint32_t /*ANumeroPays*/) { LeverErreurAbstraite(); }
  virtual void ModifierTelSecretariat(uint32_t /*ANumeroEtablissement*/, const Chaine& /*ATelephoneSecretariat*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierTelScolarite(uint32_t /*ANumeroEtablissement*/, const Chaine& /*ATelephoneScolarite*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierFax(uint32_t /*ANumeroEtablissement*/, const Chaine& /*AFax*/) { LeverErreurAbstraite(); }
  virtual void ModifierEmail(uint32_t /*ANumeroEtablissement*/, const Chaine& /*AEmail*/,
                             bool /*ACorrDefautEmailAutorise*/) {
    LeverErreurAbstraite();
  }
  virtual void ModifierSiteInternet(uint32_t /*ANumeroEtablissement*/, const Chaine& /*ASiteInternet*/) {
    LeverErreurAbstraite();
  }
  // 26: deletes the establishment; called by the corrections after a read.
  virtual void Supprimer(uint32_t /*ANumeroEtablissement*/) { LeverErreurAbstraite(); }

 protected:
  ~IServiceEtablissement() = default;
};

namespace ServiceTrv_Etablissement {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceEtablissement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtablissement>& AService);
}  // namespace ServiceTrv_Etablissement
