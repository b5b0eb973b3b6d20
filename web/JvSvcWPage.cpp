#include "web/JvSvcWPage.h"

#include <memory>

#include "web/JvSvcWPageImpl.h"

namespace {

constexpr TParametreSoap kParametres[] = {
    {u"AIdentifiant", &TypeInfo_String},
    {u"AMarquageXITI", &TypeInfo_TParametresMarquageXITI},
};

constexpr TOperationSoap kOperationsJvSvcWPage[] = {
    {u"GetPremierePageProfesseur", kParametres, 2, &TypeInfo_String},
    {u"GetPremierePageParent", kParametres, 2, &TypeInfo_String},
    {u"GetPremierePageEleve", kParametres, 2, &TypeInfo_String},
};

std::unique_ptr<TInvocableSoap> CreerJvSvcWPageImpl() { return std::make_unique<IJvSvcWPageImpl>(); }

}  // namespace

const TInterfaceSoap IJvSvcWPage{u"IJvSvcWPage", "{818F5DB0-D3B7-2337-9818-AC275E929881}"_guid, kOperationsJvSvcWPage, 3};

void DeclarerJvSvcWPage(TRegistreSoap& ARegistre) {
  ARegistre.EnregistrerType(&TypeInfo_TParametresMarquageXITI, cEspaceNomsTypesJvSvcWPage);
  TOptionsInvocationSoap options;
  options.Encodage = u"UTF-8";
  ARegistre.EnregistrerInterface(IJvSvcWPage, cEspaceNomsJvSvcWPage, options);
  ARegistre.EnregistrerClasse(IJvSvcWPage, CreerJvSvcWPageImpl);
}
