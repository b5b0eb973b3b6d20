#pragma once
// The state port of the administration console: whether the link to the
// main server is up, whether the publication runs, the name of the base the
// main server announced, whether the main server is in exclusive use, the
// number of inputs waiting to be sent, and the program's version. Registered
// under "urn:JvSvcAdminServeurHttp-PortEtatServeurHttp", the first of the
// console's ports; its registration also registers TEspaceSvcW, which the
// publication port fills.
//
// The port reads the link's data module (FicheNetClient::Instance) and the
// web-space server of the registered publication manager at each call;
// neither is owned, either may be missing (the answers are then false and
// empty). One instance per call, made by the SOAP registry. Main thread
// only.
#include <cstdint>

#include "foundation/Soap.h"
#include "platform/Boolean.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

class TFicheNetClient;
class TServeurHttpViramel;

struct TInfosEtatServeurHttp {
  Boolean ConnecteAuServeur;
  // The web-space server listens and the publication runs.
  Boolean Actif;
  // Empty while the link is down.
  Chaine NomBaseChargee;
  Boolean ModeExclusif;
};
MK_TYPEINFO_RECORD(TInfosEtatServeurHttp,
                   MK_CHAMP(TInfosEtatServeurHttp, ConnecteAuServeur, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosEtatServeurHttp, Actif, &TypeInfo_Boolean),
                   MK_CHAMP(TInfosEtatServeurHttp, NomBaseChargee, &TypeInfo_String),
                   MK_CHAMP(TInfosEtatServeurHttp, ModeExclusif, &TypeInfo_Boolean));

struct TInfosVersion {
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
  // The year the version is sold under ("2011").
  Chaine Millesime;
};
MK_TYPEINFO_RECORD(TInfosVersion, MK_CHAMP(TInfosVersion, NoVersion, &TypeInfo_Cardinal),
                   MK_CHAMP(TInfosVersion, NoSousVersion, &TypeInfo_Cardinal),
                   MK_CHAMP(TInfosVersion, NoRelease, &TypeInfo_Cardinal),
                   MK_CHAMP(TInfosVersion, NoSousRelease, &TypeInfo_Cardinal),
                   MK_CHAMP(TInfosVersion, Millesime, &TypeInfo_String));

// The port's operations, in the order of its description.
class IJvAdminServeurHttpEtatServeurHttp {
 public:
  static const TInterfaceSoap Description;
  virtual ~IJvAdminServeurHttpEtatServeurHttp() = default;
  virtual TInfosEtatServeurHttp GetInfosEtatServeurHttp() = 0;
  // The inputs waiting in the input ring.
  virtual uint32_t GetNbrSaisiesEnAttente() = 0;
  // The first four numbers of the program's version and its year.
  virtual TInfosVersion GetInfosVersion() = 0;
};

class TJvAdminServeurEtatServeurHttp : public IJvAdminServeurHttpEtatServeurHttp, public TInvocableSoap {
 public:
  TInfosEtatServeurHttp GetInfosEtatServeurHttp() override;
  uint32_t GetNbrSaisiesEnAttente() override;
  TInfosVersion GetInfosVersion() override;

  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override;

 private:
  // Looked up at first use.
  void Trouver();

  bool FTrouves = false;
  TServeurHttpViramel* FServeurHttp = nullptr;
  TFicheNetClient* FClient = nullptr;
};

// The remotable classes (TInfosEtatServeurHttp, TEspaceSvcW, TInfosVersion)
// in the console's namespace, then the interface with the invoke options,
// then its class.
void EnregistrerPortEtatServeurHttp(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions);
