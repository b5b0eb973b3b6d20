#include "services/structure/ImplServiceTrv_Etablissement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationOptionEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteEtablissement.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"

MK_DEFINIR_CLASSE(TServiceEtablissement, TServiceLocal, nullptr)

TServiceEtablissement::TServiceEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                             TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceEtablissement::EnregistrerProxies() {
  EnregistrerSiAbsent(DescriptionServiceEtablissement, cMasqueClientsTrvEtVlm);
  EnregistrerLocal(IServiceIntegriteEtablissement::IID);
}

TXiEtablissement& TServiceEtablissement::Xi() const { return *BaseTrv().XiEtablissement(); }

void TServiceEtablissement::CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) {
  AEtablissement.NumeroCoordonnees = 0;
  ANumeroCree = Creation<TypeEtablissement>(Xi(), AEtablissement);
}

void TServiceEtablissement::Creer(const Chaine& ANom, const Chaine& ANumeroRNE,
                                  TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeEtablissement>(Xi(), [&](TypeEtablissement& AEtablissement) {
    AEtablissement.Nom = ANom;
    AEtablissement.NumeroRNE = ANumeroRNE;
    AEtablissement.Utilisation = AUtilisation;
  });
}

void TServiceEtablissement::ModifierSurModele(uint32_t ANumeroEtablissement, const TypeEtablissement& AEtablissement) {
  TypeEtablissement stocke;
  Xi().LireArticle(ANumeroEtablissement, stocke);
  TypeEtablissement record = AEtablissement;
  record.Ident = stocke.Ident;
  record.NumeroCoordonnees = stocke.NumeroCoordonnees;
  Ecriture(Xi(), ANumeroEtablissement, record);
}

// ---- contact details

void TServiceEtablissement::ModifierDetail(uint32_t ANumeroEtablissement,
                                           const std::function<void(uint32_t)>& AExistantes,
                                           const std::function<void(TypeCoordonnees&)>& ARemplir,
                                           const std::function<void(uint32_t)>& AApresCreation) {
  VerifierArticleModifiable(&Xi(), ANumeroEtablissement);
  TypeEtablissement etablissement;
  Xi().LireArticle(ANumeroEtablissement, etablissement);
  DansTransaction([&] {
    if (etablissement.NumeroCoordonnees != 0) {
      AExistantes(etablissement.NumeroCoordonnees);
      return;
    }
    TypeCoordonnees coordonnees;
    BaseTrv().XiCoordonnees()->InitialiserArticle(coordonnees);
    if (ARemplir) ARemplir(coordonnees);
    uint32_t numero = 0;
    ServiceListeBase<IServiceCoordonnees>()->CreerSurModele(coordonnees, numero);
    if (AApresCreation) AApresCreation(numero);
    etablissement.NumeroCoordonnees = numero;
    Ecriture(Xi(), ANumeroEtablissement, etablissement);
  });
}

namespace {

// The establishment's layout of the details in a record of the table's
// defaults (ADefauts): the fields it has no place for keep them.
void ConvertirCoordonnees(const TypeCoordonneesEtablissement& ASource, TypeCoordonnees& ADefauts) {
  ADefauts.Adresse1 = ASource.Adresse1;
  ADefauts.Adresse2 = ASource.Adresse2;
  ADefauts.Adresse3 = ASource.Adresse3;
  ADefauts.Adresse4 = ASource.Adresse4;
  ADefauts.CodePostal = ASource.CodePostal;
  ADefauts.NumeroVille = ASource.NumeroVille;
  ADefauts.NumeroDepartement = ASource.NumeroDepartement;
  ADefauts.NumeroPays = ASource.NumeroPays;
  ADefauts.TelephoneFixe = ASource.TelSecretariat;
  ADefauts.TelephonePortable.Numero = ASource.TelScolarite;
  ADefauts.AutreTelephone = ASource.Fax;
  ADefauts.SiteInternet = ASource.SiteInternet;
  ADefauts.Email = ASource.EMail;
}

}  // namespace

