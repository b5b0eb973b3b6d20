#include "services/internships/ImplServiceTrv_Entreprise.h"

#include <functional>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_SiegeSocial.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableTrv_SiegeSocial.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceEntreprise, IServiceEntreprise, DescriptionServiceEntreprise, cMasqueClientsTrvEtVlm)

TXiEntreprise& TServiceEntreprise::Xi() const { return *BaseTrv().XiEntreprise(); }

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplEntreprise {

// One contact field of the company: the company read (a missing one
// raises), then in one transaction its live contact record changed through
// the contact service (AExistant), or a record of the contact table's
// defaults given the value (ANouveau), created through that service and
// linked to the company. A failure undoes everything, the new record
// included.
void ModifierChampCoordonnees(TServiceLocal& AService, uint32_t ANumeroEntreprise,
                              const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                              const std::function<void(TypeCoordonnees&)>& ANouveau) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiEntreprise& entreprises = *base.XiEntreprise();
  TypeEntreprise entreprise;
  entreprises.LireArticle(ANumeroEntreprise, entreprise);
  AService.DansTransaction([&] {
    const IPtr<IServiceCoordonnees> coordonnees = AService.Service<IServiceCoordonnees>();
    if (base.XiCoordonnees()->ArticleExiste(entreprise.NumeroCoordonnees)) {
      AExistant(*coordonnees, entreprise.NumeroCoordonnees);
      return;
    }
    TypeCoordonnees record;
    base.XiCoordonnees()->InitialiserArticle(record);
    ANouveau(record);
    coordonnees->CreerSurModele(record, entreprise.NumeroCoordonnees);
    Ecriture<TypeEntreprise>(entreprises, ANumeroEntreprise, entreprise);
  });
}

// A reference field of the company: the company read (a missing one
// raises), the value checked against its table (0 allowed), the field set.
void ModifierReference(TXiEntreprise& AEntreprises, uint32_t ANumeroEntreprise, uint32_t TypeEntreprise::*AChamp,
                       const TXi& ATableReferencee, uint32_t ANumero) {
  ModificationSansControle(AEntreprises, ANumeroEntreprise, [&](TypeEntreprise& AEntreprise) {
    ATableReferencee.VerifierArticleExiste(ANumero, true);
    AEntreprise.*AChamp = ANumero;
  });
}

}  // namespace ImplEntreprise

void TServiceEntreprise::CreerSurModele(TypeEntreprise& AEntreprise, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AEntreprise);
}

void TServiceEntreprise::Creer(const Chaine& ARaisonSociale, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreationInitialisee(Xi(), [&](TypeEntreprise& AEntreprise) { AEntreprise.RaisonSociale = ARaisonSociale; });
}

void TServiceEntreprise::Modifier(uint32_t ANumeroEntreprise, TypeEntreprise& AEntreprise) {
  RemplacementSurModele(Xi(), ANumeroEntreprise, AEntreprise);
}

// ---- Contact fields

void TServiceEntreprise::ModifierAdresse1(uint32_t ANumeroEntreprise, const Chaine& AAdresse1) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse1(N, AAdresse1); },
      [&](TypeCoordonnees& C) { C.Adresse1 = AAdresse1; });
}

void TServiceEntreprise::ModifierAdresse2(uint32_t ANumeroEntreprise, const Chaine& AAdresse2) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse2(N, AAdresse2); },
      [&](TypeCoordonnees& C) { C.Adresse2 = AAdresse2; });
}

void TServiceEntreprise::ModifierAdresse3(uint32_t ANumeroEntreprise, const Chaine& AAdresse3) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse3(N, AAdresse3); },
      [&](TypeCoordonnees& C) { C.Adresse3 = AAdresse3; });
}

void TServiceEntreprise::ModifierAdresse4(uint32_t ANumeroEntreprise, const Chaine& AAdresse4) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse4(N, AAdresse4); },
      [&](TypeCoordonnees& C) { C.Adresse4 = AAdresse4; });
}

void TServiceEntreprise::ModifierCodePostal(uint32_t ANumeroEntreprise, const Chaine& ACodePostal) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierCodePostal(N, ACodePostal); },
      [&](TypeCoordonnees& C) { C.CodePostal = ACodePostal; });
}

void TServiceEntreprise::ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroVille(N, ANumeroVille); },
      [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

void TServiceEntreprise::ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroPays(N, ANumeroPays); },
      [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

void TServiceEntreprise::ModifierTelFixe(uint32_t ANumeroEntreprise, const Chaine& ATelFixe) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierTelephoneFixe(N, ATelFixe); },
      [&](TypeCoordonnees& C) { C.TelephoneFixe = ATelFixe; });
}

void TServiceEntreprise::ModifierTelMobile(uint32_t ANumeroEntreprise, const TypeTelephonePortable& ATelMobile) {
  // A missing company raises here as on the other contact fields: returning
  // quietly would tell the caller the number was stored.
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierTelephonePortable(N, ATelMobile); },
      [&](TypeCoordonnees& C) { C.TelephonePortable = ATelMobile; });
}

void TServiceEntreprise::ModifierFax(uint32_t ANumeroEntreprise, const Chaine& AFax) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAutreTelephone(N, AFax); },
      [&](TypeCoordonnees& C) { C.AutreTelephone = AFax; });
}

void TServiceEntreprise::ModifierEMail(uint32_t ANumeroEntreprise, const Chaine& AEMail) {
  ImplEntreprise::ModifierChampCoordonnees(
      *this, ANumeroEntreprise, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierEmail(N, AEMail, true); },
      [&](TypeCoordonnees& C) { C.Email = AEMail; });
}

// ---- References

