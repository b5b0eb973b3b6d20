#pragma once
// The console's server-configuration port: declares the folder of a kind of
// external files in the parameter file (group "FICHIERSEXTERNES", one
// element per kind holding its folder), and the address under which rich
// clients reach the server from outside (the settings registered under
// IParametresConnexionClientRiche). Nothing happens when the parameter file
// or the settings are not registered. One instance per SOAP call; main
// thread only.
#include <cstdint>
#include <memory>

#include "foundation/Soap.h"
#include "web/TypesAdminServeurHttp.h"

struct TInfosConnexionExterneClientLourd {
  Chaine Designation;
  Chaine AdresseExterne;
  Chaine PortExterne;
};
MK_TYPEINFO_RECORD(TInfosConnexionExterneClientLourd,
                   MK_CHAMP(TInfosConnexionExterneClientLourd, Designation, &TypeInfo_String),
                   MK_CHAMP(TInfosConnexionExterneClientLourd, AdresseExterne, &TypeInfo_String),
                   MK_CHAMP(TInfosConnexionExterneClientLourd, PortExterne, &TypeInfo_String));

class IJvAdminServeurHttpConfigurationServeur {
 public:
  static constexpr TGUID IID = "{07BD66F3-ADB4-7A75-7236-F0F1AB655F83}"_guid;
  static constexpr const char16_t* cNomPort = u"urn:JvSvcAdminServeurHttp-PortConfigurationServeur";
  static const TInterfaceSoap& Description();

  virtual ~IJvAdminServeurHttpConfigurationServeur() = default;
  // The element ACategorie of the group (created when missing) holds
  // ARepertoireAbsolu alone, replacing what it held; the file is saved. A
  // category that is no element name without prefix is refused before
  // anything changes; a file that cannot be saved raises.
  virtual void AjouterRepertoiresFichiersExternes(const Chaine& ACategorie, const Chaine& ARepertoireAbsolu) = 0;
  // Designation, address, then the port's digits, each saving the group.
  // A port that is not 1 to 65535 is refused before anything changes; one
  // without digits clears it.
  virtual void SetInfosConnexionExterneClientLourd(const TInfosConnexionExterneClientLourd& AParametres) = 0;
};

class TJvAdminServeurExposerConfigurationServeur : public TInvocableSoap,
                                                   public IJvAdminServeurHttpConfigurationServeur {
 public:
  static std::unique_ptr<TInvocableSoap> Creer();
  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override;

  void AjouterRepertoiresFichiersExternes(const Chaine& ACategorie, const Chaine& ARepertoireAbsolu) override;
  void SetInfosConnexionExterneClientLourd(const TInfosConnexionExterneClientLourd& AParametres) override;
};

// The interface under its port name with AOptions, its implementing class,
// and TInfosConnexionExterneClientLourd in the console's namespace.
void EnregistrerPortConfigurationServeur(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions);
