#include "foundation/MetaInfo.h"

#include "foundation/RessourcesFondation.h"
#include "foundation/SectionCritiqueGlobale.h"
#include "platform/Exceptions.h"
#include "platform/Chaines.h"
#include "platform/Guid.h"

MK_DEFINIR_CLASSE(TMetaInfo, TObjetInterfacableExtensible, nullptr)
MK_DEFINIR_CLASSE(TMetaInfoClasse, TMetaInfo, nullptr)
MK_DEFINIR_CLASSE(TListeMetaInfo, TObject, nullptr)
MK_DEFINIR_CLASSE(TSingletonMetaInfo, TClasseFinalisable, nullptr)

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidConnu, const Chaine& ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(ANom) {}

Chaine TMetaInfo::GetNom() { return FNom; }

void TMetaInfo::GetGuid(TGUID& AGuid) { AGuid = FGuid; }

void TMetaInfo::SetGuid(const TGUID& AGuid) { FGuid = AGuid; }

bool TMetaInfo::GuidConnu() { return FGuidConnu; }

void TMetaInfo::SetGuidConnu(bool AGuidConnu) { FGuidConnu = AGuidConnu; }

void TMetaInfo::GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) {
  TSingletonMetaInfo::GetMetaInfoClasse(ClassType(), AMetaInfo);
}

bool TMetaInfo::ChercherInterface(const TGUID& AIID, void** AObj) {
  // The own interfaces first; the extensions come last, in the base lookup.
  return ChercherInterfaces<TMetaInfo, IMetaInfo, IGuidMetaInfo, IAvecMetaInfoClasse>(this, AIID,
                                                                                       AObj) ||
         TObjetInterfacableExtensible::ChercherInterface(AIID, AObj);
}

TMetaInfoClasse::TMetaInfoClasse(const Chaine& ANom, const IPtr<IMetaInfoClasse>& AMetaInfoParent,
                                 TClass AClasse)
    : TMetaInfo(TGUID{}, false, ANom), FClasse(AClasse), FMetaInfoParent(AMetaInfoParent) {}

TClass TMetaInfoClasse::GetClasse() { return FClasse; }

void TMetaInfoClasse::GetMetaInfoParent(IPtr<IMetaInfoClasse>& AMetaInfo) {
  AMetaInfo = FMetaInfoParent;
}

bool TMetaInfoClasse::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TMetaInfoClasse, IMetaInfoClasse>(this, AIID, AObj) ||
         TMetaInfo::ChercherInterface(AIID, AObj);
}

std::vector<IPtr<IMetaInfo>>& TListeMetaInfo::ListeDuNom(const Chaine& ANom) {
  return FAssocStringInterface[AnsiUpperCase(ANom)];
}

void TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const Chaine& ANom,
                                 TOpenArray<Chaine> AAutresNoms,
                                 IPtr<IMetaInfo>& AMetaInfo) {
  const auto it = FAssocGuidInterface.find(AGuid);
  if (it != FAssocGuidInterface.end()) {
    AMetaInfo = it->second;
    return;
  }
  IPtr<IMetaInfo> entree(new TMetaInfo(AGuid, true, ANom));
  FAssocGuidInterface.emplace(AGuid, entree);
  ListeDuNom(ANom).push_back(entree);
  for (const Chaine& nom : AAutresNoms) ListeDuNom(nom).push_back(entree);
  AMetaInfo = entree;
}

void TListeMetaInfo::GetMetaInfoClasse(TClass AClasse, IPtr<IMetaInfoClasse>& AMetaInfo) {
  AMetaInfo = nullptr;
  if (AClasse == nullptr) return;
  const Chaine nom = AnsiUpperCase(AClasse->Nom);
  for (const IPtr<IMetaInfo>& entree : FAssocStringInterface[nom]) {
    IPtr<IMetaInfoClasse> entreeClasse = Supports<IMetaInfoClasse>(entree);
    if (entreeClasse && entreeClasse->GetClasse() == AClasse) {
      AMetaInfo = entreeClasse;
      return;
    }
  }
  IPtr<IMetaInfoClasse> parent;
  GetMetaInfoClasse(AClasse->Parent, parent);
  IPtr<IMetaInfoClasse> entree(new TMetaInfoClasse(nom, parent, AClasse));
  // Looked up again rather than kept from above: an ancestor of the same name
  // may have been appended to this very list meanwhile.
  FAssocStringInterface[nom].push_back(entree);
  AMetaInfo = entree;
}

void TListeMetaInfo::GetMetaInfoParNom(const Chaine& ANom, IPtr<IMetaInfo>& AMetaInfo) {
  const std::vector<IPtr<IMetaInfo>>& liste = ListeDuNom(ANom);
  AMetaInfo = liste.size() == 1 ? liste.front() : nullptr;
}

void TListeMetaInfo::GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo, TGUID& AGuid) {
  IPtr<IGuidMetaInfo> guid = InterfaceComme<IGuidMetaInfo>(AMetaInfo);
  if (!guid) throw EIntfCastError(LoadResString(rsInterfaceNonSupportee));
  if (guid->GuidConnu()) {
    guid->GetGuid(AGuid);
    return;
  }
  AGuid = NouveauGUID();
  FAssocGuidInterface.emplace(AGuid, AMetaInfo);
  guid->SetGuid(AGuid);
  guid->SetGuidConnu(true);
}

namespace {
TListeMetaInfo* gListe = nullptr;
}

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (gListe == nullptr) {
    gListe = new TListeMetaInfo;
    EnregistrerFinalisation<TSingletonMetaInfo>();
  }
  return *gListe;
}

void TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const Chaine& ANom,
                                     TOpenArray<Chaine> AAutresNoms,
                                     IPtr<IMetaInfo>& AMetaInfo) {
  Liste().GetMetaInfo(AGuid, ANom, AAutresNoms, AMetaInfo);
}

void TSingletonMetaInfo::GetMetaInfoClasse(TClass AClasse, IPtr<IMetaInfoClasse>& AMetaInfo) {
  Liste().GetMetaInfoClasse(AClasse, AMetaInfo);
}

void TSingletonMetaInfo::GetMetaInfoParNom(const Chaine& ANom, IPtr<IMetaInfo>& AMetaInfo) {
  Liste().GetMetaInfoParNom(ANom, AMetaInfo);
}

void TSingletonMetaInfo::GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo, TGUID& AGuid) {
  Liste().GetGuidMetaInfo(AMetaInfo, AGuid);
}

void TSingletonMetaInfo::EntrerSectionCritique() { SectionCritiqueGlobale::Entrer(); }

void TSingletonMetaInfo::SortirSectionCritique() { SectionCritiqueGlobale::Sortir(); }

void TSingletonMetaInfo::FinaliserSectionCritique() { SectionCritiqueGlobale::Finaliser(); }

void TSingletonMetaInfo::Finaliser() {
  TListeMetaInfo* liste;
  EntrerSectionCritique();
  liste = gListe;
  gListe = nullptr;
  SortirSectionCritique();
  delete liste;
  FinaliserSectionCritique();
}
