#include "services/communication/ImplServiceTrv_Entete.h"

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_EtablissementBase.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_DEFINIR_CLASSE(TServiceEntete, TServiceEnteteCP, nullptr)

void TServiceEntete::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceEntete, cMasqueClientsTrvEtVlm); }

bool TServiceEntete::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceEntete, IServiceEntete>(this, AIID, AObj) ||
         TServiceEnteteCP::ChercherInterface(AIID, AObj);
}

void TServiceEntete::Supprimer(uint32_t ANumeroEntete) {
  VerifierArticleSupprimable(&Table(), ANumeroEntete);
  DansTransaction([&] {
    TDynArray<uint32_t> etablissements;
    BaseTrv().XiEtablissementBase()->NumerosEtablissementsBaseDeEntete(ANumeroEntete, etablissements);
    Service<IServiceEtablissementBase>()->ModifierEnteteParDefautTableau(
        etablissements, Table().NumeroEntetePrincipal(), OOT_AnnulerSiErreur);
    TServiceLocal::Suppression(Table(), ANumeroEntete, Controle::Aucun);
  });
}

IPtr<IResultat> TServiceEntete::SupprimerTableau(TOpenArray<uint32_t> ATableauEntetes,
                                                 TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(GenreTableau::Suppression, Comptage::Succes, Table(), ATableauEntetes, AOption,
                                         [&](uint32_t ANumero) { Supprimer(ANumero); });
}