void TServiceEtablissement::ModifierCoordonnees(uint32_t ANumeroEtablissement,
                                                const TypeCoordonneesEtablissement& ACoordonnees) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t ANumero) {
        TypeCoordonnees coordonnees;
        BaseTrv().XiCoordonnees()->InitialiserArticle(coordonnees);
        ConvertirCoordonnees(ACoordonnees, coordonnees);
        ServiceListeBase<IServiceCoordonnees>()->ModifierSurModele(ANumero, coordonnees);
      },
      [&](TypeCoordonnees& C) { ConvertirCoordonnees(ACoordonnees, C); });
}

void TServiceEtablissement::ModifierAdresse1(uint32_t ANumeroEtablissement, const Chaine& AAdresse1) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierAdresse1(N, AAdresse1); },
      [&](TypeCoordonnees& C) { C.Adresse1 = AAdresse1; });
}

void TServiceEtablissement::ModifierAdresse2(uint32_t ANumeroEtablissement, const Chaine& AAdresse2) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierAdresse2(N, AAdresse2); },
      [&](TypeCoordonnees& C) { C.Adresse2 = AAdresse2; });
}

void TServiceEtablissement::ModifierAdresse3(uint32_t ANumeroEtablissement, const Chaine& AAdresse3) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierAdresse3(N, AAdresse3); },
      [&](TypeCoordonnees& C) { C.Adresse3 = AAdresse3; });
}

void TServiceEtablissement::ModifierAdresse4(uint32_t ANumeroEtablissement, const Chaine& AAdresse4) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierAdresse4(N, AAdresse4); },
      [&](TypeCoordonnees& C) { C.Adresse4 = AAdresse4; });
}

void TServiceEtablissement::ModifierCodePostal(uint32_t ANumeroEtablissement, const Chaine& ACodePostal) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierCodePostal(N, ACodePostal); },
      [&](TypeCoordonnees& C) { C.CodePostal = ACodePostal; });
}

void TServiceEtablissement::ModifierVille(uint32_t ANumeroEtablissement, uint32_t ANumeroVille) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierNumeroVille(N, ANumeroVille); },
      [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

void TServiceEtablissement::ModifierDepartement(uint32_t ANumeroEtablissement, uint32_t ANumeroDepartement) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierNumeroDepartement(N, ANumeroDepartement); },
      [&](TypeCoordonnees& C) { C.NumeroDepartement = ANumeroDepartement; });
}

void TServiceEtablissement::ModifierPays(uint32_t ANumeroEtablissement, uint32_t ANumeroPays) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierNumeroPays(N, ANumeroPays); },
      [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

void TServiceEtablissement::ModifierTelSecretariat(uint32_t ANumeroEtablissement, const Chaine& ATelephoneSecretariat) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierTelephoneFixe(N, ATelephoneSecretariat); },
      [&](TypeCoordonnees& C) { C.TelephoneFixe = ATelephoneSecretariat; });
}

void TServiceEtablissement::ModifierTelScolarite(uint32_t ANumeroEtablissement, const Chaine& ATelephoneScolarite) {
  const TypeTelephonePortable portable{Chaine(), ATelephoneScolarite};
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierTelephonePortable(N, portable); },
      [&](TypeCoordonnees& C) { C.TelephonePortable = portable; });
}

void TServiceEtablissement::ModifierFax(uint32_t ANumeroEtablissement, const Chaine& AFax) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierAutreTelephone(N, AFax); },
      [&](TypeCoordonnees& C) { C.AutreTelephone = AFax; });
}

void TServiceEtablissement::ModifierSiteInternet(uint32_t ANumeroEtablissement, const Chaine& ASiteInternet) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierSiteInternet(N, ASiteInternet); },
      [&](TypeCoordonnees& C) { C.SiteInternet = ASiteInternet; });
}

void TServiceEtablissement::ModifierEmail(uint32_t ANumeroEtablissement, const Chaine& AEmail,
                                          bool ACorrDefautEmailAutorise) {
  ModifierDetail(
      ANumeroEtablissement,
      [&](uint32_t N) { ServiceListeBase<IServiceCoordonnees>()->ModifierEmail(N, AEmail, true); }, nullptr,
      [&](uint32_t N) { Service<IServiceCoordonnees>()->ModifierEmail(N, AEmail, ACorrDefautEmailAutorise); });
}

// ---- deletion

