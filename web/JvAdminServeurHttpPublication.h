#pragma once
// The publication port of the administration console: the console starts
// and stops publication, reads the publication settings with the state of
// each space, and edits the settings, all through the publication manager
// registered under IGestionPublicationServeurHttp (nothing is done, and
// empty values are answered, while none is registered). The port's
// remotable types live in the console's namespace; the port itself is
// registered under "urn:JvSvcAdminServeurHttp-PortPublicationServeur".
//
// One instance per call, made by the SOAP registry. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/Soap.h"
#include "platform/Boolean.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"
#include "web/TypesAdminServeurHttp.h"

enum TypeGenreEspace : uint8_t;

// The ten spaces the server publishes, in the order of their values (the
// console's list of spaces, and its count of connected users).
extern const std::array<TypeGenreEspace, 10> cEspacesServeurHttp;
// The distinct users connected, per kind of space (mobile sessions counted
// with their desktop space); zeros while there is no session table.
std::array<uint32_t, 14> UtilisateursConnectesParEspace();

using TArrayOfEspaceSvcW = std::vector<TEspaceSvcW>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TArrayOfEspaceSvcW, &TypeInfo_TEspaceSvcW);

// The publication settings and the spaces: one entry per kind of space (14),
// the ten spaces of the server first, the last four left empty.
struct TInfosPublicationHttp {
  Chaine Port;
  Chaine AdressePubliqueEspaces;
  Chaine PortPublicEspaces;
  Boolean AutoPublication;
  Boolean CompressionHttp;
  Boolean HistoriqueAccessible;
  TArrayOfEspaceSvcW Espaces;
};
MK_TYPEINFO_RECORD(TInfosPublicationHttp, MK_CHAMP(TInfosPublicationHttp, Port, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationHttp, AdressePubliqueEspaces, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationHttp, PortPublicEspaces, &TypeInfo_String),
                   MK_CHAMP(TInfosPublicationHttp, AutoPublication, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosPublicationHttp, CompressionHttp, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosPublicationHttp, HistoriqueAccessible, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosPublicationHttp, Espaces, &TypeInfo_TArrayOfEspaceSvcW));

// The port's operations, in the order of its description.
class IJvAdminServeurHttpPublicationServeur {
 public:
  static const TInterfaceSoap Description;
  virtual ~IJvAdminServeurHttpPublicationServeur() = default;
  virtual void Arreter() = 0;
  // The manager's failures (the link down, a port taken) reach the console
  // as faults carrying their message.
  virtual void Publier() = 0;
  virtual TInfosPublicationHttp GetInfosPublication() = 0;
  // Refused while publication runs ("Site publié").
  virtual void SetPortPriveEspaces(const Chaine& APort) = 0;
  virtual void SetAutoPublication(bool AAutoPublication) = 0;
  virtual void SetCompressionHttp(bool ACompressionHttp) = 0;
  virtual void SetHistoriqueAccessible(bool AHistoriqueAccessible) = 0;
  // A kind outside 1 to 13 stands for the common space.
  virtual void SetPublicationEspace(TypeGenreEspaceSvcW AGenreEspace, bool APublication) = 0;
  // The file name of the rich-client installer.
  virtual Chaine GetURLInstallJVClient() = 0;
};

class TJvAdminServeurHttpPublication : public IJvAdminServeurHttpPublicationServeur, public TInvocableSoap {
 public:
  void Arreter() override;
  void Publier() override;
  TInfosPublicationHttp GetInfosPublication() override;
  void SetPortPriveEspaces(const Chaine& APort) override;
  void SetAutoPublication(bool AAutoPublication) override;
  void SetCompressionHttp(bool ACompressionHttp) override;
  void SetHistoriqueAccessible(bool AHistoriqueAccessible) override;
  void SetPublicationEspace(TypeGenreEspaceSvcW AGenreEspace, bool APublication) override;
  Chaine GetURLInstallJVClient() override;

  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override;
};

// The port's interface under its port name with the invoke options, its
// class, and the types it carries, in the console's namespace.
void EnregistrerPortPublicationServeur(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions);
