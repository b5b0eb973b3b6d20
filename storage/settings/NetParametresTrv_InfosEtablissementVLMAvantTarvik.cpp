#include "storage/settings/NetParametresTrv_InfosEtablissementVLMAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/NetBase.h"
#include "platform/Format.h"
#include "queries/Requetes_Etablissement.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_DEFINIR_CLASSE(TConvertisseurInfosEtablissement, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TNetParametresInfosEtablissementVLMAvantTarvik, TNetParametresBaseTarvik, nullptr)

namespace {

constexpr char16_t kNetParametresInfosEtablissementTag[] = u"IET";

IPtr<IServiceEtablissement> NetParametresInfosEtablissementService(TBaseXiTrv* ABase) {
  IPtr<IServiceEtablissement> service;
  ServiceTrv_Etablissement::ServiceEtablissement(ABase->Services(), service);
  return service;
}

TConvertisseurInfosEtablissement* NetParametresInfosEtablissementConvertisseur(TNetBase* ANetBase) {
  TDictionnaireConvertisseurs* dictionnaire = ANetBase != nullptr ? ANetBase->GetDictionnaireConvertisseurs() : nullptr;
  if (dictionnaire == nullptr) return nullptr;
  return dynamic_cast<TConvertisseurInfosEtablissement*>(dictionnaire->Get(TConvertisseurInfosEtablissement::cNom));
}

}  // namespace

// ---- TConvertisseurInfosEtablissement ------------------------------------------------

TConvertisseurInfosEtablissement::TConvertisseurInfosEtablissement(TBaseXiTrv* ABaseXiTrv)
    : TObjetInterfacable(false), FBaseXiTrv(ABaseXiTrv) {}

bool TConvertisseurInfosEtablissement::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurInfosEtablissement, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurInfosEtablissement::Appliquer(uint32_t ANumero, const Chaine& AVille, const Chaine& ADepartement) {
  FNumeroEtablissement = ANumero;
  FRang = 0;
  FVille = AVille;
  FDepartement = ADepartement;
}

void TConvertisseurInfosEtablissement::TraiterPostLecture() {
  if (FNumeroEtablissement == 0) return;
  uint32_t ville = 0;
  uint32_t departement = 0;
  TConvertisseurVilleDepartement(FBaseXiTrv).ConvertirDepuisLibelles(FDepartement, FVille, departement, ville);
  if (ville == 0 && departement == 0) return;
  TypeCoordonneesEtablissement coordonnees;
  FBaseXiTrv->RequetesEtablissement()->CoordonneesEtablissement(FNumeroEtablissement, coordonnees);
  coordonnees.NumeroVille = ville;
  coordonnees.NumeroDepartement = departement;
  NetParametresInfosEtablissementService(FBaseXiTrv)->ModifierCoordonnees(FNumeroEtablissement, coordonnees);
}

void TConvertisseurInfosEtablissement::CreerEtablissementBase(TNetBase* ANetBase) {
  TConvertisseurInfosEtablissement* convertisseur = NetParametresInfosEtablissementConvertisseur(ANetBase);
  if (convertisseur == nullptr || convertisseur->FRang != 0) return;
  TXiEtablissementBase* etablissementsBase = convertisseur->FBaseXiTrv->XiEtablissementBase();
  TypeEtablissementBase etablissementBase;
  etablissementsBase->InitialiserArticle(etablissementBase);
  etablissementBase.Rang = static_cast<TypeRangEtablissement>(convertisseur->FRang);
  etablissementBase.NumeroEtablissement = convertisseur->FNumeroEtablissement;
  if (etablissementsBase->Creer(etablissementBase) == 0) throw EExceptionCreationImpossible(etablissementsBase);
}

// ---- TNetParametresInfosEtablissementVLMAvantTarvik ----------------------------------

