#pragma once
// TRequetesVisuEntreprise: the display texts of companies that host
// internships: name, address, telephone numbers, professional domain,
// registration numbers, and their contact person shown like any other
// person. No company, or one that does not exist, gives empty texts. Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "queries/RequetesVisu_Individu.h"

class TXiEntreprise;
class TXiRelationEntrepriseMetier;
class TXiCompagnieAssurance;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuMetier;
class TRequetesVisuSiegeSocial;

class TRequetesVisuEntreprise : public TRequetesXi, public IRequetesVisuIndividuMessage {
  MK_CLASSE(TRequetesVisuEntreprise);

 public:
  TRequetesVisuEntreprise(TXiEntreprise* AEntreprises, TXiRelationEntrepriseMetier* ARelationsEntrepriseMetier,
                          TXiCompagnieAssurance* ACompagniesAssurance, TRequetesVisuCivilite* ARequetesVisuCivilite,
                          TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                          TRequetesVisuDomaineProfessionnel* ARequetesVisuDomaineProfessionnel,
                          TRequetesVisuMetier* ARequetesVisuMetier, TRequetesVisuSiegeSocial* ARequetesVisuSiegeSocial);

  Chaine RaisonSocialeEntreprise(uint32_t AEntreprise);
  Chaine Adresse1Entreprise(uint32_t AEntreprise);
  Chaine Adresse2Entreprise(uint32_t AEntreprise);
  Chaine Adresse3Entreprise(uint32_t AEntreprise);
  Chaine Adresse4Entreprise(uint32_t AEntreprise);
  Chaine CodePostalEntreprise(uint32_t AEntreprise);
  Chaine VilleEntreprise(uint32_t AEntreprise);
  Chaine PaysEntreprise(uint32_t AEntreprise);
  // Laid out in pairs when AFormate.
  Chaine TelephoneFixeEntreprise(uint32_t AEntreprise, bool AFormate);
  Chaine AutreTelephoneEntreprise(uint32_t AEntreprise, bool AFormate);
  Chaine DomaineProfessionnelEntreprise(uint32_t AEntreprise);
  Chaine SiretEntreprise(uint32_t AEntreprise);
  Chaine UrssafEntreprise(uint32_t AEntreprise);

  // The contact person.
  Chaine EmailResponsable(uint32_t AEntreprise);
  // Written with spaces between its groups of digits when AFormate.
  Chaine TelephoneResponsable(uint32_t AEntreprise, bool AFormate);
  Chaine FaxResponsable(uint32_t AEntreprise, bool AFormate);
  Chaine CiviliteResponsable(uint32_t AEntreprise);
  // The contact person's name in the adult forms.
  Chaine NomResponsableDeNumero(uint32_t AEntreprise, TypeModeNomEtPrenom AMode);
  Chaine NomResponsable(uint32_t AEntreprise);
  Chaine PrenomResponsable(uint32_t AEntreprise);

  // IRequetesVisuIndividuMessage: the contact person's civility and name,
  // the company's address; the department code is always empty.
  Chaine GetCivilite(uint32_t ANumero) override;
  Chaine GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) override;
  Chaine GetAdresse1(uint32_t ANumero) override;
  Chaine GetAdresse2(uint32_t ANumero) override;
  Chaine GetAdresse3(uint32_t ANumero) override;
  Chaine GetAdresse4(uint32_t ANumero) override;
  Chaine GetCodePostal(uint32_t ANumero) override;
  Chaine GetVille(uint32_t ANumero) override;
  Chaine GetCodeDepartement(uint32_t ANumero) override;
  Chaine GetPays(uint32_t ANumero) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine PartieAdresse(uint32_t AEntreprise, RequetesVisu_Individu::TypePartieAdresse APartie);

  TXiEntreprise* FEntreprises;
  TXiRelationEntrepriseMetier* FRelationsEntrepriseMetier;
  TXiCompagnieAssurance* FCompagniesAssurance;
  TRequetesVisuCivilite* FRequetesVisuCivilite;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
  TRequetesVisuDomaineProfessionnel* FRequetesVisuDomaineProfessionnel;
  TRequetesVisuMetier* FRequetesVisuMetier;
  TRequetesVisuSiegeSocial* FRequetesVisuSiegeSocial;
};
