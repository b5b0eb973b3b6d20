#include "services/lesson-book/ImplServiceTrv_DocumentJoint.h"

#include <memory>

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "platform/DateHeure.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CLASSE(TServiceDocumentJoint, TServiceLocal, nullptr)

TServiceDocumentJoint::TServiceDocumentJoint(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                             TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceDocumentJoint::EnregistrerProxies() {
  // A list filled with the main server's proxies keeps its document service:
  // documents change there.
  EnregistrerSiAbsent(DescriptionServiceDocumentJoint, cMasqueClientsTrvEtVlm);
  EnregistrerAuto(DescriptionServiceDocumentJointServeur, cMasqueClientsVlm);
}

bool TServiceDocumentJoint::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceDocumentJoint, IServiceDocumentJointServeur, IServiceDocumentJoint>(this, AIID,
                                                                                                        AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiDocumentJoint& TServiceDocumentJoint::Xi() const { return *BaseTrv().XiDocumentJoint(); }

void TServiceDocumentJoint::EnTransaction(const std::function<void()>& AEtapes) {
  const IPtr<ITransactionBase> transaction = CommencerTransaction(false);
  try {
    AEtapes();
    transaction->Valider();
  } catch (...) {
    transaction->Annuler();
    throw;
  }
}

IPtr<IResultat> TServiceDocumentJoint::RecupererSurLeClient(uint32_t ANumeroDocumentJoint,
                                                            TFluxSerialisable*& AStream) {
  AStream = nullptr;
  TypeDocumentJoint document;
  Xi().LireArticle(ANumeroDocumentJoint, document);
  std::unique_ptr<TFluxSerialisable> flux;
  BaseTrv().XiFichierExterne()->GetStreamFichier(document.LienExterne.NumeroFichierExterne, flux);
  AStream = flux.release();
  return nullptr;
}

uint32_t TServiceDocumentJoint::FichierDeNouveauDocument(uint32_t ANumeroProfesseur, const Chaine& ALibellePublie,
                                                         TFluxSerialisable* AStream,
                                                         TypeNatureLienExterne ANatureDocument) {
  if (ANatureDocument != DJ_Fichier) return 0;
  uint32_t fichier = 0;
  Service<IServiceFichierExterne>()->CreerFichier(Xi().RepertoireDeProfesseur(ANumeroProfesseur) + ALibellePublie,
                                                  cGenreFichierDocumentJoint, AStream, fichier);
  return fichier;
}

uint32_t TServiceDocumentJoint::CreerLigne(uint32_t ANumeroProfesseur, const Chaine& AAdressePhysique,
                                           const Chaine& ALibellePublie, TypeNatureLienExterne ANatureDocument,
                                           uint32_t ANumeroFichierExterne) {
  return CreationInitialisee(Xi(), [&](TypeDocumentJoint& ADocument) {
    ADocument.NumeroProfesseur = ANumeroProfesseur;
    ADocument.LienExterne.AdressePhysique =
        ANumeroFichierExterne != 0 && AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
    ADocument.LienExterne.LibellePublie = ALibellePublie;
    ADocument.LienExterne.NatureDocument = ANatureDocument;
    ADocument.LienExterne.NumeroFichierExterne = ANumeroFichierExterne;
  });
}

void TServiceDocumentJoint::LierDocument(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                                         uint32_t AElement) {
  uint32_t lien = 0;
  Service<IServiceRelationDocumentJointTAF>()->Creer(ANumeroDocumentJoint, AGenreElementCDT, AElement, lien);
}

void TServiceDocumentJoint::Creer(uint32_t ANumeroProfesseur, const Chaine& AAdressePhysique,
                                  const Chaine& ALibellePublie, TypeNatureLienExterne ANatureDocument,
                                  uint32_t ANumeroFichierExterne, uint32_t ANumeroTAF, uint32_t ANumeroCahier,
                                  uint32_t& ANumeroCree) {
  EnTransaction([&] {
    BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
    BaseTrv().XiFichierExterne()->VerifierArticleExiste(ANumeroFichierExterne, true);
    BaseTrv().XiTravailAFaire()->VerifierArticleExiste(ANumeroTAF, true);
    BaseTrv().XiCahierDeTexte()->VerifierArticleExiste(ANumeroCahier, false);
    ANumeroCree =
        CreerLigne(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument, ANumeroFichierExterne);
    if (ANumeroTAF != 0) LierDocument(ANumeroCree, tGECDT_TravailAFaire, ANumeroTAF);
  });
}

void TServiceDocumentJoint::CreerPieceJointe(uint32_t ANumeroProfesseur, const Chaine& AAdressePhysique,
                                             const Chaine& ALibellePublie, TFluxSerialisable* AStream,
                                             TypeNatureLienExterne ANatureDocument, uint32_t ANumeroTAF,
                                             uint32_t ANumeroCahier, uint32_t& ANumeroCree) {
  EnTransaction([&] {
    // Checked before any file is stored.
    BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
    BaseTrv().XiTravailAFaire()->VerifierArticleExiste(ANumeroTAF, true);
    BaseTrv().XiCahierDeTexte()->VerifierArticleExiste(ANumeroCahier, false);
    const uint32_t fichier = FichierDeNouveauDocument(ANumeroProfesseur, ALibellePublie, AStream, ANatureDocument);
    Creer(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument, fichier, ANumeroTAF, ANumeroCahier,
          ANumeroCree);
  });
}

void TServiceDocumentJoint::Classeur(const TypeClasseurEdition& AClasseur, bool AReporterExistant,
                                     uint32_t& ANumeroCahierDeTexte, uint32_t& ANumeroDossierProgression,
                                     bool& ANouveau) {
  ANouveau = false;
  if (AClasseur.Genre == GCE_CahierDeTexte) {
    if (BaseTrv().XiCahierDeTexte()->ArticleExiste(AClasseur.NumeroClasseur)) {
      if (AReporterExistant) ANumeroCahierDeTexte = AClasseur.NumeroClasseur;
      return;
    }
    Service<IServiceCahierDeTexte>()->Creer(AClasseur.CoursCDT, AClasseur.DomaineCDT, ANumeroCahierDeTexte);
  } else {
    if (BaseTrv().XiDossierProgression()->ArticleExiste(AClasseur.NumeroClasseur)) {
      if (AReporterExistant) ANumeroDossierProgression = AClasseur.NumeroClasseur;
      return;
    }
    Service<IServiceDossierProgression>()->Creer(AClasseur.ProgressionDOS, Chaine(), 0, ANumeroDossierProgression);
  }
  ANouveau = true;
}

uint32_t TServiceDocumentJoint::Element(TypeGenreElementCDT AGenreElementCDT, uint32_t& ANumeroContenuCours,
                                        uint32_t& ANumeroTravailAFaire, bool& ACree) {
  ACree = false;
  if (AGenreElementCDT == tGECDT_ContenuDeCours) {
    if (!BaseTrv().XiContenuDeCours()->ArticleExiste(ANumeroContenuCours)) {
      Service<IServiceContenuDeCours>()->Creer(0, Chaine(), Chaine(), ANumeroContenuCours);
      ACree = true;
    }
    return ANumeroContenuCours;
  }
  if (!BaseTrv().XiTravailAFaire()->ArticleExiste(ANumeroTravailAFaire)) {
    Service<IServiceTravailAFaire>()->Creer(Chaine(), Now(), G0_Tous, ANumeroTravailAFaire);
    ACree = true;
  }
  return ANumeroTravailAFaire;
}

void TServiceDocumentJoint::LierAuClasseur(const TypeClasseurEdition& AClasseur, uint32_t ANumeroCahierDeTexte,
                                           uint32_t ANumeroDossierProgression, TypeGenreElementCDT AGenreElementCDT,
                                           uint32_t AElement) {
  uint32_t lien = 0;
  if (AClasseur.Genre == GCE_CahierDeTexte)
    Service<IServiceRelationCahierDeTexteElement>()->Creer(ANumeroCahierDeTexte, AGenreElementCDT, AElement, lien);
  else
    Service<IServiceRelationDossierProgressionElement>()->Creer(ANumeroDossierProgression, AGenreElementCDT, AElement,
                                                                lien);
}

void TServiceDocumentJoint::CreerAvecElement(uint32_t ANumeroProfesseur, const Chaine& AAdressePhysique,
                                             const Chaine& ALibellePublie, TFluxSerialisable* AStream,
                                             TypeNatureLienExterne ANatureDocument,
                                             TypeGenreElementCDT AGenreElementCDT, uint32_t& ANumeroContenuCours,
                                             uint32_t& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                                             uint32_t& ANumeroCahierDeTexteCree,
                                             uint32_t& ANumeroDossierProgressionCree, uint32_t& ANumeroCree) {
  ANumeroCahierDeTexteCree = 0;
  ANumeroDossierProgressionCree = 0;
  EnTransaction([&] {
    const uint32_t fichier = FichierDeNouveauDocument(ANumeroProfesseur, ALibellePublie, AStream, ANatureDocument);
    ANumeroCree = CreerLigne(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument, fichier);
    bool classeurCree = false;
    Classeur(AClasseur, true, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree, classeurCree);
    bool elementCree = false;
    const uint32_t element = Element(AGenreElementCDT, ANumeroContenuCours, ANumeroTravailAFaire, elementCree);
    LierDocument(ANumeroCree, AGenreElementCDT, element);
    // An existing element is taken to be in the existing binder already.
    if (classeurCree || elementCree)
      LierAuClasseur(AClasseur, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree, AGenreElementCDT, element);
  });
}

void TServiceDocumentJoint::AjouterAElement(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                                            uint32_t& ANumeroContenuCours, uint32_t& ANumeroTravailAFaire,
                                            const TypeClasseurEdition& AClasseur, uint32_t& ANumeroCahierDeTexteCree,
                                            uint32_t& ANumeroDossierProgressionCree) {
  ANumeroCahierDeTexteCree = 0;
  ANumeroDossierProgressionCree = 0;
  EnTransaction([&] {
    bool classeurCree = false;
    Classeur(AClasseur, false, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree, classeurCree);
    // A new element alone is not filed: only a new binder gets it.
    bool elementCree = false;
    const uint32_t element = Element(AGenreElementCDT, ANumeroContenuCours, ANumeroTravailAFaire, elementCree);
    if (classeurCree)
      LierAuClasseur(AClasseur, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree, AGenreElementCDT, element);
    LierDocument(ANumeroDocumentJoint, AGenreElementCDT, element);
  });
}

void TServiceDocumentJoint::Modifier(uint32_t ANumeroDocumentJoint, const Chaine& AAdressePhysique,
                                     TFluxSerialisable* AStream) {
  TypeDocumentJoint document;
  Xi().LireArticle(ANumeroDocumentJoint, document);
  EnTransaction([&] {
    Service<IServiceFichierExterne>()->ModifierFichier(document.LienExterne.NumeroFichierExterne, AStream, false);
    document.LienExterne.AdressePhysique = AAdressePhysique;
    Ecriture(Xi(), ANumeroDocumentJoint, document);
  });
}

void TServiceDocumentJoint::ModifierLibellePublie(uint32_t ANumeroDocumentJoint, const Chaine& ALibellePublie) {
  TypeDocumentJoint document;
  Xi().LireArticle(ANumeroDocumentJoint, document);
  // One transaction, so that a name the external files refuse does not
  // leave the row renamed over an unrenamed file.
  EnTransaction([&] {
    document.LienExterne.LibellePublie = ALibellePublie;
    Ecriture(Xi(), ANumeroDocumentJoint, document);
    if (TXiDocumentJoint::EstFichier(document))
      Service<IServiceFichierExterne>()->ModifierNomFichier(
          document.LienExterne.NumeroFichierExterne,
          Xi().RepertoireDeProfesseur(document.NumeroProfesseur) + ALibellePublie);
  });
}

void TServiceDocumentJoint::Supprimer(uint32_t ANumeroDocumentJoint, bool ASuppressionFichierExterne,
                                      bool ASuppressionElementCDT) {
  EnTransaction([&] {
    TypeDocumentJoint document;
    Xi().LireArticle(ANumeroDocumentJoint, document);
    const TCardinalDynArray liens =
        BaseTrv().XiRelationDocumentJointTAF()->NumerosRelationsDeDocument(ANumeroDocumentJoint);
    Service<IServiceRelationDocumentJointTAF>()->SupprimerTableau(liens, ASuppressionElementCDT, OOT_AnnulerSiErreur);
    Suppression(Xi(), ANumeroDocumentJoint, Controle::Aucun);
    if (!Liste()->ProxyRecense(IServiceFichierExterne::IID) || !TXiDocumentJoint::EstFichier(document)) return;
    // A file document recorded without its file has none to delete: asking
    // for file 0 would refuse the whole deletion, and with it the teacher's.
    if (document.LienExterne.NumeroFichierExterne == 0) return;
    if (ASuppressionFichierExterne)
      Service<IServiceFichierExterne>()->SupprimerFichier(document.LienExterne.NumeroFichierExterne, true);
    else
      Service<IServiceFichierExterne>()->SupprimerArticle(document.LienExterne.NumeroFichierExterne);
  });
}

IPtr<IResultat> TServiceDocumentJoint::SupprimerTableau(TOpenArray<uint32_t> ATableauDocumentJoint,
                                                        bool ASuppressionFichierExterne, bool ASuppressionElementCDT,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauDocumentJoint, AOption,
      [&](uint32_t ANumero) { Supprimer(ANumero, ASuppressionFichierExterne, ASuppressionElementCDT); });
}
