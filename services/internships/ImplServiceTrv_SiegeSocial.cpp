#include "services/internships/ImplServiceTrv_SiegeSocial.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_SiegeSocial.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSiegeSocial, IServiceSiegeSocial, DescriptionServiceSiegeSocial,
                         cMasqueClientsTrvEtVlm)

TXiSiegeSocial& TServiceSiegeSocial::Xi() const { return *BaseTrv().XiSiegeSocial(); }

void TServiceSiegeSocial::CreerSurModele(TypeSiegeSocial& ASiegeSocial, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASiegeSocial);
}

void TServiceSiegeSocial::ModifierSurModele(uint32_t ANumeroSiegeSocial, const TypeSiegeSocial& ASiegeSocial) {
  TypeSiegeSocial copie = ASiegeSocial;
  RemplacementSurModele(Xi(), ANumeroSiegeSocial, copie);
}

void TServiceSiegeSocial::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSiegeSocial& ASiege) { ASiege.Nom = ANom; });
}

// ---- Contact fields

void TServiceSiegeSocial::ModifierChampCoordonnees(uint32_t ANumeroSiegeSocial,
                                                   const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                                                   const std::function<void(TypeCoordonnees&)>& ANouveau) {
  Verifier(&Xi(), ANumeroSiegeSocial, Controle::Modifiable);
  TypeSiegeSocial siege;
  Xi().LireArticle(ANumeroSiegeSocial, siege);
  DansTransaction([&] {
    ModifierCoordonneesDetenues(*BaseTrv().XiCoordonnees(), *Service<IServiceCoordonnees>(), siege.NumeroCoordonnees,
                                AExistant, ANouveau, [&] { Ecriture(Xi(), ANumeroSiegeSocial, siege); });
  });
}

void TServiceSiegeSocial::ModifierAdresse1(uint32_t ANumeroSiegeSocial, const Chaine& AAdresse1) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse1(N, AAdresse1); },
      [&](TypeCoordonnees& C) { C.Adresse1 = AAdresse1; });
}

void TServiceSiegeSocial::ModifierAdresse2(uint32_t ANumeroSiegeSocial, const Chaine& AAdresse2) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse2(N, AAdresse2); },
      [&](TypeCoordonnees& C) { C.Adresse2 = AAdresse2; });
}

void TServiceSiegeSocial::ModifierAdresse3(uint32_t ANumeroSiegeSocial, const Chaine& AAdresse3) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse3(N, AAdresse3); },
      [&](TypeCoordonnees& C) { C.Adresse3 = AAdresse3; });
}

void TServiceSiegeSocial::ModifierAdresse4(uint32_t ANumeroSiegeSocial, const Chaine& AAdresse4) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse4(N, AAdresse4); },
      [&](TypeCoordonnees& C) { C.Adresse4 = AAdresse4; });
}

void TServiceSiegeSocial::ModifierCodePostal(uint32_t ANumeroSiegeSocial, const Chaine& ACodePostal) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierCodePostal(N, ACodePostal); },
      [&](TypeCoordonnees& C) { C.CodePostal = ACodePostal; });
}

void TServiceSiegeSocial::ModifierVille(uint32_t ANumeroSiegeSocial, uint32_t ANumeroVille) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroVille(N, ANumeroVille); },
      [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

void TServiceSiegeSocial::ModifierPays(uint32_t ANumeroSiegeSocial, uint32_t ANumeroPays) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroPays(N, ANumeroPays); },
      [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

void TServiceSiegeSocial::ModifierTelFixe(uint32_t ANumeroSiegeSocial, const Chaine& ATelFixe) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierTelephoneFixe(N, ATelFixe); },
      [&](TypeCoordonnees& C) { C.TelephoneFixe = ATelFixe; });
}

void TServiceSiegeSocial::ModifierTelMobile(uint32_t ANumeroSiegeSocial, const TypeTelephonePortable& ATelMobile) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierTelephonePortable(N, ATelMobile); },
      [&](TypeCoordonnees& C) { C.TelephonePortable = ATelMobile; });
}

void TServiceSiegeSocial::ModifierFax(uint32_t ANumeroSiegeSocial, const Chaine& AFax) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAutreTelephone(N, AFax); },
      [&](TypeCoordonnees& C) { C.AutreTelephone = AFax; });
}

void TServiceSiegeSocial::ModifierEMail(uint32_t ANumeroSiegeSocial, const Chaine& AEMail) {
  ModifierChampCoordonnees(
      ANumeroSiegeSocial, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierEmail(N, AEMail, true); },
      [&](TypeCoordonnees& C) { C.Email = AEMail; });
}

// ---- Insurance, contact record, deletion

void TServiceSiegeSocial::ModifierCoordonnees(uint32_t ANumeroSiegeSocial, const TypeCoordonnees& ACoordonnee) {
  Verifier(&Xi(), ANumeroSiegeSocial, Controle::Modifiable);
  TypeSiegeSocial siege;
  Xi().LireArticle(ANumeroSiegeSocial, siege);
  DansTransaction([&] {
    const IPtr<IServiceCoordonnees> coordonnees = Service<IServiceCoordonnees>();
    if (BaseTrv().XiCoordonnees()->ArticleExiste(siege.NumeroCoordonnees)) {
      coordonnees->ModifierSurModele(siege.NumeroCoordonnees, ACoordonnee);
      return;
    }
    TypeCoordonnees copie = ACoordonnee;
    coordonnees->CreerSurModele(copie, siege.NumeroCoordonnees);
    Ecriture(Xi(), ANumeroSiegeSocial, siege);
  });
}

void TServiceSiegeSocial::Supprimer(uint32_t ANumeroSiegeSocial) {
  SuppressionEnCascade(Xi(), ANumeroSiegeSocial, Controle::Supprimable, [&] {
    UnParUn<IServiceEntreprise>(
        BaseTrv().XiEntreprise()->NumerosEntreprisesDeSiegeSocial(ANumeroSiegeSocial),
        [](IServiceEntreprise& S, uint32_t AEntreprise) { S.ModifierSiegeSocial(AEntreprise, 0); });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SiegeSocial_Operations.inc"
