#include "link/GestionDonneesAnnexesBaseXi.h"

#include <algorithm>
#include <array>

#include "datacore/BaseXi.h"
#include "datacore/I_BaseTrans.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/Formatter.h"
#include "link/RessourcesLien.h"
#include "platform/Exceptions.h"

MK_DEFINIR_OBJET_SERIALISABLE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)

namespace {

constexpr std::array<uint8_t, 10> cSimulation{'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};

TBaseXi& BaseExigee(TBaseXi* ABase) {
  if (ABase == nullptr) throw EInvalidOperation(u"Aucune base pour les données annexes");
  return *ABase;
}

}  // namespace

TGestionDonneesAnnexesBaseXi::TGestionDonneesAnnexesBaseXi(bool ALiberationAuto)
    : TObjetSerialisable(ALiberationAuto) {}

TGestionDonneesAnnexesBaseXi::TGestionDonneesAnnexesBaseXi(TBaseXi* ABase) : TObjetSerialisable(true), FBase(ABase) {}

bool TGestionDonneesAnnexesBaseXi::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionDonneesAnnexesBaseXi, IGestionDonneesAnnexes>(this, AIID, AObj) ||
         TObjetSerialisable::ChercherInterface(AIID, AObj);
}

void TGestionDonneesAnnexesBaseXi::GetDonneesAnnexes(TypeOctetsService& ADonnees) {
  ADonnees.clear();
  if (BaseExigee(FBase).EnSimulation()) ADonnees.assign(cSimulation.begin(), cSimulation.end());
}

void TGestionDonneesAnnexesBaseXi::DebuterAvecDonneesAnnexes(const TypeOctetsService& ADonnees,
                                                             IPtr<ITransactionBase>& ATransaction) {
  ATransaction.reset();
  bool simulation = false;
  if (ADonnees.size() == cSimulation.size() && std::equal(ADonnees.begin(), ADonnees.end(), cSimulation.begin()))
    simulation = true;
  else if (!ADonnees.empty())
    throw Exception(LoadResString(rsLienDonneesAnnexesInconnues));
  BaseExigee(FBase).DebuterTransaction(simulation, ATransaction);
}

void TGestionDonneesAnnexesBaseXi::TerminerAvecDonneesAnnexes(ITransactionBase* ATransaction, bool ASucces) {
  if (ATransaction == nullptr) return;
  if (ASucces && !ATransaction->EstLocale())
    ATransaction->Valider();
  else
    ATransaction->Annuler();
}

void TGestionDonneesAnnexesBaseXi::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  FBase = nullptr;
  if (IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte()) {
    try {
      FBase = dynamic_cast<TBaseXi*>(contexte->GetObjetNomme(u"BaseXi"));
    } catch (const EListError&) {
      // No base in this context: the manager has none.
    }
  }
}
