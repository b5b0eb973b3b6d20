#pragma once
// The console's security port: reads and changes the blacklist's settings
// and the privileged addresses of the publication settings, and empties the
// blacklist. Every call forwards to the publication manager registered in
// the extension registry (nothing happens, and the settings read empty,
// when none is); the manager saves its group and applies it to the
// blacklist. One instance per SOAP call; main thread only.
#include <cstdint>
#include <memory>

#include "foundation/Soap.h"
#include "web/TypesAdminServeurHttp.h"

struct TInfosGestionSecurite {
  uint32_t NbrTentativesAvantBlacklist = 0;
  // 0: 1 minute, 1: 5, 2: 10, 3: 30, 4: 60, 5: 720, 6: 1440; others 30.
  uint32_t DureeQuarantaine = 0;
  Boolean QuarantaineIPSuspecte;
  Boolean QuarantaineProxySuspect;
  Boolean ConserverFichierSaisie;
  TArrayOfStringSvcW ListeIPAdressesPrivilegiees;
};
MK_TYPEINFO_RECORD(TInfosGestionSecurite,
                   MK_CHAMP(TInfosGestionSecurite, NbrTentativesAvantBlacklist, &TypeInfo_Cardinal),
                   MK_CHAMP(TInfosGestionSecurite, DureeQuarantaine, &TypeInfo_Cardinal),
                   MK_CHAMP(TInfosGestionSecurite, QuarantaineIPSuspecte, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosGestionSecurite, QuarantaineProxySuspect, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosGestionSecurite, ConserverFichierSaisie, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosGestionSecurite, ListeIPAdressesPrivilegiees, &TypeInfo_TArrayOfStringSvcW));

class IJvAdminServeurHttpGestionSecurite {
 public:
  static constexpr TGUID IID = "{690F82E3-C834-256F-4C9F-29C0FAE7CC2D}"_guid;
  static constexpr const char16_t* cNomPort = u"urn:JvSvcAdminServeurHttp-PortGestionSecurite";
  // The operations in the interface's order, for the SOAP registry.
  static const TInterfaceSoap& Description();

  virtual ~IJvAdminServeurHttpGestionSecurite() = default;
  virtual TInfosGestionSecurite GetInfosSecurite() = 0;
  // Values above 2147483647 are refused.
  virtual void SetNbrTentativesAvantBlacklist(uint32_t ANbrTentatives) = 0;
  virtual void SetDureeQuarantaineIPSuspecte(uint32_t ADuree) = 0;
  virtual void SetQuarantaineIPSuspecte(bool AQuarantaine) = 0;
  virtual void SetQuarantaineProxySuspect(bool AQuarantaine) = 0;
  virtual void SetConserverFichierSaisie(bool AConserver) = 0;
  // The address keeps only letters, digits, "_", ";", "-" and "." ("/"
  // goes too); one that keeps nothing is refused, one already listed is
  // silently left.
  virtual void AjouterIPAdressePrivilegiee(const Chaine& AIPAdresse) = 0;
  // The address as received.
  virtual void SupprimerIPAdressePrivilegiee(const Chaine& AIPAdresse) = 0;
  // The new address filtered as for an addition; silently left when the
  // old one is not listed or the new one is.
  virtual void ModifierIPAdressePrivilegiee(const Chaine& AIPAdresseOrg, const Chaine& AIPAdresseModifiee) = 0;
  // Empties the program-wide blacklist, when there is one; the settings
  // stay as they are.
  virtual void EffacerBlackList() = 0;
};

class TJvAdminServeurHttpGestionSecurite : public TInvocableSoap, public IJvAdminServeurHttpGestionSecurite {
 public:
  static std::unique_ptr<TInvocableSoap> Creer();
  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override;

  TInfosGestionSecurite GetInfosSecurite() override;
  void SetNbrTentativesAvantBlacklist(uint32_t ANbrTentatives) override;
  void SetDureeQuarantaineIPSuspecte(uint32_t ADuree) override;
  void SetQuarantaineIPSuspecte(bool AQuarantaine) override;
  void SetQuarantaineProxySuspect(bool AQuarantaine) override;
  void SetConserverFichierSaisie(bool AConserver) override;
  void AjouterIPAdressePrivilegiee(const Chaine& AIPAdresse) override;
  void SupprimerIPAdressePrivilegiee(const Chaine& AIPAdresse) override;
  void ModifierIPAdressePrivilegiee(const Chaine& AIPAdresseOrg, const Chaine& AIPAdresseModifiee) override;
  void EffacerBlackList() override;
};

// The interface under its port name with AOptions, its implementing class,
// and its types (TArrayOfStringSvcW, TInfosGestionSecurite) in the console's
// namespace.
void EnregistrerPortGestionSecurite(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions);
