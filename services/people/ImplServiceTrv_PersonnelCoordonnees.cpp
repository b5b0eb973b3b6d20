// The staff service: a member's contact row (the whole row, the reference to
// it, the consents to be contacted, the country, the e-mail and the mobile)
// and the class councils he presides. The contact row changes only through
// the contact service; the staff row keeps its number, and a member who has
// none gets one on his first contact change. A council's president is the
// staff member convoked to it as president.
#include <functional>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Personnel.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace PersonnelCoordonnees {

TypePersonnel Lire(TXiPersonnel& APersonnels, uint32_t ANumeroPersonnel) {
  TypePersonnel personnel;
  APersonnels.LireArticle(ANumeroPersonnel, personnel);
  return personnel;
}

// One consent or the country, without the modifiability check: on the
// member's live contact row through the contact service (no transaction of
// this service: the contact service's own checks apply); otherwise, in one
// transaction, a new contact row of the defaults completed by ANouveau,
// whose number the member's row then holds.
void ModifierChamp(TServiceLocal& AService, uint32_t ANumeroPersonnel,
                   const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                   const std::function<void(TypeCoordonnees&)>& ANouveau) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiPersonnel& personnels = *base.XiPersonnel();
  TypePersonnel personnel = Lire(personnels, ANumeroPersonnel);
  TXiCoordonnees& coordonnees = *base.XiCoordonnees();
  const IPtr<IServiceCoordonnees> service = AService.Service<IServiceCoordonnees>();
  if (coordonnees.ArticleExiste(personnel.NumeroCoordonnees)) {
    AExistant(*service, personnel.NumeroCoordonnees);
    return;
  }
  AService.DansTransaction([&] {
    ModifierCoordonneesDetenues(coordonnees, *service, personnel.NumeroCoordonnees, AExistant, ANouveau,
                                [&] { Ecriture(personnels, ANumeroPersonnel, personnel); });
  });
}

// The mobile's number or dialling code: the member checked as modifiable
// and read, then in one transaction the stored other half kept on his live
// contact row, or a new contact row of the defaults holding that half.
void ModifierPortable(TServiceLocal& AService, uint32_t ANumeroPersonnel,
                      void (*AExistant)(IServiceCoordonnees&, const TXiCoordonnees&, uint32_t, const Chaine&),
                      Chaine TypeTelephonePortable::*APartie, const Chaine& AValeur) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiPersonnel& personnels = *base.XiPersonnel();
  TServicesBase::VerifierArticleModifiable(&personnels, ANumeroPersonnel);
  TypePersonnel personnel = Lire(personnels, ANumeroPersonnel);
  AService.DansTransaction([&] {
    TXiCoordonnees& coordonnees = *base.XiCoordonnees();
    ModifierCoordonneesDetenues(
        coordonnees, *AService.Service<IServiceCoordonnees>(), personnel.NumeroCoordonnees,
        [&](IServiceCoordonnees& AContacts, uint32_t ANumero) { AExistant(AContacts, coordonnees, ANumero, AValeur); },
        [&](TypeCoordonnees& ANouveau) { ANouveau.TelephonePortable.*APartie = AValeur; },
        [&] { Ecriture(personnels, ANumeroPersonnel, personnel); });
  });
}

// The staff member convoked as the council's president (the first such
// convocation), 0 when none.
uint32_t NumeroPresidentDeConseil(TXiConvocationConseil& AConvocations, uint32_t ANumeroConseil) {
  const TypeListeCardinal presidences =
      AConvocations.NumerosConvocationsDeConseilEtGenre(ANumeroConseil, GCC_President);
  for (int32_t i = 0; i < presidences.Count(); ++i) {
    TypeConvocationConseil convocation;
    if (AConvocations.TryLireArticle(presidences.Element(i), convocation)) return convocation.NumeroConvoque;
  }
  return 0;
}

}  // namespace PersonnelCoordonnees

// ---- The contact row as a whole

void TServicePersonnel::ModifierCoordonnees(uint32_t ANumeroPersonnel, TypeCoordonnees& ACoordonnees) {
  DansTransaction([&] {
    TypePersonnel personnel = PersonnelCoordonnees::Lire(Xi(), ANumeroPersonnel);
    const IPtr<IServiceCoordonnees> service = Service<IServiceCoordonnees>();
    if (BaseTrv().XiCoordonnees()->ArticleExiste(personnel.NumeroCoordonnees)) {
      service->ModifierSurModele(personnel.NumeroCoordonnees, ACoordonnees);
      return;
    }
    service->CreerSurModele(ACoordonnees, personnel.NumeroCoordonnees);
    Ecriture(Xi(), ANumeroPersonnel, personnel);
  });
}

