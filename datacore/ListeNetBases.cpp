#include "datacore/ListeNetBases.h"

#include <cstddef>
#include <iterator>

#include "datacore/BaseXi.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/MajGlobalesTablesXi.h"
#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/BaseCourante.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TPublisherListeBases, TPublisher, nullptr)
MK_DEFINIR_CLASSE(TListeNetBases, TObject, nullptr)
MK_DEFINIR_CLASSE(TSingletonListeNetBases, TClasseFinalisable, nullptr)

namespace {

// The names of TypeEvenementListeBase, by ordinal: they are the topics.
const char16_t* const cNomsEvenementsListeBases[] = {
    u"ELB_AjoutCreation",
    u"ELB_AjoutManuel",
    u"ELB_Suppression",
};
static_assert(std::size(cNomsEvenementsListeBases) == ELB_Suppression + 1);

// The position just after the last separator of a stored path: stored paths
// may come from Windows ("\", a drive's ":"); paths of this system use "/".
size_t DebutNomFichier(const Chaine& AChemin) {
  const size_t position = AChemin.find_last_of(u"\\/:");
  return position == Chaine::npos ? 0 : position + 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// TPublisherListeBases

TDynArray<Chaine> TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvenement) {
  return TDynArray<Chaine>{Chaine(cNomsEvenementsListeBases[AEvenement])};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                                       TypeCoupleBaseXiNetBase* ACouple) {
  Notifier(EvenementListeBases(AEvenement), ACouple);
}

int32_t TPublisherListeBases::QuelEvenementListeBases(ChaineVue ANom) {
  for (size_t i = 0; i < std::size(cNomsEvenementsListeBases); ++i)
    if (ANom == cNomsEvenementsListeBases[i]) return static_cast<int32_t>(i);
  return -1;
}

// ---------------------------------------------------------------------------
// TListeNetBases

TListeNetBases::TListeNetBases() : FPublisher(new TPublisherListeBases) {}

TListeNetBases::~TListeNetBases() {
  Vider();
  delete FPublisher;
}

TNetBase* TListeNetBases::GetNetBase(int32_t ANumero) { return GetNetBase(ANumero, FInstanciateurBase); }

TNetBase* TListeNetBases::GetNetBase(int32_t ANumero, const IPtr<IInstanciateurBase>& AInstanciateurBase) {
  if (ANumero < 0) throw ERangeError(Format(LoadResString(rsNumeroBaseInvalide), {ANumero}));
  const size_t rang = static_cast<size_t>(ANumero);
  if (FCouplesBases.size() < rang + 1) FCouplesBases.resize(rang + 1);
  if (FCouplesBases[rang].NetBase == nullptr && AInstanciateurBase) {
    // The instanciator fills a copy of the slot, put back whatever happens:
    // creating a base may ask the list for another one and move the array.
    TypeCoupleBaseXiNetBase couple = FCouplesBases[rang];
    try {
      AInstanciateurBase->InstancierBase(ANumero, couple.BaseXi, couple.NetBase);
    } catch (...) {
      FCouplesBases[rang] = couple;
      throw;
    }
    FCouplesBases[rang] = couple;
    if (couple.NetBase == nullptr) return nullptr;
    Raccorder(ANumero, couple, ELB_AjoutCreation);
  }
  return FCouplesBases[rang].NetBase;
}

TBaseXi* TListeNetBases::GetBaseXi(int32_t ANumero) const {
  if (ANumero < 0 || static_cast<size_t>(ANumero) >= FCouplesBases.size()) return nullptr;
  return FCouplesBases[static_cast<size_t>(ANumero)].BaseXi;
}

void TListeNetBases::FreeNetBase(int32_t ANumero) {
  if (!NetBaseAssignee(ANumero)) return;
  AnnoncerRetrait(ANumero);
  const size_t rang = static_cast<size_t>(ANumero);
  // The base object stays in its slot while the net base is freed.
  TNetBase* netBase = FCouplesBases[rang].NetBase;
  if (netBase != nullptr) {
    netBase->SetBaseXi(nullptr);
    FCouplesBases[rang].NetBase = nullptr;
    delete netBase;
  }
  TBaseXi* baseXi = FCouplesBases[rang].BaseXi;
  FCouplesBases[rang].BaseXi = nullptr;
  delete baseXi;
}

void TListeNetBases::AnnoncerRetrait(int32_t ANumero) {
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(ANumero, nullptr);
  // Subscribers get a copy: the slot may move if one of them opens a base.
  TypeCoupleBaseXiNetBase couple = FCouplesBases[static_cast<size_t>(ANumero)];
  FPublisher->NotifierEvenementListeBases(ELB_Suppression, &couple);
}

void TListeNetBases::Raccorder(int32_t ANumero, TypeCoupleBaseXiNetBase ACouple, TypeEvenementListeBase AEvenement) {
  ACouple.NetBase->SetBaseXi(ACouple.BaseXi);
  // The pages read the bases of the list: their changes are checked from
  // now on against the bases' lock.
  if (ACouple.BaseXi != nullptr) ACouple.BaseXi->DeclarerLueParLesFils(true);
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(ANumero, ACouple.BaseXi);
  // Subscribers get a copy: the slot may move if one of them opens a base.
  FPublisher->NotifierEvenementListeBases(AEvenement, &ACouple);
}

void TListeNetBases::AjouterNetBase(int32_t ANumero, const TypeCoupleBaseXiNetBase& ACouple) {
  if (ANumero < 0) throw ERangeError(Format(LoadResString(rsNumeroBaseInvalide), {ANumero}));
  if (ACouple.NetBase == nullptr) throw Exception(LoadResString(rsCoupleSansNetBase));
  const size_t rang = static_cast<size_t>(ANumero);
  if (rang < FCouplesBases.size() && (FCouplesBases[rang].NetBase != nullptr || FCouplesBases[rang].BaseXi != nullptr))
    throw Exception(Format(LoadResString(rsNumeroBaseOccupe), {ANumero}));
  if (FCouplesBases.size() < rang + 1) FCouplesBases.resize(rang + 1);
  FCouplesBases[rang] = ACouple;
  Raccorder(ANumero, ACouple, ELB_AjoutManuel);
}

TypeCoupleBaseXiNetBase TListeNetBases::RetirerNetBase(int32_t ANumero) {
  if (!NetBaseAssignee(ANumero)) return TypeCoupleBaseXiNetBase{};
  AnnoncerRetrait(ANumero);
  const size_t rang = static_cast<size_t>(ANumero);
  const TypeCoupleBaseXiNetBase couple = FCouplesBases[rang];
  FCouplesBases[rang] = TypeCoupleBaseXiNetBase{};
  // The caller's own again, out of the pages' reach.
  if (couple.BaseXi != nullptr) couple.BaseXi->DeclarerLueParLesFils(false);
  return couple;
}

int32_t TListeNetBases::RangNetBase(const TNetBase* ANetBase) const {
  if (ANetBase == nullptr) return -1;
  for (size_t i = 0; i < FCouplesBases.size(); ++i)
    if (FCouplesBases[i].NetBase == ANetBase) return static_cast<int32_t>(i);
  return -1;
}

bool TListeNetBases::NetBaseAssignee(int32_t ANumero) const {
  return ANumero >= 0 && static_cast<size_t>(ANumero) < FCouplesBases.size() &&
         FCouplesBases[static_cast<size_t>(ANumero)].NetBase != nullptr;
}

const TNetBase* TListeNetBases::NetBaseChargeeOuNil(int32_t ANumero) const {
  if (!NetBaseAssignee(ANumero)) return nullptr;
  TNetBase* netBase = FCouplesBases[static_cast<size_t>(ANumero)].NetBase;
  return netBase->EstChargee() ? netBase : nullptr;
}

bool TListeNetBases::NetBaseChargee(int32_t ANumero) const { return NetBaseChargeeOuNil(ANumero) != nullptr; }

bool TListeNetBases::NetBaseModifiee(int32_t ANumero) const {
  return NetBaseAssignee(ANumero) && FCouplesBases[static_cast<size_t>(ANumero)].NetBase->SessionModifiee();
}

Chaine TListeNetBases::NomFichierNetBase(int32_t ANumero) const {
  const TNetBase* netBase = NetBaseChargeeOuNil(ANumero);
  if (netBase == nullptr) return Chaine();
  const Chaine chemin = netBase->GetNomBase();
  return chemin.substr(DebutNomFichier(chemin));
}

Chaine TListeNetBases::NomAffichageNetBase(int32_t ANumero) const {
  const TNetBase* netBase = NetBaseChargeeOuNil(ANumero);
  return netBase == nullptr ? Chaine() : netBase->GetNomAffiche();
}

Chaine TListeNetBases::RepertoireNetBase(int32_t ANumero) const {
  const TNetBase* netBase = NetBaseChargeeOuNil(ANumero);
  if (netBase == nullptr) return Chaine();
  const Chaine chemin = netBase->GetNomBase();
  return chemin.substr(0, DebutNomFichier(chemin));
}

int32_t TListeNetBases::RangLibre() const {
  for (size_t i = 0; i < FCouplesBases.size(); ++i)
    if (FCouplesBases[i].NetBase == nullptr) return static_cast<int32_t>(i);
  return static_cast<int32_t>(FCouplesBases.size());
}

void TListeNetBases::Vider() {
  for (size_t i = 0; i < FCouplesBases.size(); ++i) {
    TNetBase* netBase = FCouplesBases[i].NetBase;
    FCouplesBases[i].NetBase = nullptr;
    delete netBase;
    TBaseXi* baseXi = FCouplesBases[i].BaseXi;
    FCouplesBases[i].BaseXi = nullptr;
    delete baseXi;
  }
  FCouplesBases.clear();
}

TNetBase* TListeNetBases::GetNetBasePubliee() const {
  // Without an instanciator no base can have been published.
  if (!FInstanciateurBase) throw Exception(LoadResString(rsAucuneBasePubliee));
  return FInstanciateurBase->GetBasePubliee();
}

void TListeNetBases::SetInstanciateurBase(const IPtr<IInstanciateurBase>& AInstanciateurBase) {
  FInstanciateurBase = AInstanciateurBase;
}

IPtr<IInstanciateurBase> TListeNetBases::GetInstanciateurBase() const { return FInstanciateurBase; }

void TListeNetBases::SetMajGlobalesTablesXi(const IPtr<IMajGlobalesTablesXi>& AMajGlobalesTablesXi) {
  FMajGlobalesTablesXi = AMajGlobalesTablesXi;
}

IPtr<IMajGlobalesTablesXi> TListeNetBases::GetMajGlobalesTablesXi() const { return FMajGlobalesTablesXi; }

// ---------------------------------------------------------------------------
// TSingletonListeNetBases

namespace {
TListeNetBases* gListeNetBases = nullptr;
}

TListeNetBases* TSingletonListeNetBases::GetListeNetBases() {
  if (gListeNetBases == nullptr) {
    gListeNetBases = new TListeNetBases;
    EnregistrerFinalisation<TSingletonListeNetBases>();
  }
  return gListeNetBases;
}

void TSingletonListeNetBases::Finaliser() {
  TListeNetBases* liste = gListeNetBases;
  gListeNetBases = nullptr;
  delete liste;
}

// ---------------------------------------------------------------------------
// ListeNetBases

namespace ListeNetBases {

TListeNetBases* ListeNetBases() { return TSingletonListeNetBases::GetListeNetBases(); }

TNetBase* NetBase(int32_t ANumero) { return ListeNetBases()->GetNetBase(ANumero); }

TNetBase* NetBaseCourante() { return ListeNetBases()->GetNetBase(Stockage::BaseCourante); }

TBaseXi* BaseXi(int32_t ANumero) { return ListeNetBases()->GetBaseXi(ANumero); }

void LibererNetBase(int32_t ANumero) { ListeNetBases()->FreeNetBase(ANumero); }

bool NetBaseAssignee(int32_t ANumero) { return ListeNetBases()->NetBaseAssignee(ANumero); }

bool NetBaseChargee(int32_t ANumero) { return ListeNetBases()->NetBaseChargee(ANumero); }

Chaine NomAffichageNetBase(int32_t ANumero) { return ListeNetBases()->NomAffichageNetBase(ANumero); }

Chaine RepertoireNetBase(int32_t ANumero) { return ListeNetBases()->RepertoireNetBase(ANumero); }

int32_t RangLibre() { return ListeNetBases()->RangLibre(); }

namespace {
// A service getter answers nil for a service that the base does not offer.
IPtr<IInterface> ProxySiRecense(const TListeProxiesServicesInvocables* AProxies, const TGUID& AService) {
  if (AProxies == nullptr || !AProxies->ProxyRecense(AService)) return nullptr;
  return AProxies->GetProxy(AService);
}
}  // namespace

IPtr<IInterface> ServiceGroupesUtilisateurs(const TListeProxiesServicesInvocables* AProxies) {
  return ProxySiRecense(AProxies, cGUIDServiceGroupesUtilisateurs);
}

IPtr<IInterface> ServiceUtilisateurs(const TListeProxiesServicesInvocables* AProxies) {
  return ProxySiRecense(AProxies, cGUIDServiceUtilisateurs);
}

}  // namespace ListeNetBases
