#include "services/lesson-book/ImplServiceTrv_CahierDeTexte.h"

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCahierDeTexte, IServiceCahierDeTexte, DescriptionServiceCahierDeTexte,
                         cMasqueClientsTrvEtVlm)

TXiCahierDeTexte& TServiceCahierDeTexte::Xi() const { return *BaseTrv().XiCahierDeTexte(); }

void TServiceCahierDeTexte::RefuserSecondCahier(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  if (Xi().NumeroCahierDeTexte(ANumeroCours, ADomaine) != 0) LeverResultatCreationImpossible(&Xi());
}

void TServiceCahierDeTexte::CreerSurModele(TypeCahierDeTexte& ACahierDeTexte, uint32_t& ANumeroCree) {
  RefuserSecondCahier(ACahierDeTexte.NumeroCours, ACahierDeTexte.Domaine);
  ANumeroCree = Creation(Xi(), ACahierDeTexte);
}

void TServiceCahierDeTexte::Creer(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
  BaseTrv().XiCours()->VerifierArticleExiste(ANumeroCours, false);
  RefuserSecondCahier(ANumeroCours, ADomaine);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeCahierDeTexte& ACahier) {
    ACahier.NumeroCours = ANumeroCours;
    ACahier.Domaine = ADomaine;
  });
}

void TServiceCahierDeTexte::CreerAvecContenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                             uint32_t ANumeroCategorie, const Chaine& ATitre, const Chaine& ALibelle,
                                             uint32_t& ANumeroContenuCree, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    Creer(ANumeroCours, ADomaine, ANumeroCree);
    Service<IServiceContenuDeCours>()->Creer(ANumeroCategorie, ATitre, ALibelle, ANumeroContenuCree);
    uint32_t lien = 0;
    Service<IServiceRelationCahierDeTexteElement>()->Creer(ANumeroCree, tGECDT_ContenuDeCours, ANumeroContenuCree,
                                                           lien);
  });
}

void TServiceCahierDeTexte::CreerAvecTravailAFaire(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TDateTime ADate,
                                                   const Chaine& ALibelle, TypeGenreTravailAFaire AGenreTAF,
                                                   uint32_t& ANumeroTAFCree, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    Creer(ANumeroCours, ADomaine, ANumeroCree);
    Service<IServiceTravailAFaire>()->Creer(ALibelle, ADate, AGenreTAF, ANumeroTAFCree);
    uint32_t lien = 0;
    Service<IServiceRelationCahierDeTexteElement>()->Creer(ANumeroCree, tGECDT_TravailAFaire, ANumeroTAFCree, lien);
  });
}

void TServiceCahierDeTexte::CopierSurCoursEtDomaine(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                                                    const TypeDomaine& ADomaine, bool AAvecVisa,
                                                    bool AActualiserDateTAF, bool ACopierRelationTAFEleve,
                                                    uint32_t& ANumeroCree) {
  DansTransaction([&] {
    Xi().VerifierArticleExiste(ANumeroCahier, false);
    BaseTrv().XiCours()->VerifierArticleExiste(ANumeroCours, false);
    TypeCahierDeTexte source;
    Xi().LireArticle(ANumeroCahier, source);
    Creer(ANumeroCours, ADomaine, ANumeroCree);
    if (ANumeroCree == 0) return;
    if (source.Publie) ModifierPublication(ANumeroCree, true);
    if (!source.CommentairePrive.empty()) ModifierCommentairePrive(ANumeroCree, source.CommentairePrive);

    TXiRelationCahierDeTexteElement& liens = *BaseTrv().XiRelationCahierDeTexteElement();
    const TCardinalDynArray contenus = liens.NumerosElementsDeCahierDeTexte(ANumeroCahier, tGECDT_ContenuDeCours);
    if (contenus.Length() > 0) {
      IPtr<IServiceContenuDeCours> service = Service<IServiceContenuDeCours>();
      for (const uint32_t contenu : contenus) {
        uint32_t copie = 0;
        service->CopierSurCahierDeTexte(contenu, ANumeroCree, copie);
      }
    }
    const TCardinalDynArray travaux = liens.NumerosElementsDeCahierDeTexte(ANumeroCahier, tGECDT_TravailAFaire);
    if (travaux.Length() > 0) {
      IPtr<IServiceTravailAFaire> service = Service<IServiceTravailAFaire>();
      for (const uint32_t travail : travaux) {
        uint32_t copie = 0;
        service->CopierSurCahierDeTexte(travail, ANumeroCree, AActualiserDateTAF, ACopierRelationTAFEleve, copie);
      }
    }
    if (!AAvecVisa) return;
    TXiVisaCahierDeTexte& visas = *BaseTrv().XiVisaCahierDeTexte();
    for (const uint32_t numero : visas.NumerosVisasDeCahierDeTexte(ANumeroCahier).VersTableau()) {
      TypeVisaCahierDeTexte visa;
      if (!visas.TryLireArticle(numero, visa)) continue;
      visa.NumeroCahierDeTexte = ANumeroCree;
      uint32_t copie = 0;
      Service<IServiceVisaCahierDeTexte>()->CreerSurModele(visa, copie);
    }
  });
}

