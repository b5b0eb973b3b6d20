#include "services/communication/ImplServiceTrv_SMSType.h"

#include <functional>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "tables/communication/TableCP_LettreType.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/internships/TableTrv_SuiviStage.h"

MK_DEFINIR_CLASSE(TServiceSMSType, TServiceSMSTypeCP, nullptr)

namespace {

// The rows of ATable whose NumeroSMSType is ANumeroSMSType, in number order.
template <class T>
std::vector<uint32_t> NumerosDeSMSType(TXiClientServeur<T>& ATable, uint32_t ANumeroSMSType) {
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : NumerosArticles(ATable))
    if (static_cast<const T*>(ATable.RecordDeNumero(numero))->NumeroSMSType == ANumeroSMSType)
      numeros.push_back(numero);
  return numeros;
}

int32_t EntierOrigine(TypeOrigineCreationSMSType AOrigine) {
  int32_t entier = 0;
  TableCP_LettreType::OrdinalEnumere(entier, &AOrigine, &TypeInfo_TypeOrigineCreationSMSType);
  return entier;
}

}  // namespace

void TServiceSMSType::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceSMSType, cMasqueClientsTrvEtVlm); }

bool TServiceSMSType::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceSMSType, IServiceSMSType>(this, AIID, AObj) ||
         TServiceSMSTypeCP::ChercherInterface(AIID, AObj);
}

void TServiceSMSType::AvantSuppression(uint32_t ANumeroSMSType) {
  TBaseXiTrv& base = BaseTrv();
  constexpr uint32_t aucun = 0;
  // Each service detaches its rows all or none and says so by raising or
  // by an error result: either way the template must stay, and the
  // deletion's transaction undoes the detachments already made.
  const auto detacher = [](const std::vector<uint32_t>& ANumeros,
                           const std::function<IPtr<IResultat>(TOpenArray<uint32_t>)>& AModifier) {
    const IPtr<IResultat> resultat = AModifier(ANumeros);
    if (resultat && resultat->EstErreur()) resultat->Lever();
  };
  TCardinalDynArray envoyes;
  base.XiSMSEnvoye()->NumerosSMSDeSMSType(ANumeroSMSType, envoyes);
  detacher(std::vector<uint32_t>(envoyes.begin(), envoyes.end()), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceSMSEnvoye>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiAbsenceEleve(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceAbsenceEleve>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiAbsenceInternat(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceAbsenceInternat>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiAbsenceRepas(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceAbsenceRepas>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiMotifAbsenceEleve(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceMotifAbsenceEleve>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiMotifRetard(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceMotifRetard>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiNaturePunition(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceNaturePunition>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiNatureSanction(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceNatureSanction>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiPunition(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServicePunition>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiRetard(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceRetard>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiSanction(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceSanction>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiSuiviAbsenceRetard(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceSuiviAbsenceRetard>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
  detacher(NumerosDeSMSType(*base.XiSuiviStage(), ANumeroSMSType), [&](TOpenArray<uint32_t> A) {
    return Service<IServiceSuiviStage>()->ModifierSMSTypeTableau(A, aucun, OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceSMSType::Creer(TypeOrigineCreationSMSType AOrigineCreation,
                                       TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                       const Chaine& ALibelle, const Chaine& ATexte,
                                       TypeProduitsMessage AProduitsUtilisateurs,
                                       TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  ANumeroCree = CreerInterne(
      EntierOrigine(AOrigineCreation), Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreDestinataire),
      Type_CategorieMessage::CategorieMessageEnEntier(ACategorie), ALibelle, ATexte, AProduitsUtilisateurs,
      TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite));
  return nullptr;
}

IPtr<IResultat> TServiceSMSType::Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                                          TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                          const Chaine& ALibelle, const Chaine& ATexte, bool AProposeParDefaut,
                                          TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  ModifierInterne(ANumeroSMSType, EntierOrigine(AOrigineCreation),
                  Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreDestinataire),
                  Type_CategorieMessage::CategorieMessageEnEntier(ACategorie), ALibelle, ATexte, AProposeParDefaut,
                  TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite));
  return nullptr;
}

IPtr<IResultat> TServiceSMSType::ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                           TypeGenreIndividuMessage AGenreDestinataire) {
  ModifierGenreDestinataireInterne(ANumeroSMSType,
                                   Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreDestinataire));
  return nullptr;
}

IPtr<IResultat> TServiceSMSType::ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) {
  ModifierCategorieInterne(ANumeroSMSType, Type_CategorieMessage::CategorieMessageEnEntier(ACategorie));
  return nullptr;
}
