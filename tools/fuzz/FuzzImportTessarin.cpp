// A teacher's grade-book stream from outside, merged through the import's
// service into a small school base: whatever the bytes, the service answers
// (it raises nothing), AReussi says whether the top of its result is no
// error, the current base is the school's again and no auxiliary base is
// left in the list of open bases.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BaseCourante.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/FluxSerialisable.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "services/interfaces/ServiceVlm_ImportTessarin.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "storage/common/VlmFormattersTessarin.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"
#include "verification/import/ServiceImportTessarin.h"
#include "verification/import/VlmInfosFusionClient.h"
#include "verification/import/VlmResultatImportTessarin.h"

namespace FuzzImportTessarin {

using BaseScolaireFuzz::TCoupleBaseScolaire;

// The school base 0 of the process's list, with its local registry: made
// once, reused from input to input (the import rolls back what it did).
TCoupleBaseScolaire& Ecole() {
  static TCoupleBaseScolaire* couple = [] {
    DeclarerServiceImportTessarin();
    DeclarerVlmInfosFusionClient();
    DeclarerVlmResultatImportTessarin();
    auto* ecole = new TCoupleBaseScolaire();
    IPtr<IResultat> erreur;
    ecole->Base->InitialiserNouvelleBase(TInitialiseurNetBase(), false, erreur);
    ecole->AjouterLignes();
    ecole->Base->SetProxiesLocaux(new TProxiesServicesLocauxVlm(ecole->BaseXi.get(), ecole->Base.get()));
    // Lent to the list for the process's life (never freed by the couple).
    ListeNetBases::ListeNetBases()->AjouterNetBase(0, {ecole->Base.get(), ecole->BaseXi.get()});
    Stockage::ChangerBaseCourante(0);
    return ecole;
  }();
  return *couple;
}

void InitialiserCible() { Ecole(); }

// A new grade book of the product, written by the grade-book formatters.
void EcrireGraines() {
  auto* personnalisation = new TPersonnalisationRegistreEssai<TListeNetFormatterClassTessarin>();
  const IPtr<IInterface> garde(static_cast<IPersonnalisationNetBase*>(personnalisation));
  std::unique_ptr<TBaseXiVlm> baseXi(TBaseXi::Creer<TBaseXiVlm>(5));
  auto base = std::make_unique<TNetBaseClientServeurVLM>(5, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                         nullptr, static_cast<IPersonnalisationNetBase*>(personnalisation),
                                                         0, baseXi.get());
  base->SetNetBaseTessarin(new TVlmImplNetBaseTessarin(base.get()));
  IPtr<IResultat> erreur;
  base->InitialiserNouvelleBase(TInitialiseurNetBase(), false, erreur);
  TBytesStream flux;
  {
    TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
    base->Ecrire(&formateur, nullptr, erreur, nullptr);
  }
  Fuzz::EcrireGraine("carnet", flux.Octets());
  Fuzz::EcrireGraine("vide", {});
  base.reset();
  baseXi.reset();
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  TCoupleBaseScolaire& ecole = Ecole();
  const IPtr<IServiceImportTessarin> service =
      ServicesInvocables::Service<IServiceImportTessarin>(ecole.BaseXi->Services());
  const int32_t rangLibre = ListeNetBases::RangLibre();
  TFluxSerialisable flux;
  if (ATaille > 0) flux.WriteBuffer(AOctets, static_cast<int32_t>(ATaille));
  bool reussi = false;
  TObject* infos = nullptr;
  const IPtr<IResultat> resultat = service->Importer(&flux, reussi, infos);
  const std::unique_ptr<TVlmInfosFusionClient> infosFusion(dynamic_cast<TVlmInfosFusionClient*>(infos));
  if (infos != nullptr && !infosFusion) Fuzz::Signaler("compte de fusion d'une autre classe");
  if (reussi == (resultat && resultat->EstErreur())) Fuzz::Signaler("AReussi contredit le résultat");
  if (Stockage::BaseCourante != 0) Fuzz::Signaler("base courante non rétablie");
  if (ListeNetBases::RangLibre() != rangLibre) Fuzz::Signaler("base du carnet laissée dans la liste");
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"import_tessarin", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzImportTessarin
