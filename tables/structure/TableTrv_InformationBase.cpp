#include "tables/structure/TableTrv_InformationBase.h"

#include "foundation/I_InformationApplication.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_DEFINIR_CLASSE(TXiInformationBase_Base, TXiClientServeur<TypeInformationBase>, nullptr)
MK_DEFINIR_CLASSE(TXiInformationBase, TXiInformationBase_Base, nullptr)

TXiInformationBase_Base::TXiInformationBase_Base() {
  FIndexDate = DeclarerIndex(false, {u"!Date", u"Operation", u"ResultatOperation"});
}

TXiInformationBase::TXiInformationBase() = default;

void TXiInformationBase::InitialiserArticle(TypeInformationBase& AArticle) {
  TXiInformationBase_Base::InitialiserArticle(AArticle);
  AArticle.ResultatOperation = IBR_Ok;
  TypeInfoBaseApplication& application = AArticle.ApplicationInfo;
  const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication();
  if (information) {
    TypeVersion version;
    information->GetVersion(version);
    application.Version = Type_InformationBase::VersionEnInfoBaseVersion(version);
    application.IDNomProduit = information->GetNomProduit();
    application.TypeAppli = Type_InformationBase::TypeApplicationEnTypeAppli(information->GetGenre());
    application.TitreApplication = information->GetNomApplication();
  } else {
    application.Version = TypeInfoBaseVersion();
    application.TypeAppli = IBTA_NonDefini;
  }
  application.PaysDistribution = Type_InformationBase::PaysEnPaysDistribution(GetPaysDistribution());
  AArticle.BaseInfo = TypeInfoBaseVersion();
  AArticle.Date = Now();
}

TDateTime TXiInformationBase::DatePremiereOperation() {
  TDynArray<uint32_t> numeros;
  FIndexDate->GetNumeros(numeros);
  if (numeros.Length() == 0) return 0;
  TypeInformationBase ligne;
  LireArticle(numeros[numeros.Length() - 1], ligne);
  return ligne.Date;
}