void TServiceCahierDeTexte::Modifier(uint32_t ANumeroCahierDeTexte, TypeCahierDeTexte& ACahierDeTexte) {
  RemplacementSurModele(Xi(), ANumeroCahierDeTexte, ACahierDeTexte);
}

void TServiceCahierDeTexte::ModifierCours(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCours) {
  BaseTrv().XiCours()->VerifierArticleExiste(ANumeroCours, false);
  ModificationChampSansControle(Xi(), ANumeroCahierDeTexte, &TypeCahierDeTexte::NumeroCours, ANumeroCours);
}

void TServiceCahierDeTexte::ModifierDomaineSurModificationPremierLundi(uint32_t ANumeroCahierDeTexte,
                                                                       const int32_t ADecalageDomaine,
                                                                       const TypeDomaine& ADomaineAnnee) {
  TypeCahierDeTexte cahier;
  if (!Xi().TryLireArticle(ANumeroCahierDeTexte, cahier)) return;
  const int64_t semaine = int64_t(cahier.Domaine.PremiereSemaine()) + ADecalageDomaine;
  bool garder = semaine > 0 && semaine <= int64_t(ADomaineAnnee.DerniereSemaine());
  TypeDomaine domaine;
  if (garder) {
    domaine.Inclure(uint8_t(semaine));
    TypeDomaine domaineCours;
    BaseTrv().XiCours()->GetDomaineCours(cahier.NumeroCours, domaineCours);
    garder = SeRencontrent(domaineCours, domaine);
  }
  if (!garder) {
    // The week the entry would move to lies outside the year or its course
    // is not held then: the entry has no place any more.
    Supprimer(ANumeroCahierDeTexte, true);
    return;
  }
  cahier.Domaine = domaine;
  Ecriture(Xi(), ANumeroCahierDeTexte, cahier);
}

IPtr<IResultat> TServiceCahierDeTexte::VerifierTableauSurModificationDerniereDate(
    TOpenArray<uint32_t> ATableauCahierDeTexte, const TypeDomaine& ADomaineAnnee, TypeOptionOperationTableau AOption) {
  // The array loop by hand: its partial result is bound to no table (its
  // numbers travel as they are), and the entries passed over count neither
  // as successes nor as failures.
  IPtr<IResultat> resultat;
  ResultatBase::CreerResultatModificationTableauPartielle(false, resultat);
  const IPtr<IEditionResultatOperationTableau> edition =
      InterfaceComme<IEditionResultatOperationTableau>(resultat.get());
  for (const uint32_t numero : ATableauCahierDeTexte) {
    TypeCahierDeTexte cahier;
    if (!Xi().TryLireArticle(numero, cahier) || SeRencontrent(cahier.Domaine, ADomaineAnnee)) continue;
    ElementTableau(*edition, numero, AOption, Comptage::Succes, Capture::Exceptions, [&] {
      Supprimer(numero, true);
      return IPtr<IResultat>();
    });
  }
  IPtr<IResultat> final;
  edition->GetResultatSiNecessaire(final, static_cast<uint8_t>(AOption));
  return final;
}

void TServiceCahierDeTexte::Supprimer(uint32_t ANumeroCahierDeTexte, const bool ASuppressionFichierExterne) {
  SuppressionEnCascade(Xi(), ANumeroCahierDeTexte, Controle::Existence, [&] {
    TXiRelationCahierDeTexteElement& liens = *BaseTrv().XiRelationCahierDeTexteElement();
    const TCardinalDynArray contenus =
        liens.NumerosElementsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_ContenuDeCours);
    const TCardinalDynArray travaux = liens.NumerosElementsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_TravailAFaire);
    // The entry's links go first, so that the elements' deletions do not
    // come back to this entry when it loses its last element.
    for (const TypeGenreElementCDT genre : {tGECDT_ContenuDeCours, tGECDT_TravailAFaire}) {
      const TCardinalDynArray relations = liens.NumerosRelationsDeCahierDeTexteEtGenre(ANumeroCahierDeTexte, genre);
      if (relations.Length() > 0)
        Service<IServiceRelationCahierDeTexteElement>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
    }
    if (contenus.Length() > 0)
      Service<IServiceContenuDeCours>()->SupprimerTableau(contenus, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    if (travaux.Length() > 0)
      Service<IServiceTravailAFaire>()->SupprimerTableau(travaux, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    const TCardinalDynArray visas =
        BaseTrv().XiVisaCahierDeTexte()->NumerosVisasDeCahierDeTexte(ANumeroCahierDeTexte).VersTableau();
    if (visas.Length() > 0) Service<IServiceVisaCahierDeTexte>()->SupprimerTableau(visas, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_CahierDeTexte_Operations.inc"