TNetParametresInfosEtablissementVLMAvantTarvik::TNetParametresInfosEtablissementVLMAvantTarvik(TNetBase* ANetBase)
    : TNetParametresBaseTarvik(ANetBase, nullptr, kNetParametresInfosEtablissementTag) {
  TDictionnaireConvertisseurs* dictionnaire = ANetBase->GetDictionnaireConvertisseurs();
  if (dictionnaire != nullptr && dictionnaire->Get(TConvertisseurInfosEtablissement::cNom) == nullptr)
    dictionnaire->AjouterTranslateur(TConvertisseurInfosEtablissement::cNom,
                                     new TConvertisseurInfosEtablissement(GetBaseXiTrv()));
}

void TNetParametresInfosEtablissementVLMAvantTarvik::Lire(IFormatter* AFormatter) {
  if (!VersionInferieureA({12})) return;
  TNetParametresBaseTarvik::Lire(AFormatter);
  TypeInfosEtablissement infos;
  for (Chaine* champ : {&infos.CP, &infos.EMail, &infos.Fax, &infos.TelScolarite, &infos.TelSecretariat,
                        &infos.Academie, &infos.Nom, &infos.NomInfos, &infos.AdresseHTTP, &infos.Numero,
                        &infos.Departement, &infos.Ville, &infos.Adresse})
    *champ = LireT(AFormatter);
  Appliquer(infos);
}

void TNetParametresInfosEtablissementVLMAvantTarvik::Ecrire(IFormatter*) {
  throw EWriteError(Format(LoadResString(rsStockageGroupeParametresAncienNonEcrit), {GetNom()}));
}

TypeInfosEtablissement TNetParametresInfosEtablissementVLMAvantTarvik::InfosDepuisBrut(
    const TypeInfosEtablissementBrut& ABrut) {
  TypeInfosEtablissement infos;
  infos.Nom = ABrut.Nom.EnChaine();
  infos.Adresse = ABrut.Adresse.EnChaine();
  infos.CP = ABrut.CP.EnChaine();
  infos.Ville = ABrut.Ville.EnChaine();
  infos.Academie = ABrut.Academie.EnChaine();
  infos.Departement = ABrut.Departement.EnChaine();
  infos.TelSecretariat = ABrut.TelSecretariat.EnChaine();
  infos.TelScolarite = ABrut.TelScolarite.EnChaine();
  infos.Fax = ABrut.Fax.EnChaine();
  infos.Numero = ABrut.Numero.EnChaine();
  infos.EMail = ABrut.EMail.EnChaine();
  infos.AdresseHTTP = ABrut.AdresseHTTP.EnChaine();
  return infos;
}

void TNetParametresInfosEtablissementVLMAvantTarvik::LireAncienFormat(IFormatter* AFormatter) {
  TypeInfosEtablissementBrut brut;
  LireR(AFormatter, &brut, static_cast<int32_t>(sizeof(brut)));
  Appliquer(InfosDepuisBrut(brut));
}

void TNetParametresInfosEtablissementVLMAvantTarvik::Appliquer(const TypeInfosEtablissement& AInfos) {
  TBaseXiTrv* base = GetBaseXiTrv();
  IPtr<IServiceEtablissement> service = NetParametresInfosEtablissementService(base);

  TypeEtablissement etablissement;
  base->XiEtablissement()->InitialiserArticle(etablissement);
  etablissement.Nom = AInfos.Nom;
  etablissement.NumeroRNE = AInfos.Numero;
  etablissement.Statut = static_cast<TypeStatutEtablissement>(0);
  etablissement.Academie = AInfos.Academie;
  uint32_t numero = 0;
  service->CreerSurModele(etablissement, numero);
  if (TConvertisseurInfosEtablissement* convertisseur = NetParametresInfosEtablissementConvertisseur(GetNetBase()))
    convertisseur->Appliquer(numero, AInfos.Ville, AInfos.Departement);

  TypeCoordonneesEtablissement coordonnees;
  base->RequetesEtablissement()->CoordonneesEtablissementVides(coordonnees);
  coordonnees.Adresse1 = AInfos.Adresse;
  coordonnees.CodePostal = AInfos.CP;
  coordonnees.TelSecretariat = AInfos.TelSecretariat;
  coordonnees.TelScolarite = AInfos.TelScolarite;
  coordonnees.Fax = AInfos.Fax;
  service->ModifierCoordonnees(numero, coordonnees);
}
