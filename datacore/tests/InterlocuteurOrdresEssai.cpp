#include "datacore/tests/InterlocuteurOrdresEssai.h"

#include "datacore/CommandeReseauComposee.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"
#include "platform/Flux.h"

TInterlocuteurOrdresEssai::TInterlocuteurOrdresEssai(int32_t AIdentifiant, bool AReseau)
    : TObjetInterfacable(true), FIdentifiant(AIdentifiant), FReseau(AReseau) {}

bool TInterlocuteurOrdresEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (ChercherInterfaces<TInterlocuteurOrdresEssai, IInterlocuteur, IInterlocuteurOrdres>(this, AIID, AObj))
    return true;
  if (FReseau &&
      ChercherInterfaces<TInterlocuteurOrdresEssai, IComportementCS, IComportementSynchrone, IComportementAsynchrone>(
          this, AIID, AObj))
    return true;
  return TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TInterlocuteurOrdresEssai::Noter(const char* AMode, TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales) {
  TMemoryStream flux;
  {
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.WriteObject(static_cast<TObject*>(AOrdre), TFSModeRequete::Classe());
  }
  const auto* composee = dynamic_cast<TCommandeReseauComposee*>(AOrdre);
  Envois.push_back({AMode, AOrdre->ClassName(), AOrdre->ReponseAttendue(), AAutorisationsSpeciales, Hex(flux.Octets()),
                    composee != nullptr ? composee->Nombre() : -1});
}

void TInterlocuteurOrdresEssai::EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                                 IPtr<IResultat>& AResultat) {
  Noter("synchrone", AOrdre, AAutorisationsSpeciales);
  AResultat = ResultatSynchrone;
}

void TInterlocuteurOrdresEssai::EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                                  IPtr<IResultat>& AResultat) {
  Noter("asynchrone", AOrdre, AAutorisationsSpeciales);
  AResultat.reset();
}