void TServiceEtablissement::Supprimer(uint32_t ANumeroEtablissement) {
  TBaseXiTrv& base = BaseTrv();
  SuppressionEnCascade(Xi(), ANumeroEtablissement, Controle::Supprimable, [&] {
    TypeEtablissement etablissement;
    Xi().LireArticle(ANumeroEtablissement, etablissement);
    if (etablissement.NumeroCoordonnees != 0)
      ServiceListeBase<IServiceCoordonnees>()->Supprimer(etablissement.NumeroCoordonnees);

    TCardinalDynArray numeros;
    base.XiRelationOrientationEtablissement()->NumerosRelationsDEtablissement(ANumeroEtablissement, numeros);
    for (const uint32_t numero : numeros) Service<IServiceRelationOrientationEtablissement>()->Supprimer(numero);

    numeros = TCardinalDynArray();
    base.XiRelationSpecialiteEtablissement()->NumerosRelationsDEtablissement(ANumeroEtablissement, numeros);
    for (const uint32_t numero : numeros) Service<IServiceRelationSpecialiteEtablissement>()->Supprimer(numero);

    numeros = TCardinalDynArray();
    base.XiRelationOptionEtablissement()->NumerosRelationsDEtablissement(ANumeroEtablissement, numeros);
    if (numeros.Length() > 0)
      Service<IServiceRelationOptionEtablissement>()->SupprimerTableau(numeros, OOT_AnnulerSiErreur);

    numeros = TCardinalDynArray();
    base.XiRelationEtablissementLV1()->NumerosRelationsDEtablissement(ANumeroEtablissement, numeros);
    if (numeros.Length() > 0)
      Service<IServiceRelationEtablissementLV1>()->SupprimerTableau(numeros, OOT_AnnulerSiErreur);

    numeros = TCardinalDynArray();
    base.XiOrientationEleve()->NumerosOrientationsDEtablissement(ANumeroEtablissement, numeros);
    for (const uint32_t numero : numeros) {
      TypeOrientationEleve orientation;
      base.XiOrientationEleve()->LireArticle(numero, orientation);
      orientation.NumeroEtablissement = 0;
      Service<IServiceOrientationEleve>()->Modifier(numero, orientation);
    }

    const TypeListeCardinal eleves = base.XiEleve()->GetElevesDeDernierEtablissement(ANumeroEtablissement);
    for (int32_t i = 0; i < eleves.Count(); ++i)
      Service<IServiceEleve>()->ModifierDernierEtablissement(eleves.Element(i), 0);

    // Deleting a summary row takes its detail rows with it: a row gone by
    // its turn is skipped.
    numeros = TCardinalDynArray();
    base.XiHistorique()->NumerosHistoriquesDEtablissement(ANumeroEtablissement, numeros);
    for (const uint32_t numero : numeros)
      if (base.XiHistorique()->ArticleExiste(numero)) Service<IServiceHistorique>()->Supprimer(numero);
  });
}

bool TServiceEtablissement::EstSupprimable(uint32_t ANumeroEtablissement, bool& AReferenceParEleves) {
  TBaseXiTrv& base = BaseTrv();
  TXiEtablissement& table = Xi();
  // As the other integrity questions: a number without row (0 included)
  // would read as a free establishment.
  table.VerifierArticleExiste(ANumeroEtablissement, false);
  AReferenceParEleves = table.EstReferencePar(ANumeroEtablissement, base.XiEleve()) ||
                        table.EstReferencePar(ANumeroEtablissement, base.XiHistorique());
  if (!table.EstSupprimable(ANumeroEtablissement)) return false;
  for (TXiClientServeur_* referencante : {static_cast<TXiClientServeur_*>(base.XiEtablissementBase()),
                                          static_cast<TXiClientServeur_*>(base.XiProfesseur()),
                                          static_cast<TXiClientServeur_*>(base.XiRelationOrientationEtablissement()),
                                          static_cast<TXiClientServeur_*>(base.XiRelationOptionEtablissement()),
                                          static_cast<TXiClientServeur_*>(base.XiRelationEtablissementLV1()),
                                          static_cast<TXiClientServeur_*>(base.XiOrientationEleve())})
    if (table.EstReferencePar(ANumeroEtablissement, referencante)) return false;
  return true;
}

bool TServiceEtablissement::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceEtablissement, IServiceEtablissement, IServiceIntegriteEtablissement>(this, AIID,
                                                                                                          AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Etablissement_Operations.inc"
