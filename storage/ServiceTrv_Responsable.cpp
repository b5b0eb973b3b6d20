#include "storage/ServiceTrv_Responsable.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/OrdreReseau.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/TypesServices.h"

void IServiceResponsable::ModifierSurModeleAvecCoordonnees(uint32_t, TypeResponsable&, TypeCoordonnees&) {
  LeverErreurAbstraite();
}

IPtr<IResultat> IServiceResponsable::ModifierLoginCAS(uint32_t, const Chaine&) { LeverErreurAbstraite(); }

void IServiceResponsable::ModifierAutorisationSMS(uint32_t, bool) { LeverErreurAbstraite(); }

void IServiceResponsable::Supprimer(uint32_t) { LeverErreurAbstraite(); }

IPtr<IResultat> IServiceResponsable::SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

namespace {

const TFonctionClasse cTablesResponsable[] = {&TXiResponsable::StaticClass};
const TDescriptionParametre cParametresResponsable_Supprimer[] = {
    {u"ANumeroResponsable", &TypeInfo_Cardinal, DrapeauParametre::Aucun, false},
};
const TDescriptionTraduction cTraductionsResponsable_Supprimer[] = {
    {GenreTraduction::Numero, u"ANumeroResponsable", cTablesResponsable, 1, nullptr},
};
const TDescriptionParametre cParametresResponsable_SupprimerTableau[] = {
    {u"ATableauResponsables", &TypeInfo_Cardinal, DrapeauParametre::Const, true},
    {u"AOption", &TypeInfo_TypeOptionOperationTableau, DrapeauParametre::Aucun, false},
};
const TDescriptionTraduction cTraductionsResponsable_SupprimerTableau[] = {
    {GenreTraduction::Numero, u"ATableauResponsables.Elements", cTablesResponsable, 1, nullptr},
};
const TDescriptionMethode cMethodesResponsable[] = {
    {u"Supprimer", cParametresResponsable_Supprimer, 1, nullptr, 0, cTraductionsResponsable_Supprimer, 1},
    {u"SupprimerTableau", cParametresResponsable_SupprimerTableau, 2, &TypeInfo_IResultat, 0,
     cTraductionsResponsable_SupprimerTableau, 1},
};

// The interface over a remote proxy; the operations not described here keep
// the abstract-operation error.
class TStubServiceResponsable final : public TStubService, public IServiceResponsable {
 public:
  using TStubService::TStubService;
  void* InterfaceService() override {
    IServiceResponsable* service = this;
    service->_AddRef();
    return service;
  }
  void CreerAvecInfosComplet(const Chaine&, const Chaine&, uint32_t, uint32_t, uint32_t, uint32_t, bool, bool, uint32_t,
                             uint32_t, uint32_t, TypeCoordonnees&, TypeAuthentifiant&, TypeAuthentifiant&,
                             uint32_t&) override {
    LeverErreurAbstraite();
  }
  void ModifierDestinataireInfosGenerales(uint32_t, bool) override { LeverErreurAbstraite(); }
  void Supprimer(uint32_t ANumeroResponsable) override {
    void* arguments[] = {&ANumeroResponsable};
    Appeler(0, arguments);
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauResponsables,
                                   TypeOptionOperationTableau AOption) override {
    IPtr<IResultat> resultat;
    TypeTableauOuvert tableau = TableauOuvertService(ATableauResponsables);
    void* arguments[] = {&resultat, &tableau, &AOption};
    Appeler(1, arguments);
    return resultat;
  }
};

void DispatcherServiceResponsable(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
  IPtr<IServiceResponsable> service = InterfaceComme<IServiceResponsable>(AImplementation);
  switch (ASlot) {
    case 0: service->Supprimer(ArgumentService<uint32_t>(AArguments, 0)); return;
    case 1:
      ArgumentService<IPtr<IResultat>>(AArguments, 0) = service->SupprimerTableau(
          OuvertService<uint32_t>(AArguments, 1), ArgumentService<TypeOptionOperationTableau>(AArguments, 2));
      return;
    default: LeverIndiceMethodeService(ASlot);
  }
}

}  // namespace

const TDescriptionService DescriptionServiceResponsable{
    u"IServiceResponsable",
    IServiceResponsable::IID,
    cMethodesResponsable,
    2,
    &DispatcherServiceResponsable,
    [](IAppelService* AAppel, IInterface* AConteneur) -> TStubService* {
      return new TStubServiceResponsable(AAppel, AConteneur);
    }};

namespace ServiceTrv_Responsable {

void ServiceResponsable(TListeProxiesServicesInvocables* AListe, IPtr<IServiceResponsable>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceResponsable>(AListe);
}

}  // namespace ServiceTrv_Responsable