void TServicePersonnel::ModifierReferenceCoordonnees(uint32_t ANumeroPersonnel, uint32_t ANumeroCoordonnees,
                                                     bool AAvecSuppression) {
  VerifierArticleModifiable(&Xi(), ANumeroPersonnel);
  TypePersonnel personnel = PersonnelCoordonnees::Lire(Xi(), ANumeroPersonnel);
  DansTransaction([&] {
    // A contact row someone else holds is refused there ("Modification
    // impossible").
    Service<IServiceCoordonnees>()->FaireSurChangement(personnel.NumeroCoordonnees, ANumeroCoordonnees,
                                                       AAvecSuppression);
    personnel.NumeroCoordonnees = ANumeroCoordonnees;
    Ecriture(Xi(), ANumeroPersonnel, personnel);
  });
}

// ---- Consents and country

void TServicePersonnel::ModifierAvecSMS(uint32_t ANumeroPersonnel, bool AAvecSMS) {
  PersonnelCoordonnees::ModifierChamp(
      *this, ANumeroPersonnel, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierSMSAutorise(N, AAvecSMS); },
      [&](TypeCoordonnees& C) { C.SMSAutorise = AAvecSMS; });
}

void TServicePersonnel::ModifierAccepteEmail(uint32_t ANumeroPersonnel, bool AAccepteEmail) {
  PersonnelCoordonnees::ModifierChamp(
      *this, ANumeroPersonnel, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierEmailAutorise(N, AAccepteEmail); },
      [&](TypeCoordonnees& C) { C.EmailAutorise = AAccepteEmail; });
}

void TServicePersonnel::ModifierAccepteCourrier(uint32_t ANumeroPersonnel, bool AAccepteCourrier) {
  PersonnelCoordonnees::ModifierChamp(
      *this, ANumeroPersonnel,
      [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierCourrierPapierAutorise(N, AAccepteCourrier); },
      [&](TypeCoordonnees& C) { C.CourrierPapierAutorise = AAccepteCourrier; });
}

void TServicePersonnel::ModifierPays(uint32_t ANumeroPersonnel, uint32_t ANumeroPays) {
  PersonnelCoordonnees::ModifierChamp(
      *this, ANumeroPersonnel, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroPays(N, ANumeroPays); },
      [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

// ---- E-mail and mobile

void TServicePersonnel::ModifierEmail(uint32_t ANumeroPersonnel, const Chaine& AEmail, bool ACorrDefautEmailAutorise) {
  VerifierArticleModifiable(&Xi(), ANumeroPersonnel);
  TypePersonnel personnel = PersonnelCoordonnees::Lire(Xi(), ANumeroPersonnel);
  DansTransaction([&] {
    ModifierEmailDetenu(*BaseTrv().XiCoordonnees(), *Service<IServiceCoordonnees>(), personnel.NumeroCoordonnees,
                        AEmail, ACorrDefautEmailAutorise, [&] { Ecriture(Xi(), ANumeroPersonnel, personnel); });
  });
}

void TServicePersonnel::ModifierTelephonePortable(uint32_t ANumeroPersonnel, const Chaine& ATelephonePortable) {
  PersonnelCoordonnees::ModifierPortable(*this, ANumeroPersonnel, &ModifierNumeroPortable,
                                         &TypeTelephonePortable::Numero, ATelephonePortable);
}

void TServicePersonnel::ModifierIndicatif(uint32_t ANumeroPersonnel, const Chaine& AAIndicatif) {
  PersonnelCoordonnees::ModifierPortable(*this, ANumeroPersonnel, &ModifierIndicatifPortable,
                                         &TypeTelephonePortable::Indicatif, AAIndicatif);
}

// ---- Class-council presidents

void TServicePersonnel::EnleverPresidentDuConseilDeClasse(uint32_t ANumeroConseil, uint32_t ANumeroPresident) {
  TXiConvocationConseil& convocations = *BaseTrv().XiConvocationConseil();
  const uint32_t convocation = convocations.NumeroConvocation(GCC_President, ANumeroPresident, ANumeroConseil);
  if (convocations.ArticleExiste(convocation)) Service<IServiceConvocationConseil>()->Supprimer(convocation);
}

void TServicePersonnel::RemplacerPresidentDuConseilDeClassePar(uint32_t ANumeroConseil, uint32_t ANumeroPresident) {
  DansTransaction([&] {
    Xi().VerifierArticleExiste(ANumeroPresident, false);
    // The president in place goes first, even when he is the one named:
    // the council then has one compulsory president convocation.
    const uint32_t president =
        PersonnelCoordonnees::NumeroPresidentDeConseil(*BaseTrv().XiConvocationConseil(), ANumeroConseil);
    if (Xi().ArticleExiste(president)) EnleverPresidentDuConseilDeClasse(ANumeroConseil, president);
    uint32_t convocation = 0;
    Service<IServiceConvocationConseil>()->CreerObligatoire(ANumeroConseil, GCC_President, ANumeroPresident,
                                                            convocation);
  });
}