void TServiceEntreprise::ModifierDomaineProfessionnel(uint32_t ANumeroEntreprise,
                                                      uint32_t ANumeroDomaineProfessionnel) {
  ImplEntreprise::ModifierReference(Xi(), ANumeroEntreprise, &TypeEntreprise::NumeroDomaineProfessionnel,
                                    *BaseTrv().XiDomaineProfessionnel(), ANumeroDomaineProfessionnel);
}

void TServiceEntreprise::ModifierCiviliteResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroCivilite) {
  ImplEntreprise::ModifierReference(Xi(), ANumeroEntreprise, &TypeEntreprise::NumeroCiviliteResponsable,
                                    *BaseTrv().XiCivilite(), ANumeroCivilite);
}

void TServiceEntreprise::ModifierFonctionResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroFonction) {
  ImplEntreprise::ModifierReference(Xi(), ANumeroEntreprise, &TypeEntreprise::NumeroFonctionResponsable,
                                    *BaseTrv().XiFonctionEntreprise(), ANumeroFonction);
}

void TServiceEntreprise::ModifierSiegeSocial(uint32_t ANumeroEntreprise, uint32_t ASiegeSocial) {
  ImplEntreprise::ModifierReference(Xi(), ANumeroEntreprise, &TypeEntreprise::NumeroSiegeSocial,
                                    *BaseTrv().XiSiegeSocial(), ASiegeSocial);
}

// ---- Checked fields

void TServiceEntreprise::ModifierTelephoneMobileResponsable(uint32_t ANumeroEntreprise,
                                                            const Chaine& ATelephoneMobileResponsable) {
  Modification(Xi(), ANumeroEntreprise, [&](TypeEntreprise& AEntreprise) {
    AEntreprise.TelephoneMobileResponsable.Numero = ATelephoneMobileResponsable;
  });
}

void TServiceEntreprise::InverserHebergement(uint32_t ANumeroEntreprise) {
  Modification(Xi(), ANumeroEntreprise,
               [](TypeEntreprise& AEntreprise) { AEntreprise.Hebergement = !AEntreprise.Hebergement; });
}

void TServiceEntreprise::ModifierMetiers(uint32_t ANumeroEntreprise, TOpenArray<uint32_t> ATableauMetier) {
  Verifier(&Xi(), ANumeroEntreprise, Controle::Modifiable);
  DansTransaction([&] {
    const IPtr<IServiceRelationEntrepriseMetier> relations = Service<IServiceRelationEntrepriseMetier>();
    TCardinalDynArray anciennes;
    BaseTrv().XiRelationEntrepriseMetier()->NumerosRelationsDEntreprise(ANumeroEntreprise, anciennes);
    relations->SupprimerTableau(anciennes, OOT_AnnulerSiErreur);
    for (const uint32_t metier : ATableauMetier) {
      if (metier == 0) continue;
      uint32_t creee = 0;
      relations->Creer(ANumeroEntreprise, metier, creee);
    }
  });
}

void TServiceEntreprise::ModifierCoordonneesSiegeSocial(uint32_t ANumeroEntreprise,
                                                        const TypeCoordonnees& ACoordonnees) {
  Verifier(&Xi(), ANumeroEntreprise, Controle::Modifiable);
  TypeEntreprise entreprise;
  Xi().LireArticle(ANumeroEntreprise, entreprise);
  if (!BaseTrv().XiSiegeSocial()->ArticleExiste(entreprise.NumeroSiegeSocial)) return;
  Service<IServiceSiegeSocial>()->ModifierCoordonnees(entreprise.NumeroSiegeSocial, ACoordonnees);
}

void TServiceEntreprise::ModifierSiegeSocialSurModele(uint32_t ANumeroEntreprise, const TypeSiegeSocial& ASiegeSocial) {
  Verifier(&Xi(), ANumeroEntreprise, Controle::Modifiable);
  TypeEntreprise entreprise;
  Xi().LireArticle(ANumeroEntreprise, entreprise);
  if (!BaseTrv().XiSiegeSocial()->ArticleExiste(entreprise.NumeroSiegeSocial)) return;
  Service<IServiceSiegeSocial>()->ModifierSurModele(entreprise.NumeroSiegeSocial, ASiegeSocial);
}

// ---- Deletion

void TServiceEntreprise::Supprimer(uint32_t ANumeroEntreprise) {
  const uint32_t e = ANumeroEntreprise;
  Verifier(&Xi(), e, Controle::Existence);
  TypeEntreprise entreprise;
  Xi().LireArticle(e, entreprise);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceOffreDeStage>()->SupprimerTableau(base.XiOffreDeStage()->NumerosOffresDEntreprise(e),
                                                      OOT_AnnulerSiErreur);
    Service<IServiceStage>()->SupprimerTableau(base.XiStage()->NumerosStagesDEntreprise(e), OOT_AnnulerSiErreur);
    // Each master with his own cascade (statistics, links, credentials).
    Service<IServiceMaitreDeStage>()->SupprimerTableau(base.XiMaitreDeStage()->NumerosMaitresDeStageDEntreprise(e),
                                                       OOT_AnnulerSiErreur);
    TCardinalDynArray metiers;
    base.XiRelationEntrepriseMetier()->NumerosRelationsDEntreprise(e, metiers);
    Service<IServiceRelationEntrepriseMetier>()->SupprimerTableau(metiers, OOT_AnnulerSiErreur);
    Service<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(GIM_RespEntreprise, e);
    Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GIM_RespEntreprise, e);
    Suppression(Xi(), e, Controle::Aucun);
    // The record had no other owner; the head office keeps its own.
    if (base.XiCoordonnees()->ArticleExiste(entreprise.NumeroCoordonnees))
      Service<IServiceCoordonnees>()->Supprimer(entreprise.NumeroCoordonnees);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Entreprise_Operations.inc"
