#pragma once
// TServiceEntete: the school's headers, the only header service a registry
// creates. Beside the common methods, the deletion that first gives the
// base establishments using the header the principal one (through
// IServiceEtablissementBase), all in one transaction. Registers
// IServiceEntete with mask 10, in place of the common interface. Main
// thread only.
#include <cstdint>

#include "services/communication/ImplServiceCP_Entete.h"
#include "services/interfaces/ServiceTrv_Entete.h"

class TServiceEntete final : public TServiceEnteteCP, public IServiceEntete {
  MK_CLASSE(TServiceEntete);

 public:
  using TServiceEnteteCP::TServiceEnteteCP;

  void EnregistrerProxies() override;

  // Checked as deletable (the principal header is refused); then in one
  // transaction the establishments moved to the principal header, and the
  // header deleted. Any failure leaves everything as it was.
  void Supprimer(uint32_t ANumeroEntete) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauEntetes, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
